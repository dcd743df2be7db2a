#include "tools/resource_compiler/code_generator.h"

#include <cstdio>
#include <sstream>

namespace rc {

namespace {

// A C++ string literal; every byte outside plain ASCII is an octal escape of
// three digits, so no following character can join it.
std::string Literal(const std::string& text) {
  std::string out = "\"";
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c >= 0x20 && c < 0x7F && c != '?') {
      out += static_cast<char>(c);
    } else {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\%03o", c);
      out += buf;
    }
  }
  return out + "\"";
}

std::string Key(const ResourceName& name) {
  if (name.numeric) return "{" + std::to_string(name.id) + ", nullptr}";
  return "{0, " + Literal(name.name) + "}";
}

std::string Hex(std::uint32_t v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "0x%08Xu", v);
  return buf;
}

const char* FileType(FileKind kind) {
  switch (kind) {
    case FileKind::Bitmap: return "FileResourceType::Bitmap";
    case FileKind::Cursor: return "FileResourceType::Cursor";
    case FileKind::Icon: return "FileResourceType::Icon";
  }
  return "FileResourceType::Bitmap";
}

template <typename T>
std::string Table(const std::vector<T>& items, const std::string& name) {
  return items.empty() ? "nullptr, 0" : name + ", " + std::to_string(items.size());
}

}  // namespace

std::string GenerateCode(const Script& script) {
  std::ostringstream o;
  o << "// Generated from " << script.file_name << " by the resource compiler.\n"
    << "#include \"platform/resources/resource_registry.h\"\n\nnamespace {\n\n";

  for (std::size_t i = 0; i < script.dialogs.size(); ++i) {
    const DialogDef& d = script.dialogs[i];
    if (d.controls.empty()) continue;
    o << "const ControlTemplate kControls" << i << "[] = {\n";
    for (const ControlDef& c : d.controls)
      o << "    {" << Literal(c.class_name) << ", " << Literal(c.text) << ", " << c.id << ", " << c.x
        << ", " << c.y << ", " << c.cx << ", " << c.cy << ", " << Hex(c.style) << ", "
        << Hex(c.ex_style) << "},\n";
    o << "};\n\n";
  }
  if (!script.dialogs.empty()) {
    o << "const DialogTemplate kDialogs[] = {\n";
    for (std::size_t i = 0; i < script.dialogs.size(); ++i) {
      const DialogDef& d = script.dialogs[i];
      o << "    {" << Key(d.name) << ", " << Hex(d.style) << ", " << Hex(d.ex_style) << ", " << d.x
        << ", " << d.y << ", " << d.cx << ", " << d.cy << ", " << Literal(d.caption) << ", "
        << Key(d.menu) << ", " << Literal(d.class_name) << ", " << d.font_size << ", "
        << Literal(d.font_face) << ", " << d.font_weight << ", " << d.font_italic << ", "
        << (d.controls.empty() ? "nullptr" : "kControls" + std::to_string(i)) << ", "
        << d.controls.size() << "},\n";
    }
    o << "};\n\n";
  }

  for (std::size_t i = 0; i < script.menus.size(); ++i) {
    o << "const MenuItemTemplate kMenuItems" << i << "[] = {\n";
    for (const MenuItemDef& item : script.menus[i].items)
      o << "    {" << Hex(item.flags) << ", " << item.id << ", " << Literal(item.text) << "},\n";
    o << "};\n\n";
  }
  if (!script.menus.empty()) {
    o << "const MenuTemplate kMenus[] = {\n";
    for (std::size_t i = 0; i < script.menus.size(); ++i)
      o << "    {" << Key(script.menus[i].name) << ", kMenuItems" << i << ", "
        << script.menus[i].items.size() << "},\n";
    o << "};\n\n";
  }

  for (std::size_t i = 0; i < script.accelerators.size(); ++i) {
    const AcceleratorTableDef& t = script.accelerators[i];
    if (t.entries.empty()) continue;
    o << "const AcceleratorEntry kAccelerators" << i << "[] = {\n";
    for (const AcceleratorDef& a : t.entries)
      o << "    {" << static_cast<int>(a.flags) << ", " << a.key << ", " << a.command << "},\n";
    o << "};\n\n";
  }
  if (!script.accelerators.empty()) {
    o << "const AcceleratorTemplate kAcceleratorTables[] = {\n";
    for (std::size_t i = 0; i < script.accelerators.size(); ++i) {
      const AcceleratorTableDef& t = script.accelerators[i];
      o << "    {" << Key(t.name) << ", "
        << (t.entries.empty() ? "nullptr" : "kAccelerators" + std::to_string(i)) << ", "
        << t.entries.size() << "},\n";
    }
    o << "};\n\n";
  }

  if (!script.strings.empty()) {
    o << "const StringEntry kStrings[] = {\n";
    for (const StringDef& s : script.strings)
      o << "    {" << s.id << ", " << Literal(s.text) << "},\n";
    o << "};\n\n";
  }

  for (std::size_t i = 0; i < script.files.size(); ++i) {
    const FileDef& f = script.files[i];
    o << "const unsigned char kFileBytes" << i << "[] = {";
    for (std::size_t b = 0; b < f.bytes.size(); ++b)
      o << (b % 24 == 0 ? "\n    " : "") << static_cast<int>(f.bytes[b]) << ",";
    if (f.bytes.empty()) o << "0";
    o << "\n};\n\n";
  }
  if (!script.files.empty()) {
    o << "const FileResource kFiles[] = {\n";
    for (std::size_t i = 0; i < script.files.size(); ++i) {
      const FileDef& f = script.files[i];
      o << "    {" << FileType(f.kind) << ", " << Key(f.name) << ", kFileBytes" << i << ", "
        << f.bytes.size() << ", " << Literal(f.file_name) << "},\n";
    }
    o << "};\n\n";
  }

  o << "const ResourceScript kScript = {\n    " << Literal(script.file_name) << ",\n    "
    << Table(script.dialogs, "kDialogs") << ",\n    " << Table(script.menus, "kMenus") << ",\n    "
    << Table(script.accelerators, "kAcceleratorTables") << ",\n    "
    << Table(script.strings, "kStrings") << ",\n    " << Table(script.files, "kFiles") << ",\n};\n\n"
    << "[[maybe_unused]] const bool kRegistered = RegisterResourceScript(kScript);\n\n"
    << "}  // namespace\n";
  return o.str();
}

}  // namespace rc
