// The page generator's commands, for its own program and for the test
// reference tool, which answers them too. Standard C++ only.
#pragma once

namespace page {

// Runs the command argv[1] with its arguments; -1 when it is none of the
// generator's.
int RunPageCommand(int argc, char** argv);

// The generator's commands, for a usage line.
inline constexpr const char* kPageUsage =
    "info-html [LANGUAGE] | info-json [LANGUAGE] | chart-html [LANGUAGE] | palette-css | "
    "languages | page-texts LANGUAGE KEY... | page-controls | page-geometry-css | "
    "page-window-json";

}  // namespace page
