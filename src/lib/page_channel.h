#pragma once
// Progress channels: a command that reports progress takes the id of a channel the page opened and sends it
// messages with a sequence index from 0, then the end marker {end: lastIndex} at index lastIndex + 1.

#include <cstdint>
#include <functional>
#include <utility>

#include "lib/command.h"

namespace corvane {

// Delivers one indexed message to a channel of the page.
using PostToChannel = std::function<void(std::int64_t channel, std::int64_t index, const Json& message)>;

class ChannelWriter {
 public:
  ChannelWriter(PostToChannel post, std::int64_t channel) : post_(std::move(post)), channel_(channel) {}

  void send(const Json& message) { post_(channel_, next_++, message); }
  // Closes the channel on the page; send nothing after it.
  void end() { post_(channel_, next_, Json{{"end", next_ - 1}}); }

 private:
  PostToChannel post_;
  std::int64_t channel_;
  std::int64_t next_ = 0;
};

}  // namespace corvane
