#include "lib/background.h"

#include <memory>
#include <utility>

#include <gio/gio.h>

namespace corvane {
namespace {

struct Job {
  std::function<CommandResult()> work;
  Reply reply;
  std::unique_ptr<CommandResult> result;
};

void run_job(GTask* task, gpointer, gpointer task_data, GCancellable*) {
  auto* job = static_cast<Job*>(task_data);
  job->result = std::make_unique<CommandResult>(job->work());
  g_task_return_boolean(task, TRUE);
}

void finish_job(GObject*, GAsyncResult* result, gpointer) {
  auto* job = static_cast<Job*>(g_task_get_task_data(G_TASK(result)));
  job->reply(std::move(*job->result));
}

}  // namespace

void run_in_background(std::function<CommandResult()> work, Reply reply) {
  auto* job = new Job{std::move(work), std::move(reply), nullptr};
  GTask* task = g_task_new(nullptr, nullptr, finish_job, nullptr);
  g_task_set_task_data(task, job, [](gpointer data) { delete static_cast<Job*>(data); });
  g_task_run_in_thread(task, run_job);
  g_object_unref(task);
}

}  // namespace corvane
