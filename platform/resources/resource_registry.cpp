#include "platform/resources/resource_registry.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/resources/resource_name.h"

namespace {

std::vector<const ResourceScript*>& Scripts() {
  static std::vector<const ResourceScript*> scripts;
  return scripts;
}

// A name reduced to what a key holds: a number, or a text compared without
// regard to case.
struct Wanted {
  bool numeric = false;
  int id = 0;
  const char* text = nullptr;
};

Wanted Parse(const char* name) {
  if (IS_INTRESOURCE(name)) return {true, RESOURCE_ID(name), nullptr};
  if (name[0] == '#' && name[1] != '\0') {
    char* end = nullptr;
    const long id = std::strtol(name + 1, &end, 10);
    if (*end == '\0') return {true, static_cast<int>(id), nullptr};
  }
  return {false, 0, name};
}

bool SameText(const char* a, const char* b) {
  for (; *a && *b; ++a, ++b)
    if (std::toupper(static_cast<unsigned char>(*a)) != std::toupper(static_cast<unsigned char>(*b)))
      return false;
  return *a == *b;
}

bool Matches(const ResourceKey& key, const Wanted& wanted) {
  if (wanted.numeric) return key.name == nullptr && key.id == wanted.id;
  return key.name != nullptr && SameText(key.name, wanted.text);
}

template <typename T, typename Table, typename Count>
const T* Find(const char* name, Table table, Count count) {
  if (name == nullptr) return nullptr;
  const Wanted wanted = Parse(name);
  for (const ResourceScript* script : Scripts()) {
    const T* items = script->*table;
    for (int i = 0; i < script->*count; ++i)
      if (Matches(items[i].key, wanted)) return &items[i];
  }
  return nullptr;
}

}  // namespace

bool RegisterResourceScript(const ResourceScript& script) {
  Scripts().push_back(&script);
  return true;
}

const DialogTemplate* FindDialogTemplate(const char* name) {
  return Find<DialogTemplate>(name, &ResourceScript::dialogs, &ResourceScript::dialog_count);
}

const MenuTemplate* FindMenuTemplate(const char* name) {
  return Find<MenuTemplate>(name, &ResourceScript::menus, &ResourceScript::menu_count);
}

const AcceleratorTemplate* FindAcceleratorTemplate(const char* name) {
  return Find<AcceleratorTemplate>(name, &ResourceScript::accelerators,
                                   &ResourceScript::accelerator_count);
}

const FileResource* FindFileResource(FileResourceType type, const char* name) {
  if (name == nullptr) return nullptr;
  const Wanted wanted = Parse(name);
  for (const ResourceScript* script : Scripts())
    for (int i = 0; i < script->file_count; ++i)
      if (script->files[i].type == type && Matches(script->files[i].key, wanted))
        return &script->files[i];
  return nullptr;
}

const char* FindStringResource(UINT id) {
  for (const ResourceScript* script : Scripts())
    for (int i = 0; i < script->string_count; ++i)
      if (static_cast<UINT>(script->strings[i].id) == id) return script->strings[i].text;
  return nullptr;
}

std::string DescribeResourceName(const char* name) {
  if (name == nullptr) return "(none)";
  if (IS_INTRESOURCE(name)) return "#" + std::to_string(RESOURCE_ID(name));
  return std::string("\"") + name + "\"";
}

std::string ReportMissingResource(const char* kind, const char* name) {
  std::string text = std::string("Resource not found: ") + kind + " " + DescribeResourceName(name);
  std::fprintf(stderr, "%s\n", text.c_str());
  return text;
}

int LoadString(HINSTANCE, UINT id, char* buffer, int size) {
  if (buffer == nullptr || size <= 0) return 0;
  buffer[0] = '\0';
  const char* text = FindStringResource(id);
  if (text == nullptr) return 0;
  const std::size_t length = std::min(std::strlen(text), static_cast<std::size_t>(size - 1));
  std::memcpy(buffer, text, length);
  buffer[length] = '\0';
  return static_cast<int>(length);
}
