#pragma once
// TTableHeader: the title bar of a table's columns (kind 0, horizontal) or
// its title column of rows (kind 1): one raised, button-like title cell per
// column or row, as long as the body's column width or row height, shifted
// by the body's scroll position.

#include <memory>
#include <string>
#include <vector>

#include "platform/framework/gdi_object.h"
#include "platform/framework/window.h"
#include "ui/tables/table_store.h"

constexpr int kColumnTitles = 0;
constexpr int kRowTitles = 1;

class TTableHeader : public TWindow {
 public:
  // extents: the body's widths or heights, not owned; one title each.
  TTableHeader(TWindow* parent, int kind, int size, const std::vector<unsigned>* extents,
               TFont* font);
  ~TTableHeader() override;

  void Paint(TDC& dc, bool erase, TRect& rect) override;
  void SetFont(TFont* font);  // takes it over, deleting the old one
  TFont* Font() const { return font_; }
  // True when the screen shows what a painting would paint now: a refresh
  // with titles, sizes and scrolling as they were need not paint again.
  bool ShowsCurrent() const;

  int Kind;
  int Size;  // height of the bar or width of the column; 0: nothing is drawn
  const std::vector<unsigned>* Extents;
  TTable2<std::string>* Titles;
  int ScrollOffset = 0;
  UINT TextFormat = 1;  // centred
  COLORREF TextColor;  // the edges, face and engraving are the classic look's

  void EvLButtonDown(UINT modKeys, TPoint& point);
  void EvRButtonDown(UINT modKeys, TPoint& point);

 private:
  // Everything the painting depends on but the font.
  struct TLook {
    std::vector<std::string> titles;
    std::vector<unsigned> extents;
    int kind = 0, size = 0, scroll = 0;
    UINT format = 0;
    COLORREF textColor = 0;
    SIZE client{};
    bool operator==(const TLook& o) const {
      return titles == o.titles && extents == o.extents && kind == o.kind && size == o.size &&
             scroll == o.scroll && format == o.format && textColor == o.textColor &&
             client.cx == o.client.cx && client.cy == o.client.cy;
    }
  };
  TLook CurrentLook() const;

  TFont* font_;
  TLook shown_;              // as the last whole painting painted it
  bool shownKnown_ = false;  // false once a part was painted in another look

  DECLARE_RESPONSE_TABLE(TTableHeader);
};

// A new 8-point title font of the face, as the tables make them.
TFont* NewTitleFont(const char* face);

// A raised title cell with engraved text, as the headers and the corner of
// a table draw it. r is the cell with its frame lines on r's edges, its
// right and bottom ones on the pixels just past r.
void PaintTitleCell(TDC& dc, const TRect& r, const char* text, UINT format, COLORREF textColor);
