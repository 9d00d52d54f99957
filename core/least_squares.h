#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace resotron {

// A nonlinear least-squares problem for GSL's trust-region solver
// (gsl_multifit_nlinear, Levenberg–Marquardt, analytic Jacobian): the fits of
// measured data share it.
struct LeastSquares {
    std::size_t points = 0;
    std::size_t parameters = 0;
    // f_i(p) = model − measured, for every point.
    std::function<void(std::span<const double> p, std::span<double> f)> residuals;
    // ∂f_i/∂p_j, row-major, points × parameters.
    std::function<void(std::span<const double> p, std::span<double> jacobian)> jacobian;
    // 1/σ_i² of each point; empty for equal weights.
    std::span<const double> weights;
};

struct LeastSquaresSolution {
    std::vector<double> parameters;
    // (JᵀWJ)⁻¹ at the solution, parameters × parameters; times χ²/(n − p)
    // where the weights are relative, as is where there are none.
    std::vector<double> covariance;
    double chiSquare = 0.0; // Σ w_i·f_i²
    int iterations = 0;
};

// The minimum from `start`; nullopt when the solver does not converge or
// leaves a value or the covariance not finite.
std::optional<LeastSquaresSolution> SolveLeastSquares(const LeastSquares& problem, std::vector<double> start);

// √(gᵀ·C·g): the standard error of a quantity with gradient g in the
// parameters of covariance C.
double PropagatedError(std::span<const double> covariance, std::span<const double> gradient);

} // namespace resotron
