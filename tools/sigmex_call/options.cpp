/*
 * Sorts the command line into options and plain words in a single pass from left to right. Words
 * keep their order, so the first becomes the module name wherever the options stand. A bad option
 * throws at once, and a repeated one overwrites the earlier value.
 */
#include "options.h"

#include <cctype>
#include <cstdlib>

namespace sigmex::call {
namespace {

bool looks_like_option(const std::string& word) {
  return word.size() > 2 && word[0] == '-' && word[1] == '-' &&
         std::isalpha(static_cast<unsigned char>(word[2]));
}

int whole_number_of_outputs(const std::string& value) {
  char* end = nullptr;
  const long n = std::strtol(value.c_str(), &end, 10);
  // The end pointer rejects trailing text such as "2x". A number too large for long is clamped by
  // strtol and so fails the upper limit.
  if (value.empty() || end == value.c_str() || *end != '\0' || n < 0 || n > 16)
    throw UsageError("--nargout needs a whole number from 0 to 16, not '" + value + "'");
  return static_cast<int>(n);
}

}  // namespace

Options read_options(const std::vector<std::string>& args) {
  Options o;
  bool options_ended = false;
  for (std::size_t k = 0; k < args.size(); ++k) {
    const std::string& word = args[k];
    if (options_ended || !(word == "--" || looks_like_option(word))) {
      o.words.push_back(word);
      continue;
    }
    if (word == "--") {
      options_ended = true;
      continue;
    }
    // Without '=', equals is npos and name becomes the whole word.
    const std::size_t equals = word.find('=');
    const std::string name = word.substr(0, equals);
    if (name == "--nargout" || name == "--modules") {
      std::string value;
      if (equals != std::string::npos)
        value = word.substr(equals + 1);
      else if (k + 1 < args.size())
        value = args[++k];
      else
        throw UsageError(name + " needs a value");
      if (name == "--nargout")
        o.nargout = whole_number_of_outputs(value);
      else if (value.empty())
        throw UsageError("--modules needs a folder");
      else
        o.modules = value;
    } else if (word == "--list" || word == "--help") {
      (word == "--list" ? o.list : o.help) = true;
    } else {
      throw UsageError("unknown option " + word +
                       " (put -- before an argument that starts with --)");
    }
  }
  return o;
}

}  // namespace sigmex::call
