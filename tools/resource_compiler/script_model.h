#pragma once
// What a resource script defines, as the parser reads it and the generator
// writes it out.

#include <cstdint>
#include <string>
#include <vector>

#include "tools/resource_compiler/script_token.h"

namespace rc {

struct ResourceName {
  bool numeric = false;
  long id = 0;
  std::string name;  // upper-case
  bool operator==(const ResourceName&) const = default;
};

struct ControlDef {
  std::string class_name;
  std::string text;
  long id = 0;
  long x = 0, y = 0, cx = 0, cy = 0;
  std::uint32_t style = 0;
  std::uint32_t ex_style = 0;
};

struct DialogDef {
  ResourceName name;
  SourcePlace place;
  long x = 0, y = 0, cx = 0, cy = 0;
  std::uint32_t style = 0;
  std::uint32_t ex_style = 0;
  std::string caption;
  ResourceName menu;  // numeric 0: none
  std::string class_name;
  long font_size = 0;
  std::string font_face;
  long font_weight = 0;
  long font_italic = 0;
  std::vector<ControlDef> controls;
};

struct MenuItemDef {
  std::uint32_t flags = 0;  // as the menu tables hold them, MF_END included
  long id = 0;
  std::string text;
};

struct MenuDef {
  ResourceName name;
  SourcePlace place;
  std::vector<MenuItemDef> items;  // flattened: a pop-up's items follow it
};

struct AcceleratorDef {
  std::uint8_t flags = 0;
  long key = 0;
  long command = 0;
};

struct AcceleratorTableDef {
  ResourceName name;
  SourcePlace place;
  std::vector<AcceleratorDef> entries;
};

struct StringDef {
  long id = 0;
  std::string text;
  SourcePlace place;
};

enum class FileKind { Bitmap, Cursor, Icon };

struct FileDef {
  FileKind kind = FileKind::Bitmap;
  ResourceName name;
  SourcePlace place;
  std::string file_name;  // as written
  std::vector<unsigned char> bytes;
};

struct Script {
  std::string file_name;
  std::vector<DialogDef> dialogs;
  std::vector<MenuDef> menus;
  std::vector<AcceleratorTableDef> accelerators;
  std::vector<StringDef> strings;
  std::vector<FileDef> files;
  std::vector<std::string> inputs;  // every file read, for the dependency list
};

struct ParseResult {
  Script script;
  std::string error;  // "file:line: message"; empty when the script is sound
};

ParseResult ParseScript(const std::string& path, const std::vector<std::string>& include_dirs);

}  // namespace rc
