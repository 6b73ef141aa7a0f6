#pragma once
// The updater: checks the signed update manifest at the configured endpoint, downloads the offered archive,
// verifies its minisign signature against the configured public key and only then installs it. Each offered
// update has a numeric handle until it is closed. Everything runs on the main loop.

#include <libsoup/soup.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "lib/gobject_ptr.h"
#include "services/updater/installer.h"
#include "services/updater/manifest.h"

namespace corvane {

inline constexpr const char* kInsecureEndpoint =
    "The configured updater endpoint must use a secure protocol like `https`.";

struct UpdaterSettings {
  std::string endpoint;         // https, ending in /desktop/latest.json
  std::string public_key;       // the minisign public key file, base64
  std::string current_version;  // this program's version
  std::string platform = running_platform();
  std::string extra_ca_file;  // test builds only: a certificate authority trusted besides the system's
};

struct UpdateOffer {
  std::uint64_t rid = 0;
  std::string current_version;
  std::string version;
  std::optional<std::string> date;
  std::optional<std::string> body;
  nlohmann::json raw_json;
};

// What a download reports while it runs: its start (with the size when the server announced it), each chunk, and
// its end.
struct DownloadStarted {
  std::optional<std::uint64_t> content_length;
};
struct DownloadProgress {
  std::uint64_t chunk_length = 0;
};
struct DownloadFinished {};
using DownloadEvent = std::variant<DownloadStarted, DownloadProgress, DownloadFinished>;

struct UpdaterError {
  std::string message;
};

template <typename T>
using UpdaterResult = std::variant<T, UpdaterError>;

struct Done {};

class Updater {
 public:
  template <typename T>
  using Callback = std::function<void(UpdaterResult<T>)>;
  using OnEvent = std::function<void(const DownloadEvent&)>;

  Updater(UpdaterSettings settings, Installer installer);
  ~Updater();  // cancels what is in flight; pending callbacks are dropped
  Updater(const Updater&) = delete;
  Updater& operator=(const Updater&) = delete;

  // Nothing when there is no newer version (an answer 204, or a version not greater than this one).
  void check(Callback<std::optional<UpdateOffer>> done);
  // Downloads and verifies the update; it is kept for `install`.
  void download(std::uint64_t rid, OnEvent on_event, Callback<Done> done);
  // Installs an update that `download` verified.
  void install(std::uint64_t rid, Callback<Done> done);
  void download_and_install(std::uint64_t rid, OnEvent on_event, Callback<Done> done);
  // Releases the handle; false when it was not known.
  bool close(std::uint64_t rid);

 private:
  struct Pending {
    UpdateRelease release;
    std::optional<std::vector<std::uint8_t>> verified;
  };
  struct Transfer;

  UpdaterResult<Pending*> pending(std::uint64_t rid);
  // Lets the message accept a server certificate that the extra authority issued.
  void trust_extra_authority(SoupMessage* message) const;
  static void read_next(std::unique_ptr<Transfer> transfer);
  void finish_transfer(Transfer& transfer);

  UpdaterSettings settings_;
  Installer installer_;
  GObjectPtr<SoupSession> session_;
  GObjectPtr<GCancellable> cancellable_;
  GObjectPtr<GTlsDatabase> extra_trust_;  // null unless a test build named a readable authority file
  std::map<std::uint64_t, Pending> updates_;
  std::uint64_t next_rid_ = 1;
  bool busy_ = false;  // a download or installation is running
};

}  // namespace corvane
