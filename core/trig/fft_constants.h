// The two angle constants of the DCT-IV's FFTs, as its results are defined with them. Each
// fixes result bits: replacing one by a "more accurate" or tidier value changes the output.
#ifndef SIGMEX_TRIG_FFT_CONSTANTS_H
#define SIGMEX_TRIG_FFT_CONSTANTS_H

namespace sigmex::trig_detail {

// 2 pi written to 15 significant digits, the complex FFT's: not the double nearest 2 pi
// (6.283185307179586), and not 2 * kRealFftPi.
constexpr double kComplexFftTwoPi = 6.28318530717959;

// pi to full double precision (the double nearest pi), the real FFT's split step.
constexpr double kRealFftPi = 3.141592653589793;

}  // namespace sigmex::trig_detail

#endif
