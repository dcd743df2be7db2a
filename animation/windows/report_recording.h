#pragma once
// TReportRecording: the editor's report, a movie of its own window. Each
// recorded step is a picture of the whole editor window (menus, tool bars,
// client) under a caption strip that carries the caption with its
// "Step %d" label, written as one frame of an AVI file. Steps are recorded
// on demand or at every full refresh of the editor; "&View report" plays
// a report in a movie window.
//
// Every frame of a report has the size of its first frame: a window made
// larger later is cut at the first frame's size, one made smaller is
// padded with the window colour.
//
// Commands: 12501 view report, 12201 save the current step, 12202 save each
// step, 12500 cancel saving.

#include <memory>
#include <string>

#include "animation/windows/avi_stream.h"

class TODib;
class TWindow;

constexpr int kViewReportId = 12501;
constexpr int kSaveCurrentStepId = 12201;
constexpr int kSaveEachStepId = 12202;
constexpr int kCancelSavingId = 12500;

inline constexpr const char* kReportFilter = "Report (*.avi)|*.avi|All files (*.*)|*.*|";

// What the recording needs of the editor.
class TReportHost {
 public:
  virtual ~TReportHost() = default;
  // The editor's top-level window: recorded, captioned and the movie
  // window's parent.
  virtual TWindow& ReportWindow() = 0;
  virtual void CheckMenuItem(int id, bool checked) = 0;
  // The report's file from the file dialog (kFileOpen or kFileSave); empty
  // when cancelled.
  virtual std::string AskReportFile(int mode);
};

class TReportRecording {
 public:
  explicit TReportRecording(TReportHost& host);
  ~TReportRecording();
  TReportRecording(const TReportRecording&) = delete;
  TReportRecording& operator=(const TReportRecording&) = delete;

  void CmSaveCurrentStep();
  void CmSaveEachStep();
  void CmCancelSaving();
  void CmViewReport();
  // Called by the editor's full refresh, after the views are redrawn.
  void Refreshed();

  bool Recording() const { return writer != nullptr; }
  int EachStep() const { return eachStep; }
  int StepNumber() const { return stepNumber; }
  const std::string& ReportFileName() const { return reportFileName; }
  // The picture of the next frame: the window as it is now, its caption
  // strip drawn, at the size of the report's first frame.
  std::unique_ptr<TODib> GrabWindow();

 private:
  std::string Caption() const;
  void SetStepCaption();

  TReportHost& host;
  std::string reportFileName;
  std::unique_ptr<TOAviStream> writer;
  int eachStep = 0;
  int stepNumber = 0;
  int frameWidth = 0, frameHeight = 0;  // of the first frame; 0 before it
};

// The caption with the step label: ", Step n" appended, or put in place of
// the text from "Step" on.
std::string CaptionWithStep(const std::string& caption, int step);
// The caption without its step label, as it was before the recording.
std::string CaptionWithoutStep(const std::string& caption);
