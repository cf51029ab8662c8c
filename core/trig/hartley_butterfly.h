// The general butterfly of the split-radix Hartley pass, written once for every lane type V:
// double in the scalar loop, or a packed vector whose + - * / are the lane-wise IEEE operations
// (each vector form includes this inside its target region). Every lane does the scalar
// operations in the scalar order, so every form gives the same bits.
#ifndef SIGMEX_TRIG_HARTLEY_BUTTERFLY_H
#define SIGMEX_TRIG_HARTLEY_BUTTERFLY_H

namespace sigmex::trig_detail {

// x1..x4 = x[p1..p4] (p_k = i + (k - 1) q + j), x5..x8 = x[p5..p8] (mirrored: i + q - j,
// i + 2q - j, ...), the twiddles c1, s1, c3, s3 of j; results in place. With Fused, the
// results that stay in the block's first half are divided by r2 once, the others twice.
template <bool Fused, class V>
inline void hartley_butterfly(V& x1, V& x2, V& x3, V& x4, V& x5, V& x6, V& x7, V& x8, V c1, V s1,
                              V c3, V s3, V r2) {
  const V d13 = x1 - x3, d42 = x4 - x2;
  const V u = (d13 + x5) - x7;
  const V v = (d13 - x5) + x7;
  const V w = (d42 + x6) - x8;
  const V z = (d42 - x6) + x8;
  const V o1 = x1 + x3, o2 = x2 + x4, o5 = x5 + x7, o6 = x6 + x8;
  const V o3 = u * c1 + w * s1, o7 = u * s1 - w * c1;
  const V o4 = v * c3 - z * s3, o8 = v * s3 + z * c3;
  if constexpr (Fused) {
    x1 = o1 / r2, x2 = o2 / r2, x5 = o5 / r2, x6 = o6 / r2;
    x3 = o3 / r2 / r2, x7 = o7 / r2 / r2, x4 = o4 / r2 / r2, x8 = o8 / r2 / r2;
  } else {
    (void)r2;
    x1 = o1, x2 = o2, x5 = o5, x6 = o6;
    x3 = o3, x7 = o7, x4 = o4, x8 = o8;
  }
}

}  // namespace sigmex::trig_detail

#endif
