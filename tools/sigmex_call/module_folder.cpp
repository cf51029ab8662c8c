/*
 * Picks the modules folder by precedence, returning a named one unchecked and testing only the
 * candidates, so callers check named folders with is_folder themselves.
 */
#include "module_folder.h"

#include <sys/stat.h>

#include <algorithm>

namespace sigmex::call {

const char* const kNameAFolder =
    "name the modules folder with --modules DIR or SIGMEX_MODULE_DIR=DIR";

bool is_folder(const std::string& path) {
  struct stat s {};
  // stat follows symbolic links, so a link to a folder counts as one.
  return !path.empty() && stat(path.c_str(), &s) == 0 && S_ISDIR(s.st_mode);
}

ModuleFolder find_module_folder(const std::string& option, const std::string& variable,
                                const std::vector<std::string>& candidates) {
  if (!option.empty()) return {option, "--modules"};
  if (!variable.empty()) return {variable, "SIGMEX_MODULE_DIR"};
  std::vector<std::string> looked;
  for (const std::string& folder : candidates) {
    // Skipping repeats keeps the error message from naming a folder twice.
    if (folder.empty() || std::find(looked.begin(), looked.end(), folder) != looked.end()) continue;
    if (is_folder(folder)) return {folder, ""};
    looked.push_back(folder);
  }
  std::string list;
  // Three folders read "a, b and c", two read "a and b".
  for (std::size_t k = 0; k < looked.size(); ++k)
    list += (k == 0 ? "" : k + 1 == looked.size() ? " and " : ", ") + looked[k];
  throw ModuleFolderError(
      "no modules folder found: " +
      (looked.empty() ? std::string("nowhere to look")
                      : list + (looked.size() == 1 ? " does not exist" : " do not exist")) +
      "; " + kNameAFolder);
}

}  // namespace sigmex::call
