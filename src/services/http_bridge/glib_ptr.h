#pragma once
// Owning pointers for GLib and GObject values: each releases its value with the matching GLib call.

#include <memory>

#include <glib-object.h>

namespace corvane {

struct GObjectUnref {
  void operator()(gpointer object) const { g_object_unref(object); }
};
struct GErrorFree {
  void operator()(GError* error) const { g_error_free(error); }
};
struct GBytesUnref {
  void operator()(GBytes* bytes) const { g_bytes_unref(bytes); }
};
struct GUriUnref {
  void operator()(GUri* uri) const { g_uri_unref(uri); }
};
struct GFree {
  void operator()(gpointer memory) const { g_free(memory); }
};

// Takes over a reference the caller already owns (a `_new` or `_finish` result).
template <typename T>
using GObjectPtr = std::unique_ptr<T, GObjectUnref>;
using GErrorPtr = std::unique_ptr<GError, GErrorFree>;
using GBytesPtr = std::unique_ptr<GBytes, GBytesUnref>;
using GUriPtr = std::unique_ptr<GUri, GUriUnref>;
using GCharPtr = std::unique_ptr<gchar, GFree>;

}  // namespace corvane
