#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace resotron {

// A nonlinear least-squares problem for GSL's trust-region solver
// (Levenberg–Marquardt, analytic Jacobian), in its variant for many points
// (gsl_multilarge_nlinear): the Jacobian goes to the normal equations a block
// of rows at a time and is never kept whole, so a million samples cost a pass
// over the data rather than a 40 MB matrix touched several times an
// iteration. The fits of measured data share it.
struct LeastSquares {
    std::size_t points = 0;
    std::size_t parameters = 0;
    // f_i(p) = model − measured, for every point.
    std::function<void(std::span<const double> p, std::span<double> f)> residuals;
    // ∂f_i/∂p_j for the rows from `first` on, row-major: rows.size() /
    // parameters rows. Called after residuals at the same p, as a rule.
    std::function<void(std::span<const double> p, std::size_t first, std::span<double> rows)> jacobian;
    // 1/σ_i² of each point; empty for equal weights.
    std::span<const double> weights;
    // Optional, for equal weights only: JᵀJ (row-major, the lower triangle
    // at least) and, where u is not null, Jᵀu, in a pass of the model's own
    // that never writes the rows out; and J·v into `out`, one per point.
    std::function<void(std::span<const double> p, const double* u, double* normal, double* product)> normalEquations;
    std::function<void(std::span<const double> p, std::span<const double> v, std::span<double> out)> jacobianTimes;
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
