#pragma once
// TPreferencesFolder: the modal "Settings" folder of the editor's display
// and saving preferences, which live in the editor's view options and its
// undo ring: on " Show " the
// grid axes, filled components, the axes steps and the pupils of every beam;
// on " Save " whether the settings are saved on exit and how many undo
// steps are kept. Nothing changes before Ok; Close leaves everything as it
// was. A new number of undo steps starts the undo ring anew (the steps saved
// so far no longer fit it); other temporary files, such as the properties
// folder's copy for its Cancel, are left alone.

#include "properties/windows/number_fields.h"
#include "ui/dialogs/book_mark_folder.h"

class TUndoRing;
struct TEditorViewState;

class TPreferenceShowDlg : public TBookMarkDlg {
 public:
  TPreferenceShowDlg(TBookMarkFolder* folder, TEditorViewState* view);
  void SetupWindow() override;
  // false after a message when a step is not a number.
  bool Copy();

 protected:
  void SetControlColors() override;

 private:
  TEditorViewState* view_;
  TNumberFields fields_;
};

class TPreferenceSaveDlg : public TBookMarkDlg {
 public:
  TPreferenceSaveDlg(TBookMarkFolder* folder, TEditorViewState* view, TUndoRing* undo);
  void SetupWindow() override;
  // false after a message when the undo number is no whole number from 1.
  bool Copy();

 protected:
  void SetControlColors() override;

 private:
  TEditorViewState* view_;
  TUndoRing* undo_;
  TNumberFields fields_;
};

class TPreferencesFolder : public TBookMarkFolder {
 public:
  TPreferencesFolder(TWindow* parent, TEditorViewState* view, TUndoRing* undo);

  void SetupWindow() override;
  void CmOk();
  void CmHelp();

  TPreferenceShowDlg* showPage;
  TPreferenceSaveDlg* savePage;

 protected:
  void SetControlColors() override;

 private:
  TUndoRing* undo_;

  DECLARE_RESPONSE_TABLE(TPreferencesFolder);
};
