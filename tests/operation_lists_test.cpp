// The lists that name operations outside the catalogue follow it: build_settings.txt's module
// list and package/families.txt in the catalogue's order and families, a folder with gateway
// and help per operation and none besides, fuzz seeds for every module, a call set-up of the
// memory table and a call of the digest for every module and toolbox function.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "sigmex/operations.h"

namespace {
namespace fs = std::filesystem;
namespace ops = sigmex::operations;

const fs::path kRoot = SIGMEX_SOURCE_DIR;

std::string contents(const fs::path& path) {
  std::ifstream in(kRoot / path);
  EXPECT_TRUE(in.good()) << path;
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::string> names_of(ops::Kind kind) {
  std::vector<std::string> found;
  for (const ops::Operation* op : ops::all_operations())
    if (op->kind == kind) found.push_back(op->name);
  return found;
}

// The words of `modules = ...` and `modules += ...`, in order.
std::vector<std::string> listed_modules() {
  std::istringstream in(contents("build_settings.txt"));
  std::vector<std::string> found;
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string name, op, word;
    words >> name >> op;
    if (name != "modules" || (op != "=" && op != "+=")) continue;
    if (op == "=") found.clear();
    while (words >> word) found.push_back(word);
  }
  return found;
}

TEST(OperationLists, BuildSettingsListsTheCatalogueModulesInItsOrder) {
  EXPECT_EQ(listed_modules(), names_of(ops::Kind::module));
}

TEST(OperationLists, FamiliesFileFilesEveryOperationUnderItsFamilyInTheCataloguesOrder) {
  std::istringstream in(contents("package/families.txt"));
  std::vector<std::string> rows;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string name, title;
    words >> name >> std::ws;
    std::getline(words, title);
    rows.push_back(name + " | " + title);
  }
  std::vector<std::string> want;
  for (const ops::Operation* op : ops::all_operations())
    want.push_back(std::string(op->name) + " | " + ops::family_title(op->family));
  EXPECT_EQ(rows, want);
}

// Every operation has its folder with gateway and help; no folder is outside the catalogue.
TEST(OperationLists, EveryOperationHasItsFolderAndNoFolderIsOutsideTheCatalogue) {
  for (const auto& [folder, kind] :
       {std::pair{"modules", ops::Kind::module}, std::pair{"functions", ops::Kind::function}}) {
    std::set<std::string> folders;
    for (const fs::directory_entry& e : fs::directory_iterator(kRoot / folder))
      if (e.is_directory()) folders.insert(e.path().filename().string());
    const std::vector<std::string> names = names_of(kind);
    EXPECT_EQ(folders, std::set<std::string>(names.begin(), names.end())) << folder;
    for (const std::string& name : names)
      for (const char* suffix : {".cpp", ".m"})
        EXPECT_TRUE(fs::is_regular_file(kRoot / folder / name / (name + suffix)))
            << folder << "/" << name << "/" << name << suffix;
  }
}

TEST(OperationLists, FuzzCorpusSeedsEveryModule) {
  for (const std::string& name : names_of(ops::Kind::module)) {
    const fs::path seeds = kRoot / "fuzz" / "corpus" / name;
    EXPECT_TRUE(fs::is_directory(seeds) && !fs::is_empty(seeds)) << seeds;
  }
}

// memory_peak.cpp keys its call set-ups by operation name ({"<Name>", ...}); the digest calls
// every module and toolbox function by name.
TEST(OperationLists, MemoryTableAndDigestCallEveryOperation) {
  const std::string memory = contents("bench/compare/memory_peak.cpp");
  std::string digest;
  for (const fs::directory_entry& e : fs::directory_iterator(kRoot / "tools" / "sigmex_digest"))
    digest += contents(fs::relative(e.path(), kRoot));
  for (const ops::Operation* op : ops::all_operations()) {
    const std::string name = op->name;
    EXPECT_NE(memory.find("{\"" + name + "\","), std::string::npos)
        << "bench/compare/memory_peak.cpp has no call set-up of " << name;
    EXPECT_NE(digest.find("\"" + name + "\""), std::string::npos)
        << "tools/sigmex_digest calls no " << name;
  }
}

}  // namespace
