#pragma once
// TSectionDlg: "Sections parameters", the section angles Fi 1 and Fi 2
// (degrees) with which the lens painter cuts a sector out of each solid of
// the viewer's scene. One table row per object; Apply repaints the viewer,
// Cancel restores the angles of opening time.

#include <memory>
#include <vector>

#include "ui/dialogs/color_dialog.h"
#include "view3d/windows/scene_objects.h"

class TOpticalViewer3D;
class TTableWindow;

class TSectionDlg : public TColorDlg {
 public:
  TSectionDlg(TWindow* parent, const char* resource, std::vector<TObjectName>& names, TOpticalViewer3D* viewer);
  ~TSectionDlg() override;

  void SetupWindow() override;
  TTableWindow* Table() const { return table; }
  void FillTable();

  void CmApply();
  void CmSetForAll();
  void CmOk();
  void CmCancel();

 private:
  void RepaintViewer();

  TOpticalViewer3D* viewer;
  std::vector<TObjectName>& names;
  std::vector<TObjectName> saved;
  TTableWindow* table = nullptr;
  int applied = 0;

  DECLARE_RESPONSE_TABLE(TSectionDlg);
};

// An integer as the dialog reads one: leading blanks and a sign, digits up
// to the first other character; no digits give 0.
int ReadSignedInteger(const char* text);
