/*
 * Opens a shared library, finds its mexFunction and runs it so that a failing module still yields
 * an ordinary result. The constructor does the loading, and the library stays open as long as the
 * Module lives. A call records the arrays the module creates, turns exceptions into a failed
 * result, then splits those arrays into outputs and leftovers to destroy.
 */
#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <string>

#include "array_store.h"
#include "sigmex_host.h"
#include "warnings.h"

namespace sigmex::host {
namespace {
// Extra output slots past max(nlhs, 1): a module must never fill them.
constexpr int kGuardSlots = 4;
}  // namespace

namespace {
using Entry = void (*)(int, mxArray**, int, const mxArray**);
#if defined(_WIN32)
void* open_library(const std::string& path, std::string& why) {
  HMODULE h = LoadLibraryA(path.c_str());
  if (h == nullptr) why = "error " + std::to_string(GetLastError());
  return reinterpret_cast<void*>(h);
}
Entry find_entry(void* handle) {
  return reinterpret_cast<Entry>(
      reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle), "mexFunction")));
}
void close_library(void* handle) { FreeLibrary(static_cast<HMODULE>(handle)); }
#else
void* open_library(const std::string& path, std::string& why) {
  // RTLD_NOW makes an unresolved symbol fail here and not in the middle of a call; RTLD_LOCAL
  // keeps one module's symbols from resolving another's.
  void* h = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  const char* text = h == nullptr ? dlerror() : nullptr;
  if (h == nullptr) why = text != nullptr ? text : "?";
  return h;
}
Entry find_entry(void* handle) { return reinterpret_cast<Entry>(dlsym(handle, "mexFunction")); }
void close_library(void* handle) { dlclose(handle); }
#endif
}  // namespace

Module::Module(const std::string& path) : path_(path) {
  std::string why;
  handle_ = open_library(path, why);
  if (handle_ == nullptr) throw std::runtime_error("cannot open module " + path + ": " + why);
  entry_ = find_entry(handle_);
  if (entry_ == nullptr) {
    // Closed by hand, because the destructor does not run when the constructor throws.
    close_library(handle_);
    throw std::runtime_error("module " + path + " has no mexFunction");
  }
}

Module::~Module() {
  if (handle_ != nullptr) close_library(handle_);
}

CallResult Module::call(int nlhs, const std::vector<const mxArray*>& inputs) const {
  // There is a slot for the first output even when none is asked for: nlhs 0 gives 1 slot and 5
  // pointers, nlhs 2 gives 2 slots and 6 pointers.
  const int slots = std::max(nlhs, 1);
  std::vector<mxArray*> plhs(static_cast<std::size_t>(slots + kGuardSlots), nullptr);
  // The module gets its own copy of the pointer list, so overwriting an entry leaves the caller's
  // vector as it was.
  std::vector<const mxArray*> prhs(inputs);
  std::vector<mxArray*> created;

  CallResult result;
  detail::take_warnings();  // raised outside any call: not this call's
  detail::begin_call(&created);
  detail::call_started();
  try {
    entry_(nlhs, plhs.data(), static_cast<int>(prhs.size()), prhs.data());
  } catch (const detail::ErrorExit& e) {
    result.failed = true;
    result.message = e.message;
    result.identifier = e.identifier;
  } catch (const std::exception& e) {
    result.failed = true;
    result.message = std::string("unexpected exception: ") + e.what();
  }
  detail::end_call();
  result.warnings = detail::take_warnings();

  for (int k = slots; k < slots + kGuardSlots; ++k) {
    if (plhs[static_cast<std::size_t>(k)] != nullptr) result.wrote_past_slots = true;
  }
  // Keep what the call returned in its slots; reclaim every other array it made (a struct's
  // field values go with the struct).
  auto returned = [&](const mxArray* a) {
    // A failed call returns nothing, so everything it created is reclaimed. Arrays in guard slots
    // are outside the searched range and go too.
    return !result.failed &&
           std::find(plhs.begin(), plhs.begin() + slots, a) != plhs.begin() + slots;
  };
  for (mxArray* a : created) {
    // Liveness comes first, before the array is read: the module, or an earlier round of this loop
    // destroying a struct, may already have freed it.
    if (detail::is_live(a) && !a->owned_by_struct && !returned(a)) mxDestroyArray(a);
  }
  // Blocks given back since call_started carry this call's number and stay for the next one; older
  // ones are freed.
  detail::call_ended();
  result.outputs.resize(static_cast<std::size_t>(slots));
  if (!result.failed) {
    for (int k = 0; k < slots; ++k) {
      mxArray* a = plhs[static_cast<std::size_t>(k)];
      if (a == nullptr) continue;
      // An input handed straight back still belongs to the caller, so the result must not take it
      // over.
      if (std::find(created.begin(), created.end(), a) == created.end() || !detail::is_live(a)) {
        result.failed = true;
        result.message = "module returned an array it did not create";
        continue;
      }
      result.outputs[static_cast<std::size_t>(k)].reset(a);
    }
  }
  if (result.failed) {
    // Slots accepted before a bad one was met are emptied as well: a good slot 0 is dropped if
    // slot 1 holds an input. The vector keeps its length.
    for (auto& out : result.outputs) out.reset();
  }
  return result;
}

std::string module_dir() {
  const char* dir = std::getenv("SIGMEX_MODULE_DIR");
  // A variable that is set but empty counts as unset.
  return (dir != nullptr && *dir != '\0') ? std::string(dir)
                                          : std::string(SIGMEX_DEFAULT_MODULE_DIR);
}

std::string module_path(const std::string& name) { return module_dir() + "/" + name + ".so"; }

}  // namespace sigmex::host
