#pragma once
// What a synthesis run needs of the progress gauge: a range and a value, the
// Escape polling that nests (each StartPolling is taken back by one
// ResetUserAbort), and the time line text. The folder's gauge implements it
// over the window; tests and benchmarks use TQuietProgress.

#include <string>

class TSynthesisProgress {
 public:
  virtual ~TSynthesisProgress() = default;
  virtual void SetRange(int lo, int hi) { (void)lo, (void)hi; }
  // Shows the value and polls Escape: false once it was pressed.
  virtual bool SetValue(int value) = 0;
  virtual void StartPolling() = 0;
  // all 0 takes one level off; else every level.
  virtual void ResetUserAbort(int all) = 0;
  // 1 while polling is active and Escape was not pressed.
  virtual int CheckUserAbort() const = 0;
  virtual void SetText(const std::string& text) { (void)text; }
};

// Starts one polling level and takes it back on every return.
class TProgressPolling {
 public:
  explicit TProgressPolling(TSynthesisProgress& progress) : progress_(progress) { progress_.StartPolling(); }
  ~TProgressPolling() { progress_.ResetUserAbort(0); }
  TProgressPolling(const TProgressPolling&) = delete;
  TProgressPolling& operator=(const TProgressPolling&) = delete;

 private:
  TSynthesisProgress& progress_;
};

// Counts the polling levels and never sees Escape unless told to.
class TQuietProgress : public TSynthesisProgress {
 public:
  bool SetValue(int value) override {
    last = value;
    return !(escapeAt >= 0 && value >= escapeAt);
  }
  void StartPolling() override { ++levels; }
  void ResetUserAbort(int all) override { levels = all ? 0 : (levels > 0 ? levels - 1 : 0); }
  int CheckUserAbort() const override { return levels > 0 ? 1 : 0; }
  void SetText(const std::string& text) override { lastText = text; }

  int levels = 0;
  int last = 0;
  int escapeAt = -1;  // the value at which "Escape" is pressed, -1 never
  std::string lastText;
};
