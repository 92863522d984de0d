// What the parts of x_bench share: the clock, the failure exit, and the two
// runs that main() dispatches to.
#pragma once

#include <chrono>
#include <string>

namespace xbench {

using Clock = std::chrono::steady_clock;

inline double Seconds(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

[[noreturn]] void Fail(const std::string& what);

// `x_bench keys ...` and `x_bench drag ...`, with main's arguments.
int Keys(int argc, char** argv);
int Drag(int argc, char** argv);

}  // namespace xbench
