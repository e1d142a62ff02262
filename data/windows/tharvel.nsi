; The Windows installer of Tharvel, built by makensis from a staged folder
; (the programs, their DLLs, the name files, the licence):
;   makensis -DVERSION=2.0.0 -DSTAGE=<folder> -DFILES=<files.nsh> -DICON=<.ico>
;            -DOUTFILE=<setup.exe> -DLICENCE=<LICENSE.txt> tharvel.nsi
; FILES lists the staged files and folders, so that the uninstaller removes
; exactly what was installed and nothing a user put beside it. /S installs
; and uninstalls silently.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma

!include "MUI2.nsh"
!include "x64.nsh"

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
!define MUI_FINISHPAGE_RUN "$INSTDIR\tharvel.exe"
!insertmacro MUI_PAGE_LICENSE "${LICENCE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

!macro NotifyShell
  ; SHCNE_ASSOCCHANGED: Explorer shows the name files' new icon at once.
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
!macroend

Function .onInit
  SetShellVarContext all
  SetRegView 64
FunctionEnd

Function un.onInit
  SetShellVarContext all
  SetRegView 64
FunctionEnd

Section "Tharvel"
  SetOutPath "$INSTDIR"
  File /r "${STAGE}/*.*"
  WriteUninstaller "$INSTDIR\Uninstall.exe"

  CreateShortcut "$SMPROGRAMS\Tharvel.lnk" "$INSTDIR\tharvel.exe" "" \
    "$INSTDIR\tharvel.exe" 0 SW_SHOWNORMAL "" "${PRODUCT}"

  ; .gen files are name files, shown with their own icon, opened by Tharvel.
  WriteRegStr HKLM "Software\Classes\.gen" "" "${PROG_ID}"
  WriteRegStr HKLM "Software\Classes\.gen" "Content Type" "text/plain"
  WriteRegStr HKLM "Software\Classes\${PROG_ID}" "" "Tharvel Name File"
  WriteRegStr HKLM "Software\Classes\${PROG_ID}\DefaultIcon" "" \
    "$\"$INSTDIR\tharvel.exe$\",1"
  WriteRegStr HKLM "Software\Classes\${PROG_ID}\shell\open\command" "" \
    "$\"$INSTDIR\tharvel.exe$\" $\"%1$\""
  WriteRegStr HKLM "Software\Classes\Applications\tharvel.exe\shell\open\command" "" \
    "$\"$INSTDIR\tharvel.exe$\" $\"%1$\""

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${MAKER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$\"$INSTDIR\tharvel.exe$\",0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" "$\"$INSTDIR\Uninstall.exe$\""
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" "$\"$INSTDIR\Uninstall.exe$\" /S"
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
  ReadRegStr $0 HKLM "Software\Classes\.gen" ""
  StrCmp $0 "${PROG_ID}" 0 +2
    DeleteRegKey HKLM "Software\Classes\.gen"
  DeleteRegKey HKLM "Software\Classes\${PROG_ID}"
  DeleteRegKey HKLM "Software\Classes\Applications\tharvel.exe"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
  ; The program's own settings (the last folder), where Qt keeps them: those
  ; of the user who uninstalls.
  DeleteRegKey HKCU "Software\${MAKER}\Tharvel"
  DeleteRegKey /ifempty HKCU "Software\${MAKER}"
  !insertmacro NotifyShell
SectionEnd
