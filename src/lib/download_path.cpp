/*
 * Chooses the path a download is written to. The suggested name is cut to its last component and
 * cleaned, joined to a folder, then numbered until the caller's check reports the path as free.
 * Since that check is passed in, the naming itself never touches the disk.
 */
#include "lib/download_path.h"

#include <glib.h>

namespace corvane {

std::string safe_file_name(std::string_view suggested) {
  const auto separator = suggested.find_last_of("/\\");
  if (separator != std::string_view::npos) suggested = suggested.substr(separator + 1);
  while (!suggested.empty() && suggested.front() == '.') suggested.remove_prefix(1);
  std::string name;
  for (const char c : suggested) {
    // Where char is signed, the bytes of UTF-8 letters are negative and would pass the < 0x20
    // test, turning them into '_'; the cast prevents that.
    const auto byte = static_cast<unsigned char>(c);
    name += (byte < 0x20 || byte == 0x7f) ? '_' : c;
  }
  return name.empty() ? "download" : name;
}

std::string unused_path(const std::string& folder, std::string_view suggested,
                        const std::function<bool(const std::string&)>& exists) {
  const std::string name = safe_file_name(suggested);
  const std::string base = folder.ends_with('/') ? folder : folder + "/";
  std::string path = base + name;
  const auto dot = name.find_last_of('.');
  const std::string stem = dot == std::string::npos ? name : name.substr(0, dot);
  const std::string extension = dot == std::string::npos ? "" : name.substr(dot);
  // Only the last extension stays behind the number: a taken "archive.tar.gz" becomes "archive.tar
  // (1).gz". Each try starts again from the stem, so numbers do not pile up.
  for (int copy = 1; exists(path); ++copy) path = base + stem + " (" + std::to_string(copy) + ")" + extension;
  return path;
}

std::string downloads_folder() {
  const char* xdg = g_get_user_special_dir(G_USER_DIRECTORY_DOWNLOAD);
  if (xdg && g_path_is_absolute(xdg) && g_file_test(xdg, G_FILE_TEST_IS_DIR)) return xdg;
  return g_get_home_dir();
}

}  // namespace corvane
