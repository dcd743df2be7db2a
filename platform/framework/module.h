#pragma once
// A module: the owner of resources. The program has one, its application;
// every resource compiled into the program is found through it.

#include <string>

#include "platform/win/types.h"

class TModule {
 public:
  explicit TModule(const char* name = "", HINSTANCE instance = nullptr);
  virtual ~TModule() = default;

  const char* GetName() const { return Name.c_str(); }
  HINSTANCE GetInstance() const { return Instance; }
  operator HINSTANCE() const { return Instance; }

  // Resources; each reports an unknown name on standard error and returns 0.
  int LoadString(UINT id, char* buffer, int size) const;
  std::string LoadString(UINT id) const;
  HMENU LoadMenu(const char* name) const;
  HACCEL LoadAccelerators(const char* name) const;
  HBITMAP LoadBitmap(const char* name) const;

 private:
  std::string Name;
  HINSTANCE Instance;
};

// The program's module: its application once one exists.
TModule* GetProgramModule();
void SetProgramModule(TModule* module);
