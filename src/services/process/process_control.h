#pragma once
// Process control: restarting the program in place. The new process must become the running instance, so the
// single-instance name is given up first; if the program cannot be started again, the name is taken back and
// this process keeps running.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gio/gio.h>

#include "lib/command.h"

namespace corvane {

// The system steps of a restart, apart so that their order can be checked.
struct RestartSteps {
  std::function<std::optional<std::string>()> release_instance_name;  // the failure, or nothing
  std::function<std::string()> start_again;                            // returns only on failure, with its message
  std::function<void()> reclaim_instance_name;
};

class ProcessControl {
 public:
  explicit ProcessControl(RestartSteps steps) : steps_(std::move(steps)) {}

  // Does not return when the restart works; otherwise the failure, with the instance name held again.
  CommandResult restart() const;

 private:
  RestartSteps steps_;
};

// The file to start again: the self-contained image the program runs from when there is one (its path in
// `appimage`), else the program file this process was started from (`self_exe`, read when it started). An update
// replaces that file, so the running process's own image (/proc/self/exe) would start the old version again.
std::string program_to_restart(const char* appimage, const std::string& self_exe);

// The program file of this process, read now; empty when it cannot be read.
std::string current_program_file();

// The steps for this process: `bus_name` on `connection` (null when the instance is not on a bus) and `program`
// started again with `argv`, the arguments this process was started with.
RestartSteps system_restart_steps(GDBusConnection* connection, std::string bus_name, std::string program,
                                  std::vector<std::string> argv);

// The page command `restart`.
void register_process(CommandRegistry& registry, ProcessControl control);

}  // namespace corvane
