/*
 * Looks up the first argument in a table of commands and hands the rest to the one that matches.
 * The exit code is 0 if the command went well, 1 if it returned false, and 2 if it threw or no
 * command matched.
 */
#include <cstdio>
#include <exception>
#include <string_view>

#include "playtest/commands.h"

namespace {

struct Command {
  std::string_view name;
  const char* usage;
  bool (*run)(redoubt::Arguments&);
};

constexpr Command kCommands[] = {
    {"bench", "[--only PART] [--maps A-B] [--seconds N] [--size WxH] [--locale L] [--cpu-time]",
     redoubt::RunBench},
    {"shots", "DIR [--language N] [--size WxH] [--only TEXT]", redoubt::RunShots},
    {"stages",
     "[--mode normal|hard|arcade] [--maps A-B] [--seed N] [--gear none|full] [--invincible]",
     redoubt::RunStages},
    {"maps", "FILE.png [--maps A-B]", redoubt::RunMaps},
    {"monkey", "[--seed N] [--minutes M] [--verbose]", redoubt::RunMonkey},
    {"taps", "OBJECT,... [--size WxH]", redoubt::RunTaps},
};

}  // namespace

int main(int argc, char** argv) {
  for (const Command& command : kCommands) {
    // Without arguments every entry is skipped, and the usage below is printed.
    if (argc < 2 || command.name != argv[1]) continue;
    try {
      redoubt::Arguments arguments({argv + 2, argv + argc});
      return command.run(arguments) ? 0 : 1;
    } catch (const std::exception& error) {
      std::fprintf(stderr, "playtest %s: %s\n", argv[1], error.what());
      return 2;
    }
  }
  std::fputs("Plays Redoubt without a window.\n", stderr);
  for (const Command& command : kCommands) {
    // Printing data() with %s works because the names view string literals, which end in a null.
    std::fprintf(stderr, "  playtest %s %s\n", command.name.data(), command.usage);
  }
  return 2;
}
