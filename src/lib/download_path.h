#pragma once
// Where a download from the page is saved: the user's Downloads folder, under the name the page suggests, never
// over an existing file.

#include <functional>
#include <string>
#include <string_view>

namespace corvane {

// The page's suggested name reduced to a plain file name: its last path component, without leading dots (no
// hidden files, no "." or ".."), control characters replaced by '_'; "download" when nothing is left.
std::string safe_file_name(std::string_view suggested);

// `folder`/name, or "name (1).ext", "name (2).ext", ... for the first that does not exist.
std::string unused_path(const std::string& folder, std::string_view suggested,
                        const std::function<bool(const std::string&)>& exists);

// The XDG download folder when it is set and exists, otherwise the home folder. Always absolute.
std::string downloads_folder();

}  // namespace corvane
