#include <cstdarg>
#include <cstdio>
#include <string>

#include "sigmex_host.h"

namespace {
std::string& buffer() {
  static std::string text;
  return text;
}
}  // namespace

namespace sigmex::host {
const std::string& console() { return buffer(); }
void clear_console() { buffer().clear(); }
}  // namespace sigmex::host

extern "C" int mexPrintf(const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list again;
  va_copy(again, args);
  const int size = std::vsnprintf(nullptr, 0, format, args);
  va_end(args);
  if (size > 0) {
    std::string text(static_cast<std::size_t>(size) + 1, '\0');
    std::vsnprintf(text.data(), text.size(), format, again);
    text.pop_back();
    buffer() += text;
  }
  va_end(again);
  return size;
}
