/*
 * Draws classes of numbered variants for an assignment and checks students' answers. DrawClass
 * takes each varied parameter from one seeded SplitMix64 stream and rounds it to three significant
 * digits. It has the form validate the values as a file would write them, then takes the asked
 * quantities from the theory. The key table says which quantities each system can ask for.
 * CheckAnswer and AttemptCounter judge typed answers against a percent tolerance and limit how
 * many attempts are used.
 */
#include "core/variant.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "core/number_format.h"
#include "core/number_syntax.h"
#include "core/parameter_table.h"

namespace resotron {

namespace {

using T = TheoryQuantities;

// Builds a mask with bit n set for each system number n; for example, Systems({2, 4}) is 0b10100,
// which is 20.
constexpr unsigned Systems(std::initializer_list<int> numbers)
{
    unsigned bits = 0;
    for (const int n : numbers)
        bits |= 1u << n;
    return bits;
}

// The theory keys of --results that a question can sensibly ask: those the
// system defines for every accepted set of values, less the ones that are 0
// there by construction (δ and ζ without friction; the undamped load's lag,
// 0 or π). The regime-dependent
// ones (ω_рез, Λ) are kept, and a draw that leaves them undefined is drawn
// again.
constexpr ResultKey kKeys[] = {
    {"naturalFrequency", &T::naturalFrequency, TRANSLATABLE("Variants", "Собственная частота"), "ω₀",
     TRANSLATABLE("Variants", "рад/с"), Systems({1, 2, 3, 4})},
    {"dampingFactor", &T::dampingFactor, TRANSLATABLE("Variants", "Коэффициент затухания"), "δ",
     TRANSLATABLE("Variants", "1/с"), Systems({2, 4})},
    {"dampingRatio", &T::dampingRatio, TRANSLATABLE("Variants", "Относительное затухание"), "ζ", "",
     Systems({2, 4})},
    {"dampedFrequency", &T::dampedFrequency, TRANSLATABLE("Variants", "Частота свободных колебаний"), "ω_d",
     TRANSLATABLE("Variants", "рад/с"), Systems({1, 2, 3, 4})},
    {"dampedPeriod", &T::dampedPeriod, TRANSLATABLE("Variants", "Период свободных колебаний"), "T_d",
     TRANSLATABLE("Variants", "с"), Systems({1, 2, 3, 4})},
    {"logDecrement", &T::logDecrement, TRANSLATABLE("Variants", "Логарифмический декремент"), "Λ", "",
     Systems({2, 4})},
    {"qualityFactor", &T::qualityFactor, TRANSLATABLE("Variants", "Добротность"), "Q", "", Systems({2, 4})},
    {"resonanceFrequency", &T::resonanceFrequency, TRANSLATABLE("Variants", "Резонансная частота"), "ω_рез",
     TRANSLATABLE("Variants", "рад/с"), Systems({3, 4})},
    {"resonancePeak", &T::resonancePeak, TRANSLATABLE("Variants", "Пик АЧХ"), "|K|max", TRANSLATABLE("Variants", "м"),
     Systems({4})},
    {"steadyAmplitude", &T::steadyAmplitude, TRANSLATABLE("Variants", "Амплитуда установившихся колебаний"), "A",
     TRANSLATABLE("Variants", "м"), Systems({3, 4, 5})},
    {"phaseLag", &T::phaseLag, TRANSLATABLE("Variants", "Отставание по фазе"), "φ", TRANSLATABLE("Variants", "рад"),
     Systems({4, 5})},
    {"tuningFrequency", &T::tuningFrequency, TRANSLATABLE("Variants", "Частота настройки демпфера"), "√(k₂/m₂)",
     TRANSLATABLE("Variants", "рад/с"), Systems({5})},
    {"damperAmplitude", &T::damperAmplitude, TRANSLATABLE("Variants", "Амплитуда демпфера"), "A₂",
     TRANSLATABLE("Variants", "м"), Systems({5})},
};

// Relative room for the binary rounding of a typed decimal and of the
// expected value: far below any tolerance a teacher would give.
constexpr double kRoundingRoom = 1e-12;

} // namespace

std::uint64_t SplitMix64::Next()
{
    // The state advances by a fixed increment on every call, and the output is a mix of the new
    // state.
    std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// The top 53 bits, scaled by 2^-53, give a double in [0, 1) that is exactly representable.
double SplitMix64::Unit() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }

std::span<const ResultKey> ResultKeys() { return kKeys; }

std::string QuestionLabel(const ResultKey& key, const TextLookup& lookup)
{
    // The label and unit are translated under the variant context, while the symbol stays as it
    // is; an empty unit adds no comma.
    std::string label = lookup(kVariantTextContext, key.label) + " " + key.symbol;
    if (*key.unit != '\0')
        label += ", " + lookup(kVariantTextContext, key.unit);
    return label;
}

const ResultKey* ResultKeyByName(std::string_view key)
{
    // Searches the key table in order; an unknown name gives nullptr.
    for (const ResultKey& k : kKeys)
        if (key == k.key)
            return &k;
    return nullptr;
}

bool HasResultKey(const ResultKey& key, SystemType system)
{
    const int n = static_cast<int>(system);
    // A system whose number is outside 1 to 5 has no keys, and the shift is never evaluated for
    // it.
    return n >= 1 && n <= 5 && (key.systems & (1u << n)) != 0;
}

std::string VariantLabel(int number, int classSize)
{
    // As many digits as the class's size needs: 07 of 30, 007 of 120, 7 of 9.
    int width = 1;
    // Counts the digits of classSize: for 120 the loop sees 120 and 12, giving a width of 3.
    for (int n = classSize; n >= 10; n /= 10)
        ++width;
    std::string digits = std::to_string(number);
    // A number that is already as wide as the width, or wider, is left as it is.
    if (digits.size() < static_cast<std::size_t>(width))
        digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
    return digits;
}

ClassDraw DrawClass(const ClassRequest& request)
{
    ClassDraw draw;
    // One generator serves the whole class, so a variant's values depend on every earlier attempt
    // and the same seed reproduces the same class.
    SplitMix64 random(request.seed);
    for (int number = 1; number <= request.count; ++number) {
        bool drawn = false;
        // Each variant gets up to kMaxDrawsPerVariant attempts, and each attempt starts from the
        // request's base parameters.
        for (int attempt = 0; attempt < kMaxDrawsPerVariant && !drawn; ++attempt) {
            Parameters p = request.base;
            bool inRange = true;
            for (const VariedRange& range : request.varied) {
                // One rounding, spelled out: a compiler free to fuse low + u·span
                // on one platform and not on another would draw another class.
                const double value = RoundToSignificant(std::fma(random.Unit(), range.high - range.low, range.low), 3);
                // Every range is still drawn after an earlier one falls out, so each attempt uses
                // the same number of draws. Rounding can push a value past an end: in [0.12341,
                // 0.12342] every value rounds to 0.123.
                inRange = inRange && value >= range.low && value <= range.high;
                p.*range.entry->member = value;
            }
            if (!inRange) {
                // Out of range is recorded only when no other reason is on record; a reason from
                // the form or the theory overwrites it.
                if (draw.failure == DrawFailure::None)
                    draw.failure = DrawFailure::OutsideRanges;
                continue;
            }
            // The form reads the values as a file writes them.
            const ValidationResult checked = ValidateFieldTexts(
                request.system, [&p](double Parameters::*member) { return ExactNumber(p.*member); });
            if (!checked.ok) {
                draw.failure = DrawFailure::FormRefuses;
                // Keeps the form's problem so that the failure can say why.
                draw.formProblem = checked.problem;
                continue;
            }
            const TheoryQuantities theory = ComputeTheory(p, request.system);
            std::vector<double> answers;
            for (const ResultKey* key : request.asked) {
                const double value = theory.*key->member;
                // A key that is undefined for these values makes the attempt fail and is recorded
                // by name.
                if (!std::isfinite(value)) {
                    draw.failure = DrawFailure::Undefined;
                    draw.undefined = key;
                    break;
                }
                answers.push_back(value);
            }
            // A break above leaves the answers short, so this attempt is discarded.
            if (answers.size() != request.asked.size())
                continue;
            draw.variants.push_back({number, p, std::move(answers)});
            drawn = true;
        }
        // A variant that fails every attempt ends the whole class: the result has no variants and
        // keeps the last reason.
        if (!drawn) {
            draw.variants.clear();
            return draw;
        }
        // A drawn variant clears the reasons, so any failure reports only the variant that could
        // not be drawn.
        draw.failure = DrawFailure::None;
        draw.undefined = nullptr;
        draw.formProblem = {};
    }
    return draw;
}

bool WithinTolerance(double answer, double expected, double tolerancePercent)
{
    // A non-finite answer or expected value is never within tolerance.
    if (!std::isfinite(answer) || !std::isfinite(expected))
        return false;
    // For example, 2.5 at 2 % gives a bound of 0.05, plus (2.5 + 0.05)·1e-12 for rounding. With an
    // expected value of 0, only an exact 0 passes.
    const double bound = std::fabs(expected) * tolerancePercent / 100.0;
    return std::fabs(answer - expected) <= bound + (std::fabs(expected) + bound) * kRoundingRoom;
}

AnswerVerdict CheckAnswer(const Question& question, std::string_view typed)
{
    // Text the number syntax rejects, such as a trailing space, gives NotANumber, never Wrong.
    if (!IsValidNumber(typed))
        return AnswerVerdict::NotANumber;
    const double answer = FieldValue(typed);
    return WithinTolerance(answer, question.expected, question.tolerancePercent) ? AnswerVerdict::Right
                                                                                   : AnswerVerdict::Wrong;
}

std::optional<AnswerVerdict> AttemptCounter::Check(const Question& question, std::string_view typed)
{
    // Once the attempts are used up, no check is made and no verdict is given.
    if (Left() == 0)
        return std::nullopt;
    const AnswerVerdict verdict = CheckAnswer(question, typed);
    // Only a number uses an attempt, whether right or wrong.
    if (verdict != AnswerVerdict::NotANumber)
        ++m_used;
    return verdict;
}

} // namespace resotron
