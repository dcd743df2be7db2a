#include "platform/framework/printer.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <memory>

#include "platform/controls/common_dialogs/paper_sizes.h"
#include "platform/controls/common_dialogs/open_file_name.h"
#include "platform/controls/message_box.h"
#include "platform/framework/open_save_dialog.h"
#include "platform/gdi/printer.h"
#include "platform/system/files.h"
#include "platform/system/program_start.h"
#include "platform/system/temporary_directory.h"

extern char** environ;

namespace {

// The largest page number the print data can hold.
constexpr int kLastPageNumber = 0xFFFF;

// A title as a file name: letters, digits and a few marks kept.
std::string FileNameOf(const std::string& title) {
  std::string name;
  for (char c : title)
    name += std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.' ? c : '_';
  return name.empty() ? "document" : name;
}

// The name of a document's PDF in the folder: its title's, or that with
// "-2", "-3", ... when a file there has the name, so that a document never
// takes the file of one printed before (a print queue may still be reading
// it) and a save dialog doesn't offer the name of a file it just wrote.
std::string FreePdfName(const std::string& directory, const std::string& title) {
  const std::string stem = FileNameOf(title);
  const std::string folder = directory.empty() ? "." : directory;
  std::string name = stem + ".pdf";
  for (int n = 2; FileExists(JoinPath(folder, name)); ++n) name = stem + "-" + std::to_string(n) + ".pdf";
  return name;
}

// Whether a print queue takes jobs: "lpstat -a" lists the queues that accept
// them and fails when there is none (or no print system at all). Its output
// is of no use here.
bool PrintQueueExists() {
  posix_spawn_file_actions_t actions;
  if (::posix_spawn_file_actions_init(&actions) != 0) return false;
  ::posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  ::posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  char program[] = "lpstat", accepting[] = "-a";
  char* argv[] = {program, accepting, nullptr};
  pid_t pid = 0;
  const bool started = ::posix_spawnp(&pid, program, &actions, nullptr, argv, environ) == 0;
  ::posix_spawn_file_actions_destroy(&actions);
  if (!started) return false;
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Asks where the PDF goes, in directory with the proposed name; empty when
// the user cancelled.
std::string AskForPdfFile(TWindow* parent, const std::string& directory, const std::string& name) {
  std::vector<char> initialDir(directory.begin(), directory.end());
  initialDir.push_back('\0');
  char defExt[] = "pdf";
  TOpenSaveDialog::TData data(OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST,
                              "PDF files (*.pdf)|*.pdf|All files (*.*)|*.*|", nullptr,
                              directory.empty() ? nullptr : initialDir.data(), defExt);
  std::strncpy(data.FileName, name.c_str(), static_cast<std::size_t>(data.MaxPath - 1));
  if (TFileSaveDialog(parent, data, nullptr, "Print to file").Execute() != IDOK) return {};
  return data.FileName;
}

}  // namespace

int Escape(HDC dc, int escape, int, const void*, void* outData) {
  if (escape != GETPHYSPAGESIZE || outData == nullptr || ::GetDeviceCaps(dc, TECHNOLOGY) != DT_RASPRINTER)
    return 0;
  auto& size = *static_cast<POINT*>(outData);
  size.x = ::GetDeviceCaps(dc, PHYSICALWIDTH);
  size.y = ::GetDeviceCaps(dc, PHYSICALHEIGHT);
  return 1;
}

TPrintout::TPrintout(const char* title) : Title(title ? title : "") {}

void TPrintout::GetDialogInfo(int& minPage, int& maxPage, int& selFromPage, int& selToPage) {
  minPage = 1;
  maxPage = 1;
  selFromPage = selToPage = 0;
}

void TPrintout::SetPrintParams(TPrintDC* dc, TSize pageSize) {
  DC = dc;
  PageSize = pageSize;
}

TPrinter::TPrinter(TWindow*) {}

bool TPrinter::ExecPrintDialog(TWindow* parent) {
  Data.Flags = (Data.Flags & ~(PD_RETURNDEFAULT | PD_PRINTSETUP)) | PD_RETURNDC;
  return TPrintDialog(parent, Data).Execute() == IDOK;
}

void TPrinter::Setup(TWindow* parent) {
  TPrintDialog::TData setup;
  setup.DevMode = Data.DevMode;
  setup.Flags = (Data.Flags & ~(PD_RETURNDC | PD_RETURNDEFAULT)) | PD_PRINTSETUP;
  if (TPrintDialog(parent, setup).Execute() == IDOK) Data.DevMode = setup.DevMode;
}

bool TPrinter::Print(TWindow* parent, TPrintout& printout, bool prompt) {
  Error = 0;
  int minPage = 1, maxPage = 1, selFrom = 0, selTo = 0;
  printout.GetDialogInfo(minPage, maxPage, selFrom, selTo);
  // A printout without a page range doesn't know its pages beforehand: the
  // dialog offers no page numbers, and pages follow from 1 while it has them.
  const bool pageRange = minPage > 0 && maxPage >= minPage;
  if (pageRange) Data.Flags &= ~PD_NOPAGENUMS;
  else Data.Flags |= PD_NOPAGENUMS;
  Data.MinPage = minPage;
  Data.MaxPage = maxPage;
  Data.FromPage = selFrom > 0 ? selFrom : minPage;
  Data.ToPage = selTo > 0 ? selTo : maxPage;
  if (Data.DC) {
    ::DeleteDC(Data.DC);
    Data.DC = nullptr;
  }
  if (prompt) {
    if (!ExecPrintDialog(parent)) return false;
  } else {
    const PagePixels page = PaperSizeInPixels(Data.DevMode.dmPaperSize, Data.DevMode.dmOrientation,
                                              Data.DevMode.dmPrintQuality);
    Data.DC = ::CreatePrinterDC(page.width, page.height, Data.DevMode.dmPrintQuality);
  }
  if (!Data.DC) {
    Error = SP_ERROR;
    LastError = "no printer is available";
    ReportError(parent, printout);
    return false;
  }
  std::unique_ptr<TPrintDC> owned(Data.TransferDC());  // deleted when the job is done
  TPrintDC& dc = *owned;
  const TSize pageSize(dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));
  int from = pageRange ? minPage : 1, to = pageRange ? maxPage : kLastPageNumber;
  if (pageRange && (Data.Flags & PD_PAGENUMS)) {
    from = std::max(minPage, Data.FromPage);
    to = std::min(maxPage, Data.ToPage);
  } else if ((Data.Flags & PD_SELECTION) && selFrom > 0) {
    from = selFrom;
    to = selTo;
  }

  // The print queue takes the PDF from the temporary directory; without one
  // the user says where the PDF goes, starting in the folder the caller gave.
  const bool queued = SendToQueue && PrintQueueExists();
  if (SendToQueue && !queued) {
    OutputFile = AskForPdfFile(parent, OutputDirectory, FreePdfName(OutputDirectory, printout.GetTitle()));
    if (OutputFile.empty()) return false;
  } else {
    const std::string directory = OutputDirectory.empty() || queued ? TemporaryDirectory() : OutputDirectory;
    OutputFile = JoinPath(directory, FreePdfName(directory, printout.GetTitle()));
  }
  DOCINFO info;
  info.lpszDocName = printout.GetTitle();
  info.lpszOutput = OutputFile.c_str();

  printout.SetPrintParams(&dc, pageSize);
  printout.BeginPrinting();
  bool ok = ::StartDoc(dc, &info) > 0;
  if (ok) {
    printout.BeginDocument(from, to, 0);
    for (int page = from; ok && page <= to && printout.HasPage(page); ++page) {
      ok = ::StartPage(dc) > 0;
      if (!ok) break;
      TRect rect(0, 0, pageSize.cx, pageSize.cy);
      printout.PrintPage(page, rect, 0);
      ok = ::EndPage(dc) > 0;
    }
    printout.EndDocument();
    if (ok) ok = ::EndDoc(dc) > 0;
    else ::AbortDoc(dc);
  }
  printout.EndPrinting();
  printout.SetPrintParams(nullptr, pageSize);
  if (!ok) {
    Error = SP_ERROR;
    LastError = ::PrintError(dc);
    OutputFile.clear();
    ReportError(parent, printout);
    return false;
  }
  if (queued && ::StartProgram({"lp", "-t", printout.GetTitle(), OutputFile}) == 0) {
    const std::string text = std::string("No print queue took \"") + printout.GetTitle() + "\": the printout is in " +
                             OutputFile;
    ::MessageBox(parent ? parent->HWindow : nullptr, text.c_str(), "Print", MB_OK | MB_ICONINFORMATION);
  }
  return true;
}

void TPrinter::ReportError(TWindow* parent, TPrintout& printout) {
  const std::string text = std::string("\"") + printout.GetTitle() + "\" could not be printed: " + LastError;
  ::MessageBox(parent ? parent->HWindow : nullptr, text.c_str(), "Print", MB_OK | MB_ICONSTOP);
}
