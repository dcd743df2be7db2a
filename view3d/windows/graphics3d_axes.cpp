// The plot box over the oblique views: two base edges meeting at the base
// corner nearest the viewer, a vertical edge, ticks, values and axis names.
#include <algorithm>
#include <cmath>
#include <string>

#include "ui/graphs/o_font.h"
#include "view3d/windows/graphics3d.h"
#include "view3d/windows/software_rasteriser.h"

void TGraphics3D::PaintAxes() {
  if (!rangesSet) return;
  const double S = static_cast<int>(scale);
  const double Hb = static_cast<int>(zFactor * zMax - zOffset);
  const int q = std::abs((static_cast<int>(angle) % 360) / 90);
  struct Corner {
    double p1[2], p2[2], p3[2], p4[2];
  };
  const Corner corners[4] = {
      {{S, S}, {0, S}, {S, 0}, {S, 0}},
      {{S, 0}, {0, 0}, {S, S}, {0, 0}},
      {{0, 0}, {S, 0}, {0, S}, {0, S}},
      {{0, S}, {S, S}, {0, 0}, {S, S}},
  };
  const Corner& c = corners[q];
  const double x1Value = q < 2 ? xMax : xMin, x2Value = q < 2 ? xMin : xMax;
  const double y1Value = q == 0 || q == 3 ? yMax : yMin, y3Value = q == 0 || q == 3 ? yMin : yMax;
  struct P {
    double x, y;
  };
  auto map = [this](double x, double y, double z) {
    P out;
    ImagePoint(x, y, z, out.x, out.y);
    return out;
  };
  const P Q1 = map(c.p1[0], c.p1[1], 0), Q2 = map(c.p2[0], c.p2[1], 0), Q3 = map(c.p3[0], c.p3[1], 0);
  const P Q4 = map(c.p4[0], c.p4[1], 0), Q5 = map(c.p4[0], c.p4[1], Hb);
  const P M12{(Q1.x + Q2.x) / 2, (Q1.y + Q2.y) / 2}, M13{(Q1.x + Q3.x) / 2, (Q1.y + Q3.y) / 2};
  const P M45{(Q4.x + Q5.x) / 2, (Q4.y + Q5.y) / 2};

  TMemoryDC& mem = *BeginMemDC();
  const COLORREF colour = StandardColour(textColor);
  mem.SetTextColor(colour);
  mem.SetBkColor(StandardColour(0));
  TPen pen(colour, 1, PS_SOLID);
  mem.SelectObject(pen);
  auto I = [](double v) { return static_cast<int>(v); };
  auto line = [&](P a, P b) {
    mem.MoveTo(I(a.x), I(a.y));
    mem.LineTo(I(b.x), I(b.y));
  };
  line(Q1, Q2);
  line(Q1, Q3);
  line(Q4, Q5);
  for (const P& t : {Q1, Q2, M12, Q3, M13}) line(t, P{t.x, t.y + 5});
  for (const P& t : {Q5, M45}) line(t, P{t.x + 5, t.y});

  TOFont font("Arial", fontHeight, 0, 0);
  font.Create();
  font.SelectInto(mem);
  auto text = [&](const std::string& s, auto place) {
    const TSize e = mem.GetTextExtent(s.c_str());
    const int d = std::max(static_cast<int>(0.3 * e.cx), 6);
    const TPoint at = place(e.cx, e.cy, d);
    mem.TextOut(at.x, at.y, s.c_str());
  };
  auto label = [this](double v) { return FormatLabel(v, labelWidth, labelDigits); };
  const bool evenCorner = q == 0 || q == 2;
  text(label(x1Value), [&](int w, int, int) {
    return evenCorner ? TPoint(I(Q1.x) + 5, I(Q1.y) + 5) : TPoint(I(Q1.x) - w - 5, I(Q1.y) + 5);
  });
  text(label((xMin + xMax) / 2), [&](int w, int, int d) { return TPoint(I(M12.x) - w / 2, I(M12.y) + d); });
  text(label(x2Value), [&](int w, int, int d) { return TPoint(I(Q2.x) - w / 2, I(Q2.y) + d); });
  text("X", [&](int w, int h, int d) { return TPoint(I(Q2.x) - w / 2, I(Q2.y) + d + 2 * h); });
  text(label(y1Value), [&](int w, int, int) {
    return evenCorner ? TPoint(I(Q1.x) - w - 5, I(Q1.y) + 5) : TPoint(I(Q1.x) + 5, I(Q1.y) + 5);
  });
  text(label((yMin + yMax) / 2), [&](int w, int, int d) { return TPoint(I(M13.x) - w / 2, I(M13.y) + d); });
  text(label(y3Value), [&](int w, int, int d) { return TPoint(I(Q3.x) - w / 2, I(Q3.y) + d); });
  text("Y", [&](int w, int h, int d) { return TPoint(I(Q3.x) - w / 2, I(Q3.y) + d + 2 * h); });
  text(label(MiddleValue()), [&](int, int h, int) { return TPoint(I(M45.x) + 9, I(M45.y) - h / 2); });
  text(label(zMax), [&](int, int h, int) { return TPoint(I(Q5.x) + 9, I(Q5.y) - h / 2); });
  mem.RestoreObjects();
  EndDraw(true);
}
