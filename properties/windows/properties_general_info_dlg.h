#pragma once
// TPropertiesGeneralInfoDlg: the modeless "General Information" window of
// the edited system: its first-order data (focal length, back focal length,
// pupils and their places, magnification), the setting plane's distance from
// the last surface, the system's length and its Strehl ratio, recomputed
// whenever the document changes. The aperture stop, the entrance pupil
// diameter, the temperature, the pressure and the switch between real and
// paraxial rays are typed here; "Apply" and "Ok" write them into the system
// as one undo step.
//
// There is at most one such window, the session's window of General
// Parameters: Open makes it or raises it.

#include "editor/document_subscription.h"
#include "editor/windows/editor_session.h"
#include "properties/windows/number_fields.h"
#include "ui/dialogs/color_dialog.h"

class TPropertiesGeneralInfoDlg : public TColorDlg {
 public:
  // parent deletes the window object with itself; it shows the session's
  // document.
  TPropertiesGeneralInfoDlg(TWindow* parent, TEditorSession& session);
  ~TPropertiesGeneralInfoDlg() override;

  // The session's open window; when there is none, one made on the parent,
  // which must not be null (and placed 80 pixels right of and below besides'
  // top-left corner, when given), recorded as the session's.
  static TPropertiesGeneralInfoDlg* Open(TEditorSession& session, TWindow* parent, TWindow* besides = nullptr);
  // The session's open window; null when none is open.
  static TPropertiesGeneralInfoDlg* Instance(const TEditorSession& session);

  void SetupWindow() override;
  // Recomputes the system for its first field point and shows its values.
  void FillValues();
  // Writes the typed values into the system as one undo step; false, with
  // the system as it was, when one is refused (a text that is no number, an
  // aperture stop that is no surface's number).
  bool ApplyValues();

  void CmRealParaxial();
  void CmApply() { ApplyValues(); }
  void CmOk();
  void CmClose();
  void CmHelp();
  void EvDestroy();

 protected:
  // Typed fields dark blue, labels dark red under a dark blue group title.
  void SetControlColors() override;

 private:
  TEditorSession& session_;
  TSystemDocument& document_;
  TDocumentSubscription subscription_;
  TNumberFields fields_;

  DECLARE_RESPONSE_TABLE(TPropertiesGeneralInfoDlg);
};
