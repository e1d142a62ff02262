// The desktop program's resources: dialog templates in dialog units, the
// string table, and the icon and logo compiled in from ui/res.
#include "platform/resources.h"

#include "product/product_info.h"
#include "ui/resource.h"

namespace {

// Each row gives id, name string, kind, text, x, y, width, height and style, then an image id
// where one is shown. The slider must stay inside its group box: it spans 13 to 285 across and 64
// to 85 down, the box 7 to 290 and 56 to 86.
constexpr DialogItem kMainItems[] = {
    {IDC_GENERATE, "IDC_GENERATE", ControlKind::PushButton, "Generate a Name",
     150, 20, 140, 19, WS_TABSTOP},
    {IDC_MAX_LENGTH, "IDC_MAX_LENGTH", ControlKind::Trackbar, "Slider1", 13, 64,
     272, 21, WS_TABSTOP | TBS_AUTOTICKS | TBS_TOP | TBS_HORZ},
    {IDC_README, "IDC_README", ControlKind::PushButton, "Readme", 7, 24, 65, 15,
     WS_TABSTOP},
    {IDC_LOAD, "IDC_LOAD", ControlKind::PushButton, "Load a Name File", 7, 7,
     65, 16, WS_TABSTOP},
    {IDC_NAME_OUTPUT, "IDC_NAME_OUTPUT", ControlKind::Edit, "", 150, 7, 140, 13,
     WS_BORDER | ES_READONLY | ES_CENTER | ES_MULTILINE | ES_AUTOHSCROLL},
    {IDC_LOGO, "IDC_LOGO", ControlKind::StaticBitmap, "", 74, 7, 75, 33,
     SS_BITMAP | SS_REALSIZEIMAGE | SS_SUNKEN, IDB_LOGO},
    {IDC_STATIC, "IDC_STATIC", ControlKind::GroupBox, "Maximum Name Length", 7,
     56, 283, 30, BS_GROUPBOX},
    {IDC_FILE_LABEL, "IDC_FILE_LABEL", ControlKind::Edit, "", 7, 41, 283, 14,
     WS_BORDER | ES_READONLY | ES_CENTER | ES_AUTOHSCROLL},
};

// The text ends at 7 + 254 = 261, three units before the button, whose right edge at 314 leaves a
// margin of 7 in the 321-unit dialog.
constexpr DialogItem kReadmeItems[] = {
    {IDOK, "IDOK", ControlKind::PushButton, "OK", 264, 7, 50, 14,
     BS_DEFPUSHBUTTON | WS_TABSTOP},
    {IDC_README_TEXT, "IDC_README_TEXT", ControlKind::Edit, "", 7, 7, 254, 171,
     WS_BORDER | WS_VSCROLL | WS_TABSTOP | ES_MULTILINE | ES_READONLY |
         ES_WANTRETURN},
};

// Four rows share IDC_STATIC, so the name string, not the id, tells them apart.
constexpr DialogItem kAboutItems[] = {
    {IDC_STATIC, "IDC_ICON", ControlKind::StaticIcon, "", 13, 15, 20, 20,
     SS_ICON, IDR_MAINFRAME},
    {IDC_STATIC, "IDC_NAME_LINE", ControlKind::StaticText,
     "Mirrowgate Tharvel 1.2", 40, 10, 119, 8,
     SS_LEFT | SS_NOPREFIX | WS_GROUP},
    {IDC_STATIC, "IDC_COPYRIGHT", ControlKind::StaticText, kCopyrightNotice, 40,
     21, 119, 8, SS_LEFT | SS_NOPREFIX | WS_GROUP},
    {IDOK, "IDOK", ControlKind::PushButton, "OK", 178, 7, 32, 14,
     BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP},
    {IDC_STATIC, "IDC_WEB_ADDRESS", ControlKind::StaticText, kWebAddress, 40,
     32, 140, 8, SS_LEFT | WS_GROUP},
};

// DS_SETFONT means that the template names its own font, as each entry of kDialogs does.
constexpr DWORD kDialogStyle =
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;

// Dialog units scale with the font, so another face or size here resizes the controls too.
constexpr DialogTemplate kDialogs[] = {
    {IDD_MAIN, "Mirrowgate Tharvel", 0, 0, 297, 93,
     kDialogStyle | WS_VISIBLE | WS_MINIMIZEBOX, WS_EX_APPWINDOW,
     "MS Sans Serif", 8, kMainItems},
    {IDD_README, "Mirrowgate Tharvel Readme", 0, 0, 321, 185, kDialogStyle, 0,
     "MS Sans Serif", 8, kReadmeItems},
    {IDD_ABOUTBOX, "About Mirrowgate Tharvel", 0, 0, 217, 55, kDialogStyle, 0,
     "MS Sans Serif", 8, kAboutItems},
};

// The ampersand marks the A as the item's mnemonic.
constexpr StringResource kStrings[] = {
    {IDS_ABOUTBOX, "&About Mirrowgate Tharvel..."},
};

// The id has to match the one the about box's icon row refers to.
constexpr ImageResource kIcons[] = {
    {IDR_MAINFRAME, ":/tharvel/tharvel.ico"},
};

constexpr ImageResource kBitmaps[] = {
    {IDB_LOGO, ":/tharvel/logo.bmp"},
};

}  // namespace

const ResourceSet& programResources() {
  // Built on the first call; later calls return the same object.
  static const ResourceSet resources = {kDialogs, kStrings, kIcons, kBitmaps};
  return resources;
}
