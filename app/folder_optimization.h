#pragma once
// The properties folder's optimisation panel: the optimisation's panel made
// for the folder, through the folder's own view of it.
#include <memory>

#include "properties/folder_optimization.h"

std::unique_ptr<TFolderOptimization> MakeFolderOptimization(TSystemPropertiesFolder& folder);
