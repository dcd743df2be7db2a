#include "synthesis/windows/light_source_setup_folder.h"

#include <cerrno>
#include <cstdlib>
#include <string>

#include "platform/controls/button.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/message_box.h"
#include "platform/win/win.h"
#include "resources/synthesis_ids.h"
#include "synthesis/formatted_text.h"

namespace {

const char* const kKindNames[kLightSourceKinds] = {"Point", "Disk", "Rectangle"};

std::string FieldText(HWND dialog, int id) {
  char text[64] = {};
  ::GetDlgItemText(dialog, id, text, sizeof text);
  std::string s = text;
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// The whole text as a number; false when any of it is not.
bool ParseNumber(const std::string& text, double& value) {
  if (text.empty()) return false;
  errno = 0;
  char* end = nullptr;
  const double v = std::strtod(text.c_str(), &end);
  if (errno != 0 || *end != '\0') return false;
  value = v;
  return true;
}

}  // namespace

DEFINE_RESPONSE_TABLE1(TLightSourcePage, TBookMarkDlg)
  EV_CHILD_NOTIFY(IDC_SOURCE_KIND, CBN_SELCHANGE, EvKindChange),
END_RESPONSE_TABLE;

TLightSourcePage::TLightSourcePage(TBookMarkFolder* folder, TLightSource& source)
    : TBookMarkDlg(folder, "LIGHTSOURCEPAGE"), source_(source) {}

void TLightSourcePage::SetupWindow() {
  TBookMarkDlg::SetupWindow();
  for (const char* name : kKindNames)
    ::SendDlgItemMessage(GetHandle(), IDC_SOURCE_KIND, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
  TransferToControls();
}

int TLightSourcePage::TransferToControls() {
  if (!GetHandle()) return 1;
  ::SendDlgItemMessage(GetHandle(), IDC_SOURCE_KIND, CB_SETCURSEL, static_cast<WPARAM>(source_.kind), 0);
  const std::pair<int, double> fields[] = {{IDC_SOURCE_SIZE_Y, source_.sizeY},
                                           {IDC_SOURCE_SIZE_Z, source_.sizeZ},
                                           {IDC_SOURCE_LAMBDA_MIN, source_.lambdaMin},
                                           {IDC_SOURCE_LAMBDA_MAX, source_.lambdaMax},
                                           {IDC_SOURCE_LINES, source_.lines}};
  for (const auto& [id, value] : fields) ::SetDlgItemText(GetHandle(), id, FormattedText("%g", value).c_str());
  EvKindChange();
  return 1;
}

void TLightSourcePage::EvKindChange() {
  const LRESULT kind = ::SendDlgItemMessage(GetHandle(), IDC_SOURCE_KIND, CB_GETCURSEL, 0, 0);
  ::EnableWindow(GetDlgItem(IDC_SOURCE_SIZE_Y), kind != static_cast<int>(TLightSourceKind::Point));
  ::EnableWindow(GetDlgItem(IDC_SOURCE_SIZE_Z), kind == static_cast<int>(TLightSourceKind::Rectangle));
}

bool TLightSourcePage::Read(TLightSource& out) {
  TLightSource s = source_;
  if (GetHandle()) {
    const LRESULT kind = ::SendDlgItemMessage(GetHandle(), IDC_SOURCE_KIND, CB_GETCURSEL, 0, 0);
    if (kind >= 0 && kind < kLightSourceKinds) s.kind = static_cast<int>(kind);
    double lines = s.lines;
    const struct {
      int id;
      const char* name;
      double* value;
    } fields[] = {{IDC_SOURCE_SIZE_Y, "Size Y", &s.sizeY},
                  {IDC_SOURCE_SIZE_Z, "Size Z", &s.sizeZ},
                  {IDC_SOURCE_LAMBDA_MIN, "From", &s.lambdaMin},
                  {IDC_SOURCE_LAMBDA_MAX, "To", &s.lambdaMax},
                  {IDC_SOURCE_LINES, "Lines", &lines}};
    for (const auto& f : fields) {
      const std::string text = FieldText(GetHandle(), f.id);
      if (!ParseNumber(text, *f.value)) {
        MessageBox(FormattedText("\"%s\" is not a number: \"%s\"", f.name, text.c_str()).c_str(), "Warning",
                   MB_OK | MB_ICONEXCLAMATION);
        return false;
      }
    }
    if (lines != static_cast<int>(lines)) {
      MessageBox(FormattedText("\"Lines\" must be a whole number, not %g.", lines).c_str(), "Warning",
                 MB_OK | MB_ICONEXCLAMATION);
      return false;
    }
    s.lines = static_cast<int>(lines);
  }
  const std::string fault = LightSourceFault(s);
  if (!fault.empty()) {
    MessageBox(fault.c_str(), "Warning", MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  out = s;
  return true;
}

DEFINE_RESPONSE_TABLE1(TLightSourceSetupFolder, TBookMarkFolder)
  EV_COMMAND(IDOK, CmOk),
END_RESPONSE_TABLE;

TLightSourceSetupFolder::TLightSourceSetupFolder(TWindow* parent)
    : TBookMarkFolder(parent, "LIGHTSOURCESETUPFOLDER", IDC_PAGE_FRAME, 1),
      source_(std::make_unique<TLightSource>()) {
  sourcePage = new TLightSourcePage(this, *source_);
  AddPage(sourcePage, " Source ");
}

void TLightSourceSetupFolder::SetupWindow() {
  TBookMarkFolder::SetupWindow();
  SetFontToChildren(GetHandle(), nullptr);
}

void TLightSourceSetupFolder::CmOk() {
  if (!sourcePage->Read(*source_)) return;
  CloseWindow(IDOK);
}
