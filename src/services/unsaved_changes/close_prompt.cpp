#include "services/unsaved_changes/close_prompt.h"

#include <string>
#include <utility>

#include "services/unsaved_changes/text_direction.h"

namespace corvane {
namespace {

// Connects `callback` with `data` as its user data; the data is deleted when the handler goes with its object.
template <typename T>
void connect_owned(gpointer instance, const char* signal, GCallback callback, std::unique_ptr<T> data) {
  g_signal_connect_data(instance, signal, callback, data.release(),
                        [](gpointer owned, GClosure*) { delete static_cast<T*>(owned); }, GConnectFlags{});
}

// The question reads in the direction of its texts (Arabic right to left), whatever the process's own locale.
void set_direction_within(GtkWidget* widget, gpointer direction) {
  gtk_widget_set_direction(widget, static_cast<GtkTextDirection>(GPOINTER_TO_INT(direction)));
  if (GTK_IS_CONTAINER(widget)) gtk_container_forall(GTK_CONTAINER(widget), set_direction_within, direction);
}

class CloseQuestion {
 public:
  CloseQuestion(GtkWindow* window, std::shared_ptr<UnsavedChanges> state) : window_(window), state_(std::move(state)) {}
  CloseQuestion(const CloseQuestion&) = delete;
  CloseQuestion& operator=(const CloseQuestion&) = delete;

  ~CloseQuestion() {
    if (!dialog_) return;
    g_signal_handlers_disconnect_by_data(dialog_, this);
    gtk_widget_destroy(dialog_);
  }

  static gboolean on_delete(GtkWidget*, GdkEvent*, gpointer self) {
    auto& question = *static_cast<CloseQuestion*>(self);
    switch (question.state_->close_requested()) {
      case CloseStep::Close:
        return FALSE;  // the default handler closes the window
      case CloseStep::Ask:
        question.ask();
        return TRUE;
      case CloseStep::Wait:
        if (question.dialog_) gtk_window_present(GTK_WINDOW(question.dialog_));
        return TRUE;
    }
    return TRUE;
  }

 private:
  // Labels are set as plain text: an underscore in a translation is shown, not taken as a mnemonic.
  GtkWidget* add_button(const std::string& label, GtkResponseType response) {
    GtkWidget* button = gtk_button_new_with_label(label.c_str());
    gtk_widget_set_can_default(button, TRUE);
    gtk_dialog_add_action_widget(GTK_DIALOG(dialog_), button, response);
    return button;
  }

  void ask() {
    const DiscardPrompt& prompt = state_->prompt();
    const auto flags = static_cast<GtkDialogFlags>(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT);
    dialog_ = gtk_message_dialog_new(window_, flags, GTK_MESSAGE_WARNING, GTK_BUTTONS_NONE, "%s", prompt.title.c_str());
    gtk_message_dialog_format_secondary_text(GTK_MESSAGE_DIALOG(dialog_), "%s", prompt.message.c_str());
    gtk_window_set_title(GTK_WINDOW(dialog_), prompt.title.c_str());
    GtkWidget* keep = add_button(prompt.keep, GTK_RESPONSE_CANCEL);
    GtkWidget* discard = add_button(prompt.discard, GTK_RESPONSE_ACCEPT);
    gtk_style_context_add_class(gtk_widget_get_style_context(discard), "destructive-action");
    gtk_dialog_set_default_response(GTK_DIALOG(dialog_), GTK_RESPONSE_CANCEL);
    const GtkTextDirection direction = reads_right_to_left(prompt.title) ? GTK_TEXT_DIR_RTL : GTK_TEXT_DIR_LTR;
    set_direction_within(dialog_, GINT_TO_POINTER(direction));
    g_signal_connect(dialog_, "response", G_CALLBACK(on_response), this);
    gtk_widget_show_all(dialog_);
    gtk_widget_grab_focus(keep);
  }

  static void on_response(GtkDialog* dialog, gint response, gpointer self) {
    auto& question = *static_cast<CloseQuestion*>(self);
    question.dialog_ = nullptr;
    gtk_widget_destroy(GTK_WIDGET(dialog));
    const Answer answer = response == GTK_RESPONSE_ACCEPT ? Answer::Discard : Answer::KeepEditing;
    // Closing again goes through on_delete, which now finds nothing unsaved; `question` may be gone after it.
    if (question.state_->answered(answer)) gtk_window_close(question.window_);
  }

  GtkWindow* window_;
  std::shared_ptr<UnsavedChanges> state_;
  GtkWidget* dialog_ = nullptr;  // the question while it shows; a top-level window GTK owns
};

void on_load_changed(WebKitWebView*, WebKitLoadEvent event, gpointer state) {
  if (event == WEBKIT_LOAD_COMMITTED) (*static_cast<std::shared_ptr<UnsavedChanges>*>(state))->forget();
}

}  // namespace

void guard_window_close(GtkWindow* window, WebKitWebView* view, std::shared_ptr<UnsavedChanges> state) {
  connect_owned(view, "load-changed", G_CALLBACK(on_load_changed),
                std::make_unique<std::shared_ptr<UnsavedChanges>>(state));
  connect_owned(window, "delete-event", G_CALLBACK(CloseQuestion::on_delete),
                std::make_unique<CloseQuestion>(window, std::move(state)));
}

}  // namespace corvane
