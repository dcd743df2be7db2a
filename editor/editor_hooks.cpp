#include "editor/editor_hooks.h"

TEditorHooks& EditorHooks() {
  static TEditorHooks hooks;
  return hooks;
}
