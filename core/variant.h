#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/parameter_catalogue.h"
#include "core/parameters.h"
#include "core/run_quantities.h"
#include "core/system_type.h"
#include "core/translatable.h"

namespace resotron {

// Variants for a class: each student gets the same system with some values
// drawn at random and hidden, and answers questions about quantities the
// results panel's theory gives. Everything here is values in, values out;
// files/ reads and writes the variant and answer files, resotron-calc makes
// a class and grades it.

// The context of the texts below (see translatable.h).
inline constexpr const char* kVariantTextContext = "Variants";

// SplitMix64 (Steele, Lea, Flood 2014): the state advances by a fixed odd
// constant and each output is the state mixed. Written out here, not taken
// from <random>, so that a seed draws the same class on every platform and
// compiler.
class SplitMix64 {
public:
    explicit SplitMix64(std::uint64_t seed) : m_state(seed) {}
    std::uint64_t Next();
    // The top 53 bits as a double in [0, 1): every value a multiple of 2⁻⁵³.
    double Unit();

private:
    std::uint64_t m_state;
};

// A quantity a question may ask for: a key of `resotron-calc --results`
// with the theory value behind it, and how the answer's field names it.
struct ResultKey {
    const char* key;                  // as --results prints it
    double TheoryQuantities::*member;
    const char* label;                // kVariantTextContext
    const char* symbol;
    const char* unit;                 // kVariantTextContext; "" for none
    unsigned systems;                 // bit (1 << system) for each system that has it
};

std::span<const ResultKey> ResultKeys();
// The field's label: "Собственная частота ω₀, рад/с", label and unit
// through `lookup`.
std::string QuestionLabel(const ResultKey& key, const TextLookup& lookup = UntranslatedText);
const ResultKey* ResultKeyByName(std::string_view key);
bool HasResultKey(const ResultKey& key, SystemType system);

// The digits of a variant's number, zero-padded to those of the class's
// size and never fewer than two: "07" of 30, "007" of 120.
std::string VariantLabel(int number, int classSize);


// One value drawn for every variant, from [low, high].
struct VariedRange {
    const ParameterEntry* entry;
    double low;
    double high;
};

struct ClassRequest {
    SystemType system = SystemType::None;
    Parameters base;                      // the values nobody's variant changes
    std::vector<VariedRange> varied;      // in the order given; hidden in the files
    std::vector<const ResultKey*> asked;  // in the order given
    int count = 0;
    std::uint64_t seed = 0;
};

struct DrawnVariant {
    int number;             // 1 … count
    Parameters parameters;
    std::vector<double> answers; // one per asked key, finite
};

// Every variant passes the system's form with its values written as
// ExactNumber, and has every asked quantity finite: a draw that fails is
// drawn again, up to this many times for one variant.
inline constexpr int kMaxDrawsPerVariant = 1000;

enum class DrawFailure { None, OutsideRanges, FormRefuses, Undefined };

struct ClassDraw {
    std::vector<DrawnVariant> variants; // empty when the ranges never pass
    // Why they never pass, from the last draw of the variant that failed:
    // every value rounded out of its range, the form's refusal, or an
    // asked quantity left undefined.
    DrawFailure failure = DrawFailure::None;
    Message formProblem;                 // FormRefuses
    const ResultKey* undefined = nullptr; // Undefined
};

// Draws the class: variant i uses the generator seeded with `seed` after
// the draws of variants 1 … i−1; each value is fma(Unit(), high − low, low)
// rounded to three significant digits, drawn again while it falls outside
// the range. The caller checks the request (names on the form, ranges
// inside the catalogue's).
ClassDraw DrawClass(const ClassRequest& request);

// A question of a variant: the quantity (ResultKeyByName gives its label,
// symbol and unit), its expected value and how far an answer may be from
// it, in percent of the value.
struct Question {
    std::string key;
    double expected = 0.0;
    double tolerancePercent = 2.0;
};

enum class AnswerVerdict { Right, Wrong, NotANumber };

// A typed answer as a form field reads it (a decimal comma is a point),
// right when |answer − expected| ≤ |expected|·tolerance/100. The bound gets
// a few ulps of room, so that a decimal typed at the edge is not refused
// for the binary rounding of either number.
AnswerVerdict CheckAnswer(const Question& question, std::string_view typed);
bool WithinTolerance(double answer, double expected, double tolerancePercent);

// The self-checks a variant allows, counting down: once none is left, a
// check is refused and tells nothing.
class AttemptCounter {
public:
    explicit AttemptCounter(int allowed, int used = 0) : m_allowed(allowed), m_used(used) {}
    int Left() const { return m_used >= m_allowed ? 0 : m_allowed - m_used; }
    int Used() const { return m_used; }
    // Nothing once none are left; otherwise the verdict, and one used up
    // (not for text that is no number: nothing was checked).
    std::optional<AnswerVerdict> Check(const Question& question, std::string_view typed);

private:
    int m_allowed;
    int m_used;
};

// What a variant file holds beside the values to run with.
struct VariantSheet {
    std::string label;                          // "07"
    std::vector<const ParameterEntry*> hidden;  // shown as «скрыто» and locked
    std::vector<Question> questions;
    int attempts = 3;                           // self-checks allowed; 0 none
};

inline constexpr double kDefaultTolerancePercent = 2.0;
inline constexpr int kDefaultAttempts = 3;
// Wider than this no check means anything; past 100 % even a zero would pass.
inline constexpr double kMaxTolerancePercent = 50.0;
inline constexpr int kMaxAttempts = 100;
inline constexpr int kMaxClassSize = 9999;

} // namespace resotron
