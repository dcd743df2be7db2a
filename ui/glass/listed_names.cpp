#include "ui/glass/listed_names.h"

#include "platform/system/character_sets.h"

STRING ListedForm(const std::string& name) {
  STRING listed = name;
  CharLowerA(listed.data());
  return listed;
}

STRING ListedGlassName(const std::string& catalogName) {
  STRING listed = catalogName;
  OemToCharA(listed.c_str(), listed.data());
  CharLowerA(listed.data());
  return listed;
}
