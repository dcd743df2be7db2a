// Hooks of the print and print-setup dialogs on the headless display: the
// caller's procedure hears WM_INITDIALOG with its PRINTDLG once the dialog
// is filled, then the dialog's messages before the dialog handles them.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/controls/button.h"
#include "platform/controls/common_dialogs/common_dialog_ids.h"
#include "platform/controls/message_box.h"
#include "platform/controls/common_dialogs/print_dlg.h"
#include "platform/display/headless_display.h"
#include "platform/framework/print_dialog.h"
#include "platform/testing/dialog_scripts.h"
#include "platform/testing/run_queue.h"
#include "platform/win/display.h"
#include "platform/win/message_queue.h"
#include "platform/win/window.h"

namespace {

struct Heard {
  HWND dialog;
  UINT msg;
  WPARAM wParam;
  LPARAM lParam;
};
std::vector<Heard> printHeard, setupHeard;
int okSwallowed = 0;  // OK presses the print hook keeps from the dialog

UINT_PTR PrintHook(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) {
  printHeard.push_back({dialog, msg, wParam, lParam});
  if (msg == WM_COMMAND && LOWORD(wParam) == IDOK && okSwallowed > 0) {
    --okSwallowed;
    return 1;
  }
  return 0;
}

UINT_PTR SetupHook(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) {
  setupHeard.push_back({dialog, msg, wParam, lParam});
  return 0;
}

void Press(HWND dialog, int id) {
  PostMessage(dialog, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED),
              reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

int Count(const std::vector<Heard>& heard, UINT msg, int id = -1) {
  int n = 0;
  for (const Heard& h : heard) n += h.msg == msg && (id < 0 || LOWORD(h.wParam) == id);
  return n;
}

class PrintHooks : public ::testing::Test {
 protected:
  PrintHooks() {
    AttachDisplay(std::make_unique<HeadlessDisplay>());
    printHeard.clear();
    setupHeard.clear();
    okSwallowed = 0;
  }
  ~PrintHooks() override {
    ClearDialogScripts();
    AttachDisplay(nullptr);
  }
};

TEST_F(PrintHooks, HooksHearInitialisationWithTheirDataThenMessagesFirst) {
  PRINTDLG pd;
  pd.Flags = PD_ENABLEPRINTHOOK | PD_ENABLESETUPHOOK;
  pd.lpfnPrintHook = PrintHook;
  pd.lpfnSetupHook = SetupHook;
  pd.lCustData = 4711;
  okSwallowed = 1;
  HWND print = nullptr;
  WhenDialogOpens("PRINTDLGORD", [&](HWND d) {
    print = d;
    Press(d, psh1);
  });
  WhenDialogOpens("PRNSETUPDLGORD", [&](HWND d) {
    Press(d, IDOK);
    Press(print, IDOK);  // kept by the hook
    Press(print, IDOK);
  });
  ASSERT_TRUE(PrintDlg(&pd));
  ASSERT_FALSE(printHeard.empty());
  EXPECT_EQ(printHeard.front().msg, static_cast<UINT>(WM_INITDIALOG));
  EXPECT_EQ(printHeard.front().dialog, print);
  const auto* data = reinterpret_cast<const PRINTDLG*>(printHeard.front().lParam);
  EXPECT_EQ(data->lCustData, 4711);
  EXPECT_EQ(Count(printHeard, WM_INITDIALOG), 1);
  EXPECT_EQ(Count(printHeard, WM_COMMAND, psh1), 1);
  EXPECT_EQ(Count(printHeard, WM_COMMAND, IDOK), 2) << "the first OK was the hook's alone";
  ASSERT_FALSE(setupHeard.empty());
  EXPECT_EQ(setupHeard.front().msg, static_cast<UINT>(WM_INITDIALOG));
  EXPECT_EQ(Count(setupHeard, WM_COMMAND, IDOK), 1);
}

TEST_F(PrintHooks, WithoutTheFlagsNoHookIsCalled) {
  PRINTDLG pd;
  pd.lpfnPrintHook = PrintHook;
  pd.lpfnSetupHook = SetupHook;
  HWND print = nullptr;
  WhenDialogOpens("PRINTDLGORD", [&](HWND d) {
    print = d;
    Press(d, psh1);
  });
  WhenDialogOpens("PRNSETUPDLGORD", [&](HWND d) {
    Press(d, IDOK);
    Press(print, IDOK);
  });
  ASSERT_TRUE(PrintDlg(&pd));
  EXPECT_TRUE(printHeard.empty());
  EXPECT_TRUE(setupHeard.empty());
}

// The framework's dialog hears its dialogs' messages in DialogFunction; a
// derived dialog that clears PD_ENABLESETUPHOOK hears only the print dialog.
class TListeningDialog : public TPrintDialog {
 public:
  TListeningDialog(TData& data, bool setupToo) : TPrintDialog(nullptr, data) {
    if (!setupToo) Data.Flags &= ~PD_ENABLESETUPHOOK;
  }
  bool DialogFunction(UINT msg, WPARAM wParam, LPARAM lParam) override {
    if (msg == WM_INITDIALOG) dialogs.push_back(reinterpret_cast<const PRINTDLG*>(lParam)->Flags & PD_PRINTSETUP);
    return TPrintDialog::DialogFunction(msg, wParam, lParam);
  }
  std::vector<DWORD> dialogs;  // PD_PRINTSETUP of each dialog heard from
};

TEST_F(PrintHooks, TheFrameworkDialogHearsThePrintAndSetupDialogs) {
  for (bool setupToo : {true, false}) {
    TPrintDialog::TData data;
    TListeningDialog dialog(data, setupToo);
    HWND print = nullptr;
    WhenDialogOpens("PRINTDLGORD", [&](HWND d) {
      print = d;
      Press(d, psh1);
    });
    WhenDialogOpens("PRNSETUPDLGORD", [&](HWND d) {
      Press(d, IDOK);
      Press(print, IDOK);
    });
    ASSERT_EQ(dialog.Execute(), IDOK) << setupToo;
    const std::vector<DWORD> expected =
        setupToo ? std::vector<DWORD>{0, PD_PRINTSETUP} : std::vector<DWORD>{0};
    EXPECT_EQ(dialog.dialogs, expected) << setupToo;
    ClearDialogScripts();
  }
}

}  // namespace
