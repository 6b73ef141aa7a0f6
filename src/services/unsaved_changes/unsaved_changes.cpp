/*
 * Keeps two flags, unsaved changes and question showing, that turn each close request into a step;
 * any answer lowers the second.
 */
#include "services/unsaved_changes/unsaved_changes.h"

#include <utility>

namespace corvane {

CloseStep decide_close(bool dirty, bool asking) {
  // Tested before `dirty`: a page that reports clean while the question shows still gets Wait.
  if (asking) return CloseStep::Wait;
  return dirty ? CloseStep::Ask : CloseStep::Close;
}

void UnsavedChanges::report(bool dirty, DiscardPrompt prompt) {
  dirty_ = dirty;
  prompt_ = std::move(prompt);
}

void UnsavedChanges::forget() { dirty_ = false; }

CloseStep UnsavedChanges::close_requested() {
  const CloseStep step = decide_close(dirty_, asking_);
  if (step == CloseStep::Ask) asking_ = true;
  return step;
}

bool UnsavedChanges::answered(Answer answer) {
  asking_ = false;
  if (answer == Answer::KeepEditing) return false;
  dirty_ = false;
  return true;
}

}  // namespace corvane
