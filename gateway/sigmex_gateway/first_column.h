// Modules that transform one signal take a matrix's first column and leave its other columns
// unread: such a call says so in one warning, sigmex:<Module>:firstColumnOnly, naming what
// transforms every column. Raised where the imaginary-part warning is, after the last check and
// before anything is created, so a failing call reports its error alone.
#ifndef SIGMEX_GATEWAY_FIRST_COLUMN_H
#define SIGMEX_GATEWAY_FIRST_COLUMN_H

#include <cstdio>

#include "mex.h"
#include "sigmex/operations.h"
#include "sigmex_gateway/lengths.h"

namespace sigmex::gateway {

// `d` is the signal's shape under the row-or-column rule: a row or a column is one whole
// signal, and only a matrix of more than one row and more than one column has columns that
// go unread. `every_column` completes the sentence "...; <every_column>".
inline void warn_first_column_only(const char* module, Dims d, const char* every_column) {
  constexpr const operations::Message& m = operations::shared_message("first_column_only");
  if (d.m <= 1 || d.n <= 1) return;
  // A static text: the host may leave through the warning without unwinding.
  static char identifier[128];
  std::snprintf(identifier, sizeof identifier, "sigmex:%s:%s", module, m.reason);
  mexWarnMsgIdAndTxt(identifier, m.text, module, every_column);
}

}  // namespace sigmex::gateway

#endif
