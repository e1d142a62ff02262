; The Windows installer of Tharvel, built by makensis from a staged folder
; (the programs, their DLLs, the name files, the manual, the licences):
;   makensis -DVERSION=2.0.0 -DINSTALL=<install.nsh> -DFILES=<files.nsh>
;            -DICON=<.ico> -DOUTFILE=<setup.exe> -DLICENCE=<LICENSE.txt>
;            -DSIZE_KIB=<installed size> -DHOMEPAGE=<url> tharvel.nsi
; INSTALL puts the staged files in place in name order; FILES lists them
; and their folders, so that the uninstaller removes exactly what was
; installed and nothing a user put beside it. /S installs and uninstalls
; silently.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma

!include "MUI2.nsh"
!include "x64.nsh"
!include "LogicLib.nsh"
!include "FileFunc.nsh"


!define PRODUCT "Mirrowgate Tharvel"
!define MAKER "Mirrowgate"
!define PROG_ID "Tharvel.NameFile"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tharvel"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Tharvel"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
RequestExecutionLevel admin
BrandingText "${PRODUCT} ${VERSION}"

VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "${PRODUCT}"
VIAddVersionKey "CompanyName" "${MAKER}"
VIAddVersionKey "FileDescription" "${PRODUCT} Setup"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "LegalCopyright" "Copyright (C) 2026 ${MAKER}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
; The licence is shown for information: it asks nothing of the person who
; installs, so the page has Next, not "I Agree".
!define MUI_PAGE_HEADER_TEXT "Licence"
!define MUI_PAGE_HEADER_SUBTEXT "Tharvel is free software."
!define MUI_LICENSEPAGE_TEXT_TOP "Tharvel's licence, for your information:"
!define MUI_LICENSEPAGE_TEXT_BOTTOM "You need not accept it to use Tharvel. \
  The licences of the software that comes with it (Qt, the GCC runtime) are in \
  the licenses folder of the installation."
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!insertmacro MUI_PAGE_LICENSE "${LICENCE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
; Started by Explorer, so that it runs as the person, not elevated as the
; installer is (an elevated window gets no drag and drop from Explorer).
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_FUNCTION RunTharvel
!insertmacro MUI_PAGE_FINISH
!define MUI_UNCONFIRMPAGE_TEXT_TOP "Tharvel's program files will be removed. \
  Your names stay: the list Tharvel keeps (session.json in %APPDATA%\tharvel) \
  and your own name files are left where they are; delete that folder yourself \
  if you want the list gone."
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

!macro NotifyShell
  ; SHCNE_ASSOCCHANGED: Explorer shows the name files' new icon at once.
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
!macroend

; Tharvel holds this mutex while it runs: its files cannot be replaced or
; removed then. Asks for it to be closed; a silent run ends with exit
; status 2 instead.
!macro WaitTillClosed
  ${Do}
    System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "Mirrowgate.Tharvel.Running") p .r0'
    ${If} $0 == 0
      ${Break}
    ${EndIf}
    System::Call 'kernel32::CloseHandle(p r0)'
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
      "Tharvel is running. Close it, then choose Retry." /SD IDCANCEL IDRETRY retry
    SetErrorLevel 2
    Quit
    retry:
  ${Loop}
!macroend

Function RunTharvel
  Exec '"$WINDIR\explorer.exe" "$INSTDIR\tharvel.exe"'
FunctionEnd

Function .onInit
  SetShellVarContext all
  SetRegView 64
  !insertmacro WaitTillClosed
FunctionEnd

Function un.onInit
  SetShellVarContext all
  SetRegView 64
  !insertmacro WaitTillClosed
FunctionEnd

Section "Tharvel"
  ; An earlier version's files go first, through its own uninstaller (it
  ; knows its file list), run in place and waited for. /upgrade keeps the
  ; person's settings and the file type, which this installer rewrites.
  ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 != ""
  ${AndIf} ${FileExists} "$0\Uninstall.exe"
    ExecWait '"$0\Uninstall.exe" /S /upgrade _?=$0'
    Delete "$0\Uninstall.exe"
  ${EndIf}

  !include "${INSTALL}"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\Uninstall.exe"

  CreateShortcut "$SMPROGRAMS\Tharvel.lnk" "$INSTDIR\tharvel.exe" "" \
    "$INSTDIR\tharvel.exe" 0 SW_SHOWNORMAL "" "${PRODUCT}"

  ; .gen files are name files, shown with their own icon, opened by
  ; Tharvel, unless another program has them already: then Tharvel is
  ; offered in "Open with" (OpenWithProgids, SupportedTypes) and the
  ; person chooses.
  ReadRegStr $0 HKLM "Software\Classes\.gen" ""
  ${If} $0 == ""
  ${OrIf} $0 == "${PROG_ID}"
    WriteRegStr HKLM "Software\Classes\.gen" "" "${PROG_ID}"
    WriteRegStr HKLM "Software\Classes\.gen" "PerceivedType" "text"
  ${EndIf}
  WriteRegStr HKLM "Software\Classes\.gen\OpenWithProgids" "${PROG_ID}" ""
  WriteRegStr HKLM "Software\Classes\${PROG_ID}" "" "Tharvel Name File"
  WriteRegStr HKLM "Software\Classes\${PROG_ID}\DefaultIcon" "" \
    "$\"$INSTDIR\tharvel.exe$\",1"
  WriteRegStr HKLM "Software\Classes\${PROG_ID}\shell\open\command" "" \
    "$\"$INSTDIR\tharvel.exe$\" $\"%1$\""
  WriteRegStr HKLM "Software\Classes\Applications\tharvel.exe\shell\open\command" "" \
    "$\"$INSTDIR\tharvel.exe$\" $\"%1$\""
  WriteRegStr HKLM "Software\Classes\Applications\tharvel.exe\SupportedTypes" ".gen" ""

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${MAKER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$\"$INSTDIR\tharvel.exe$\",0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" "$\"$INSTDIR\Uninstall.exe$\""
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" "$\"$INSTDIR\Uninstall.exe$\" /S"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "URLInfoAbout" "${HOMEPAGE}"
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KIB}
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  !insertmacro NotifyShell
SectionEnd

Section "Uninstall"
  ; Only what was installed, by name: never the folder wholesale, which a
  ; user may have pointed at a folder of their own.
  !include "${FILES}"
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"

  Delete "$SMPROGRAMS\Tharvel.lnk"
  ; A newer version's installer runs this with /upgrade: it puts its own
  ; file type and entry in place, and the person's settings stay.
  ${GetParameters} $1
  ${GetOptions} $1 "/upgrade" $2
  ${If} ${Errors}
    ; Only Tharvel's own values: .gen's default and type when they are
    ; still Tharvel's, its ProgID in OpenWithProgids; whatever another
    ; program put under .gen stays.
    ReadRegStr $0 HKLM "Software\Classes\.gen" ""
    ${If} $0 == "${PROG_ID}"
      DeleteRegValue HKLM "Software\Classes\.gen" ""
      DeleteRegValue HKLM "Software\Classes\.gen" "PerceivedType"
      DeleteRegValue HKLM "Software\Classes\.gen" "Content Type"
    ${EndIf}
    DeleteRegValue HKLM "Software\Classes\.gen\OpenWithProgids" "${PROG_ID}"
    DeleteRegKey /ifempty HKLM "Software\Classes\.gen\OpenWithProgids"
    DeleteRegKey /ifempty HKLM "Software\Classes\.gen"
    DeleteRegKey HKLM "Software\Classes\${PROG_ID}"
    DeleteRegKey HKLM "Software\Classes\Applications\tharvel.exe"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
    ; The program's own settings (the last folder), where Qt keeps them:
    ; those of the user who uninstalls. The list of names in
    ; %APPDATA%\tharvel stays, as the confirmation page says.
    DeleteRegKey HKCU "Software\${MAKER}\Tharvel"
    DeleteRegKey /ifempty HKCU "Software\${MAKER}"
  ${EndIf}
  !insertmacro NotifyShell
SectionEnd
