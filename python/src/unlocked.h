// unlocked_for: the GIL released around a kernel call, unless the call is too small to gain by
// it. Handing the GIL to a thread that waits for it and taking it back costs two thread
// switches: sigmex.pywt.dwt of 8 values, the first call in a thread while another waits for
// the GIL, took 18-26 us with the release and 8 without, its kernel well under a microsecond.
// No other thread can do anything useful in so short a window, so calls of fewer than
// kUnlockFrom values keep the GIL.
#pragma once

#include <pybind11/pybind11.h>

#include <cstdint>
#include <optional>

namespace sigmex::python {

// About 2 to 20 us of work for a transform, more than the switches cost.
constexpr std::int64_t kUnlockFrom = 4096;

class unlocked_for {
 public:
  explicit unlocked_for(std::int64_t values) {
    if (values >= kUnlockFrom) released_.emplace();
  }

 private:
  std::optional<pybind11::gil_scoped_release> released_;
};

}  // namespace sigmex::python
