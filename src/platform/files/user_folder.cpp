/*
 * Builds a path without creating or checking the folder; a variable that is set but empty counts
 * as unset, and the user database stands in for a missing HOME.
 */
#include "platform/files/user_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/core/strings.h"

namespace redoubt {

std::string UserFolder(const char* variable, const char* in_home) {
  if (const char* folder = std::getenv(variable); folder && *folder) {
    return Concat(folder, "/redoubt");
  }
  const char* home = std::getenv("HOME");
  if (!home || !*home) {
    const passwd* user = getpwuid(getuid());
    home = user ? user->pw_dir : ".";
  }
  return Concat(home, '/', in_home, "/redoubt");
}

}  // namespace redoubt
