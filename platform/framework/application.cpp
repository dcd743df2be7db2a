#include "platform/framework/application.h"

#include <string>

#include "platform/controls/control_classes.h"
#include "platform/controls/dialog.h"
#include "platform/framework/frame_window.h"
#include "platform/win/message_queue.h"
#include "platform/win/window.h"

namespace {

TApplication*& Current() {
  static TApplication* application = nullptr;
  return application;
}

}  // namespace

TApplication* GetApplicationObject() { return Current(); }

TApplication::TApplication(const char* name) : TModule(name) {
  Current() = this;
  SetProgramModule(this);
  // The program may make controls by class name before any dialog exists.
  RegisterControlClasses();
}

TApplication::~TApplication() {
  delete MainWindow;
  if (Current() == this) Current() = nullptr;
  if (GetProgramModule() == this) SetProgramModule(nullptr);
}

TFrameWindow* TApplication::SetMainWindow(TFrameWindow* window) {
  TFrameWindow* old = MainWindow;
  if (old) old->ClearFlag(wfMainWindow);
  MainWindow = window;
  if (MainWindow) MainWindow->SetFlag(wfMainWindow);
  return old;
}

void TApplication::InitMainWindow() {
  if (!MainWindow) SetMainWindow(new TFrameWindow(nullptr, GetName()));
}

void TApplication::InitInstance() {
  InitMainWindow();
  if (MainWindow && MainWindow->Create()) MainWindow->Show(nCmdShow);
}

bool TApplication::CanClose() { return MainWindow == nullptr || MainWindow->CanClose(); }

int TApplication::Run() {
  InitApplication();
  InitInstance();
  if (!MainWindow || !MainWindow->HWindow) return TermInstance(1);
  return TermInstance(MessageLoop());
}

bool TApplication::ProcessAppMsg(MSG& msg) {
  if (MainWindow && MainWindow->HWindow &&
      (msg.hwnd == MainWindow->HWindow || ::IsChild(MainWindow->HWindow, msg.hwnd)) &&
      MainWindow->PreProcessMsg(msg))
    return true;
  // Keyboard navigation of the modeless dialog the message is for.
  for (HWND h = msg.hwnd; h; h = ::GetParent(h)) {
    char name[16];
    if (::GetClassName(h, name, sizeof name) && std::string(name) == kDialogClassName)
      return ::IsDialogMessage(h, &msg) != 0;
    if (!(::GetWindowLong(h, GWL_STYLE) & WS_CHILD)) break;
  }
  return false;
}

bool TApplication::PumpWaitingMessages() {
  MSG msg;
  while (::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      QuitSeen = true;
      ExitCode = static_cast<int>(msg.wParam);
      return true;
    }
    if (!ProcessAppMsg(msg)) {
      ::TranslateMessage(&msg);
      ::DispatchMessage(&msg);
    }
  }
  return false;
}

int TApplication::MessageLoop() {
  if (QuitSeen) return ExitCode;
  MSG msg;
  while (::GetMessage(&msg, nullptr, 0, 0) > 0) {
    if (!ProcessAppMsg(msg)) {
      ::TranslateMessage(&msg);
      ::DispatchMessage(&msg);
    }
  }
  return msg.message == WM_QUIT ? static_cast<int>(msg.wParam) : ExitCode;
}
