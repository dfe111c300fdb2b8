#pragma once

#include <string>

namespace redoubt {

// The game's folder among the user's own, as the desktop names them: "redoubt" in the folder that
// `variable` names ("XDG_DATA_HOME"), or else in `in_home` (".local/share") in the home folder.
std::string UserFolder(const char* variable, const char* in_home);

}  // namespace redoubt
