#include "cpu.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "x_bench.h"

namespace xbench {

Cpu CpuOf(pid_t pid) {
  Cpu cpu;
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  const std::size_t close = text.rfind(')');  // the command name may hold blanks
  if (close == std::string::npos) Fail("cannot read /proc/" + std::to_string(pid) + "/stat");
  std::vector<std::string> fields;
  std::size_t at = close + 2;
  while (at < text.size()) {
    const std::size_t end = text.find(' ', at);
    fields.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
    if (end == std::string::npos) break;
    at = end + 1;
  }
  // Fields 14 and 15 of the file, utime and stime; fields[0] is field 3.
  if (fields.size() < 13) Fail("short /proc stat line");
  const double tick = 1.0 / double(sysconf(_SC_CLK_TCK));
  cpu.user = std::stod(fields[11]) * tick;
  cpu.system = std::stod(fields[12]) * tick;
  cpu.ticks = cpu.user + cpu.system;
  // schedstat is per thread; the process's own file counts the main thread
  // only, so add up its tasks.
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task/";
  double ns = 0;
  bool any = false;
  std::error_code error;
  for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
    std::ifstream sched(task.path() / "schedstat");
    double run = 0;
    if (sched >> run) {
      ns += run;
      any = true;
    }
  }
  if (any) cpu.exact = ns * 1e-9;
  return cpu;
}

double Used(const Cpu& before, const Cpu& after) {
  return after.exact >= 0 && before.exact >= 0 ? after.exact - before.exact
                                               : after.ticks - before.ticks;
}

}  // namespace xbench
