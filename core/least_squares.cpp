#include "core/least_squares.h"

#include <gsl/gsl_errno.h>
#include <gsl/gsl_linalg.h>
#include <gsl/gsl_multifit_nlinear.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace resotron {

namespace {

// GSL's default handler aborts the program on a singular matrix; every call
// here checks the status it returns instead.
void TurnOffAborts()
{
    static const bool off = [] {
        gsl_set_error_handler_off();
        return true;
    }();
    (void)off;
}

struct Evaluation {
    const LeastSquares* problem;
    std::vector<double> scales; // √w_i, empty without weights
};

int Residuals(const gsl_vector* p, void* data, gsl_vector* f)
{
    const auto& e = *static_cast<const Evaluation*>(data);
    std::span<double> out(f->data, e.problem->points);
    e.problem->residuals({p->data, e.problem->parameters}, out);
    for (std::size_t i = 0; i < e.scales.size(); ++i)
        out[i] *= e.scales[i];
    return GSL_SUCCESS;
}

int Jacobian(const gsl_vector* p, void* data, gsl_matrix* J)
{
    const auto& e = *static_cast<const Evaluation*>(data);
    const std::size_t m = e.problem->parameters;
    std::span<double> out(J->data, e.problem->points * m);
    e.problem->jacobian({p->data, m}, out);
    for (std::size_t i = 0; i < e.scales.size(); ++i)
        for (std::size_t j = 0; j < m; ++j)
            out[i * m + j] *= e.scales[i];
    return GSL_SUCCESS;
}

bool AllFinite(std::span<const double> values)
{
    for (const double v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

} // namespace

std::optional<LeastSquaresSolution> SolveLeastSquares(const LeastSquares& problem, std::vector<double> start)
{
    TurnOffAborts();
    const std::size_t n = problem.points;
    const std::size_t m = problem.parameters;
    if (n <= m || start.size() != m || !AllFinite(start))
        return std::nullopt;
    Evaluation evaluation{&problem, {}};
    if (!problem.weights.empty()) {
        if (problem.weights.size() != n)
            return std::nullopt;
        for (const double w : problem.weights) {
            if (!(w > 0.0) || !std::isfinite(w))
                return std::nullopt;
            evaluation.scales.push_back(std::sqrt(w));
        }
    }

    gsl_multifit_nlinear_parameters settings = gsl_multifit_nlinear_default_parameters();
    settings.trs = gsl_multifit_nlinear_trs_lm;
    // The normal equations: a few parameters over up to millions of points,
    // where QR of the whole Jacobian would cost most of the time.
    settings.solver = gsl_multifit_nlinear_solver_cholesky;
    settings.scale = gsl_multifit_nlinear_scale_more;
    const std::unique_ptr<gsl_multifit_nlinear_workspace, decltype(&gsl_multifit_nlinear_free)> workspace(
        gsl_multifit_nlinear_alloc(gsl_multifit_nlinear_trust, &settings, n, m), &gsl_multifit_nlinear_free);
    if (!workspace)
        return std::nullopt;
    gsl_multifit_nlinear_fdf fdf{};
    fdf.f = Residuals;
    fdf.df = Jacobian;
    fdf.n = n;
    fdf.p = m;
    fdf.params = &evaluation;
    gsl_vector_view x0 = gsl_vector_view_array(start.data(), m);
    if (gsl_multifit_nlinear_init(&x0.vector, &fdf, workspace.get()) != GSL_SUCCESS)
        return std::nullopt;
    int info = 0;
    const int status =
        gsl_multifit_nlinear_driver(200, 1e-10, 1e-10, 0.0, nullptr, nullptr, &info, workspace.get());
    // No progress at all means the start was already the minimum to the
    // last bit; the checks below still refuse a broken one.
    if (status != GSL_SUCCESS && status != GSL_ENOPROG)
        return std::nullopt;

    LeastSquaresSolution solution;
    const gsl_vector* x = gsl_multifit_nlinear_position(workspace.get());
    solution.parameters.assign(x->data, x->data + m);
    solution.iterations = static_cast<int>(gsl_multifit_nlinear_niter(workspace.get()));
    const gsl_vector* f = gsl_multifit_nlinear_residual(workspace.get());
    for (std::size_t i = 0; i < n; ++i)
        solution.chiSquare += f->data[i] * f->data[i];

    // (JᵀJ)⁻¹ of the (weighted) Jacobian at the solution.
    const gsl_matrix* J = gsl_multifit_nlinear_jac(workspace.get());
    std::vector<double> normal(m * m, 0.0);
    for (std::size_t i = 0; i < n; ++i) {
        const double* row = J->data + i * J->tda;
        for (std::size_t a = 0; a < m; ++a)
            for (std::size_t b = 0; b <= a; ++b)
                normal[a * m + b] += row[a] * row[b];
    }
    for (std::size_t a = 0; a < m; ++a)
        for (std::size_t b = 0; b < a; ++b)
            normal[b * m + a] = normal[a * m + b];
    gsl_matrix_view matrix = gsl_matrix_view_array(normal.data(), m, m);
    if (gsl_linalg_cholesky_decomp1(&matrix.matrix) != GSL_SUCCESS ||
        gsl_linalg_cholesky_invert(&matrix.matrix) != GSL_SUCCESS)
        return std::nullopt;
    solution.covariance = std::move(normal);
    if (!AllFinite(solution.parameters) || !AllFinite(solution.covariance) || !std::isfinite(solution.chiSquare))
        return std::nullopt;
    return solution;
}

double PropagatedError(std::span<const double> covariance, std::span<const double> gradient)
{
    const std::size_t m = gradient.size();
    double variance = 0.0;
    for (std::size_t a = 0; a < m; ++a)
        for (std::size_t b = 0; b < m; ++b)
            variance += gradient[a] * covariance[a * m + b] * gradient[b];
    return std::sqrt(std::max(variance, 0.0));
}

} // namespace resotron
