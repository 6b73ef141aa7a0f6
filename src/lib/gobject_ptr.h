#pragma once
// Owning pointers for GObject references and GLib allocations: every one is released exactly once, by scope.

#include <memory>

#include <glib-object.h>

namespace corvane {

// Calls `Free` on a non-null pointer.
template <auto Free>
struct FreeWith {
  template <typename T>
  void operator()(T* pointer) const {
    if (pointer) Free(pointer);
  }
};

template <typename T, auto Free>
using Owned = std::unique_ptr<T, FreeWith<Free>>;

template <typename T>
using GObjectPtr = Owned<T, g_object_unref>;

using GCharPtr = Owned<gchar, g_free>;
using GStrvPtr = Owned<gchar*, g_strfreev>;
using GErrorPtr = Owned<GError, g_error_free>;
using GBytesPtr = Owned<GBytes, g_bytes_unref>;
using GVariantPtr = Owned<GVariant, g_variant_unref>;

// Takes over a reference the caller already owns (a `transfer full` result).
template <typename T>
GObjectPtr<T> adopt(T* object) {
  return GObjectPtr<T>(object);
}

// Adds a reference of its own to an object it does not own (a `transfer none` result).
template <typename T>
GObjectPtr<T> retain(T* object) {
  return GObjectPtr<T>(object ? static_cast<T*>(g_object_ref(object)) : nullptr);
}

}  // namespace corvane
