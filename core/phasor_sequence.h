#pragma once

namespace resotron {

// e^{σt}·(cos ωt, sin ωt) at increasing sample times, each value from the one
// before by a single complex multiplication. Times made by repeated addition
// of a step lie one exact gap apart throughout a binade, so the factor
// e^{(σ+iω)·gap} is recomputed only when the gap changes. Every
// kReseedInterval samples the value is evaluated directly again, which keeps
// the rounding of the products below 1e-13 of the value.
class PhasorSequence {
public:
    static constexpr int kReseedInterval = 256;

    PhasorSequence(double sigma, double omega) : m_sigma(sigma), m_omega(omega) {}

    // Moves to t, which must lie after the time of the previous call.
    void Advance(double t) { Advance(t, t - m_time); }  // the gap is exact: both times are close

    // Moves to t, about `gap` after the previous time: for samples at i·h
    // rounded each on its own, whose differences wander by the rounding
    // while the step they stand for does not. The factor stays that of the
    // gap; the wander, exact as the difference of close numbers, turns the
    // value by first order (its square is far below the rounding).
    void Advance(double t, double gap)
    {
        const double wander = (t - m_time) - gap;
        m_time = t;
        if (--m_untilReseed <= 0) {
            m_untilReseed = kReseedInterval;
            const Complex value = Evaluate(m_sigma, m_omega, t);
            m_re = value.re;
            m_im = value.im;
            return;
        }
        if (gap != m_gap) {
            m_gap = gap;
            const Complex factor = Evaluate(m_sigma, m_omega, gap);
            m_factorRe = factor.re;
            m_factorIm = factor.im;
        }
        const double re = m_re * m_factorRe - m_im * m_factorIm;
        m_im = m_re * m_factorIm + m_im * m_factorRe;
        m_re = re;
        if (wander != 0.0) {
            const double turnRe = 1.0 + m_sigma * wander;
            const double turnIm = m_omega * wander;
            const double turned = m_re * turnRe - m_im * turnIm;
            m_im = m_re * turnIm + m_im * turnRe;
            m_re = turned;
        }
    }

    double Re() const { return m_re; }  // e^{σt}·cos ωt
    double Im() const { return m_im; }  // e^{σt}·sin ωt

private:
    struct Complex {
        double re;
        double im;
    };
    // The direct evaluation, for the reseeds and the factors. Out of line and
    // static, taking values: the sequence's address never escapes, so a loop
    // keeps its state in registers.
    static Complex Evaluate(double sigma, double omega, double t);

    double m_sigma;
    double m_omega;
    double m_time = 0.0;
    double m_re = 1.0;
    double m_im = 0.0;
    double m_gap = 0.0;
    double m_factorRe = 1.0;
    double m_factorIm = 0.0;
    int m_untilReseed = 1;  // the first call evaluates directly
};

} // namespace resotron
