#include <gtest/gtest.h>

#include "tests/platform/win/recording_window.h"

namespace {

TEST(WindowLifetime, DestroySendsDestroyParentsFirstAndNcDestroyChildrenFirst) {
  RecordingWindows windows;
  const HWND top = windows.Top();
  const HWND child = windows.Child(top, 1, RECT{0, 0, 50, 50});
  const HWND grandchild = windows.Child(child, 2, RECT{0, 0, 10, 10});
  const HWND owned = windows.Top("Owned", WS_POPUP | WS_CAPTION | WS_VISIBLE, RECT{0, 0, 50, 50}, top);
  windows.ClearLog();
  ASSERT_TRUE(DestroyWindow(top));
  std::vector<std::pair<HWND, UINT>> order;
  for (const LoggedMessage& m : windows.Log({WM_DESTROY, WM_NCDESTROY})) order.emplace_back(m.hwnd, m.message);
  const std::vector<std::pair<HWND, UINT>> expected{
      {owned, WM_DESTROY},     {owned, WM_NCDESTROY},      {top, WM_DESTROY},
      {child, WM_DESTROY},     {grandchild, WM_DESTROY},   {grandchild, WM_NCDESTROY},
      {child, WM_NCDESTROY},   {top, WM_NCDESTROY}};
  EXPECT_EQ(order, expected);
  for (HWND h : {top, child, grandchild, owned}) EXPECT_FALSE(IsWindow(h));
}

TEST(WindowLifetime, StaleHandlesAreRefusedAndNeverReused) {
  RecordingWindows windows;
  const HWND old = windows.Top("Old");
  DestroyWindow(old);
  // The next window takes the same slot but not the same handle.
  const HWND next = windows.Top("New");
  EXPECT_NE(next, old);
  RECT r;
  char text[16];
  EXPECT_FALSE(IsWindow(old));
  EXPECT_FALSE(GetWindowRect(old, &r));
  EXPECT_EQ(GetWindowText(old, text, sizeof text), 0);
  EXPECT_FALSE(SetWindowText(old, "x"));
  EXPECT_FALSE(ShowWindow(old, SW_SHOW));
  EXPECT_EQ(GetWindowLongPtr(old, GWL_STYLE), 0);
  EXPECT_FALSE(InvalidateRect(old, nullptr, TRUE));
  const HWND focus = GetFocus();
  EXPECT_EQ(SetFocus(old), nullptr);
  EXPECT_EQ(GetFocus(), focus);
  EXPECT_EQ(GetParent(old), nullptr);
  EXPECT_FALSE(DestroyWindow(old));
  EXPECT_FALSE(IsWindow(reinterpret_cast<HWND>(std::uintptr_t{0x12345678})));
  EXPECT_EQ(GetWindowTextString(next), "New");
}

TEST(WindowLifetime, AWindowMayDestroyItselfInItsOwnHandler) {
  RecordingWindows windows;
  const HWND w = windows.Top();
  bool returned = false;
  windows.OnMessage(w, [&](HWND hwnd, UINT message, WPARAM, LPARAM, LRESULT* result) {
    if (message != WM_USER) return false;
    DestroyWindow(hwnd);
    // A second destroy from inside the destruction is refused, not repeated.
    EXPECT_FALSE(DestroyWindow(hwnd));
    returned = true;
    *result = 42;
    return true;
  });
  EXPECT_EQ(SendMessage(w, WM_USER, 0, 0), 42);
  EXPECT_TRUE(returned);
  EXPECT_FALSE(IsWindow(w));
  EXPECT_EQ(windows.Messages(w, {WM_DESTROY, WM_NCDESTROY}), (std::vector<UINT>{WM_DESTROY, WM_NCDESTROY}));
}

TEST(WindowLifetime, CreateRefusedByTheWindowReturnsNullAndCleansUp) {
  RecordingWindows windows;
  WNDCLASS wc;
  wc.lpfnWndProc = [](HWND h, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
    return m == WM_CREATE ? -1 : DefWindowProc(h, m, wp, lp);
  };
  wc.lpszClassName = "RefusesToBeCreated";
  RegisterClass(&wc);
  EXPECT_EQ(CreateWindow("RefusesToBeCreated", "", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr), nullptr);
  EXPECT_EQ(FindWindow("RefusesToBeCreated", nullptr), nullptr);
  EXPECT_EQ(CreateWindow("NoSuchClass", "", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr), nullptr);
}

TEST(WindowLifetime, CreationMessagesComeInTheirOrder) {
  RecordingWindows windows;
  windows.ClearLog();
  const HWND w = windows.Top("Order", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  const auto seen = windows.Messages(w, {WM_GETMINMAXINFO, WM_NCCREATE, WM_CREATE, WM_SIZE, WM_MOVE, WM_SHOWWINDOW, WM_ACTIVATE});
  EXPECT_EQ(seen, (std::vector<UINT>{WM_GETMINMAXINFO, WM_NCCREATE, WM_CREATE, WM_SIZE, WM_MOVE, WM_SHOWWINDOW, WM_ACTIVATE}));
}

TEST(WindowTree, ParentsOwnersIdsAndEnumeration) {
  RecordingWindows windows;
  const HWND top = windows.Top();
  const HWND a = windows.Child(top, 10, RECT{0, 0, 20, 20});
  const HWND b = windows.Child(top, 11, RECT{30, 0, 50, 20});
  const HWND inner = windows.Child(a, 12, RECT{0, 0, 5, 5});
  const HWND owned = windows.Top("Owned", WS_POPUP | WS_VISIBLE, RECT{0, 0, 10, 10}, inner);
  EXPECT_EQ(GetParent(a), top);
  EXPECT_EQ(GetParent(owned), top);  // the owner is always a top-level window
  EXPECT_EQ(GetWindow(owned, GW_OWNER), top);
  EXPECT_EQ(GetDlgItem(top, 11), b);
  EXPECT_EQ(GetDlgItem(top, 12), nullptr);  // only direct children
  EXPECT_EQ(GetDlgCtrlID(inner), 12);
  EXPECT_TRUE(IsChild(top, inner));
  EXPECT_FALSE(IsChild(a, b));
  EXPECT_EQ(GetWindow(top, GW_CHILD), b);  // the newest child is on top
  EXPECT_EQ(GetWindow(b, GW_HWNDNEXT), a);
  std::vector<HWND> all;
  EnumChildWindows(top, [](HWND h, LPARAM p) -> BOOL {
    reinterpret_cast<std::vector<HWND>*>(p)->push_back(h);
    return TRUE;
  }, reinterpret_cast<LPARAM>(&all));
  EXPECT_EQ(all, (std::vector<HWND>{b, a, inner}));
  EXPECT_EQ(SetParent(inner, b), a);
  EXPECT_EQ(GetParent(inner), b);
  EXPECT_EQ(SetParent(top, a), nullptr);  // a top-level window does not become a child
  EXPECT_EQ(FindWindow(RecordingWindows::kClass, "Owned"), owned);
}

TEST(WindowData, SubclassingReplacesTheProcedureAndChainsToTheOldOne) {
  RecordingWindows windows;
  const HWND w = windows.Top();
  static WNDPROC original = nullptr;
  static int seenBySubclass = 0;
  seenBySubclass = 0;
  const WNDPROC sub = [](HWND h, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
    if (m == WM_USER) {
      ++seenBySubclass;
      return CallWindowProc(original, h, m, wp, lp) + 1;
    }
    return CallWindowProc(original, h, m, wp, lp);
  };
  original = reinterpret_cast<WNDPROC>(SetWindowLongPtr(w, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(sub)));
  EXPECT_NE(original, nullptr);
  EXPECT_EQ(reinterpret_cast<WNDPROC>(GetWindowLongPtr(w, GWL_WNDPROC)), sub);
  windows.OnMessage(w, [](HWND, UINT m, WPARAM, LPARAM, LRESULT* r) {
    if (m != WM_USER) return false;
    *r = 10;
    return true;
  });
  windows.ClearLog();
  EXPECT_EQ(SendMessage(w, WM_USER, 0, 0), 11);
  EXPECT_EQ(seenBySubclass, 1);
  EXPECT_EQ(windows.Messages(w, {WM_USER}).size(), 1u);  // the original saw it through the chain
}

TEST(WindowData, LongsPropsAndText) {
  RecordingWindows windows;
  const HWND w = windows.Top("Caption");
  const HWND c = windows.Child(w, 5, RECT{0, 0, 10, 10});
  EXPECT_EQ(SetWindowLongPtr(c, GWL_USERDATA, 1234), 0);
  EXPECT_EQ(GetWindowLongPtr(c, GWL_USERDATA), 1234);
  EXPECT_EQ(SetWindowLongPtr(c, GWL_ID, 77), 5);
  EXPECT_EQ(GetDlgItem(w, 77), c);
  // Changing styles keeps the kind of window.
  SetWindowLong(c, GWL_STYLE, static_cast<LONG>(WS_VISIBLE | WS_BORDER));
  EXPECT_TRUE(GetWindowLong(c, GWL_STYLE) & static_cast<LONG>(WS_CHILD));
  int marker = 0;
  EXPECT_TRUE(SetProp(w, "Object", reinterpret_cast<HANDLE>(&marker)));
  EXPECT_EQ(GetProp(w, "Object"), reinterpret_cast<HANDLE>(&marker));
  EXPECT_EQ(RemoveProp(w, "Object"), reinterpret_cast<HANDLE>(&marker));
  EXPECT_EQ(GetProp(w, "Object"), nullptr);
  char small[4];
  EXPECT_EQ(GetWindowText(w, small, sizeof small), 3);
  EXPECT_STREQ(small, "Cap");
  EXPECT_EQ(GetWindowTextLength(w), 7);
  SetDlgItemInt(w, 77, static_cast<UINT>(-12), TRUE);
  BOOL ok = FALSE;
  EXPECT_EQ(static_cast<int>(GetDlgItemInt(w, 77, &ok, TRUE)), -12);
  EXPECT_TRUE(ok);
  SetDlgItemText(w, 77, "12x");
  GetDlgItemInt(w, 77, &ok, TRUE);
  EXPECT_FALSE(ok);
}

}  // namespace
