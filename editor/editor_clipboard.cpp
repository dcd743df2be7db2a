#include "editor/editor_clipboard.h"

#include "optics/image/system_image.h"

#include <memory>

namespace {

std::unique_ptr<TSystemImage>& Clipboard() {
  static std::unique_ptr<TSystemImage> clipboard;
  return clipboard;
}

}  // namespace

TSystemImage* EditorClipboard() { return Clipboard().get(); }

TSystemImage& NewEditorClipboard() {
  if (Clipboard()) Clipboard()->Clear();
  Clipboard() = std::make_unique<TSystemImage>();
  return *Clipboard();
}

void ClearEditorClipboard() { Clipboard().reset(); }
