// CPU seconds of a process, from /proc: user + system of all its threads in
// clock ticks, and the finer run time of /proc/PID/task/*/schedstat where
// the kernel keeps it.
#pragma once

#include <sys/types.h>

namespace xbench {

struct Cpu {
  double ticks = 0;
  double user = 0;  // the user and system parts of `ticks`
  double system = 0;
  double exact = -1;  // schedstat's seconds, -1 when missing
};

Cpu CpuOf(pid_t pid);

// Seconds used between two readings: schedstat's where both have it.
double Used(const Cpu& before, const Cpu& after);

}  // namespace xbench
