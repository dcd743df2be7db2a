#include <cstring>

#include <gtest/gtest.h>

#include "platform/resources/resource_name.h"
#include "platform/resources/resource_registry.h"

namespace {

TEST(ResourceLookup, FindsDialogsByNameNumberAndHashNumber) {
  const DialogTemplate* byName = FindDialogTemplate("sampledlg");
  ASSERT_NE(byName, nullptr);
  EXPECT_STREQ(byName->caption, "Sample");
  ASSERT_EQ(byName->control_count, 8);
  EXPECT_STREQ(byName->controls[6].text, "OK");

  const DialogTemplate* byId = FindDialogTemplate(MAKEINTRESOURCE(300));
  ASSERT_NE(byId, nullptr);
  EXPECT_EQ(FindDialogTemplate("#300"), byId);
  EXPECT_EQ(byId->menu.id, 400);
  EXPECT_EQ(byId->controls[0].cx, 100);
}

TEST(ResourceLookup, FindsMenusAcceleratorsAndFiles) {
  const MenuTemplate* menu = FindMenuTemplate(MAKEINTRESOURCE(400));
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->item_count, 7);
  const AcceleratorTemplate* accel = FindAcceleratorTemplate("MainAccel");
  ASSERT_NE(accel, nullptr);
  EXPECT_EQ(accel->entries[3].command, 24310);
  const FileResource* bitmap = FindFileResource(FileResourceType::Bitmap, MAKEINTRESOURCE(500));
  ASSERT_NE(bitmap, nullptr);
  EXPECT_EQ(bitmap->data[0], 'B');
  EXPECT_EQ(FindFileResource(FileResourceType::Icon, MAKEINTRESOURCE(500)), nullptr);
}

TEST(ResourceLookup, LoadStringCopiesCutsAndTerminates) {
  char buffer[64];
  EXPECT_EQ(LoadString(nullptr, 1000, buffer, sizeof buffer), 12);
  EXPECT_STREQ(buffer, "Hello, world");
  char small[6];
  EXPECT_EQ(LoadString(nullptr, 1000, small, sizeof small), 5);
  EXPECT_STREQ(small, "Hello");
  std::strcpy(buffer, "old");
  EXPECT_EQ(LoadString(nullptr, 4242, buffer, sizeof buffer), 0);
  EXPECT_STREQ(buffer, "");
}

TEST(ResourceLookup, UnknownNamesGiveNullAndAClearMessage) {
  EXPECT_EQ(FindDialogTemplate("NOSUCHDLG"), nullptr);
  EXPECT_EQ(FindMenuTemplate(MAKEINTRESOURCE(9999)), nullptr);
  EXPECT_EQ(FindDialogTemplate(nullptr), nullptr);
  EXPECT_EQ(ReportMissingResource("dialog", "NOSUCHDLG"), "Resource not found: dialog \"NOSUCHDLG\"");
  EXPECT_EQ(ReportMissingResource("menu", MAKEINTRESOURCE(9999)), "Resource not found: menu #9999");
}

}  // namespace
