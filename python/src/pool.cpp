#include "pool.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <unistd.h>

namespace sigmex::python {
namespace {

// One parallel call: its chunks, claimed by whichever thread comes first.
class Job {
 public:
  Job(std::size_t chunks, const std::function<void(std::size_t)>& fn) : chunks_(chunks), fn_(fn) {}

  void work() {
    std::size_t done = 0;
    for (std::size_t c; (c = next_.fetch_add(1)) < chunks_; ++done) {
      try {
        fn_(c);
      } catch (...) {
        std::lock_guard<std::mutex> hold(lock_);
        if (!error_) error_ = std::current_exception();
      }
    }
    if (done == 0) return;
    std::lock_guard<std::mutex> hold(lock_);
    finished_ += done;
    if (finished_ == chunks_) all_done_.notify_all();
  }

  void wait() {
    std::unique_lock<std::mutex> hold(lock_);
    all_done_.wait(hold, [this] { return finished_ == chunks_; });
    if (error_) std::rethrow_exception(error_);
  }

 private:
  const std::size_t chunks_;
  // Refers to the caller's function: a pool thread that comes late finds no chunk left
  // and never calls it, so the caller may return once every chunk has finished.
  const std::function<void(std::size_t)>& fn_;
  std::atomic<std::size_t> next_{0};
  std::mutex lock_;
  std::condition_variable all_done_;
  std::size_t finished_ = 0;
  std::exception_ptr error_;
};

class Pool {
 public:
  // Asks `helpers` pool threads to join `job`, starting threads as needed.
  void post(const std::shared_ptr<Job>& job, std::size_t helpers) {
    std::lock_guard<std::mutex> hold(lock_);
    helpers = std::min(helpers, kMaxThreads);
    while (threads_ < helpers) {
      std::thread([this] { serve(); }).detach();
      ++threads_;
    }
    for (std::size_t k = 0; k < helpers; ++k) queue_.push_back(job);
    if (helpers == 1)
      ready_.notify_one();
    else
      ready_.notify_all();
  }

 private:
  static constexpr std::size_t kMaxThreads = 64;

  [[noreturn]] void serve() {
    for (;;) {
      std::shared_ptr<Job> job;
      {
        std::unique_lock<std::mutex> hold(lock_);
        ready_.wait(hold, [this] { return !queue_.empty(); });
        job = std::move(queue_.front());
        queue_.pop_front();
      }
      job->work();
    }
  }

  std::mutex lock_;
  std::condition_variable ready_;
  std::deque<std::shared_ptr<Job>> queue_;
  std::size_t threads_ = 0;
};

// Never destroyed: its threads wait on it until the process ends. A child made by fork()
// has none of the parent's threads (and perhaps a lock held by one of them), so it starts
// a pool of its own.
Pool& pool() {
  static std::mutex lock;
  static Pool* current = nullptr;
  static pid_t owner = 0;
  std::lock_guard<std::mutex> hold(lock);
  if (current == nullptr || owner != getpid()) {
    current = new Pool;
    owner = getpid();
  }
  return *current;
}

}  // namespace

int thread_count(int workers) {
  if (workers >= 1) return workers;
  const unsigned cores = std::thread::hardware_concurrency();
  return cores == 0 ? 1 : static_cast<int>(cores);
}

void parallel_chunks(std::size_t chunks, int workers, const std::function<void(std::size_t)>& fn) {
  const std::size_t threads =
      std::min<std::size_t>(chunks, static_cast<std::size_t>(std::max(workers, 1)));
  if (threads <= 1) {
    for (std::size_t c = 0; c < chunks; ++c) fn(c);
    return;
  }
  auto job = std::make_shared<Job>(chunks, fn);
  pool().post(job, threads - 1);
  job->work();
  job->wait();
}

void parallel_ranges(std::size_t count, int workers,
                     const std::function<void(std::size_t, std::size_t)>& fn) {
  const std::size_t w =
      std::max<std::size_t>(1, std::min<std::size_t>(count, std::max(workers, 1)));
  parallel_chunks(w, static_cast<int>(w), [&](std::size_t k) {
    const std::size_t begin = count * k / w, end = count * (k + 1) / w;
    if (end > begin) fn(begin, end);
  });
}

}  // namespace sigmex::python
