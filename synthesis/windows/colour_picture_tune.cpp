#include "synthesis/windows/colour_picture_tune.h"

#include "editor/windows/o_tool_box.h"
#include "platform/win/win.h"
#include "synthesis/synthesis_session.h"
#include "synthesis/windows/colour_picture.h"

namespace {

constexpr int kColumns = 3;

// The buttons in their order: picture, command.
struct TTuneButton {
  int bitmap;
  UINT command;
};
constexpr TTuneButton kButtons[] = {
    {201, CM_PICTURE_GRAY},       {202, CM_PICTURE_NATURAL},    {208, CM_PICTURE_PSEUDO},
    {400, CM_PICTURE_LOG},        {401, CM_PICTURE_LINE},       {403, CM_PICTURE_AXES},
    {302, CM_PICTURE_BRIGHTNESS}, {303, CM_PICTURE_BRIGHTER},   {304, CM_PICTURE_DARKER},
    {305, CM_PICTURE_CONTRAST},   {306, CM_PICTURE_MORE_CONTRAST}, {307, CM_PICTURE_LESS_CONTRAST},
};
}  // namespace

DEFINE_RESPONSE_TABLE1(TColorPictureTune, TToolBarWnd)
  EV_WM_ACTIVATE,
END_RESPONSE_TABLE;

TColorPictureTune::TColorPictureTune(TColorPicture* picture, TSynthesisSession& session)
    : TToolBarWnd(picture, "Tune",
                  new TOToolBox(nullptr, kColumns, kAsManyAsNeeded, TGadgetWindow::Horizontal)),
      session_(session) {
  session_.tune = this;
  // The tool tips are the strings of the commands themselves.
  SetHintOffset(0);
  for (const TTuneButton& b : kButtons)
    ToolBox->Insert(*new TButtonGadget(MAKEINTRESOURCE(b.bitmap), static_cast<int>(b.command),
                                       TButtonGadget::Command, true, TButtonGadget::Up, false));
}

TColorPictureTune::~TColorPictureTune() {
  if (session_.tune == this) session_.tune = nullptr;
}

TColorPicture* TColorPictureTune::Picture() const {
  return dynamic_cast<TColorPicture*>(GetParentO());
}

void TColorPictureTune::PlaceBesidePicture() {
  const TColorPicture* picture = Picture();
  if (!picture || !picture->GetHandle()) return;
  const TRect beside = picture->GetWindowRect();
  const TRect own = GetWindowRect();
  int x = beside.right;
  if (x + own.Width() > GetSystemMetrics(SM_CXSCREEN)) x = beside.left - own.Width();
  PlaceOnScreen(x, beside.top);
}

void TColorPictureTune::FollowActivation(HWND active) {
  const TColorPicture* picture = Picture();
  const bool ours = active && (active == GetHandle() || (picture && active == picture->GetHandle()));
  if (ours && !IsWindowVisible()) Show(SW_SHOWNOACTIVATE);
  if (!ours && IsWindowVisible()) Show(SW_HIDE);
}

void TColorPictureTune::EvActivate(UINT active, bool, HWND other) {
  DefaultProcessing();
  FollowActivation(active != WA_INACTIVE ? GetHandle() : other);
}
