// Uses the installed kernels: one level of the Haar transform and back, checked exactly.
#include <cstdio>

#include <sigmex/filters.h>
#include <sigmex/wavelets.h>

int main() {
  // Without the usual 1/sqrt(2) factor the sums are small integers, so comparing with == is valid.
  const double h[2] = {1.0, 1.0};
  double g[2];
  sigmex::mirror_filter(h, g, 2);

  const double x[4] = {1, 2, 3, 4};
  double coarse[2], detail[2];
  sigmex::decimate_coarse(x, coarse, 4, h, 2);
  sigmex::decimate_detail(x, detail, 4, g, 2);

  double w[4] = {1, 2, 3, 4}, s[4];
  sigmex::periodic_analysis(w, 4, 2, 0, h, g, 2, s);

  // One level gives 1 + 2 = 3 and 3 + 4 = 7; the second gives 3 + 7 = 10 and 7 - 3 = 4, ahead of
  // the first level's details.
  const bool ok = coarse[0] == 3 && coarse[1] == 7 && detail[0] == 1 && detail[1] == 1 &&
                  w[0] == 10 && w[1] == 4 && w[2] == 1 && w[3] == 1;
  std::printf("consumer: decimate [%g %g | %g %g], CircSplit level 0 [%g %g %g %g]: %s\n",
              coarse[0], coarse[1], detail[0], detail[1], w[0], w[1], w[2], w[3],
              ok ? "OK" : "WRONG");
  return ok ? 0 : 1;
}
