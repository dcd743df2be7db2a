#include "editor/windows/cardinal_labels.h"

#include "editor/windows/edit_graph.h"
#include "ui/graphs/label_boxes.h"
#include "ui/pictures/standard_color.h"

std::vector<TCardinalLabel> PlaceCardinalLabels(const TEditGraph& view,
                                                const std::vector<TCardinalMark>& marks) {
  std::vector<TCardinalLabel> labels;
  const TDC* dc = view.GetMemoryDC();
  if (!dc) return labels;
  // Inside the plot's frame, clear of its lines and of the axis labels.
  const ViewportMapping& m = view.Mapping();
  const TRect plot(m.Left() + 1, m.Top() + 1, m.Left() + m.Width() - 1, m.Top() + m.Height() - 1);
  std::vector<TRect> placed;
  for (const TCardinalMark& mark : marks) {
    if (!mark.Label) continue;
    const TPoint anchor = view.WorldToDevice(mark.LabelAnchor.x, mark.LabelAnchor.y);
    TRect box = TextBox(*dc, anchor.x + mark.LabelDx, anchor.y + mark.LabelDy, mark.Label,
                        TA_LEFT | TA_BOTTOM);
    box = ClearOf(KeepInside(box, plot), placed, plot);
    placed.push_back(box);
    labels.push_back(TCardinalLabel{mark.Label, box, StandardColor(mark.TextColor)});
  }
  return labels;
}
