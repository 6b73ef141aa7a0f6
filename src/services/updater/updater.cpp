/*
 * Checks an https endpoint for a newer release, downloads it, verifies its signature and passes it
 * to the installer. A check stores the release under a new handle, which download and install look
 * up again. Work runs in asynchronous callbacks that carry their state in a heap object, and
 * `busy_` allows one download or install at a time. Destroying the updater cancels a shared
 * cancellable; each callback tests it before touching the updater and, once it is cancelled,
 * returns without reporting.
 */
#include "services/updater/updater.h"

#include <memory>
#include <utility>

#include "services/updater/minisign.h"

namespace corvane {
namespace {

// Limits how long a socket operation may stall, not the whole download, so a slow transfer goes on
// while data keeps coming.
constexpr unsigned kTimeoutSeconds = 60;
constexpr gsize kChunkBytes = 64 * 1024;
// 1 GiB, applied to the announced length and again to the bytes received, because the whole update
// is held in memory.
constexpr std::size_t kLargestUpdate = std::size_t{1} << 30;

// Shared by callbacks that outlive a call: once it is cancelled, the updater is gone.
std::shared_ptr<GCancellable> share(GCancellable* cancellable) {
  // Takes its own reference and drops it with the last copy, so copyable lambdas can hold it.
  return {static_cast<GCancellable*>(g_object_ref(cancellable)), g_object_unref};
}

bool cancelled(const GError* error) { return g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED); }

// The message's answer as an error when it is not `expected` or its final address left https.
std::optional<UpdaterError> unexpected_answer(SoupMessage* message, std::initializer_list<unsigned> expected) {
  // libsoup updates the message's address when it follows a redirect, so this is where the answer
  // came from. It is tested before the status, so even a 200 over http is refused.
  if (g_strcmp0(g_uri_get_scheme(soup_message_get_uri(message)), "https") != 0) return UpdaterError{kInsecureEndpoint};
  const unsigned status = soup_message_get_status(message);
  for (unsigned ok : expected) {
    if (status == ok) return std::nullopt;
  }
  const char* reason = soup_message_get_reason_phrase(message);
  // Reads like "the update server answered 404 Not Found"; without a reason phrase it ends at the
  // number.
  return UpdaterError{"the update server answered " + std::to_string(status) +
                      (reason && *reason ? std::string(" ") + reason : "")};
}

}  // namespace

// The state of one download. One unique_ptr owns it, except while an operation is pending, when it
// travels as the raw user data of that operation.
struct Updater::Transfer {
  Updater* updater;
  GObjectPtr<GCancellable> cancellable;  // the updater's: once cancelled, `updater` is gone
  // The handle is kept instead of a pointer to the entry, because close() may erase the entry
  // during the download.
  std::uint64_t rid;
  OnEvent on_event;
  Callback<Done> done;
  GObjectPtr<SoupMessage> message;
  GObjectPtr<GInputStream> stream;
  std::vector<std::uint8_t> bytes;

  void fail(std::string message_text) {
    // Cleared before `done` runs, so that the callback can start another download at once.
    updater->busy_ = false;
    done(UpdaterError{std::move(message_text)});
  }
};

Updater::Updater(UpdaterSettings settings, Installer installer)
    : settings_(std::move(settings)),
      installer_(std::move(installer)),
      session_(soup_session_new_with_options("timeout", kTimeoutSeconds, nullptr)),
      cancellable_(g_cancellable_new()) {
  if (!settings_.extra_ca_file.empty()) {
    GError* raw_error = nullptr;
    extra_trust_.reset(g_tls_file_database_new(settings_.extra_ca_file.c_str(), &raw_error));
    const GErrorPtr error(raw_error);  // an unreadable file adds nothing
  }
}

// Lets the extra authority vouch for certificates that the default check refuses. Does nothing
// when no extra file was loaded. The handler borrows the database, so `extra_trust_` must stay in
// place while a message may use it.
void Updater::trust_extra_authority(SoupMessage* message) const {
  if (!extra_trust_) return;
  g_signal_connect(message, "accept-certificate",
                   G_CALLBACK(+[](SoupMessage* message, GTlsCertificate* certificate, GTlsCertificateFlags errors,
                                  gpointer trust) -> gboolean {
                     // The errors are a set of bits, and an unknown authority must be the only
                     // one. An expired certificate or a wrong host adds another bit and stays
                     // refused.
                     if (errors != G_TLS_CERTIFICATE_UNKNOWN_CA) return false;
                     GUri* uri = soup_message_get_uri(message);
                     // The host is taken from the message's present address, so after a redirect
                     // the chain is checked for the new host.
                     const GObjectPtr<GSocketConnectable> identity(
                         g_network_address_new(g_uri_get_host(uri), static_cast<guint16>(g_uri_get_port(uri))));
                     GError* raw_error = nullptr;
                     const GTlsCertificateFlags found = g_tls_database_verify_chain(
                         static_cast<GTlsDatabase*>(trust), certificate, G_TLS_DATABASE_PURPOSE_AUTHENTICATE_SERVER,
                         identity.get(), nullptr, G_TLS_DATABASE_VERIFY_NONE, nullptr, &raw_error);
                     const GErrorPtr error(raw_error);
                     return !error && found == 0;
                   }),
                   extra_trust_.get());
}

// Outstanding callbacks hold their own references to the cancellable, so they can still see the
// cancellation after the updater is gone.
Updater::~Updater() { g_cancellable_cancel(cancellable_.get()); }

// Problems found before the request is sent reach `done` before this returns; later results come
// from the request's callback.
void Updater::check(Callback<std::optional<UpdateOffer>> done) {
  if (settings_.endpoint.empty()) return done(UpdaterError{"this build has no updater endpoint"});
  if (!is_https_address(settings_.endpoint)) return done(UpdaterError{kInsecureEndpoint});
  GObjectPtr<SoupMessage> message(soup_message_new("GET", settings_.endpoint.c_str()));
  if (!message) return done(UpdaterError{"the updater endpoint is not a valid address"});
  soup_message_headers_replace(soup_message_get_request_headers(message.get()), "Accept", "application/json");
  trust_extra_authority(message.get());

  // Keeps the message as well, since its status and final address are read after the request ends.
  struct Call {
    Updater* updater;
    GObjectPtr<GCancellable> cancellable;
    GObjectPtr<SoupMessage> message;
    Callback<std::optional<UpdateOffer>> done;
  };
  // Released into the callback, which takes it back into a unique_ptr. GLib calls it once, also
  // after cancellation.
  auto* call = new Call{this, retain(cancellable_.get()), retain(message.get()), std::move(done)};
  soup_session_send_and_read_async(
      session_.get(), message.get(), G_PRIORITY_DEFAULT, cancellable_.get(),
      [](GObject* source, GAsyncResult* result, gpointer data) {
        const std::unique_ptr<Call> call(static_cast<Call*>(data));
        GError* raw_error = nullptr;
        const GBytesPtr body(soup_session_send_and_read_finish(SOUP_SESSION(source), result, &raw_error));
        const GErrorPtr error(raw_error);
        // Both tests are needed: the cancellable may be cancelled after the request succeeded but
        // before this runs, and then `error` is empty.
        if (g_cancellable_is_cancelled(call->cancellable.get()) || cancelled(error.get())) return;
        if (error) return call->done(UpdaterError{error->message});
        if (auto problem = unexpected_answer(call->message.get(), {200, 204})) return call->done(*problem);
        // 204 means there is no update and has no manifest to parse.
        if (soup_message_get_status(call->message.get()) == 204) return call->done(std::nullopt);

        gsize size = 0;
        const auto* data_bytes = static_cast<const char*>(g_bytes_get_data(body.get(), &size));
        Updater& updater = *call->updater;
        // Empty bytes may come with a null pointer, so an empty string takes its place.
        auto parsed = parse_manifest(std::string_view(data_bytes ? data_bytes : "", size), updater.settings_.platform);
        if (auto* problem = std::get_if<ManifestError>(&parsed)) return call->done(UpdaterError{problem->message});
        auto& release = std::get<UpdateRelease>(parsed);
        const auto current = parse_semantic_version(updater.settings_.current_version);
        // With 1.2.0 running, 1.2.0 and 1.1.9 give no offer and 1.2.1 does. If the running version
        // cannot be parsed, the release is offered whatever its number.
        if (current && !(release.parsed_version > *current)) return call->done(std::nullopt);

        const std::uint64_t rid = updater.next_rid_++;
        // Copies what the offer needs before `release` is moved into the stored entry.
        UpdateOffer offer{rid,        updater.settings_.current_version, release.version, release.date, release.notes,
                          release.raw};
        updater.updates_.emplace(rid, Pending{std::move(release), std::nullopt});
        // The entry is already stored, so the callback may call download() with the new handle
        // straight away.
        call->done(std::move(offer));
      },
      call);
}

UpdaterResult<Updater::Pending*> Updater::pending(std::uint64_t rid) {
  const auto found = updates_.find(rid);
  if (found == updates_.end()) return UpdaterError{"unknown update handle"};
  // The flag covers the whole updater, so work on one handle also blocks the others.
  if (busy_) return UpdaterError{"an update is already being downloaded or installed"};
  return &found->second;
}

void Updater::download(std::uint64_t rid, OnEvent on_event, Callback<Done> done) {
  auto found = pending(rid);
  if (auto* problem = std::get_if<UpdaterError>(&found)) return done(*problem);
  const std::string& url = std::get<Pending*>(found)->release.url;
  GObjectPtr<SoupMessage> message(soup_message_new("GET", url.c_str()));
  if (!message) return done(UpdaterError{"the update address is not valid: " + url});
  trust_extra_authority(message.get());

  // Set only after the early returns, which would otherwise leave the updater busy for good. From
  // here on fail() or finish_transfer() clears it.
  busy_ = true;
  auto* transfer = new Transfer{
      this, retain(cancellable_.get()), rid, std::move(on_event), std::move(done), std::move(message), nullptr, {}};
  soup_session_send_async(
      session_.get(), transfer->message.get(), G_PRIORITY_DEFAULT, cancellable_.get(),
      [](GObject* source, GAsyncResult* result, gpointer data) {
        std::unique_ptr<Transfer> transfer(static_cast<Transfer*>(data));
        GError* raw_error = nullptr;
        GObjectPtr<GInputStream> stream(soup_session_send_finish(SOUP_SESSION(source), result, &raw_error));
        const GErrorPtr error(raw_error);
        if (g_cancellable_is_cancelled(transfer->cancellable.get()) || cancelled(error.get())) return;
        if (error) return transfer->fail(error->message);
        // Only 200 carries a whole file; unlike in check(), 204 is an error.
        if (auto problem = unexpected_answer(transfer->message.get(), {200})) return transfer->fail(problem->message);

        SoupMessageHeaders* headers = soup_message_get_response_headers(transfer->message.get());
        DownloadStarted started;
        // A chunked answer has no length, so `content_length` stays unset and the listener gets no
        // total.
        if (soup_message_headers_get_encoding(headers) == SOUP_ENCODING_CONTENT_LENGTH) {
          started.content_length = soup_message_headers_get_content_length(headers);
        }
        // Refuses an announced excess before the start is reported or any of the body is read.
        if (started.content_length && *started.content_length > kLargestUpdate) {
          return transfer->fail("the update is larger than this program accepts");
        }
        transfer->on_event(started);
        transfer->stream = std::move(stream);
        read_next(std::move(transfer));
      },
      transfer);
}

// Reads one chunk; the callback stores it and calls this again until the stream ends. Ownership of
// the transfer moves along with each round.
void Updater::read_next(std::unique_ptr<Transfer> transfer) {
  // Both pointers are read before the call because transfer.release() is one of its arguments, and
  // the order in which arguments are evaluated is not fixed.
  GInputStream* stream = transfer->stream.get();
  GCancellable* cancellable = transfer->cancellable.get();
  g_input_stream_read_bytes_async(
      stream, kChunkBytes, G_PRIORITY_DEFAULT, cancellable,
      [](GObject* source, GAsyncResult* result, gpointer data) {
        std::unique_ptr<Transfer> transfer(static_cast<Transfer*>(data));
        GError* raw_error = nullptr;
        const GBytesPtr chunk(g_input_stream_read_bytes_finish(G_INPUT_STREAM(source), result, &raw_error));
        const GErrorPtr error(raw_error);
        if (g_cancellable_is_cancelled(transfer->cancellable.get()) || cancelled(error.get())) return;
        if (error) return transfer->fail(error->message);
        gsize size = 0;
        const auto* bytes = static_cast<const std::uint8_t*>(g_bytes_get_data(chunk.get(), &size));
        // Only an empty chunk marks the end; a short one does not. The transfer stays owned here
        // until finish_transfer returns.
        if (size == 0) return transfer->updater->finish_transfer(*transfer);
        // Tested before storing, because the length may not have been announced. Exactly 1 GiB
        // still passes.
        if (transfer->bytes.size() + size > kLargestUpdate) {
          return transfer->fail("the update is larger than this program accepts");
        }
        transfer->bytes.insert(transfer->bytes.end(), bytes, bytes + size);
        // Reports the size of this chunk, not the running total.
        transfer->on_event(DownloadProgress{size});
        read_next(std::move(transfer));
      },
      transfer.release());
}

// DownloadFinished says only that the bytes have arrived. Whether they were verified is told by
// `done`.
void Updater::finish_transfer(Transfer& transfer) {
  transfer.on_event(DownloadFinished{});
  // Must come before `done`: download_and_install() calls install() from there, and pending()
  // would refuse it while busy.
  busy_ = false;
  const auto found = updates_.find(transfer.rid);
  if (found == updates_.end()) return transfer.done(UpdaterError{"the update was closed while it downloaded"});
  // The key is parsed at this point and not in the constructor, so an unusable one is reported
  // only after a download.
  auto key = parse_minisign_key(settings_.public_key);
  if (auto* problem = std::get_if<MinisignError>(&key)) return transfer.done(UpdaterError{problem->message});
  if (auto problem = verify_minisign(std::get<MinisignKey>(key), found->second.release.signature, transfer.bytes)) {
    return transfer.done(UpdaterError{problem->message});
  }
  // Filled only after verification succeeded; install() refuses an entry without it. A failed
  // repeat download leaves earlier verified bytes in place.
  found->second.verified = std::move(transfer.bytes);
  transfer.done(Done{});
}

void Updater::install(std::uint64_t rid, Callback<Done> done) {
  auto found = pending(rid);
  if (auto* problem = std::get_if<UpdaterError>(&found)) return done(*problem);
  Pending& update = *std::get<Pending*>(found);
  if (!update.verified) return done(UpdaterError{"the update has not been downloaded and verified"});
  busy_ = true;
  // The installer is not given the cancellable: destroying the updater drops the outcome but does
  // not itself stop the installation.
  installer_.install(*update.verified, [this, alive = share(cancellable_.get()), done = std::move(done)](auto failure) {
    if (g_cancellable_is_cancelled(alive.get())) return;
    busy_ = false;
    if (failure) return done(UpdaterError{std::move(*failure)});
    done(Done{});
  });
}

void Updater::download_and_install(std::uint64_t rid, OnEvent on_event, Callback<Done> done) {
  // `done` is copied, not moved, because the lambda either reports the download's error through it
  // or passes it on to install().
  download(rid, std::move(on_event), [this, rid, alive = share(cancellable_.get()), done](UpdaterResult<Done> result) {
    if (g_cancellable_is_cancelled(alive.get())) return;
    if (std::holds_alternative<UpdaterError>(result)) return done(std::move(result));
    install(rid, done);
  });
}

// Does not stop a running download; finish_transfer() then finds no entry and reports that the
// update was closed. An unknown handle gives false.
bool Updater::close(std::uint64_t rid) { return updates_.erase(rid) > 0; }

}  // namespace corvane
