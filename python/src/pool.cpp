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

#include "thread_work.h"

namespace sigmex::python {
namespace {

// About 50 us of watching (a pause is some 10 to 40 ns on current x86 cores).
constexpr int kSpins = 2000;

inline void relax() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#elif defined(__aarch64__)
  asm volatile("yield");
#endif
}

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
    if (finished_.fetch_add(done) + done == chunks_) all_done_.notify_all();
  }

  // The caller usually finishes its own chunks a little before the pool threads do theirs:
  // it watches for a while before it sleeps, as being woken costs tens of microseconds.
  void wait() {
    for (int k = 0; k < kSpins && finished_.load() != chunks_; ++k) relax();
    std::unique_lock<std::mutex> hold(lock_);
    all_done_.wait(hold, [this] { return finished_.load() == chunks_; });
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
  std::atomic<std::size_t> finished_{0};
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
    queued_.store(queue_.size());
    if (sleeping_ == 0) return;
    if (helpers == 1)
      ready_.notify_one();
    else
      ready_.notify_all();
  }

 private:
  static constexpr std::size_t kMaxThreads = 64;

  // A thread that has just finished a job watches the queue for a while before it sleeps:
  // the levels of a cascade shared by rows come one after another, each a job of its own.
  [[noreturn]] void serve() {
    for (;;) {
      for (int k = 0; k < kSpins && queued_.load(std::memory_order_relaxed) == 0; ++k) relax();
      std::shared_ptr<Job> job;
      {
        std::unique_lock<std::mutex> hold(lock_);
        ++sleeping_;
        ready_.wait(hold, [this] { return !queue_.empty(); });
        --sleeping_;
        job = std::move(queue_.front());
        queue_.pop_front();
        queued_.store(queue_.size());
      }
      job->work();
    }
  }

  std::mutex lock_;
  std::condition_variable ready_;
  std::deque<std::shared_ptr<Job>> queue_;
  std::atomic<std::size_t> queued_{0};  // queue_.size(), to watch without the lock
  std::size_t sleeping_ = 0;            // threads waiting on ready_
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
  // Asked once: the C library reads it from /sys each time, some 5 us (a whole small call).
  static const int cores = [] {
    const unsigned c = std::thread::hardware_concurrency();
    return c == 0 ? 1 : static_cast<int>(c);
  }();
  return cores;
}

namespace {
std::atomic<double> work_scale{1.0};
}  // namespace

int threads_for(int workers, double ns) {
  const int most = thread_count(workers);
  const double each = kThreadNs * work_scale.load(std::memory_order_relaxed);
  if (most <= 1) return 1;
  if (each <= 0) return most;
  const double share = ns / each;
  if (!(share >= 2)) return 1;
  return share >= most ? most : static_cast<int>(share);
}

double set_thread_work_scale(double scale) { return work_scale.exchange(scale); }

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
                     const std::function<void(std::size_t, std::size_t)>& fn, std::size_t grain) {
  const std::size_t grains = (count + grain - 1) / grain;
  const std::size_t w =
      std::max<std::size_t>(1, std::min<std::size_t>(grains, std::max(workers, 1)));
  parallel_chunks(w, static_cast<int>(w), [&](std::size_t k) {
    const std::size_t begin = std::min(count, grains * k / w * grain);
    const std::size_t end = std::min(count, grains * (k + 1) / w * grain);
    if (end > begin) fn(begin, end);
  });
}

}  // namespace sigmex::python
