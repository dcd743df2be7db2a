#pragma once
// TPaintHold: the tables of a page paint once for a whole Apply. A commit
// refreshes the grid, the system's change refills it and the refresh after
// the undo step refills it again; each of those would paint every cell.
// While the hold lives, the page's table windows and the windows in them
// keep what was invalidated instead of painting it; when it ends they paint
// once, showing what they hold by then, as the last of those paints would.

#include <vector>

#include "platform/win/types.h"

class TWindow;

class TPaintHold {
 public:
  // Holds every table window of the page and the windows inside them.
  explicit TPaintHold(TWindow& page);
  // Painting goes on: each held table paints what was invalidated meanwhile.
  ~TPaintHold();
  TPaintHold(const TPaintHold&) = delete;
  TPaintHold& operator=(const TPaintHold&) = delete;

 private:
  void Hold(HWND window);

  std::vector<HWND> tables_;
  std::vector<HWND> held_;
};
