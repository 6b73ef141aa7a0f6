/*
 * Carries blocking work through a GTask: the worker thread stores the result in the job, and the
 * completion callback passes it to the reply on the caller's thread-default main context. The work
 * must finish before the reply runs.
 */
#include "lib/background.h"

#include <memory>
#include <utility>

#include <gio/gio.h>

#include "lib/gobject_ptr.h"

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
  // TRUE only marks the task as finished; success or failure travels in the job's result.
  g_task_return_boolean(task, TRUE);
}

void finish_job(GObject*, GAsyncResult* result, gpointer) {
  auto* job = static_cast<Job*>(g_task_get_task_data(G_TASK(result)));
  job->reply(std::move(*job->result));
}

}  // namespace

void run_in_background(std::function<CommandResult()> work, Reply reply) {
  auto job = std::make_unique<Job>(Job{std::move(work), std::move(reply), nullptr});
  const auto task = adopt(g_task_new(nullptr, nullptr, finish_job, nullptr));
  // The task owns the job from here on and deletes it with itself.
  g_task_set_task_data(task.get(), job.release(), [](gpointer data) { delete static_cast<Job*>(data); });
  // The running task keeps its own reference, so releasing `task` at return is harmless.
  g_task_run_in_thread(task.get(), run_job);
}

}  // namespace corvane
