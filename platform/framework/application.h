#pragma once
// TApplication: the program's module and its message loop. The program
// derives from it, makes its main window in InitMainWindow and calls Run,
// which returns the exit code when the main window has closed.

#include "platform/framework/module.h"
#include "platform/win/messages.h"

class TFrameWindow;
class TWindow;

class TApplication : public TModule {
 public:
  explicit TApplication(const char* name = "");
  ~TApplication() override;

  virtual void InitApplication() {}
  virtual void InitInstance();
  virtual void InitMainWindow();
  virtual int TermInstance(int status) { return status; }
  virtual bool CanClose();
  virtual int Run();
  virtual int MessageLoop();
  // Dispatches what is waiting and returns; true when a quit was seen.
  bool PumpWaitingMessages();
  // Accelerators of the main window and keyboard navigation of modeless
  // dialogs; true when the message was consumed.
  virtual bool ProcessAppMsg(MSG& msg);

  TFrameWindow* GetMainWindow() const { return MainWindow; }
  // Takes ownership; returns the previous main window (not deleted).
  TFrameWindow* SetMainWindow(TFrameWindow* window);

  int nCmdShow = 1;  // SW_SHOWNORMAL

 protected:
  TFrameWindow* MainWindow = nullptr;

 private:
  bool QuitSeen = false;
  int ExitCode = 0;
};

TApplication* GetApplicationObject();
