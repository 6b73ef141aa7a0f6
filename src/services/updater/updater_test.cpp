/*
 * Drives the Updater end to end against an https server in the same process. The fixture puts a
 * running image, a certificate authority and two signing keys in a temporary folder; `publish`
 * then serves a manifest and an archive. Client and server share the default main context, so a
 * request advances only while `spin_until` iterates it. The tests judge an outcome by the
 * callback's result and, where an installation is attempted, by the content of the image file.
 */
#include "services/updater/updater.h"

#include <gtest/gtest.h>

#include <map>

#include "services/updater/test_keys_test_util.h"
#include "testing/loopback_server_test_util.h"

namespace corvane {
namespace {

// Throws when the files cannot be loaded. The exception copies GLib's message before `error` frees
// it.
GObjectPtr<GTlsCertificate> load_certificate(const TestCertificates& certificates) {
  GError* raw_error = nullptr;
  GObjectPtr<GTlsCertificate> certificate(g_tls_certificate_new_from_files(
      certificates.certificate_file.c_str(), certificates.key_file.c_str(), &raw_error));
  const GErrorPtr error(raw_error);
  if (!certificate) throw std::runtime_error(error->message);
  return certificate;
}

// An https server on a loopback port with a certificate from the test authority.
class HttpsServer : public TestServer {
 public:
  // The loaded certificate is a temporary that lasts only for the base constructor call; the
  // server object takes its own reference to it.
  explicit HttpsServer(const TestCertificates& certificates) : TestServer(load_certificate(certificates).get()) {}

  // The lambda copies `status`, `body` and `chunked` because it runs at each later request.
  // Serving a path again replaces its earlier answer.
  void serve(const std::string& path, unsigned status, const std::string& body, bool chunked = false) {
    on(path, [=](SoupServerMessage* message) {
      soup_server_message_set_status(message, status, nullptr);
      // Chunked encoding sends no Content-Length, which is how a test gets a download of
      // unannounced size.
      if (chunked) {
        soup_message_headers_set_encoding(soup_server_message_get_response_headers(message), SOUP_ENCODING_CHUNKED);
      }
      // A 204 answer must not carry a body.
      if (status != 204) {
        soup_server_message_set_response(message, "application/octet-stream", SOUP_MEMORY_COPY, body.data(),
                                         body.size());
        // A chunked body stays open until it is marked complete; without this the client would
        // wait for more.
        if (chunked) soup_message_body_complete(soup_server_message_get_response_body(message));
      }
    });
  }
};

// Runs the main loop until `done` holds.
template <typename Predicate>
void spin_until(Predicate done) {
  // Monotonic time is in microseconds and unaffected by clock changes. Each iteration blocks until
  // a source is ready, so waiting does not burn processor time.
  const gint64 give_up = g_get_monotonic_time() + 60 * G_USEC_PER_SEC;
  while (!done() && g_get_monotonic_time() < give_up) g_main_context_iteration(nullptr, true);
  ASSERT_TRUE(done()) << "no answer within a minute";
}

class UpdaterTest : public ::testing::Test {
 protected:
  UpdaterTest()
      : certificates_(folder_), keys_(folder_, "release"), other_keys_(folder_, "other"), server_(certificates_) {
    write_file(folder_ / "Corvane.AppImage", "running image");
    chmod((folder_ / "Corvane.AppImage").c_str(), 0755);
  }

  // Every updater here claims to be version 0.1.1, the value that published versions are compared
  // with. Each call builds a new object, so handles and verified downloads do not carry over from
  // an earlier one.
  std::unique_ptr<Updater> updater(const std::string& endpoint_path = "/desktop/latest.json") {
    UpdaterSettings settings{server_.url(endpoint_path), keys_.public_key(), "0.1.1", "linux-x86_64",
                             certificates_.ca_file};
    return std::make_unique<Updater>(settings, Installer(ImageTarget{folder_ / "Corvane.AppImage"}, nullptr));
  }

  // Serves `archive` and a manifest offering it as `version`, signed by `signer` over `signed_bytes`.
  void publish(const std::string& version, const std::string& archive, const MinisignKeys& signer,
               const std::string& signed_bytes, bool chunked = false) {
    // The signature covers this file, not the bytes served. Passing different values for `archive`
    // and `signed_bytes` therefore simulates an archive changed after signing.
    write_file(folder_ / "archive", signed_bytes);
    const nlohmann::json manifest = {
        {"version", version},
        {"notes", "Faster lists"},
        {"pub_date", "2026-12-01T10:00:00Z"},
        {"platforms",
         {{"linux-x86_64",
           {{"url", server_.url("/files/Corvane.AppImage")}, {"signature", signer.sign(folder_ / "archive")}}}}}};
    server_.serve("/desktop/latest.json", 200, manifest.dump());
    server_.serve("/files/Corvane.AppImage", 200, archive, chunked);
  }

  // Turns the asynchronous check into a blocking one. The optional works whether the callback runs
  // inside the call or in a later loop iteration.
  UpdaterResult<std::optional<UpdateOffer>> check(Updater& updater) {
    std::optional<UpdaterResult<std::optional<UpdateOffer>>> result;
    updater.check([&](auto answer) { result = std::move(answer); });
    spin_until([&] { return result.has_value(); });
    return *result;
  }

  struct Installation {
    UpdaterResult<Done> result;
    std::vector<DownloadEvent> events;
  };
  // Runs `download_and_install`, not the separate `install` step, and records the events in the
  // order they arrive.
  Installation install(Updater& updater, std::uint64_t rid) {
    std::vector<DownloadEvent> events;
    std::optional<UpdaterResult<Done>> result;
    updater.download_and_install(
        rid, [&](const DownloadEvent& event) { events.push_back(event); }, [&](auto answer) { result = answer; });
    spin_until([&] { return result.has_value(); });
    return {*result, events};
  }

  std::string image() const { return read_text(folder_ / "Corvane.AppImage"); }

  // Declaration order matters: the certificates and keys are written into the folder, and the
  // server needs the certificates. Destruction runs the other way, so the folder goes last.
  TempFolder folder_;
  TestCertificates certificates_;
  MinisignKeys keys_, other_keys_;
  HttpsServer server_;
};

TEST_F(UpdaterTest, OffersOnlyAStrictlyGreaterVersion) {
  // The rows follow semantic versioning: 0.1.2-rc.1 precedes 0.1.2 but is still above 0.1.1, build
  // metadata such as +rebuild does not count, and 0.1.1-rc.9 comes before 0.1.1.
  for (const auto& [version, offered] : std::vector<std::pair<std::string, bool>>{{"0.2.0", true},
                                                                                  {"0.1.2-rc.1", true},
                                                                                  {"0.1.1", false},
                                                                                  {"0.1.1+rebuild", false},
                                                                                  {"0.1.1-rc.9", false},
                                                                                  {"0.1.0", false}}) {
    publish(version, "image " + version, keys_, "image " + version);
    auto subject = updater();
    const auto result = check(*subject);
    // The streamed message is evaluated only when the assertion fails, so `std::get` does not
    // throw on a good result.
    ASSERT_TRUE(std::holds_alternative<std::optional<UpdateOffer>>(result)) << std::get<UpdaterError>(result).message;
    const auto& offer = std::get<std::optional<UpdateOffer>>(result);
    EXPECT_EQ(offer.has_value(), offered) << version;
    if (offer) {
      EXPECT_EQ(offer->version, version);
      EXPECT_EQ(offer->current_version, "0.1.1");
      EXPECT_EQ(offer->body, "Faster lists");
      EXPECT_EQ(offer->date, "2026-12-01T10:00:00Z");
      // Reads a nested field to show that the offer carries the manifest itself, not just the
      // fields copied out of it.
      EXPECT_EQ(offer->raw_json["platforms"]["linux-x86_64"]["url"], server_.url("/files/Corvane.AppImage"));
    }
  }
}

TEST_F(UpdaterTest, NoContentMeansNoUpdateAndOtherAnswersFail) {
  server_.serve("/desktop/latest.json", 204, "");
  // The temporary updater lives to the end of this statement, and `check` waits for the answer
  // within it; destroying it sooner would drop the callback.
  const auto none = check(*updater());
  ASSERT_TRUE(std::holds_alternative<std::optional<UpdateOffer>>(none));
  EXPECT_FALSE(std::get<std::optional<UpdateOffer>>(none));

  server_.serve("/desktop/latest.json", 500, "broken");
  const auto failed = check(*updater());
  ASSERT_TRUE(std::holds_alternative<UpdaterError>(failed));
  // `serve` passes no reason phrase, so libsoup supplies the standard text for 500.
  EXPECT_EQ(std::get<UpdaterError>(failed).message, "the update server answered 500 Internal Server Error");
}

// The exact message matters: it shows that the scheme was refused, where a failed connection would
// also give an error but with another text.
TEST_F(UpdaterTest, RefusesAnEndpointThatIsNotHttps) {
  auto subject = std::make_unique<Updater>(
      UpdaterSettings{"http://127.0.0.1:1/desktop/latest.json", keys_.public_key(), "0.1.1", "linux-x86_64", {}},
      Installer(ImageTarget{folder_ / "Corvane.AppImage"}, nullptr));
  const auto result = check(*subject);
  ASSERT_TRUE(std::holds_alternative<UpdaterError>(result));
  EXPECT_EQ(std::get<UpdaterError>(result).message,
            "The configured updater endpoint must use a secure protocol like `https`.");
}

TEST_F(UpdaterTest, TrustsTheExtraAuthorityOnlyForCertificatesItIssued) {
  // The update itself is valid, so the certificate is what has to make the checks below fail.
  publish("0.2.0", "new image", keys_, "new image");
  // A folder of its own keeps the second authority's files apart from the fixture's.
  TempFolder elsewhere;
  const TestCertificates other_authority(elsewhere);
  // Three settings that must not make the server trusted: no extra authority, one that did not
  // issue its certificate, and a file that does not exist.
  for (const std::string& extra : {std::string(), other_authority.ca_file, folder_ / "missing.pem"}) {
    auto subject = std::make_unique<Updater>(
        UpdaterSettings{server_.url("/desktop/latest.json"), keys_.public_key(), "0.1.1", "linux-x86_64", extra},
        Installer(ImageTarget{folder_ / "Corvane.AppImage"}, nullptr));
    EXPECT_TRUE(std::holds_alternative<UpdaterError>(check(*subject))) << "trusted with \"" << extra << '"';
  }
}

TEST_F(UpdaterTest, DownloadsVerifiesAndReplacesTheImage) {
  const std::string archive(300 * 1024, 'n');
  for (const bool chunked : {false, true}) {
    // The first round replaced the image, so it is reset; otherwise the second round could pass
    // without installing anything.
    write_file(folder_ / "Corvane.AppImage", "running image");
    publish("0.2.0", archive, keys_, archive, chunked);
    auto subject = updater();
    const auto offer = std::get<std::optional<UpdateOffer>>(check(*subject));
    ASSERT_TRUE(offer);
    const auto [result, events] = install(*subject, offer->rid);
    ASSERT_TRUE(std::holds_alternative<Done>(result)) << std::get<UpdaterError>(result).message;
    EXPECT_EQ(image(), archive);

    // Three is the minimum: the start, at least one chunk and the end.
    ASSERT_GE(events.size(), 3u);
    const auto& started = std::get<DownloadStarted>(events.front());
    EXPECT_EQ(started.content_length, chunked ? std::nullopt : std::optional<std::uint64_t>(archive.size()));
    std::uint64_t total = 0;
    // Skips the first and last event: with five events it adds up those at 1, 2 and 3. `std::get`
    // throws if anything but progress lies between them, so the order is checked too.
    for (std::size_t i = 1; i + 1 < events.size(); ++i) total += std::get<DownloadProgress>(events[i]).chunk_length;
    EXPECT_EQ(total, archive.size());
    EXPECT_TRUE(std::holds_alternative<DownloadFinished>(events.back()));
  }
}

TEST_F(UpdaterTest, InstallsNothingWhenTheDownloadFailsOrTheSignatureIsWrong) {
  struct Case {
    const char* name;
    const MinisignKeys* signer;
    std::string served, signed_bytes;
    unsigned status;
    const char* message_part;
  };
  // The first case serves bytes other than those signed, the second signs the right bytes with a
  // key the updater is not configured for, and the third offers a sound update whose archive
  // request gets a 404.
  const Case cases[] = {
      {"changed archive", &keys_, "tampered image", "new image", 200, "does not match"},
      {"other key", &other_keys_, "new image", "new image", 200, "another key"},
      {"download refused", &keys_, "new image", "new image", 404, "answered 404"},
  };
  for (const Case& c : cases) {
    publish("0.2.0", c.served, *c.signer, c.signed_bytes);
    // Must follow `publish`, which has just registered a 200 answer for the same path.
    if (c.status != 200) server_.serve("/files/Corvane.AppImage", c.status, "");
    auto subject = updater();
    const auto offer = std::get<std::optional<UpdateOffer>>(check(*subject));
    ASSERT_TRUE(offer) << c.name;
    const auto [result, events] = install(*subject, offer->rid);
    ASSERT_TRUE(std::holds_alternative<UpdaterError>(result)) << c.name;
    EXPECT_NE(std::get<UpdaterError>(result).message.find(c.message_part), std::string::npos)
        << c.name << ": " << std::get<UpdaterError>(result).message;
    EXPECT_EQ(image(), "running image") << c.name;

    // The installation can be tried again once the fault is gone.
    publish("0.2.0", "new image", keys_, "new image");
    // A new updater makes this a test of what the failed attempt left on disk, not of state kept
    // in the first object.
    auto retry = updater();
    const auto again = std::get<std::optional<UpdateOffer>>(check(*retry));
    EXPECT_TRUE(std::holds_alternative<Done>(install(*retry, again->rid).result)) << c.name;
    EXPECT_EQ(image(), "new image") << c.name;
    // Restores the image for the next case, which expects to find it unchanged after its failure.
    write_file(folder_ / "Corvane.AppImage", "running image");
  }
}

TEST_F(UpdaterTest, HandlesAreReleasedByClose) {
  publish("0.2.0", "new image", keys_, "new image");
  auto subject = updater();
  const auto offer = std::get<std::optional<UpdateOffer>>(check(*subject));
  ASSERT_TRUE(offer);
  EXPECT_TRUE(subject->close(offer->rid));
  EXPECT_FALSE(subject->close(offer->rid));
  const auto [result, events] = install(*subject, offer->rid);
  ASSERT_TRUE(std::holds_alternative<UpdaterError>(result));
  EXPECT_EQ(std::get<UpdaterError>(result).message, "unknown update handle");
  // The unknown handle is refused before the download reports even its start.
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(image(), "running image");
}

TEST_F(UpdaterTest, InstallsOnlyWhatDownloadVerified) {
  publish("0.2.0", "new image", keys_, "new image");
  auto subject = updater();
  const auto offer = std::get<std::optional<UpdateOffer>>(check(*subject));
  ASSERT_TRUE(offer);
  // Wraps a call that takes a completion callback and waits for its answer, so that `install` and
  // `download` can be run one by one.
  const auto run = [&](auto start) {
    std::optional<UpdaterResult<Done>> result;
    start([&](UpdaterResult<Done> answer) { result = answer; });
    spin_until([&] { return result.has_value(); });
    return *result;
  };

  // The handle is valid here but has no verified archive yet, so the error differs from the one
  // for an unknown handle.
  const auto early = run([&](auto done) { subject->install(offer->rid, done); });
  ASSERT_TRUE(std::holds_alternative<UpdaterError>(early));
  EXPECT_EQ(std::get<UpdaterError>(early).message, "the update has not been downloaded and verified");

  const auto downloaded = run([&](auto done) {
    subject->download(
        offer->rid, [](const DownloadEvent&) {}, done);
  });
  ASSERT_TRUE(std::holds_alternative<Done>(downloaded));
  // Downloading must leave the image alone; only the `install` call that follows may replace it,
  // using the archive kept under the same handle.
  EXPECT_EQ(image(), "running image") << "download installed the update";
  ASSERT_TRUE(std::holds_alternative<Done>(run([&](auto done) { subject->install(offer->rid, done); })));
  EXPECT_EQ(image(), "new image");
}

TEST_F(UpdaterTest, RunsOneInstallationAtATime) {
  publish("0.2.0", "new image", keys_, "new image");
  auto subject = updater();
  const auto offer = std::get<std::optional<UpdateOffer>>(check(*subject));
  ASSERT_TRUE(offer);
  std::optional<UpdaterResult<Done>> first, second;
  subject->download_and_install(
      offer->rid, [](const DownloadEvent&) {}, [&](auto answer) { first = answer; });
  subject->download_and_install(
      offer->rid, [](const DownloadEvent&) {}, [&](auto answer) { second = answer; });
  // Checked without running the loop first, so the refusal has to arrive inside the second call,
  // while the first is still in progress.
  ASSERT_TRUE(second && std::holds_alternative<UpdaterError>(*second));
  EXPECT_EQ(std::get<UpdaterError>(*second).message, "an update is already being downloaded or installed");
  // The refused call must not disturb the running one, which still has to finish and install.
  spin_until([&] { return first.has_value(); });
  EXPECT_TRUE(std::holds_alternative<Done>(*first));
  EXPECT_EQ(image(), "new image");
}

}  // namespace
}  // namespace corvane
