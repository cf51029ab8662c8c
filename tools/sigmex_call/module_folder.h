// Where sigmex-call loads modules from, and what it says when there is no such folder.
#ifndef SIGMEX_CALL_MODULE_FOLDER_H
#define SIGMEX_CALL_MODULE_FOLDER_H

#include <stdexcept>
#include <string>
#include <vector>

namespace sigmex::call {

// Thrown when no folder of modules is found; what() says where sigmex-call looked and how to
// name another folder.
class ModuleFolderError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ModuleFolder {
  std::string path;
  std::string named_by;  // "--modules" or "SIGMEX_MODULE_DIR"; empty when found by looking
};

// The folder named with --modules (`option`), else the one in $SIGMEX_MODULE_DIR (`variable`),
// each taken as given; else the first of `candidates` (the folder beside the program, then
// the build's own) that exists. A build folder moved or removed is not used.
ModuleFolder find_module_folder(const std::string& option, const std::string& variable,
                                const std::vector<std::string>& candidates);

bool is_folder(const std::string& path);

// How to point sigmex-call at another folder, for the end of a message.
extern const char* const kNameAFolder;

}  // namespace sigmex::call

#endif
