#include "catalogue_binding.h"

#include "sigmex/operations.h"

namespace py = pybind11;

namespace sigmex::python {
namespace {

namespace ops = sigmex::operations;

const char* role_name(ops::Role r) {
  switch (r) {
    case ops::Role::signal: return "signal";
    case ops::Role::table: return "table";
    case ops::Role::filter: return "filter";
    case ops::Role::level: return "level";
    case ops::Role::depth: return "depth";
    case ops::Role::mode: return "mode";
    case ops::Role::count: return "count";
    case ops::Role::scalar: return "scalar";
    case ops::Role::field: return "field";
    case ops::Role::text: return "text";
    case ops::Role::unread: return "unread";
  }
  return "";
}

const char* rounding_name(ops::Rounding r) {
  switch (r) {
    case ops::Rounding::value: return "value";
    case ops::Rounding::round_half_up: return "round_half_up";
    case ops::Rounding::round_trunc_half: return "round_trunc_half";
    case ops::Rounding::round_trunc: return "round_trunc";
    case ops::Rounding::whole_number: return "whole_number";
  }
  return "";
}

const char* bound_name(ops::Bound b) {
  switch (b) {
    case ops::Bound::none: return "none";
    case ops::Bound::clamped_to_levels: return "clamped_to_levels";
    case ops::Bound::depth_from_level: return "depth_from_level";
    case ops::Bound::checked_as_depth: return "checked_as_depth";
  }
  return "";
}

const char* length_name(ops::LengthRule l) {
  switch (l) {
    case ops::LengthRule::any: return "any";
    case ops::LengthRule::dyadic: return "dyadic";
    case ops::LengthRule::square_dyadic: return "square_dyadic";
    case ops::LengthRule::dyadic_at_least_two: return "dyadic_at_least_two";
    case ops::LengthRule::triadic: return "triadic";
    case ops::LengthRule::triadic_pyramid: return "triadic_pyramid";
    case ops::LengthRule::three_in_mode_2: return "three_in_mode_2";
    case ops::LengthRule::prefix_of_values: return "prefix_of_values";
    case ops::LengthRule::same_size: return "same_size";
    case ops::LengthRule::reflect_needs_two: return "reflect_needs_two";
    case ops::LengthRule::multiple_of_two_to_level: return "multiple_of_two_to_level";
  }
  return "";
}

const char* line_name(ops::Line l) {
  switch (l) {
    case ops::Line::row_or_column: return "row_or_column";
    case ops::Line::rows: return "rows";
    case ops::Line::columns_unless_single: return "columns_unless_single";
    case ops::Line::elements: return "elements";
    case ops::Line::named: return "named";
  }
  return "";
}

const char* shape_name(ops::Shape s) {
  switch (s) {
    case ops::Shape::same: return "same";
    case ops::Shape::half_line: return "half_line";
    case ops::Shape::twice_line: return "twice_line";
    case ops::Shape::row: return "row";
    case ops::Shape::row_twice: return "row_twice";
    case ops::Shape::row_thrice: return "row_thrice";
    case ops::Shape::table: return "table";
    case ops::Shape::prefix_column: return "prefix_column";
    case ops::Shape::scalar: return "scalar";
    case ops::Shape::named: return "named";
  }
  return "";
}

const char* family_key(ops::Family f) {
  switch (f) {
    case ops::Family::filter_steps: return "filter_steps";
    case ops::Family::periodized: return "periodized";
    case ops::Family::shift_and_packet: return "shift_and_packet";
    case ops::Family::dual: return "dual";
    case ops::Family::trigonometric: return "trigonometric";
    case ops::Family::cosine_packets: return "cosine_packets";
    case ops::Family::triadic: return "triadic";
    case ops::Family::hadamard: return "hadamard";
    case ops::Family::total_variation: return "total_variation";
    case ops::Family::projection: return "projection";
    case ops::Family::toolbox: return "toolbox";
    case ops::Family::about: return "about";
  }
  return "";
}

py::dict operation_of(const ops::Operation& op) {
  py::dict d;
  d["name"] = op.name;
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
