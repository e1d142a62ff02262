/*
 * Runs the main window, where a name file is loaded and names are then made from it. The message
 * map sends button clicks, system menu commands and painting to the handlers. OnLoadNameFile() and
 * OnGenerateName() are joined by m_loadedPath: the first sets it, and the second only shows a
 * message while it is empty.
 */
#include "ui/generator_dialog.h"

#include "generator/name_generator.h"
#include "generator/random_source.h"
#include "namedata/name_file_reader.h"
#include "namedata/show_message.h"
#include "namedata/syllable_tables.h"
#include "ui/about_dialog.h"
#include "ui/readme_dialog.h"
#include "ui/resource.h"

namespace {

constexpr int kMinLength = 2;
constexpr int kMaxLength = 10;
constexpr int kDefaultLength = 3;

// Pairs of a description and its pattern, split by bars; the double bar ends the list.
constexpr const char* kNameFileFilter =
    "Name Generation Files (*.gen)|*.gen|Text Files (*.txt)|*.txt|"
    "All Files (*.*)|*.*||";

}  // namespace

BEGIN_MESSAGE_MAP(GeneratorDialog, CDialog)
  ON_WM_SYSCOMMAND()
  ON_WM_PAINT()
  ON_WM_QUERYDRAGICON()
  ON_BN_CLICKED(IDC_GENERATE, &GeneratorDialog::OnGenerateName)
  ON_BN_CLICKED(IDC_LOAD, &GeneratorDialog::OnLoadNameFile)
  ON_BN_CLICKED(IDC_README, &GeneratorDialog::OnReadme)
END_MESSAGE_MAP()

GeneratorDialog::GeneratorDialog(CWnd* parent)
    : CDialog(IDD_MAIN, parent),
      m_hIcon(AfxGetApp()->LoadIcon(IDR_MAINFRAME)) {}

void GeneratorDialog::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_FILE_LABEL, m_fileLabel);
  DDX_Control(pDX, IDC_MAX_LENGTH, m_maxLengthSlider);
  DDX_Control(pDX, IDC_NAME_OUTPUT, m_nameOutput);
}

BOOL GeneratorDialog::OnInitDialog() {
  // The base class runs DoDataExchange(), which attaches the control members, so this comes before
  // any use of the slider or the label.
  CDialog::OnInitDialog();

  if (CMenu* systemMenu = GetSystemMenu(FALSE)) {
    CString aboutItem;
    aboutItem.LoadString(IDS_ABOUTBOX);
    if (!aboutItem.IsEmpty()) {
      systemMenu->AppendMenu(MF_SEPARATOR);
      systemMenu->AppendMenu(MF_STRING, IDM_ABOUTBOX, aboutItem);
    }
  }

  SetIcon(m_hIcon, TRUE);
  SetIcon(m_hIcon, FALSE);

  seedRandom();

  m_maxLengthSlider.SetRange(kMinLength, kMaxLength, FALSE);
  m_maxLengthSlider.SetTicFreq(1);
  m_maxLengthSlider.SetPos(kDefaultLength);

  m_fileLabel.SetWindowText("No name files loaded");

  clearSyllableTables();

  // The focus goes to the first tab stop, "Generate a Name".
  return TRUE;
}

void GeneratorDialog::OnSysCommand(UINT id, LPARAM) {
  // Windows uses the low four bits of a system command itself, so they are masked off before
  // comparing; IDM_ABOUTBOX must have them zero to match.
  if ((id & 0xFFF0) == IDM_ABOUTBOX) {
    AboutDialog about;
    about.DoModal();
  } else {
    // Moving, sizing and closing from the system menu arrive here too, and would do nothing
    // without the default handling.
    Default();
  }
}

// Draws the icon while the window is minimized; otherwise painting is the
// default one.
void GeneratorDialog::OnPaint() {
  if (!IsIconic()) {
    Default();
    return;
  }
  // Made even though little is drawn: its constructor and destructor begin and end the paint,
  // without which Windows would keep sending WM_PAINT.
  CPaintDC dc(this);
  SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
  const int iconWidth = GetSystemMetrics(SM_CXICON);
  const int iconHeight = GetSystemMetrics(SM_CYICON);
  CRect rect;
  GetClientRect(&rect);
  // Centred, an odd pixel going to the left and top: a width of 37 with a 32-pixel icon gives (5 +
  // 1) / 2 = 3.
  const int x = (rect.Width() - iconWidth + 1) / 2;
  const int y = (rect.Height() - iconHeight + 1) / 2;
  dc.DrawIcon(x, y, m_hIcon);
}

HCURSOR GeneratorDialog::OnQueryDragIcon() { return m_hIcon; }

void GeneratorDialog::OnGenerateName() {
  // Whether a file was chosen decides, not what the tables hold.
  if (m_loadedPath.IsEmpty()) {
    showMessage("Please load a name file first");
    return;
  }
  const GeneratedName name = generateName(m_maxLengthSlider.GetPos());
  m_nameOutput.SetWindowText(name.text);
}

void GeneratorDialog::OnLoadNameFile() {
  CFileDialog dialog(TRUE, ".txt", nullptr,
                     OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kNameFileFilter);
  // Cancel leaves the path, the label and the tables as the last load set them.
  if (dialog.DoModal() != IDOK) return;
  m_loadedPath = dialog.GetPathName();
  m_fileLabel.SetWindowText(m_loadedPath);
  loadNameFile(m_loadedPath.fileSystemPath().c_str());
}

void GeneratorDialog::OnReadme() {
  ReadmeDialog readme;
  readme.DoModal();
}
