// The dialog templates of the "Insert element" folder, its pages, the
// component library and the About box: ids, captions and texts as the
// program's code and its users expect them; and the two bitmaps.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/controls/dialog.h"
#include "platform/display/headless_display.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/text.h"
#include "platform/resources/resource_registry.h"
#include "platform/win/display.h"
#include "platform/win/win.h"
#include "platform/win/window_styles.h"

namespace {

struct Control {
  int id;
  const char* text;  // null: any text
};

const ControlTemplate* FindControl(const DialogTemplate& d, int id, const char* text) {
  for (int i = 0; i < d.control_count; ++i) {
    const ControlTemplate& c = d.controls[i];
    if (c.id == id && (text == nullptr || std::strcmp(c.text, text) == 0)) return &c;
  }
  return nullptr;
}

bool HasText(const DialogTemplate& d, const char* text) {
  for (int i = 0; i < d.control_count; ++i)
    if (std::strcmp(d.controls[i].text, text) == 0) return true;
  return false;
}

TEST(NewElementResources, DialogsHaveTheirCaptionsControlsAndTexts) {
  const struct {
    const char* name;
    const char* caption;
    std::vector<Control> controls;
    std::vector<const char*> labels;
  } dialogs[] = {
      {"#13995",
       "Insert element",
       {{115, nullptr}, {1, "Ok"}, {120, "&Apply"}, {2, "Cancel"}, {112, "&View"},
        {111, "Auto &align"}, {113, "Align &element"}, {121, nullptr}, {114, nullptr},
        {116, nullptr}, {117, "Symmetry relative to chief ray"}, {115, "Help"}},
       {"Element type", "D beam", "Z", "Y"}},
      {"#13993",
       "",
       {{101, nullptr}, {105, nullptr}, {106, "Catalog"}, {103, nullptr}, {102, nullptr},
        {104, nullptr}, {107, nullptr}},
       {"Focus", "Glass", "R1", "Thickness", "R2", "Bending:"}},
      {"#13992",
       "",
       {{110, nullptr}, {107, nullptr}, {106, nullptr}},
       {"Corner in unit:", "Normal && Chief ray", "Radius:"}},
      {"#13996", "", {{110, nullptr}, {107, nullptr}, {108, nullptr}},
       {"Unit:", "Normal && Chief ray", "R"}},
      {"#13991",
       "",
       {{105, nullptr}, {106, "Catalog"}, {110, nullptr}, {107, nullptr}, {108, nullptr},
        {109, nullptr}, {111, "Min deviation"}},
       {"Glass", "Corners in unit:", "Normal && Chief ray", "Deviation", "Top"}},
      {"#13997",
       "",
       {{101, nullptr}, {1020, "Library..."}, {103, nullptr}, {120, nullptr}, {104, nullptr},
        {102, nullptr}},
       {"Elements list", "Custom Dext:", "Scale:"}},
      {"#13980", "", {{104, nullptr}, {102, nullptr}}, {"Custom Dext:", "Scale:"}},
      {"#13994",
       "Element library",
       {{101, nullptr}, {1020, "Library..."}, {103, nullptr}, {120, nullptr},
        {107, "Add element"}, {106, "Rename element"}, {108, "Delete element"}, {109, "View"},
        {104, "View 3D"}, {1050, "New library"}, {1, "Ok"}, {10360, "Help"}},
       {"Elements list", "Comment"}},
      {"#13990", "Inserted component", {{101, nullptr}, {120, nullptr}, {1, "OK"}, {2, "Cancel"}},
       {"Title (20 chars)", "Comment"}},
      {"AboutDlg", "About RUV", {{13321, nullptr}, {12345, nullptr}, {1, "Ok"}}, {}},
  };
  for (const auto& expected : dialogs) {
    SCOPED_TRACE(expected.name);
    const DialogTemplate* d = FindDialogTemplate(expected.name);
    ASSERT_NE(d, nullptr);
    EXPECT_STREQ(d->caption, expected.caption);
    if (expected.caption[0] != '\0') {
      EXPECT_EQ(d->font_size, 8);
      EXPECT_STREQ(d->font_face, "MS Sans Serif");
    }
    for (const Control& c : expected.controls)
      EXPECT_NE(FindControl(*d, c.id, c.text), nullptr) << c.id << " " << (c.text ? c.text : "");
    for (const char* label : expected.labels) EXPECT_TRUE(HasText(*d, label)) << label;
  }
}

TEST(NewElementResources, ControlKindsTheCodeReliesOn) {
  const DialogTemplate* library = FindDialogTemplate("#13994");
  ASSERT_NE(library, nullptr);
  const ControlTemplate* list = FindControl(*library, 103, nullptr);
  ASSERT_NE(list, nullptr);
  EXPECT_STREQ(list->class_name, "ComboBox");
  const ControlTemplate* path = FindControl(*library, 101, nullptr);
  ASSERT_NE(path, nullptr);
  EXPECT_NE(path->style & WS_DISABLED, 0u);

  // The folder's combo box and its Help button share 115.
  const DialogTemplate* folder = FindDialogTemplate("#13995");
  ASSERT_NE(folder, nullptr);
  EXPECT_STREQ(FindControl(*folder, 115, "Help")->class_name, "Button");
  int combos = 0;
  for (int i = 0; i < folder->control_count; ++i)
    combos += folder->controls[i].id == 115 &&
              std::strcmp(folder->controls[i].class_name, "ComboBox") == 0;
  EXPECT_EQ(combos, 1);

  const DialogTemplate* about = FindDialogTemplate("AboutDlg");
  ASSERT_NE(about, nullptr);
  EXPECT_EQ(about->cx, 150);
  EXPECT_EQ(about->cy, 115);
  EXPECT_STREQ(FindControl(*about, 13321, nullptr)->class_name, "CcBtn");
}

TEST(NewElementResources, BitmapsAreThere) {
  for (const char* name : {"#32000", "#14321"}) {
    const FileResource* bitmap = FindFileResource(FileResourceType::Bitmap, name);
    ASSERT_NE(bitmap, nullptr) << name;
    ASSERT_GT(bitmap->size, 54u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bitmap->data), 2), "BM");
  }
}

// Every push button of the component library shows its whole text in the
// font its controls get (the stock variable-pitch font), with the bevel's
// room on either side.
TEST(NewElementResources, LibraryButtonTextsFitTheirButtons) {
  static const bool attached = [] {
    AttachDisplay(std::make_unique<HeadlessDisplay>());
    return true;
  }();
  (void)attached;
  const HWND dialog = CreateDialog(nullptr, "#13994", nullptr, nullptr);
  ASSERT_NE(dialog, nullptr);
  const HFONT font = reinterpret_cast<HFONT>(GetStockObject(ANSI_VAR_FONT));
  const DialogTemplate* d = FindDialogTemplate("#13994");
  ASSERT_NE(d, nullptr);
  constexpr int kBevelRoom = 4;  // frame and bevel on each side
  for (int i = 0; i < d->control_count; ++i) {
    const ControlTemplate& c = d->controls[i];
    if (std::strcmp(c.class_name, "Button") != 0 || (c.style & 0x0F) > 1 || c.text[0] == '\0') continue;
    RECT r;
    GetClientRect(GetDlgItem(dialog, c.id), &r);
    HDC dc = GetDC(dialog);
    const HFONT old = SelectObject(dc, font);
    SIZE text{};
    GetTextExtentPoint32(dc, c.text, static_cast<int>(std::strlen(c.text)), &text);
    SelectObject(dc, old);
    ReleaseDC(dialog, dc);
    EXPECT_LE(text.cx + 2 * kBevelRoom, r.right - r.left) << c.text;
  }
  DestroyWindow(dialog);
}

}  // namespace
