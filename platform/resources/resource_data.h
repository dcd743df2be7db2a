#pragma once
// The tables that the resource compiler generates from the resource scripts,
// one ResourceScript per script, and that the run-time lookup searches. Every
// text is a zero-terminated literal; every array is a pointer and a count, so
// the generated code is plain constant data.

#include <cstddef>
#include <cstdint>

// A resource is known by a number or by a name; names are stored upper-case
// and compared without regard to case.
struct ResourceKey {
  int id = 0;                  // used when name is null
  const char* name = nullptr;  // upper-case name
};

struct ControlTemplate {
  const char* class_name;  // "Button", "Edit", "Static", "ListBox", "ComboBox", "ScrollBar", "CcBtn", ...
  const char* text;
  int id;
  short x, y, cx, cy;  // dialog units
  std::uint32_t style;
  std::uint32_t ex_style;
};

struct DialogTemplate {
  ResourceKey key;
  std::uint32_t style;
  std::uint32_t ex_style;
  short x, y, cx, cy;  // dialog units
  const char* caption;
  ResourceKey menu;        // id 0 and no name: none
  const char* class_name;  // empty: the dialog class
  int font_size;           // points; 0: no FONT statement
  const char* font_face;
  int font_weight;
  int font_italic;
  const ControlTemplate* controls;
  int control_count;
};

// Menu items in the order of the script; a pop-up's items follow it, and the
// last item of each level carries MF_END, as in a classic menu template.
struct MenuItemTemplate {
  std::uint32_t flags;  // MF_POPUP, MF_END, MF_SEPARATOR, MF_GRAYED, MF_CHECKED, ...
  int id;               // command identifier; 0 for pop-ups and separators
  const char* text;
};

struct MenuTemplate {
  ResourceKey key;
  const MenuItemTemplate* items;
  int item_count;
};

struct AcceleratorEntry {
  std::uint8_t flags;  // FVIRTKEY, FNOINVERT, FSHIFT, FCONTROL, FALT
  std::uint16_t key;   // virtual-key code, or the character
  std::uint16_t command;
};

struct AcceleratorTemplate {
  ResourceKey key;
  const AcceleratorEntry* entries;
  int entry_count;
};

struct StringEntry {
  int id;
  const char* text;
};

enum class FileResourceType { Bitmap, Cursor, Icon };

// A BITMAP, CURSOR or ICON statement: the referenced file's bytes, embedded.
struct FileResource {
  FileResourceType type;
  ResourceKey key;
  const unsigned char* data;
  std::size_t size;
  const char* file_name;  // as written in the script, for messages
};

struct ResourceScript {
  const char* file_name;
  const DialogTemplate* dialogs;
  int dialog_count;
  const MenuTemplate* menus;
  int menu_count;
  const AcceleratorTemplate* accelerators;
  int accelerator_count;
  const StringEntry* strings;
  int string_count;
  const FileResource* files;
  int file_count;
};
