/*
 * Restarts the program by replacing the process image with execv, around which the single-instance
 * name on D-Bus is released and, if needed, requested again. ProcessControl fixes the order of the
 * steps, while system_restart_steps supplies the ones that touch the system. A successful execv
 * does not return, so any reply the restart command gives is a failure.
 */
#include "services/process/process_control.h"

#include <cerrno>
#include <climits>
#include <memory>
#include <utility>

#include <unistd.h>

#include "lib/gobject_ptr.h"

namespace corvane {
namespace {

// With this flag a name that another process took in the meantime is not waited for in the bus's
// queue.
constexpr guint32 kDoNotQueue = 4;  // DBUS_NAME_FLAG_DO_NOT_QUEUE

// Blocks until the bus answers. On failure the reply is null and `error` is set.
GVariantPtr call_bus(GDBusConnection* connection, const char* method, GVariant* parameters, const char* reply_type,
                     GErrorPtr& error) {
  GError* raw = nullptr;
  GVariantPtr reply(g_dbus_connection_call_sync(connection, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                "org.freedesktop.DBus", method, parameters,
                                                G_VARIANT_TYPE(reply_type), G_DBUS_CALL_FLAGS_NONE, -1, nullptr, &raw));
  error.reset(raw);
  return reply;
}

}  // namespace

CommandResult ProcessControl::restart() const {
  // If the name cannot be released, nothing is started and there is nothing to take back.
  if (auto failure = steps_.release_instance_name()) return CommandResult::failure("restart failed: " + *failure);
  const std::string failure = steps_.start_again();
  steps_.reclaim_instance_name();
  return CommandResult::failure("restart failed: " + failure);
}

std::string program_to_restart(const char* appimage, const std::string& self_exe) {
  // Only an absolute path counts; a relative or empty one falls through to the program file.
  if (appimage != nullptr && appimage[0] == '/') return appimage;
  // A program file replaced while running reads back with this mark; the path itself names the new file.
  static constexpr std::string_view kDeleted = " (deleted)";
  // "/usr/bin/app (deleted)" becomes "/usr/bin/app". A text that is nothing but the mark is left
  // whole, since stripping it would leave an empty path.
  if (self_exe.size() > kDeleted.size() && self_exe.ends_with(kDeleted)) {
    return self_exe.substr(0, self_exe.size() - kDeleted.size());
  }
  return self_exe.empty() ? "/proc/self/exe" : self_exe;
}

std::string current_program_file() {
  char path[PATH_MAX];
  // readlink adds no terminator, so the string is built from the returned length.
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  if (length <= 0) return {};
  return std::string(path, static_cast<std::size_t>(length));
}

RestartSteps system_restart_steps(GDBusConnection* connection, std::string bus_name, std::string program,
                                  std::vector<std::string> argv) {
  auto held = retain(connection);
  // The release and reclaim steps share this one reference. A shared_ptr given a deleter calls it
  // even for a null pointer, hence the check.
  auto shared_connection = std::shared_ptr<GDBusConnection>(held.release(), [](GDBusConnection* c) {
    if (c) g_object_unref(c);
  });
  RestartSteps steps;
  steps.release_instance_name = [shared_connection, bus_name]() -> std::optional<std::string> {
    if (!shared_connection) return std::nullopt;
    GErrorPtr error;
    call_bus(shared_connection.get(), "ReleaseName", g_variant_new("(s)", bus_name.c_str()), "(u)", error);
    if (error) return std::string(error->message);
    return std::nullopt;
  };
  steps.start_again = [program = std::move(program), argv = std::move(argv)]() -> std::string {
    std::vector<char*> arguments;
    for (const std::string& argument : argv) arguments.push_back(const_cast<char*>(argument.c_str()));
    // execv finds the end of the arguments by this null.
    arguments.push_back(nullptr);
    execv(program.c_str(), arguments.data());
    return g_strerror(errno);
  };
  steps.reclaim_instance_name = [shared_connection, bus_name]() {
    if (!shared_connection) return;
    GErrorPtr error;
    call_bus(shared_connection.get(), "RequestName", g_variant_new("(su)", bus_name.c_str(), kDoNotQueue), "(u)",
             error);
  };
  return steps;
}

void register_process(CommandRegistry& registry, ProcessControl control) {
  registry.add(Command{"restart", {}, [control = std::move(control)](const Json&, Reply reply) {
                         reply(control.restart());
                       }});
}

}  // namespace corvane
