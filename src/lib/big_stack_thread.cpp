/*
 * Starts a pthread with a chosen stack size, runs the caller's work on it and blocks until it
 * ends. If the attributes or the thread cannot be set up, it returns before the work starts.
 */
#include "lib/big_stack_thread.h"

#include <pthread.h>

namespace corvane {
namespace {

void* run_work(void* work) {
  (*static_cast<const std::function<void()>*>(work))();
  return nullptr;
}

// Destroys the attributes only when their initialisation succeeded.
class ThreadAttributes {
 public:
  ThreadAttributes() : ok_(pthread_attr_init(&attributes_) == 0) {}
  ~ThreadAttributes() {
    if (ok_) pthread_attr_destroy(&attributes_);
  }
  ThreadAttributes(const ThreadAttributes&) = delete;
  ThreadAttributes& operator=(const ThreadAttributes&) = delete;

  bool with_stack(std::size_t bytes) { return ok_ && pthread_attr_setstacksize(&attributes_, bytes) == 0; }
  const pthread_attr_t* get() const { return &attributes_; }

 private:
  pthread_attr_t attributes_{};
  bool ok_;
};

}  // namespace

bool run_on_thread_with_stack(std::size_t stack_bytes, const std::function<void()>& work) {
  ThreadAttributes attributes;
  if (!attributes.with_stack(stack_bytes)) return false;
  pthread_t thread{};
  if (pthread_create(&thread, attributes.get(), run_work, const_cast<std::function<void()>*>(&work)) != 0) {
    return false;
  }
  // The thread uses `work` by address, so the caller's object must stay alive until this join
  // returns.
  pthread_join(thread, nullptr);
  return true;
}

}  // namespace corvane
