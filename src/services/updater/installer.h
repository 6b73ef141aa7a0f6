#pragma once
// Installing a verified update: a self-contained image (the single file this program runs from) is replaced in
// place; a system package is installed by the package manager with administrator rights, asked for through the
// desktop's graphical prompt.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace corvane {

struct ImageTarget {
  std::string path;  // absolute path of the image file
};
struct PackageTarget {};
using InstallTarget = std::variant<ImageTarget, PackageTarget>;

// The image named by APPIMAGE (set by the image's runtime) when it is an absolute path, else the system package.
InstallTarget running_install_target();

// Writes `bytes` to a new file beside `path` with the old file's mode and renames it over `path`, so the image is
// either the old one or the whole new one. Returns the failure, if any; the old image is untouched then.
std::optional<std::string> replace_image(const std::string& path, const std::vector<std::uint8_t>& bytes);

// The argument list that installs the package file at `package_path` as administrator (no shell involved).
std::vector<std::string> package_install_command(const std::string& package_path);

class Installer {
 public:
  using Done = std::function<void(std::optional<std::string> failure)>;
  // Runs a program from an argument list and reports how it ended.
  using RunProgram = std::function<void(const std::vector<std::string>& argv, Done done)>;

  Installer(InstallTarget target, RunProgram run) : target_(std::move(target)), run_(std::move(run)) {}

  // Answers through `done` once the update is in place, or with the failure.
  void install(const std::vector<std::uint8_t>& bytes, Done done) const;

 private:
  InstallTarget target_;
  RunProgram run_;
};

// Runs the program as a subprocess on the main loop; a non-zero exit is a failure.
void run_program(const std::vector<std::string>& argv, Installer::Done done);

}  // namespace corvane
