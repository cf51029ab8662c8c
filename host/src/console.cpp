/*
 * Collects what modules print and warn in storage shared by the whole process. Printed text piles
 * up in one string until clear_console empties it. A warning goes into that string and also into a
 * queue, which take_warnings hands over and empties. A switched-off identifier is dropped before
 * its text is formatted, so it reaches neither.
 */
#include <cstdarg>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "sigmex_host.h"
#include "warnings.h"

namespace {
std::string& buffer() {
  static std::string text;
  return text;
}
std::vector<sigmex::host::Warning>& pending() {
  static std::vector<sigmex::host::Warning> raised;
  return raised;
}
std::set<std::string>& switched_off() {
  static std::set<std::string> ids;
  return ids;
}

// Formats twice: once to measure, once to write. The first pass uses up args, hence the copy. A
// formatting error or an empty result gives an empty string.
std::string format_text(const char* format, va_list args) {
  va_list again;
  va_copy(again, args);
  const int size = std::vsnprintf(nullptr, 0, format, args);
  std::string text;
  if (size > 0) {
    // Holds one char more for the terminator vsnprintf writes: "abc" measures 3, takes 4, and is
    // cut back to 3.
    text.assign(static_cast<std::size_t>(size) + 1, '\0');
    std::vsnprintf(text.data(), text.size(), format, again);
    text.pop_back();
  }
  va_end(again);
  return text;
}
}  // namespace

namespace sigmex::host {
const std::string& console() { return buffer(); }
void clear_console() { buffer().clear(); }

void set_warning_enabled(const std::string& identifier, bool enabled) {
  if (enabled)
    switched_off().erase(identifier);
  else
    switched_off().insert(identifier);
}

namespace detail {
std::vector<Warning> take_warnings() {
  std::vector<Warning> raised;
  raised.swap(pending());
  return raised;
}
}  // namespace detail
}  // namespace sigmex::host

extern "C" int mexPrintf(const char* format, ...) {
  va_list args;
  va_start(args, format);
  const std::string text = format_text(format, args);
  va_end(args);
  buffer() += text;
  return static_cast<int>(text.size());
}

extern "C" void mexWarnMsgIdAndTxt(const char* identifier, const char* format, ...) {
  const std::string id = identifier != nullptr ? identifier : "";
  if (switched_off().count(id) != 0) return;
  va_list args;
  va_start(args, format);
  std::string message = format_text(format, args);
  va_end(args);
  buffer() += "warning: " + message + "\n";
  pending().push_back({id, std::move(message)});
}
