#pragma once
// Whether the page holds changes the user has not saved, and what closing the window does about it: close at
// once, or ask first with the page's own texts (in the user's language) and close only when the user discards.

#include <string>

namespace corvane {

// The question's texts, as the page sent them.
struct DiscardPrompt {
  std::string title;
  std::string message;
  std::string keep;     // the button that keeps the window
  std::string discard;  // the button that closes it, losing the changes
};

enum class CloseStep {
  Close,  // nothing unsaved: the window closes
  Ask,    // show the question; the window stays
  Wait,   // the question is already showing; the window stays
};

enum class Answer { KeepEditing, Discard };

// The close decision by itself: what a request to close the window does.
CloseStep decide_close(bool dirty, bool asking);

class UnsavedChanges {
 public:
  // The page's report: dirty or not, and the texts to ask with.
  void report(bool dirty, DiscardPrompt prompt);

  // A new document in the view: whatever was unsaved belonged to the one before.
  void forget();

  // The window was asked to close. After `Ask` the caller shows `prompt()` and reports the answer.
  CloseStep close_requested();

  // The user answered the question; true when the window is to close. Discarding leaves nothing unsaved.
  bool answered(Answer answer);

  const DiscardPrompt& prompt() const { return prompt_; }

 private:
  bool dirty_ = false;
  bool asking_ = false;
  DiscardPrompt prompt_;
};

}  // namespace corvane
