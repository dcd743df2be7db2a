#include "platform/framework/module.h"

#include "platform/controls/accelerators.h"
#include "platform/controls/bitmap_resources.h"
#include "platform/controls/menu.h"
#include "platform/resources/resource_registry.h"

namespace {

TModule*& ProgramModule() {
  static TModule* module = nullptr;
  return module;
}

}  // namespace

TModule* GetProgramModule() { return ProgramModule(); }
void SetProgramModule(TModule* module) { ProgramModule() = module; }

TModule::TModule(const char* name, HINSTANCE instance) : Name(name ? name : ""), Instance(instance) {}

int TModule::LoadString(UINT id, char* buffer, int size) const {
  return ::LoadString(Instance, id, buffer, size);
}

std::string TModule::LoadString(UINT id) const {
  const char* text = FindStringResource(id);
  return text ? text : "";
}

HMENU TModule::LoadMenu(const char* name) const { return ::LoadMenu(Instance, name); }

HACCEL TModule::LoadAccelerators(const char* name) const { return ::LoadAccelerators(Instance, name); }

HBITMAP TModule::LoadBitmap(const char* name) const { return ::LoadBitmap(Instance, name); }
