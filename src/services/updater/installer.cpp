/*
 * Puts an update in place by one of two routes, picked by the target the Installer holds. An image
 * is written to a temporary file in its own folder and renamed over the old one before `install`
 * returns. A package is written to a new temporary folder and handed to the injected RunProgram,
 * and the answer then waits for that program's outcome. Both routes share `write_all`, and scope
 * guards clear up on early returns. Failures travel as optional text; an empty optional means
 * success.
 */
#include "services/updater/installer.h"

#include <fcntl.h>
#include <gio/gio.h>
#include <glib/gstdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include "lib/gobject_ptr.h"

namespace corvane {
namespace {

std::string system_error(const std::string& what, int error) { return what + ": " + std::strerror(error); }

// A file descriptor closed by scope.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() { close(); }
  int get() const { return fd_; }
  // Hands back the result of the system call, which the destructor has to drop. Setting `fd_` to
  // -1 makes a second call do nothing, so an explicit close followed by the destructor closes the
  // number once.
  int close() {
    const int result = fd_ >= 0 ? ::close(fd_) : 0;
    fd_ = -1;
    return result;
  }

 private:
  int fd_;
};

// A path removed by scope unless it was kept.
class RemovedUnlessKept {
 public:
  explicit RemovedUnlessKept(std::string path) : path_(std::move(path)) {}
  RemovedUnlessKept(const RemovedUnlessKept&) = delete;
  RemovedUnlessKept& operator=(const RemovedUnlessKept&) = delete;
  ~RemovedUnlessKept() {
    if (!path_.empty()) g_remove(path_.c_str());
  }
  const std::string& path() const { return path_; }
  void keep() { path_.clear(); }

 private:
  std::string path_;
};

// `write` may take fewer bytes than offered: if 4 of 10 are taken, the next round offers the 6
// from offset 4. An interrupted call is repeated with the same range. The final `fsync` reports
// errors that appear only when the data reaches the disk.
std::optional<std::string> write_all(int fd, const std::vector<std::uint8_t>& bytes) {
  for (std::size_t written = 0; written < bytes.size();) {
    const ssize_t count = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return system_error("could not write the update", errno);
    written += static_cast<std::size_t>(count);
  }
  if (::fsync(fd) != 0) return system_error("could not write the update", errno);
  return std::nullopt;
}

// Returns a failure only for trouble before `run` is called; from then on the outcome goes through
// `done`. The caller relies on this split to answer once.
std::optional<std::string> install_package(const std::vector<std::uint8_t>& bytes, const Installer::RunProgram& run,
                                           Installer::Done done) {
  GErrorPtr error;
  GError* raw_error = nullptr;
  GCharPtr directory(g_dir_make_tmp("corvane-update-XXXXXX", &raw_error));
  error.reset(raw_error);
  if (!directory) return std::string("could not write the update: ") + error->message;
  // The package manager runs as another user: the folder must be readable by it, the file by everyone.
  auto folder = std::make_shared<RemovedUnlessKept>(directory.get());
  g_chmod(folder->path().c_str(), 0755);
  // Declared after `folder`, so an early return destroys it first; a folder can be removed only
  // when empty. Both guards are shared because std::function needs a copyable callable and the
  // guards cannot be copied.
  auto file = std::make_shared<RemovedUnlessKept>(folder->path() + "/corvane-update.deb");
  Descriptor fd(::open(file->path().c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
  if (fd.get() < 0) return system_error("could not write the update", errno);
  if (auto failure = write_all(fd.get(), bytes)) return failure;
  if (fd.close() != 0) return system_error("could not write the update", errno);
  // The file and its folder go once the installation has ended, whichever way (file first).
  run(package_install_command(file->path()), [folder, file, done = std::move(done)](auto failure) mutable {
    file.reset();
    folder.reset();
    done(std::move(failure));
  });
  return std::nullopt;
}

}  // namespace

InstallTarget running_install_target() {
  const char* image = g_getenv("APPIMAGE");
  // A relative path would depend on the working directory, so it counts as no image.
  if (image && g_path_is_absolute(image)) return ImageTarget{image};
  return PackageTarget{};
}

std::optional<std::string> replace_image(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  struct stat current {};
  if (::stat(path.c_str(), &current) != 0) return system_error("could not find the application image", errno);
  if (!S_ISREG(current.st_mode)) return std::string("the application image is not a regular file");

  GCharPtr folder(g_path_get_dirname(path.c_str()));
  GCharPtr name(g_path_get_basename(path.c_str()));
  // The same folder means the same filesystem, which `rename` needs. For /opt/a.AppImage the
  // template is /opt/.a.AppImage.update-XXXXXX, and g_mkstemp_full fills in the X's inside this
  // string.
  std::string temporary = std::string(folder.get()) + "/." + name.get() + ".update-XXXXXX";
  Descriptor fd(g_mkstemp_full(temporary.data(), O_WRONLY | O_CLOEXEC, 0600));
  if (fd.get() < 0) return system_error("could not write the update beside the application image", errno);
  RemovedUnlessKept written(temporary);
  if (auto failure = write_all(fd.get(), bytes)) return failure;
  // The mask drops the file type and keeps the mode bits: 0100755 becomes 0755. The file was
  // created as 0600, so the old mode has to be put back before the rename.
  if (::fchmod(fd.get(), current.st_mode & 07777) != 0) return system_error("could not keep the image's mode", errno);
  if (fd.close() != 0) return system_error("could not write the update", errno);
  if (::rename(temporary.c_str(), path.c_str()) != 0)
    return system_error("could not replace the application image", errno);
  written.keep();
  return std::nullopt;
}

std::vector<std::string> package_install_command(const std::string& package_path) {
  return {"/usr/bin/pkexec", "/usr/bin/dpkg", "--install", package_path};
}

void Installer::install(const std::vector<std::uint8_t>& bytes, Done done) const {
  if (const auto* image = std::get_if<ImageTarget>(&target_)) return done(replace_image(image->path, bytes));
  // `done` is passed as a copy, so it can still be called here when the package could not even be
  // handed over.
  if (auto failure = install_package(bytes, run_, done)) done(std::move(failure));
}

void run_program(const std::vector<std::string>& argv, Installer::Done done) {
  std::vector<const char*> arguments;
  for (const std::string& argument : argv) arguments.push_back(argument.c_str());
  // GLib finds the end of the list by this null. The other entries point into `argv`, which
  // outlives the call that starts the program.
  arguments.push_back(nullptr);
  GError* raw_error = nullptr;
  GObjectPtr<GSubprocess> process(g_subprocess_newv(arguments.data(), G_SUBPROCESS_FLAGS_NONE, &raw_error));
  if (!process) {
    const GErrorPtr error(raw_error);
    return done(std::string("could not start the installer: ") + error->message);
  }
  // The exit arrives after this function has returned, so the callback needs its own copy on the
  // heap. The callback's unique_ptr takes ownership and frees it.
  auto* pending = new Installer::Done(std::move(done));
  g_subprocess_wait_check_async(
      process.get(), nullptr,
      [](GObject* source, GAsyncResult* result, gpointer data) {
        const std::unique_ptr<Installer::Done> done(static_cast<Installer::Done*>(data));
        GError* raw_error = nullptr;
        if (g_subprocess_wait_check_finish(G_SUBPROCESS(source), result, &raw_error)) return (*done)(std::nullopt);
        const GErrorPtr error(raw_error);
        (*done)(std::string("the package could not be installed: ") + error->message);
      },
      pending);
}

}  // namespace corvane
