#include "tools/resource_compiler/builtin_symbols.h"

namespace rc {

namespace {

std::map<std::string, long> MakeSymbols() {
  std::map<std::string, long> s = {
      // Window styles.
      {"WS_OVERLAPPED", 0x00000000L}, {"WS_TILED", 0x00000000L}, {"WS_POPUP", 0x80000000L},
      {"WS_CHILD", 0x40000000L}, {"WS_CHILDWINDOW", 0x40000000L}, {"WS_MINIMIZE", 0x20000000L},
      {"WS_ICONIC", 0x20000000L}, {"WS_VISIBLE", 0x10000000L}, {"WS_DISABLED", 0x08000000L},
      {"WS_CLIPSIBLINGS", 0x04000000L}, {"WS_CLIPCHILDREN", 0x02000000L},
      {"WS_MAXIMIZE", 0x01000000L}, {"WS_CAPTION", 0x00C00000L}, {"WS_BORDER", 0x00800000L},
      {"WS_DLGFRAME", 0x00400000L}, {"WS_VSCROLL", 0x00200000L}, {"WS_HSCROLL", 0x00100000L},
      {"WS_SYSMENU", 0x00080000L}, {"WS_THICKFRAME", 0x00040000L}, {"WS_SIZEBOX", 0x00040000L},
      {"WS_GROUP", 0x00020000L}, {"WS_TABSTOP", 0x00010000L}, {"WS_MINIMIZEBOX", 0x00020000L},
      {"WS_MAXIMIZEBOX", 0x00010000L}, {"WS_OVERLAPPEDWINDOW", 0x00CF0000L},
      {"WS_TILEDWINDOW", 0x00CF0000L}, {"WS_POPUPWINDOW", 0x80880000L},
      // Extended window styles.
      {"WS_EX_DLGMODALFRAME", 0x0001L}, {"WS_EX_NOPARENTNOTIFY", 0x0004L},
      {"WS_EX_TOPMOST", 0x0008L}, {"WS_EX_ACCEPTFILES", 0x0010L}, {"WS_EX_TRANSPARENT", 0x0020L},
      {"WS_EX_TOOLWINDOW", 0x0080L}, {"WS_EX_WINDOWEDGE", 0x0100L},
      {"WS_EX_CLIENTEDGE", 0x0200L}, {"WS_EX_CONTEXTHELP", 0x0400L},
      {"WS_EX_STATICEDGE", 0x00020000L},
      // Dialog styles.
      {"DS_ABSALIGN", 0x0001L}, {"DS_SYSMODAL", 0x0002L}, {"DS_3DLOOK", 0x0004L},
      {"DS_FIXEDSYS", 0x0008L}, {"DS_NOFAILCREATE", 0x0010L}, {"DS_LOCALEDIT", 0x0020L},
      {"DS_SETFONT", 0x0040L}, {"DS_MODALFRAME", 0x0080L}, {"DS_NOIDLEMSG", 0x0100L},
      {"DS_SETFOREGROUND", 0x0200L}, {"DS_CONTROL", 0x0400L}, {"DS_CENTER", 0x0800L},
      {"DS_CENTERMOUSE", 0x1000L}, {"DS_CONTEXTHELP", 0x2000L},
      // Buttons.
      {"BS_PUSHBUTTON", 0x0L}, {"BS_DEFPUSHBUTTON", 0x1L}, {"BS_CHECKBOX", 0x2L},
      {"BS_AUTOCHECKBOX", 0x3L}, {"BS_RADIOBUTTON", 0x4L}, {"BS_3STATE", 0x5L},
      {"BS_AUTO3STATE", 0x6L}, {"BS_GROUPBOX", 0x7L}, {"BS_USERBUTTON", 0x8L},
      {"BS_AUTORADIOBUTTON", 0x9L}, {"BS_OWNERDRAW", 0xBL}, {"BS_LEFTTEXT", 0x20L},
      {"BS_TEXT", 0x0L}, {"BS_ICON", 0x40L}, {"BS_BITMAP", 0x80L}, {"BS_LEFT", 0x100L},
      {"BS_RIGHT", 0x200L}, {"BS_CENTER", 0x300L}, {"BS_TOP", 0x400L}, {"BS_BOTTOM", 0x800L},
      {"BS_VCENTER", 0xC00L}, {"BS_PUSHLIKE", 0x1000L}, {"BS_MULTILINE", 0x2000L},
      {"BS_NOTIFY", 0x4000L}, {"BS_FLAT", 0x8000L},
      // Edits.
      {"ES_LEFT", 0x0L}, {"ES_CENTER", 0x1L}, {"ES_RIGHT", 0x2L}, {"ES_MULTILINE", 0x4L},
      {"ES_UPPERCASE", 0x8L}, {"ES_LOWERCASE", 0x10L}, {"ES_PASSWORD", 0x20L},
      {"ES_AUTOVSCROLL", 0x40L}, {"ES_AUTOHSCROLL", 0x80L}, {"ES_NOHIDESEL", 0x100L},
      {"ES_OEMCONVERT", 0x400L}, {"ES_READONLY", 0x800L}, {"ES_WANTRETURN", 0x1000L},
      {"ES_NUMBER", 0x2000L},
      // Statics.
      {"SS_LEFT", 0x0L}, {"SS_CENTER", 0x1L}, {"SS_RIGHT", 0x2L}, {"SS_ICON", 0x3L},
      {"SS_BLACKRECT", 0x4L}, {"SS_GRAYRECT", 0x5L}, {"SS_WHITERECT", 0x6L},
      {"SS_BLACKFRAME", 0x7L}, {"SS_GRAYFRAME", 0x8L}, {"SS_WHITEFRAME", 0x9L},
      {"SS_USERITEM", 0xAL}, {"SS_SIMPLE", 0xBL}, {"SS_LEFTNOWORDWRAP", 0xCL},
      {"SS_OWNERDRAW", 0xDL}, {"SS_BITMAP", 0xEL}, {"SS_ETCHEDHORZ", 0x10L},
      {"SS_ETCHEDVERT", 0x11L}, {"SS_ETCHEDFRAME", 0x12L}, {"SS_NOPREFIX", 0x80L},
      {"SS_NOTIFY", 0x100L}, {"SS_CENTERIMAGE", 0x200L}, {"SS_SUNKEN", 0x1000L},
      // List boxes.
      {"LBS_NOTIFY", 0x1L}, {"LBS_SORT", 0x2L}, {"LBS_NOREDRAW", 0x4L},
      {"LBS_MULTIPLESEL", 0x8L}, {"LBS_OWNERDRAWFIXED", 0x10L},
      {"LBS_OWNERDRAWVARIABLE", 0x20L}, {"LBS_HASSTRINGS", 0x40L},
      {"LBS_USETABSTOPS", 0x80L}, {"LBS_NOINTEGRALHEIGHT", 0x100L},
      {"LBS_MULTICOLUMN", 0x200L}, {"LBS_WANTKEYBOARDINPUT", 0x400L},
      {"LBS_EXTENDEDSEL", 0x800L}, {"LBS_DISABLENOSCROLL", 0x1000L}, {"LBS_NODATA", 0x2000L},
      {"LBS_STANDARD", 0x00A00003L},
      // Combo boxes.
      {"CBS_SIMPLE", 0x1L}, {"CBS_DROPDOWN", 0x2L}, {"CBS_DROPDOWNLIST", 0x3L},
      {"CBS_OWNERDRAWFIXED", 0x10L}, {"CBS_OWNERDRAWVARIABLE", 0x20L},
      {"CBS_AUTOHSCROLL", 0x40L}, {"CBS_OEMCONVERT", 0x80L}, {"CBS_SORT", 0x100L},
      {"CBS_HASSTRINGS", 0x200L}, {"CBS_NOINTEGRALHEIGHT", 0x400L},
      {"CBS_DISABLENOSCROLL", 0x800L}, {"CBS_UPPERCASE", 0x2000L}, {"CBS_LOWERCASE", 0x4000L},
      // Scroll bars.
      {"SBS_HORZ", 0x0L}, {"SBS_VERT", 0x1L}, {"SBS_TOPALIGN", 0x2L}, {"SBS_LEFTALIGN", 0x2L},
      {"SBS_BOTTOMALIGN", 0x4L}, {"SBS_RIGHTALIGN", 0x4L}, {"SBS_SIZEBOX", 0x8L},
      {"SBS_SIZEGRIP", 0x10L},
      // Virtual keys.
      {"VK_BACK", 0x08L}, {"VK_TAB", 0x09L}, {"VK_CLEAR", 0x0CL}, {"VK_RETURN", 0x0DL},
      {"VK_SHIFT", 0x10L}, {"VK_CONTROL", 0x11L}, {"VK_MENU", 0x12L}, {"VK_PAUSE", 0x13L},
      {"VK_CAPITAL", 0x14L}, {"VK_ESCAPE", 0x1BL}, {"VK_SPACE", 0x20L}, {"VK_PRIOR", 0x21L},
      {"VK_NEXT", 0x22L}, {"VK_END", 0x23L}, {"VK_HOME", 0x24L}, {"VK_LEFT", 0x25L},
      {"VK_UP", 0x26L}, {"VK_RIGHT", 0x27L}, {"VK_DOWN", 0x28L}, {"VK_SNAPSHOT", 0x2CL},
      {"VK_INSERT", 0x2DL}, {"VK_DELETE", 0x2EL}, {"VK_HELP", 0x2FL}, {"VK_MULTIPLY", 0x6AL},
      {"VK_ADD", 0x6BL}, {"VK_SEPARATOR", 0x6CL}, {"VK_SUBTRACT", 0x6DL},
      {"VK_DECIMAL", 0x6EL}, {"VK_DIVIDE", 0x6FL},
      // Dialog results and the id of text that needs none.
      {"IDOK", 1L}, {"IDCANCEL", 2L}, {"IDABORT", 3L}, {"IDRETRY", 4L}, {"IDIGNORE", 5L},
      {"IDYES", 6L}, {"IDNO", 7L}, {"IDHELP", 9L}, {"IDC_STATIC", -1L},
  };
  for (int i = 0; i <= 9; ++i) s["VK_NUMPAD" + std::to_string(i)] = 0x60L + i;
  for (int i = 1; i <= 24; ++i) s["VK_F" + std::to_string(i)] = 0x6FL + i;
  return s;
}

}  // namespace

const std::map<std::string, long>& BuiltinSymbols() {
  static const std::map<std::string, long> symbols = MakeSymbols();
  return symbols;
}

}  // namespace rc
