#include "properties/windows/properties_help.h"

#include <string>

#include "editor/windows/optical_editor.h"
#include "platform/controls/help_viewer.h"
#include "platform/framework/window.h"
#include "platform/system/program_directory.h"

void ShowHelpTopic(TWindow& owner, unsigned topic) {
  // The editor names its help file once its settings are read.
  const std::string file = HelpFileName.empty() ? ProgramDirectory() + "/ruv.hlp" : HelpFileName;
  ::WinHelp(owner.GetHandle(), file.c_str(), HELP_CONTEXT, topic);
}
