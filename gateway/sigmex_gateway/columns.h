// Modules that transform every column give the core's n-D driver the columns of their input
// and output as its lines, and the kernel call on one column as its line kernel. A host calls a
// gateway on one thread, so the driver is given one worker: it runs every column on the
// caller's thread, in order, and the kernel's scratch, made once by the gateway, serves them
// all.
#ifndef SIGMEX_GATEWAY_COLUMNS_H
#define SIGMEX_GATEWAY_COLUMNS_H

#include <cstdint>

#include "sigmex/lines.h"

namespace sigmex::gateway {

// `count` columns of `length` doubles each, one after another (a host matrix, column-major).
struct Columns {
  const double* data;
  std::int64_t length;
  std::int64_t count;
};

inline Columns columns(const double* data, std::int64_t length, std::int64_t count) {
  return {data, length, count};
}

// The input's and the output's views, kept by the thread: a fresh array_view zero-fills its
// 64 dimensions, about 20 ns of the 130 ns a call of hadamard on 8 values takes. Only the two
// dimensions of a matrix are ever set, so the others stay as the first use left them, zero.
inline array_view* column_views() {
  static thread_local array_view views[2];
  return views;
}

inline void set_columns(array_view& v, const Columns& c) {
  v.data = const_cast<double*>(c.data);
  v.ndim = 2;
  v.shape[0] = c.length;
  v.shape[1] = c.count;
  v.strides[0] = 1;
  v.strides[1] = c.length;
}

// Calls column(x, y) for every column x of `in` and the matching column y of `out`, in order,
// on the caller's thread; `column` writes every value of y. One column goes to `column` as the
// driver would send it, straight, without the driver's set-up: about 220 instructions a call
// in a module, whose thread-local memory is reached through __tls_get_addr, where hadamard on
// 8 values takes about 130 ns in all.
template <class Column>
void for_each_column(const Columns& in, const Columns& out, const Column& column) {
  if (in.count == 1) {
    column(in.data, const_cast<double*>(out.data));
    return;
  }
  static const line_threads one_worker;
  array_view* views = column_views();
  set_columns(views[0], in);
  set_columns(views[1], out);
  line_kernel k;
  k.context = &column;
  k.f64 = [](const void* context, const double* const* x, std::int64_t, double* const* y,
             std::int64_t) { (*static_cast<const Column*>(context))(x[0], y[0]); };
  apply_along_axis(k, &views[0], &views[1], 0, one_worker);
}

}  // namespace sigmex::gateway

#endif
