// Prints the operation catalogue as JSON for fuzz/make_corpus.py: for every operation its
// name, kind, family, input and output counts, length rule and arguments by role. Built on
// the fly from the core's headers alone, so the seeds need neither a build nor Python.
//   c++ -std=c++17 -Icore/include fuzz/catalogue_json.cpp -o catalogue_json && ./catalogue_json
#include <array>
#include <cstddef>
#include <cstdio>
#include <iterator>
#include <utility>

#include "sigmex/operation_names.h"
#include "sigmex/operations.h"

namespace {
namespace ops = sigmex::operations;

// What is printed of a descriptor, copied from it in constant expressions: the descriptors
// also point to their scratch functions, which are compiled in the core, and a program of the
// headers alone must not need them.
struct Entry {
  const char* name;
  ops::Family family;
  ops::Kind kind;
  int least_inputs, most_inputs, least_outputs, most_outputs;
  ops::LengthRule length;
  ops::List<ops::Argument> arguments;
};

template <std::size_t I>
constexpr Entry entry() {
  constexpr const ops::Operation* op = ops::every_operation[I];
  return Entry{op->name,          op->family,       op->kind,   op->least_inputs, op->most_inputs,
               op->least_outputs, op->most_outputs, op->length, op->arguments};
}

template <std::size_t... I>
constexpr std::array<Entry, sizeof...(I)> entries(std::index_sequence<I...>) {
  return {entry<I>()...};
}

constexpr std::size_t kCount = std::size(ops::every_operation);
constexpr std::array<Entry, kCount> kEntries = entries(std::make_index_sequence<kCount>{});

}  // namespace

int main() {
  std::printf("[");
  const char* between = "\n";
  for (const Entry& e : kEntries) {
    const Entry* op = &e;
    std::printf("%s {\"name\": \"%s\", \"kind\": \"%s\", \"family\": \"%s\",", between, op->name,
                op->kind == ops::Kind::module ? "module" : "function",
                op->family == ops::Family::dual ? "dual" : "other");
    std::printf(" \"least_inputs\": %d, \"most_inputs\": %d,", op->least_inputs, op->most_inputs);
    std::printf(" \"least_outputs\": %d, \"most_outputs\": %d,", op->least_outputs,
                op->most_outputs);
    std::printf(" \"length\": \"%s\", \"arguments\": [", ops::length_name(op->length));
    const char* comma = "";
    for (const ops::Argument& a : op->arguments) {
      std::printf("%s{\"name\": \"%s\", \"position\": %d, \"role\": \"%s\"}", comma, a.name,
                  a.position, ops::role_name(a.role));
      comma = ", ";
    }
    std::printf("]}");
    between = ",\n";
  }
  std::printf("\n]\n");
  return 0;
}
