#include "ui/glass/properties_link.h"

namespace {
TSystemPropertiesLink* openFolder = nullptr;
}

TSystemPropertiesLink* SystemPropertiesFolder() { return openFolder; }

void SetSystemPropertiesFolder(TSystemPropertiesLink* folder) { openFolder = folder; }
