#pragma once
// TFileOpenDialog and TFileSaveDialog: the file dialogs as objects, with the
// choice kept in a TData that outlives them. Filters are written as
// "Systems (*.os)|*.os|All files (*.*)|*.*|".

#include <string>
#include <vector>

#include "platform/framework/window.h"

class TOpenSaveDialog {
 public:
  struct TData {
    TData(DWORD flags = 0, const char* filter = nullptr, char* customFilter = nullptr, char* initialDir = nullptr,
          char* defExt = nullptr, int maxPath = 0);
    void SetFilter(const char* filter);

    DWORD Flags;
    DWORD Error = 0;      // the dialog's error code after a failed Execute
    char* FileName;       // MaxPath characters, owned by the vector below
    const char* Filter;   // the filter pairs, each ended by a zero
    char* CustomFilter;
    int FilterIndex = 1;
    char* InitialDir;
    char* DefExt;
    int MaxPath;

   private:
    std::vector<char> FileNameBuffer;
    std::string FilterPairs;
  };

  TOpenSaveDialog(TWindow* parent, TData& data, const char* title, TModule* module);
  virtual ~TOpenSaveDialog() = default;
  // IDOK when a file was chosen (TData::FileName holds it), else IDCANCEL.
  virtual int Execute() = 0;

 protected:
  int Run(bool save);
  TWindow* Parent;
  TData& Data;
  std::string Title;
};

class TFileOpenDialog : public TOpenSaveDialog {
 public:
  TFileOpenDialog(TWindow* parent, TData& data, const char* templateId = nullptr, const char* title = nullptr,
                  TModule* module = nullptr);
  int Execute() override { return Run(false); }
};

class TFileSaveDialog : public TOpenSaveDialog {
 public:
  TFileSaveDialog(TWindow* parent, TData& data, const char* templateId = nullptr, const char* title = nullptr,
                  TModule* module = nullptr);
  int Execute() override { return Run(true); }
};
