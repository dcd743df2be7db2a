// The text colours of the folder's pages as their controls ask for them:
// typed fields dark blue on white, the lens-array page's results dark red,
// other labels black; and one field's typed digits as they are painted.
#include <string>

#include "editor/editor_view_state.h"
#include "editor/undo_ring.h"
#include "platform/controls/control_colors.h"
#include "platform/gdi/gdi.h"
#include "properties/windows/preferences_folder.h"
#include "properties/windows/properties_general_info_dlg.h"
#include "properties/windows/properties_holographic_dlg.h"
#include "properties/windows/properties_lens_array_dlg.h"
#include "properties/windows/properties_object_dlg.h"
#include "properties/windows/properties_position_dlg.h"
#include "tests/properties/windows/properties_folder_fixture.h"

namespace {

constexpr COLORREF kDarkBlue = RGB(0, 0, 127), kDarkRed = RGB(128, 0, 0), kBlack = RGB(0, 0, 0),
                   kWhite = RGB(255, 255, 255);

struct Answer {
  COLORREF text, background;
};

Answer Ask(HWND control, UINT code) {
  HDC dc = GetDC(control);
  RequestControlColors(control, dc, code);
  const Answer a{GetTextColor(dc), GetBkColor(dc)};
  ReleaseDC(control, dc);
  return a;
}

class PageColors : public PropertiesFolder {};

TEST_F(PageColors, FieldsAreDarkBlueAndTheLensArrayResultsDarkRed) {
  Open();
  struct Case {
    TBookMarkDlg* page;
    int id;
    UINT code;
    COLORREF text;
  };
  const Case cases[] = {
      {folder_->objectPage, IDC_OBJECT_DISTANCE, CTLCOLOR_EDIT, kDarkBlue},
      {folder_->positionPage, IDC_POSITION_X, CTLCOLOR_EDIT, kDarkBlue},
      {folder_->hoePage, IDC_HOE_WAVELENGTH, CTLCOLOR_EDIT, kDarkBlue},
      {folder_->rastrPage, IDC_RASTR_PERIOD_Y, CTLCOLOR_EDIT, kDarkBlue},
      {folder_->rastrPage, IDC_RASTR_SURFACE_TYPE, CTLCOLOR_STATIC, kDarkRed},
      {folder_->rastrPage, IDC_RASTR_ZONE_TOTAL, CTLCOLOR_STATIC, kDarkRed},
      {folder_->rastrPage, IDC_RASTR_SURFACE_NUMBER, CTLCOLOR_STATIC, kBlack},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const HWND control = GetDlgItem(c.page->GetHandle(), c.id);
    ASSERT_NE(control, nullptr);
    const Answer a = Ask(control, c.code);
    EXPECT_EQ(a.text, c.text);
    if (c.code == CTLCOLOR_EDIT) EXPECT_EQ(a.background, kWhite);
  }
}

TEST_F(PageColors, TheSettingsPagesTypedFieldsAndTheirGroupTitle) {
  TEditorViewState view;
  TUndoRing undo;
  TPreferencesFolder settings(nullptr, &view, &undo);
  ASSERT_TRUE(settings.Create());
  RunUntilIdle();
  EXPECT_EQ(Ask(GetDlgItem(settings.showPage->GetHandle(), IDC_PREFERENCE_STEP_Z), CTLCOLOR_EDIT).text, kDarkBlue);
  EXPECT_EQ(Ask(GetDlgItem(settings.savePage->GetHandle(), IDC_PREFERENCE_UNDO_MAX), CTLCOLOR_EDIT).text, kDarkBlue);
  EXPECT_EQ(Ask(GetDlgItem(settings.savePage->GetHandle(), 10000), CTLCOLOR_STATIC).text, kDarkRed);
  settings.Destroy();
}

TEST_F(PageColors, GeneralInformationLabelsAreDarkRedBesideDarkBlueFields) {
  Open();
  TPropertiesGeneralInfoDlg* info = TPropertiesGeneralInfoDlg::Open(session_, folder_);
  ASSERT_NE(info, nullptr);
  RunUntilIdle();
  const HWND label = GetWindow(info->GetHandle(), GW_CHILD);  // "Aperture stop"
  EXPECT_EQ(Ask(label, CTLCOLOR_STATIC).text, RGB(127, 0, 0));
  EXPECT_EQ(Ask(GetDlgItem(info->GetHandle(), IDC_GENERAL_STOP), CTLCOLOR_EDIT).text, kDarkBlue);
  info->Destroy();
}

TEST_F(PageColors, TypedDigitsArePaintedDarkBlue) {
  Open();
  folder_->SelectPageByDialog(folder_->objectPage);
  RunUntilIdle();
  const HWND field = GetDlgItem(folder_->objectPage->GetHandle(), IDC_OBJECT_FIELDS);
  TypeField(folder_->objectPage->GetHandle(), IDC_OBJECT_FIELDS, "808");
  SetFocus(folder_->GetHandle());  // no caret in the picture
  InvalidateRect(field, nullptr, TRUE);
  RunUntilIdle();
  const Raster shot = CaptureWindow(field);
  ASSERT_GT(shot.width, 8);
  // Inside the sunken border: white paper, and ink that is the field colour
  // or a blend of it with the paper, never grey or black.
  int ink = 0, neutral = 0;
  for (int y = 3; y < shot.height - 3; ++y)
    for (int x = 3; x < shot.width - 3; ++x) {
      const std::uint32_t p = shot.At(x, y);
      const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
      if (r == 255 && g == 255 && b == 255) continue;
      ++ink;
      if (!(r == g && b > r)) ++neutral;
    }
  EXPECT_GT(ink, 20);
  EXPECT_EQ(neutral, 0);
  std::string error;
  EXPECT_TRUE(SaveWindowPng(field, "object_fields_field.png", &error)) << error;
}

}  // namespace
