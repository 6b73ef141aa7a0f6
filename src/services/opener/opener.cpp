/*
 * Checks an address against the allow-list and passes it to GIO's asynchronous launcher, with the
 * caller's callback travelling along as a heap copy until the launch has finished.
 */
#include "services/opener/opener.h"

#include <gio/gio.h>

#include <memory>
#include <utility>

#include "lib/gobject_ptr.h"

namespace corvane {
namespace {

void on_launched(GObject*, GAsyncResult* result, gpointer data) {
  // Takes back the copy allocated in open(), so it is freed on both paths below.
  const std::unique_ptr<Opener::Done> done(static_cast<Opener::Done*>(data));
  GError* raw_error = nullptr;
  g_app_info_launch_default_for_uri_finish(result, &raw_error);
  const GErrorPtr error(raw_error);
  if (error) return (*done)(OpenFailure{error->message});
  (*done)(std::nullopt);
}

}  // namespace

Opener::Opener(std::vector<UrlPattern> allow_list) : allow_list_(std::move(allow_list)) {}

void Opener::open(const std::string& url, Done done) const {
  if (!is_allowed(allow_list_, url)) return done(OpenFailure{"url not allowed: " + url});
  g_app_info_launch_default_for_uri_async(url.c_str(), nullptr, nullptr, on_launched, new Done(std::move(done)));
}

}  // namespace corvane
