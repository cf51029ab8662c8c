% sigmex_posterior_mean  The empirical Bayes posterior mean of a set of details.
%
%   Y = sigmex_posterior_mean (D, SIGMA, W)
%
%   D      details of one level or subband, a real double array; Y has its size
%   SIGMA  their noise level, a real scalar above 0
%   W      the weight of the prior's non-zero part, in (0, 1], as
%          [~, ~, W] = sigmex_empirical_bayes (D, SIGMA) fits it
%
%   The model of sigmex_empirical_bayes: x = D / SIGMA = mu + N(0, 1), mu = 0
%   with probability 1 - W and else drawn from the Laplace density
%   (a/2) exp(-a abs(mu)), a = 0.5. Y = SIGMA * E[mu | x]: never 0 but at
%   x = 0, odd in x, between 0 and x, about x - a for large x (the posterior
%   median's rule, 'Median', is 0 below a threshold instead).
%
%   Example:
%     d = [randn(1, 500), 8 * ones(1, 12)];
%     [~, ~, w] = sigmex_empirical_bayes (d, 1);
%     y = sigmex_posterior_mean (d, 1, w);   % y(1:500) small, y(end) about 7.5
%
%   See also wdenoise2, sigmex_empirical_bayes.
function y = sigmex_posterior_mean (d, sigma, w)
  % With phi, Phi the standard normal density and distribution and u = x - a, v = x + a
  % (x >= 0; the mean is odd in x), the non-zero part convolved with the noise is
  %   g(x) = (a/2) exp(a^2/2) (exp(-a x) Phi(u) + exp(a x) Phi(-v)),
  % so that, with A = exp(u^2/2) Phi(u) = erfcx(-u/sqrt(2))/2 and
  % B = exp(v^2/2) Phi(-v) = erfcx(v/sqrt(2))/2 (no overflow before u ~ 37),
  %   g(x) / phi(x) = (a/2) sqrt(2 pi) (A + B).
  % The posterior is the atom at 0 with probability 1 - p, p = W g / ((1 - W) phi + W g), and
  % otherwise N(u, 1) cut to mu > 0 with probability A / (A + B), N(v, 1) cut to mu < 0 with
  % B / (A + B); their means are u + phi(u)/Phi(u) = u + 2 / (sqrt(2 pi) erfcx(-u/sqrt(2)))
  % and v - phi(v)/Phi(-v) = v - 2 / (sqrt(2 pi) erfcx(v/sqrt(2))). Hence
  %   E[mu | x] = p (A (u + ...) + B (v - ...)) / (A + B).
  a = 0.5;
  x = abs (d / sigma);
  ea = erfcx (-(x - a) / sqrt (2));
  eb = erfcx ((x + a) / sqrt (2));
  ratio = (a / 2) * sqrt (2 * pi) * (ea + eb) / 2;
  p = w * ratio ./ ((1 - w) + w * ratio);
  positive = ea ./ (ea + eb);
  upper = (x - a) + 2 ./ (sqrt (2 * pi) * ea);
  lower = (x + a) - 2 ./ (sqrt (2 * pi) * eb);
  m = p .* (positive .* upper + (1 - positive) .* lower);
  % Far out, A overflows: the posterior is the positive part alone (p = 1, mean u + 0).
  far = isinf (ea);
  m(far) = x(far) - a;
  y = sigma * sign (d) .* m;
end
