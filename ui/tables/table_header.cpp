#include "ui/tables/table_header.h"

#include <utility>

#include "platform/framework/dc.h"
#include "platform/gdi/gdi.h"
#include "platform/system/mul_div.h"
#include "platform/win/classic_painter.h"
#include "platform/win/win.h"

DEFINE_RESPONSE_TABLE1(TTableHeader, TWindow)
  EV_WM_LBUTTONDOWN,
  EV_WM_RBUTTONDOWN,
END_RESPONSE_TABLE;

TTableHeader::TTableHeader(TWindow* parent, int kind, int size,
                           const std::vector<unsigned>* extents, TFont* font)
    : TWindow(parent, nullptr, nullptr), Kind(kind), Size(size), Extents(extents),
      Titles(new TTable2<std::string>(static_cast<int>(extents->size()), 1)),
      TextColor(GetSysColor(COLOR_BTNTEXT)), font_(font) {
  Attr.Style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
}

namespace {

constexpr int kTitlePoints = 8;
constexpr int kPointsPerInch = 72;
constexpr BYTE kVariableSwiss = 0x22;

}  // namespace

TFont* NewTitleFont(const char* face) {
  HDC screen = GetDC(nullptr);
  const int height = MulDiv(-kTitlePoints, GetDeviceCaps(screen, LOGPIXELSY), kPointsPerInch);
  ReleaseDC(nullptr, screen);
  return new TFont(face, height, 0, 0, 0, FW_NORMAL, kVariableSwiss, 0, 0, 0, DEFAULT_CHARSET);
}

TTableHeader::~TTableHeader() {
  delete Titles;
  delete font_;
}

void TTableHeader::SetFont(TFont* font) {
  if (font == font_) return;
  delete font_;
  font_ = font;
  shownKnown_ = false;
}

TTableHeader::TLook TTableHeader::CurrentLook() const {
  TLook look;
  for (int i = 0; i < Titles->Count(); ++i) look.titles.push_back(Titles->GetItem(i).text);
  look.extents = *Extents;
  look.kind = Kind;
  look.size = Size;
  look.scroll = ScrollOffset;
  look.format = TextFormat;
  look.textColor = TextColor;
  const TRect client = GetClientRect();
  look.client = SIZE{client.Width(), client.Height()};
  return look;
}

bool TTableHeader::ShowsCurrent() const { return shownKnown_ && shown_ == CurrentLook(); }

// Clicks on titles do nothing of their own.
void TTableHeader::EvLButtonDown(UINT, TPoint&) { DefaultProcessing(); }
void TTableHeader::EvRButtonDown(UINT, TPoint&) { DefaultProcessing(); }

void PaintTitleCell(TDC& dc, const TRect& r, const char* text, UINT format, COLORREF textColor) {
  // The frame lines lie on r's right and bottom edges, shared with the next cells.
  DrawTitleCell(dc, RECT{r.left, r.top, r.right + 1, r.bottom + 1});
  const int l = r.left + 1, t = r.top + 1, rr = r.right - 1, b = r.bottom - 1;
  const TRect space(l + 2, t + 2, rr - 2, b - 2);
  TRect need(0, 0, space.Width(), space.Height());
  const UINT flags = format | DT_SINGLELINE | DT_VCENTER;
  dc.DrawText(text, -1, need, flags | DT_CALCRECT);
  const int ox = (space.Width() - need.Width() - 1) / 2;
  const int oy = (space.Height() - need.Height() - 1) / 2;
  TRect place(space.left + ox, space.top + oy, space.left + ox + need.Width(),
              space.top + oy + need.Height());
  const int oldMode = dc.SetBkMode(OPAQUE);
  dc.SetBkColor(GetSysColor(COLOR_BTNFACE));
  dc.SetTextColor(GetSysColor(COLOR_BTNSHADOW));
  TRect shadowPlace = place.OffsetBy(1, 1);
  dc.SaveDC();
  dc.IntersectClipRect(space);
  dc.DrawText(text, -1, shadowPlace, DT_SINGLELINE | DT_NOCLIP);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(textColor);
  dc.DrawText(text, -1, place, DT_SINGLELINE | DT_NOCLIP);
  dc.RestoreDC(-1);
  dc.SetBkMode(oldMode);
}

void TTableHeader::Paint(TDC& dc, bool, TRect& rect) {
  TLook look = CurrentLook();
  if ((rect & GetClientRect()) == GetClientRect()) {
    shown_ = std::move(look);
    shownKnown_ = true;
  } else if (!(look == shown_)) {
    shownKnown_ = false;
  }
  if (Size == 0) return;
  if (font_) dc.SelectObject(*font_);
  dc.FillRect(rect, GetSysColorBrush(COLOR_BTNFACE));
  const int count = std::min(Titles->Count(), static_cast<int>(Extents->size()));
  for (int i = 0, p = ScrollOffset; i < count; p += static_cast<int>((*Extents)[static_cast<std::size_t>(i)]), ++i) {
    const int length = static_cast<int>((*Extents)[static_cast<std::size_t>(i)]);
    const TRect cell = Kind == kColumnTitles ? TRect(p, -1, p + length, Size - 1) : TRect(-1, p, Size - 1, p + length);
    // The frame lines lie on the right and bottom edges too.
    if ((cell.InflatedBy(1, 1) & rect).IsEmpty()) continue;
    PaintTitleCell(dc, cell, Titles->GetItem(i).text.c_str(), TextFormat, TextColor);
  }
  if (font_) dc.RestoreFont();
}
