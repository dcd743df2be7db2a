#include "foundation/file_list.h"

#include <vector>

#include "foundation/path_utilities.h"
#include "platform/system/directory_search.h"

int ListFilesByMask(const std::string& directory, const std::string& mask, Mem<STRING>* list) {
  const std::vector<std::string> names = FindFilesByMask(directory, mask);
  const int count = static_cast<int>(names.size());
  if (count == 0) return 0;
  if (!list->Allocate(count, 1)) return 0;
  for (int i = 0; i < count; ++i)
    (*list)[i] = JoinPath(directory, names[static_cast<std::size_t>(i)]);
  return count;
}
