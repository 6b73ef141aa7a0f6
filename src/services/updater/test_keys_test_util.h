/*
 * Wraps command-line tools so that tests work with real keys, signatures and certificates. Each
 * helper class runs its tools in the constructor, through run_tool, and keeps only the paths of
 * the files made in a TempFolder. That folder is deleted by its destructor, so it must outlive the
 * helpers that use its files.
 */
#pragma once
// Test helpers: a throwaway folder, minisign key pairs and signatures made by the minisign tool, and a certificate
// authority with a certificate for 127.0.0.1 made by openssl. Everything is generated when a test runs.

#include <glib.h>
#include <glib/gstdio.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "lib/gobject_ptr.h"

namespace corvane {

// Waits for the program to end and returns its standard output. Throws when it cannot be started
// or exits with an error, so callers need no check of their own.
inline std::string run_tool(const std::vector<std::string>& argv) {
  std::vector<char*> arguments;
  for (const std::string& argument : argv) arguments.push_back(const_cast<char*>(argument.c_str()));
  // GLib finds the end of the argument list by this null pointer.
  arguments.push_back(nullptr);
  gchar* out = nullptr;
  gchar* err = nullptr;
  gint status = 0;
  GError* error = nullptr;
  // The name is looked up in PATH. Standard input is the null device, so a tool that reads from it
  // meets end of file instead of waiting.
  const bool ran = g_spawn_sync(nullptr, arguments.data(), nullptr,
                                static_cast<GSpawnFlags>(G_SPAWN_SEARCH_PATH | G_SPAWN_STDIN_FROM_DEV_NULL), nullptr,
                                nullptr, &out, &err, &status, &error);
  // The buffers and the error get owners before the throw below, so they are freed on either path.
  const GCharPtr output(out), errors(err);
  const GErrorPtr failure(error);
  if (!ran || !g_spawn_check_wait_status(status, nullptr)) {
    throw std::runtime_error(argv[0] + " failed: " + (failure ? failure->message : errors ? errors.get() : ""));
  }
  return output ? output.get() : "";
}

// A file that cannot be opened reads as an empty string.
inline std::string read_text(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

inline void write_file(const std::string& path, const std::string& content) {
  std::ofstream(path, std::ios::binary) << content;
}

// Not copyable, because each copy's destructor would delete the same folder.
class TempFolder {
 public:
  TempFolder() : path_(GCharPtr(g_dir_make_tmp("corvane-updater-test-XXXXXX", nullptr)).get()) {}
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder() { run_tool({"rm", "-rf", "--", path_}); }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

class MinisignKeys {
 public:
  explicit MinisignKeys(const TempFolder& folder, const std::string& name)
      : public_(folder / (name + ".pub")), secret_(folder / (name + ".key")) {
    // -W leaves the secret key without a password, so sign() can run unattended.
    run_tool({CORVANE_MINISIGN, "-G", "-W", "-p", public_, "-s", secret_});
  }

  // The public key file in base64, as the build setting holds it.
  std::string public_key() const {
    const std::string text = read_text(public_);
    return GCharPtr(g_base64_encode(reinterpret_cast<const guchar*>(text.data()), text.size())).get();
  }

  // The .minisig text of `file`, prehashed or in the legacy form.
  std::string sign(const std::string& file, bool legacy = false, const std::string& comment = "release") const {
    // Signing the same file again overwrites this path, so the text is returned and earlier
    // results stay usable.
    const std::string signature = file + ".minisig";
    std::vector<std::string> argv{CORVANE_MINISIGN, "-S", "-s", secret_, "-m", file, "-x", signature, "-t", comment};
    if (legacy) argv.push_back("-l");
    run_tool(argv);
    return read_text(signature);
  }

 private:
  std::string public_, secret_;
};

// A certificate authority and a server certificate for 127.0.0.1 signed by it.
struct TestCertificates {
  std::string ca_file, certificate_file, key_file;

  explicit TestCertificates(const TempFolder& folder)
      : ca_file(folder / "ca.pem"), certificate_file(folder / "server.pem"), key_file(folder / "server.key") {
    // The authority's key, the request and the extension file are needed only while the
    // certificate is made, so they have no fields.
    const std::string ca_key = folder / "ca.key", request = folder / "server.csr", extensions = folder / "ext.cnf";
    run_tool({CORVANE_OPENSSL, "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
              "-keyout", ca_key, "-out", ca_file, "-days", "2", "-subj", "/CN=Corvane test authority"});
    // Makes the server's key and a request; the authority signs it below, once the extension file
    // exists.
    run_tool({CORVANE_OPENSSL, "req", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-keyout",
              key_file, "-out", request, "-subj", "/CN=127.0.0.1"});
    // The address has to be a subject alternative name of type IP, as TLS clients match it there
    // and not in the common name.
    write_file(extensions, "subjectAltName=IP:127.0.0.1\n");
    run_tool({CORVANE_OPENSSL, "x509", "-req", "-in", request, "-CA", ca_file, "-CAkey", ca_key, "-CAcreateserial",
              "-out", certificate_file, "-days", "2", "-extfile", extensions});
  }
};

inline std::vector<std::uint8_t> bytes_of(const std::string& text) { return {text.begin(), text.end()}; }

}  // namespace corvane
