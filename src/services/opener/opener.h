#pragma once
// Hands addresses on the allow-list to the system's default application for their scheme.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "services/allow_list/url_pattern.h"

namespace corvane {

struct OpenFailure {
  std::string message;
};

class Opener {
 public:
  using Done = std::function<void(std::optional<OpenFailure>)>;

  explicit Opener(std::vector<UrlPattern> allow_list);

  // Refuses an address off the list at once ("url not allowed: <address>"); otherwise answers once the default
  // application has been launched, or with the launcher's message when that fails.
  void open(const std::string& url, Done done) const;

 private:
  std::vector<UrlPattern> allow_list_;
};

}  // namespace corvane
