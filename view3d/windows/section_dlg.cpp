#include "view3d/windows/section_dlg.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/controls/message_box.h"
#include "platform/win/win.h"
#include "ui/tables/table_body.h"
#include "ui/tables/table_header.h"
#include "ui/tables/table_window.h"
#include "view3d/viewer_ids.h"
#include "view3d/windows/optical_viewer3d.h"

namespace {

constexpr int kTableRows = 20;  // at least; a larger scene gets a row per object
constexpr int kColumnWidths[] = {90, 35, 35};
constexpr int kVisibleRows = 10;

}  // namespace

int ReadSignedInteger(const char* text) {
  return static_cast<int>(std::strtol(text ? text : "", nullptr, 10));
}

DEFINE_RESPONSE_TABLE1(TSectionDlg, TColorDlg)
  EV_COMMAND(IDC_SECTION_APPLY, CmApply),
  EV_COMMAND(IDC_SECTION_SET_FOR_ALL, CmSetForAll),
  EV_COMMAND(IDOK, CmOk),
  EV_COMMAND(IDCANCEL, CmCancel),
END_RESPONSE_TABLE;

TSectionDlg::TSectionDlg(TWindow* parent, const char* resource, std::vector<TObjectName>& objectNames,
                         TOpticalViewer3D* owner)
    : TColorDlg(parent, resource), viewer(owner), names(objectNames), saved(objectNames) {}

TSectionDlg::~TSectionDlg() = default;

void TSectionDlg::SetupWindow() {
  TColorDlg::SetupWindow();
  const int rows = std::max(kTableRows, static_cast<int>(names.size()));
  table = new TTableWindow(this, IDC_SECTION_TABLE, 3, rows,
                           new TTableFont("MS Sans Serif", -8 * 96 / 72, 0, 0, 0, FW_NORMAL));
  table->Create();
  const char* titles[] = {"Element", "Fi 1", "Fi 2"};
  for (int c = 0; c < 3; ++c) table->ColumnHeader()->Titles->GetItem(c).text = titles[c];
  TWinTableEdit* body = table->Body();
  body->SetColors(RGB(0, 0, 0), RGB(255, 255, 255));
  for (int c = 0; c < 3; ++c) body->SetColumnWidth(c, kColumnWidths[c]);
  body->SetColumnReadOnly(0, true);
  TRect bodyRect;
  table->GetBodyRect(bodyRect);
  const int rowHeight = std::max((bodyRect.Height() - 16) / kVisibleRows, 1);
  body->SetRowHeights(rowHeight);
  table->SetHeaderHeight(std::max(bodyRect.Height() - kVisibleRows * rowHeight, 1));
  FillTable();
  SetDlgItemInt(IDC_SECTION_FI1, 0, true);
  SetDlgItemInt(IDC_SECTION_FI2, 90, true);
}

void TSectionDlg::FillTable() {
  TTable2<std::string>& cells = *table->Body()->Cells;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const int row = static_cast<int>(i);
    cells.GetCell(0, row).text = names[i].name;
    cells.GetCell(1, row).text = std::to_string(names[i].sectionStart);
    cells.GetCell(2, row).text = std::to_string(names[i].sectionEnd);
  }
  table->Refresh();
}

void TSectionDlg::RepaintViewer() {
  if (!viewer) return;
  viewer->ClearImage();
  viewer->Paint3D(viewer->ShowObjectsProgressively());
  viewer->PaintRays(0);
}

void TSectionDlg::CmApply() {
  const TTable2<std::string>& cells = *table->Body()->Cells;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const int row = static_cast<int>(i);
    const int p = ReadSignedInteger(cells.GetCell(1, row).text.c_str());
    const int q = ReadSignedInteger(cells.GetCell(2, row).text.c_str());
    names[i].sectionStart = std::min(p, q);
    names[i].sectionEnd = std::max(p, q);
  }
  RepaintViewer();
  applied = 1;
}

void TSectionDlg::CmSetForAll() {
  char text[32];
  GetDlgItemText(IDC_SECTION_FI1, text, sizeof text);
  const int a = ReadSignedInteger(text);
  GetDlgItemText(IDC_SECTION_FI2, text, sizeof text);
  const int b = ReadSignedInteger(text);
  const int lo = std::min(a, b), hi = std::max(a, b);
  SetDlgItemInt(IDC_SECTION_FI1, static_cast<UINT>(lo), true);
  SetDlgItemInt(IDC_SECTION_FI2, static_cast<UINT>(hi), true);
  for (TObjectName& n : names) {
    n.sectionStart = lo;
    n.sectionEnd = hi;
  }
  FillTable();
}

void TSectionDlg::CmOk() {
  CmApply();
  CloseWindow(IDOK);
}

void TSectionDlg::CmCancel() {
  for (std::size_t i = 0; i < names.size() && i < saved.size(); ++i) {
    names[i].sectionStart = saved[i].sectionStart;
    names[i].sectionEnd = saved[i].sectionEnd;
  }
  if (applied) RepaintViewer();
  CloseWindow(IDCANCEL);
}
