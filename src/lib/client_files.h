#pragma once
// The client's files as embedded into this executable at build time, by their absolute path ("/index.html").

#include <string>

#include <gio/gio.h>

#include "lib/gobject_ptr.h"

namespace corvane {

class ClientFiles {
 public:
  bool contains(const std::string& path) const;
  // The file's content, uncompressed; null when there is no such file.
  GBytesPtr read(const std::string& path) const;
};

}  // namespace corvane
