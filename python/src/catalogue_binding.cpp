/*
 * Copies the operation descriptors into nested Python dicts and lists. register_catalogue binds
 * catalogue(), which walks all_operations() and has operation_of build one dict per descriptor.
 * Enumerators go out as text, so the Python side depends on the dict keys and on those spellings,
 * not on enum values. Nothing is cached: a call builds new containers, and a caller may change
 * them without touching the descriptors.
 */
#include "catalogue_binding.h"

#include "sigmex/operation_names.h"
#include "sigmex/operations.h"

namespace py = pybind11;

namespace sigmex::python {
namespace {

namespace ops = sigmex::operations;

py::dict operation_of(const ops::Operation& op) {
  py::dict d;
  d["name"] = op.name;
  // A null python_name becomes None; the test comes first because py::str needs a real C string.
  d["python_name"] = op.python_name != nullptr ? py::object(py::str(op.python_name)) : py::none();
  d["family"] = family_key(op.family);
  d["family_title"] = ops::family_title(op.family);
  d["kind"] = op.kind == ops::Kind::module ? "module" : "function";
  d["line"] = line_name(op.line);
  d["length"] = length_name(op.length);
  py::list arguments;
  for (const ops::Argument& a : op.arguments) {
    py::dict e;
    e["name"] = a.name;
    e["position"] = static_cast<int>(a.position);
    e["role"] = role_name(a.role);
    e["rounding"] = rounding_name(a.rounding);
    e["bound"] = bound_name(a.bound);
    arguments.append(e);
  }
  d["arguments"] = arguments;
  py::list outputs;
  for (const ops::Output& o : op.outputs) {
    py::dict e;
    e["name"] = o.name;
    e["shape"] = shape_name(o.shape);
    outputs.append(e);
  }
  d["outputs"] = outputs;
  py::list messages;
  for (const ops::Message& m : op.messages) {
    py::dict e;
    e["key"] = m.key;
    e["reason"] = m.reason;
    e["text"] = m.text;
    e["warning"] = m.severity == ops::Severity::warning;
    e["pattern"] = m.pattern;
    messages.append(e);
  }
  d["messages"] = messages;
  return d;
}

py::list catalogue() {
  py::list all;
  // Keeps the order of all_operations(), on which indexing by position, as in the docstring's
  // example, relies.
  for (const ops::Operation* op : ops::all_operations()) all.append(operation_of(*op));
  return all;
}

}  // namespace

void register_catalogue(py::module_& m) {
  m.def("catalogue", &catalogue,
        "Every operation of the catalogue, modules first, as dicts (name, python_name, family,\n"
        "family_title, kind, line, length, arguments, outputs, messages). Example: "
        "catalogue()[4]['name'] == "
        "'CircSplit'");
}

}  // namespace sigmex::python
