/*
 * Runs GSL's multilarge Levenberg–Marquardt solver on a LeastSquares problem. SolveLeastSquares
 * checks the problem, turns the weights into √w row scales and registers Residuals and Jacobian as
 * the callbacks. Both callbacks reach an Evaluation through GSL's params pointer and scale each
 * residual and each Jacobian row by √w_i, so the solver minimises Σ w_i·f_i². Jacobian rows are
 * built kBlockRows at a time into one reused buffer and folded into JᵀJ and Jᵀu. After the solver
 * stops, the same Normal pass at the solution is inverted by Cholesky to give the covariance.
 */
#include "core/least_squares.h"

#include <gsl/gsl_errno.h>
#include <gsl/gsl_linalg.h>
#include <gsl/gsl_multilarge_nlinear.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace resotron {

namespace {

// The number of Jacobian rows asked of the model per call; the scratch buffer then holds
// kBlockRows × parameters doubles, e.g. 1024 × 6 = 6144 for six parameters.
constexpr std::size_t kBlockRows = 1024;

// GSL's default handler aborts the program on a singular matrix; every call
// here checks the status it returns instead.
void TurnOffAborts()
{
    // A function-local static runs the lambda once, on the first call, even when several threads
    // call at once.
    static const bool off = [] {
        gsl_set_error_handler_off();
        return true;
    }();
    (void)off;
}

// Adds the rows' JᵀJ (lower triangle) and, with u, Jᵀu.
template <std::size_t M>
void Accumulate(const double* rows, std::size_t count, double* normal, const double* u, double* product)
{
    // One block's sums go into fixed-size local arrays and are added to the caller's totals once
    // at the end. Only the lower triangle (b ≤ a) is summed, so the upper half adds zeros.
    double sums[M * M] = {};
    double products[M] = {};
    for (std::size_t i = 0; i < count; ++i) {
        const double* row = rows + i * M;
        for (std::size_t a = 0; a < M; ++a)
            for (std::size_t b = 0; b <= a; ++b)
                sums[a * M + b] += row[a] * row[b];
        // The caller has already shifted u to the block's first point, so u[i] pairs with row i.
        if (u)
            for (std::size_t a = 0; a < M; ++a)
                products[a] += row[a] * u[i];
    }
    for (std::size_t k = 0; k < M * M; ++k)
        normal[k] += sums[k];
    if (u)
        for (std::size_t a = 0; a < M; ++a)
            product[a] += products[a];
}

struct Evaluation {
    const LeastSquares* problem;
    std::vector<double> scales; // √w_i, empty without weights
    // Scratch for one block of rows, reused by every pass.
    std::vector<double> block;

    // Calls `use(first, count, rows)` for each block of weighted rows of J.
    template <class Use>
    void ForEachBlock(std::span<const double> p, Use use)
    {
        const std::size_t n = problem->points;
        const std::size_t m = problem->parameters;
        block.resize(kBlockRows * m);
        for (std::size_t first = 0; first < n; first += kBlockRows) {
            // The last block takes the rest: with n = 2500 the blocks hold 1024, 1024 and 452
            // rows.
            const std::size_t count = std::min(kBlockRows, n - first);
            const std::span<double> rows(block.data(), count * m);
            problem->jacobian(p, first, rows);
            // Each row is multiplied by √w_i, matching the scaling Residuals applies to f_i.
            if (!scales.empty())
                for (std::size_t i = 0; i < count; ++i)
                    for (std::size_t j = 0; j < m; ++j)
                        rows[i * m + j] *= scales[first + i];
            use(first, count, rows);
        }
    }

    // JᵀJ, the lower triangle mirrored into the upper, and Jᵀu where u is
    // given, in one pass.
    void Normal(std::span<const double> p, double* normal, const double* u = nullptr, double* product = nullptr)
    {
        const std::size_t m = problem->parameters;
        // The model's own pass is used only without weights, because it does not apply the √w
        // scales. It must fill at least the lower triangle, and the loop below mirrors it so GSL
        // gets a full matrix.
        if (problem->normalEquations && scales.empty()) {
            problem->normalEquations(p, u, normal, product);
            for (std::size_t a = 0; a < m; ++a)
                for (std::size_t b = 0; b < a; ++b)
                    normal[b * m + a] = normal[a * m + b];
            return;
        }
        // Zeroed first, because the block passes below add into these totals.
        std::fill(normal, normal + m * m, 0.0);
        if (product)
            std::fill(product, product + m, 0.0);
        ForEachBlock(p, [&](std::size_t first, std::size_t count, std::span<const double> rows) {
            // The fits' own sizes unrolled: this pass is most of an iteration.
            switch (m) {
            // Jᵀu is accumulated only when a product buffer was given, with u shifted to this
            // block's points.
            case 3: Accumulate<3>(rows.data(), count, normal, product ? u + first : nullptr, product); break;
            case 5: Accumulate<5>(rows.data(), count, normal, product ? u + first : nullptr, product); break;
            case 6: Accumulate<6>(rows.data(), count, normal, product ? u + first : nullptr, product); break;
            // Any other parameter count does the same sums with runtime bounds.
            default:
                for (std::size_t i = 0; i < count; ++i) {
                    const double* row = rows.data() + i * m;
                    for (std::size_t a = 0; a < m; ++a)
                        for (std::size_t b = 0; b <= a; ++b)
                            normal[a * m + b] += row[a] * row[b];
                    if (product)
                        for (std::size_t a = 0; a < m; ++a)
                            product[a] += row[a] * u[first + i];
                }
            }
        });
        for (std::size_t a = 0; a < m; ++a)
            for (std::size_t b = 0; b < a; ++b)
                normal[b * m + a] = normal[a * m + b];
    }
};

// GSL's residual callback. The model writes f straight into GSL's vector, then each entry is
// multiplied by √w_i. Without weights the loop does nothing.
int Residuals(const gsl_vector* p, void* data, gsl_vector* f)
{
    auto& e = *static_cast<Evaluation*>(data);
    std::span<double> out(f->data, e.problem->points);
    e.problem->residuals({p->data, e.problem->parameters}, out);
    for (std::size_t i = 0; i < e.scales.size(); ++i)
        out[i] *= e.scales[i];
    return GSL_SUCCESS;
}

// Jᵀu (or Ju) and JᵀJ in one pass over the rows.
int Jacobian(CBLAS_TRANSPOSE_t transpose, const gsl_vector* p, const gsl_vector* u, void* data, gsl_vector* v,
             gsl_matrix* JTJ)
{
    auto& e = *static_cast<Evaluation*>(data);
    const std::size_t m = e.problem->parameters;
    const std::span<const double> at(p->data, m);
    // When GSL asks for JᵀJ together with Jᵀu, both come from one Normal pass instead of two
    // passes over the rows.
    if (JTJ && transpose == CblasTrans && u && v) {
        e.Normal(at, JTJ->data, u->data, v->data);
        return GSL_SUCCESS;
    }
    if (JTJ)
        e.Normal(at, JTJ->data);
    // A call that asks only for JᵀJ has no vector to fill.
    if (!u || !v)
        return GSL_SUCCESS;
    // Jᵀu: m sums, each taken over every point's row.
    if (transpose == CblasTrans) {
        std::fill(v->data, v->data + m, 0.0);
        e.ForEachBlock(at, [&](std::size_t first, std::size_t count, std::span<const double> rows) {
            for (std::size_t i = 0; i < count; ++i)
                for (std::size_t j = 0; j < m; ++j)
                    v->data[j] += rows[i * m + j] * u->data[first + i];
        });
    } else if (e.problem->jacobianTimes && e.scales.empty()) {
        // J·u for the unweighted problem comes from the model's own product, without building
        // rows.
        e.problem->jacobianTimes(at, {u->data, m}, {v->data, e.problem->points});
    } else {
        // J·u one point at a time: each output entry is that point's row dotted with u, which has
        // m entries.
        e.ForEachBlock(at, [&](std::size_t first, std::size_t count, std::span<const double> rows) {
            for (std::size_t i = 0; i < count; ++i) {
                double sum = 0.0;
                for (std::size_t j = 0; j < m; ++j)
                    sum += rows[i * m + j] * u->data[j];
                v->data[first + i] = sum;
            }
        });
    }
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
    // There must be more points than parameters (a three-parameter fit needs at least four), and
    // the start must have one finite value per parameter.
    if (n <= m || start.size() != m || !AllFinite(start))
        return std::nullopt;
    Evaluation evaluation{&problem, {}, {}};
    if (!problem.weights.empty()) {
        // There must be one weight per point, each positive and finite; a NaN weight fails w > 0.0
        // and is refused.
        if (problem.weights.size() != n)
            return std::nullopt;
        for (const double w : problem.weights) {
            if (!(w > 0.0) || !std::isfinite(w))
                return std::nullopt;
            evaluation.scales.push_back(std::sqrt(w));
        }
    }

    gsl_multilarge_nlinear_parameters settings = gsl_multilarge_nlinear_default_parameters();
    // Levenberg–Marquardt trust region, a Cholesky solve of the normal equations that Jacobian
    // supplies, and Moré scaling of the parameters.
    settings.trs = gsl_multilarge_nlinear_trs_lm;
    settings.solver = gsl_multilarge_nlinear_solver_cholesky;
    settings.scale = gsl_multilarge_nlinear_scale_more;
    // The unique_ptr frees the workspace on every return below.
    const std::unique_ptr<gsl_multilarge_nlinear_workspace, decltype(&gsl_multilarge_nlinear_free)> workspace(
        gsl_multilarge_nlinear_alloc(gsl_multilarge_nlinear_trust, &settings, n, m), &gsl_multilarge_nlinear_free);
    if (!workspace)
        return std::nullopt;
    gsl_multilarge_nlinear_fdf fdf{};
    fdf.f = Residuals;
    fdf.df = Jacobian;
    fdf.n = n;
    fdf.p = m;
    fdf.params = &evaluation;
    // x0 views the storage of start, which this function took by value.
    gsl_vector_view x0 = gsl_vector_view_array(start.data(), m);
    if (gsl_multilarge_nlinear_init(&x0.vector, &fdf, workspace.get()) != GSL_SUCCESS)
        return std::nullopt;
    int info = 0;
    // At most 200 iterations, 1e-9 as the step tolerance and 1e-10 as the gradient tolerance; an
    // ftol of 0.0 turns off the test on the change in the residual norm.
    const int status =
        gsl_multilarge_nlinear_driver(200, 1e-9, 1e-10, 0.0, nullptr, nullptr, &info, workspace.get());
    // No progress at all means the start was already the minimum to the
    // last bit; the checks below still refuse a broken one.
    if (status != GSL_SUCCESS && status != GSL_ENOPROG)
        return std::nullopt;

    LeastSquaresSolution solution;
    const gsl_vector* x = gsl_multilarge_nlinear_position(workspace.get());
    solution.parameters.assign(x->data, x->data + m);
    solution.iterations = static_cast<int>(gsl_multilarge_nlinear_niter(workspace.get()));
    const gsl_vector* f = gsl_multilarge_nlinear_residual(workspace.get());
    // GSL's residuals are already scaled by √w_i, so this sum of squares is Σ w_i·f_i².
    for (std::size_t i = 0; i < n; ++i)
        solution.chiSquare += f->data[i] * f->data[i];

    // (JᵀJ)⁻¹ of the (weighted) Jacobian at the solution.
    std::vector<double> normal(m * m);
    // JᵀJ is evaluated again at the returned parameters, with the same weighting, so the
    // covariance belongs to that point.
    evaluation.Normal(solution.parameters, normal.data());
    gsl_matrix_view matrix = gsl_matrix_view_array(normal.data(), m, m);
    // Cholesky fails when JᵀJ is not positive definite, for example when two parameters cannot be
    // told apart, and the fit is then refused. Both calls work in place on the normal buffer.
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
    // The covariance is read as gradient.size() squared entries, row-major. Rounding can push the
    // quadratic form slightly below zero, so it is clamped at zero before the square root.
    return std::sqrt(std::max(variance, 0.0));
}

} // namespace resotron
