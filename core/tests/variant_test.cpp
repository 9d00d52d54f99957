/*
 * Tests the drawing of classes of numbered variants: the SplitMix64 sequence and its unit draws,
 * rounding to three significant digits, and padded labels. DrawClass must give variants that lie
 * in their ranges, pass the form and carry the theory's answers, the same every time for a given
 * seed. It also covers why a draw fails, checking typed answers against a percent tolerance, and
 * counting attempts. Further tests cover which result keys each system defines, the answers CSV
 * and what its reader refuses, and the escaping in MoodleQuizXml.
 */
#include <cmath>
#include <cstdio>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "core/class_files.h"
#include "core/number_format.h"
#include "core/parameter_table.h"
#include "core/variant.h"

using namespace resotron;

namespace {

// Returns nullptr for an unknown name; every name passed here is defined in the key table.
const ResultKey* Key(const char* name) { return ResultKeyByName(name); }

// A dynamic-damper class that varies mass, damper stiffness and damper friction and asks for four
// results. The damper and CSV tests share it.
ClassRequest DamperClass(int count, std::uint64_t seed)
{
    ClassRequest request;
    request.system = SystemType::DynamicDamper;
    request.varied = {{ParameterByOption("mass"), 0.3, 3.0},
                      {ParameterByOption("damper-stiffness"), 0.05, 2.0},
                      {ParameterByOption("damper-friction"), 0.0, 0.5}};
    request.asked = {Key("steadyAmplitude"), Key("phaseLag"), Key("tuningFrequency"), Key("damperAmplitude")};
    request.count = count;
    request.seed = seed;
    return request;
}

} // namespace

// The reference outputs of SplitMix64 for seed 1234567 (Vigna's C code):
// the draws depend on nothing but this sequence.
TEST(Variant, SplitMix64MatchesItsReference)
{
    SplitMix64 random(1234567);
    for (const std::uint64_t expected : {6457827717110365317ull, 3203168211198807973ull, 9817491932198370423ull,
                                         4593380528125082431ull})
        EXPECT_EQ(random.Next(), expected);
    // A fresh generator with the same seed: Unit takes the top 53 bits of the first output and
    // scales them by 2^-53.
    SplitMix64 unit(1234567);
    EXPECT_EQ(unit.Unit(), static_cast<double>(6457827717110365317ull >> 11) / 9007199254740992.0);
}

TEST(Variant, RoundsToThreeSignificantDigits)
{
    const struct {
        double value, rounded;
    } cases[] = {{0.123456, 0.123}, {0.34567, 0.346}, {12.349, 12.3}, {9.996, 10.0}, {0.0, 0.0}, {-1.2345, -1.23},
                 {49.96, 50.0},     {0.0100499, 0.0100}};
    // The cases include a carry into a new digit (9.996 to 10.0), zero, a negative value, and a
    // value whose third digit is a zero (0.0100499 to 0.0100).
    for (const auto& c : cases)
        EXPECT_EQ(RoundToSignificant(c.value, 3), c.rounded) << c.value;
}

TEST(Variant, LabelsArePaddedToTheClassSize)
{
    // The width is the digit count of the class size: 30 gives two digits, so 7 becomes "07"; 9
    // gives one digit; 120 gives three.
    EXPECT_EQ(VariantLabel(7, 30), "07");
    EXPECT_EQ(VariantLabel(7, 9), "7");
    EXPECT_EQ(VariantLabel(7, 10), "07");
    EXPECT_EQ(VariantLabel(7, 120), "007");
    // A number already as long as the width gets no padding.
    EXPECT_EQ(VariantLabel(1000, 1000), "1000");
    EXPECT_EQ(VariantLabel(12, 1000), "0012");
}

// Every variant in its ranges, with three significant digits, accepted by
// the form, its answers the theory's; the same seed draws the same class.
TEST(Variant, DrawsAClassTheFormAccepts)
{
    // A driven damped class of 40 variants over three ranges; every parameter that is not varied
    // keeps its default.
    ClassRequest request;
    request.system = SystemType::DrivenDamped;
    request.varied = {{ParameterByOption("mass"), 0.2, 2.0}, {ParameterByOption("stiffness"), 0.5, 4.0},
                      {ParameterByOption("friction"), 0.05, 0.4}};
    request.asked = {Key("naturalFrequency"), Key("qualityFactor"), Key("resonanceFrequency")};
    request.count = 40;
    request.seed = 2026;
    const ClassDraw draw = DrawClass(request);
    ASSERT_EQ(draw.variants.size(), 40u);
    std::set<double> masses;
    for (const DrawnVariant& v : draw.variants) {
        for (const VariedRange& range : request.varied) {
            // Reads the drawn value through the member pointer of the range's catalogue entry.
            const double value = v.parameters.*range.entry->member;
            EXPECT_GE(value, range.low);
            EXPECT_LE(value, range.high);
            char text[32];
            // %.2e prints exactly three significant digits, so reading it back gives the same
            // double only if the value was already rounded to three.
            std::snprintf(text, sizeof text, "%.2e", value);
            EXPECT_EQ(std::stod(text), value) << "three significant digits: " << value;
        }
        masses.insert(v.parameters.mass);
        // Each value is given to the form as ExactNumber writes it, the same way DrawClass checks
        // it, and the form must accept every variant.
        const ValidationResult checked = ValidateFieldTexts(
            request.system, [&](double Parameters::*member) { return ExactNumber(v.parameters.*member); });
        EXPECT_TRUE(checked.ok) << checked.message;
        // Not varied: the program's default.
        EXPECT_EQ(v.parameters.forceAmplitude, Parameters{}.forceAmplitude);
        const double m = v.parameters.mass, k = v.parameters.stiffness, c = v.parameters.friction;
        // The closed forms checked, in the order the keys were asked: ω₀ = √(k/m), δ = c/(2m), Q =
        // ω₀/(2δ) and ω_рез = √(ω₀² − 2δ²).
        const double w0 = std::sqrt(k / m), delta = c / (2 * m);
        EXPECT_NEAR(v.answers[0], w0, 1e-12 * w0);
        // The quality factor's tolerance scales with ω₀/δ, since Q grows as δ shrinks.
        EXPECT_NEAR(v.answers[1], w0 / (2 * delta), 1e-9 * w0 / delta);
        EXPECT_NEAR(v.answers[2], std::sqrt(w0 * w0 - 2 * delta * delta), 1e-12 * w0);
    }
    // More than 30 distinct masses among 40 variants shows the draws are not stuck on a few
    // values.
    EXPECT_GT(masses.size(), 30u) << "the draws spread over the range";

    // The same request and seed must reproduce every variant's parameters and answers exactly.
    const ClassDraw again = DrawClass(request);
    ASSERT_EQ(again.variants.size(), draw.variants.size());
    for (std::size_t i = 0; i < draw.variants.size(); ++i) {
        EXPECT_EQ(again.variants[i].parameters, draw.variants[i].parameters);
        EXPECT_EQ(again.variants[i].answers, draw.variants[i].answers);
    }
    request.seed = 2027;
    // A different seed must change at least the first variant.
    EXPECT_NE(DrawClass(request).variants[0].parameters, draw.variants[0].parameters);
}

// The draws pinned: SplitMix64's top 53 bits, fma onto the range, three
// significant digits (worked out in exact rational arithmetic apart from
// this code), so that a platform or compiler that drew another class fails.
TEST(Variant, DrawsArePinned)
{
    ClassRequest request;
    request.system = SystemType::Free;
    request.varied = {{ParameterByOption("mass"), 0.1, 50.0}, {ParameterByOption("stiffness"), 0.01, 10.0}};
    request.asked = {Key("naturalFrequency")};
    request.count = 4;
    request.seed = 20261216;
    const ClassDraw draw = DrawClass(request);
    ASSERT_EQ(draw.variants.size(), 4u);
    // Each pair is mass then stiffness, already at three significant digits, and compared exactly;
    // the variant numbers run from 1.
    const double expected[][2] = {{22.2, 0.0434}, {8.15, 9.39}, {27.0, 5.46}, {35.6, 4.23}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(draw.variants[i].number, static_cast<int>(i) + 1);
        EXPECT_EQ(draw.variants[i].parameters.mass, expected[i][0]) << i;
        EXPECT_EQ(draw.variants[i].parameters.stiffness, expected[i][1]) << i;
    }
}

// The damper class of the benchmark: four keys, all through ComputeTheory.
TEST(Variant, DamperAnswersAreTheTheory)
{
    const ClassRequest request = DamperClass(10, 7);
    const ClassDraw draw = DrawClass(request);
    ASSERT_EQ(draw.variants.size(), 10u);
    for (const DrawnVariant& v : draw.variants) {
        const TheoryQuantities theory = ComputeTheory(v.parameters, SystemType::DynamicDamper);
        for (std::size_t i = 0; i < request.asked.size(); ++i)
            EXPECT_EQ(v.answers[i], theory.*request.asked[i]->member) << request.asked[i]->key;
        // tuningFrequency, the third asked key, is √(k₂/m₂) of the damper.
        EXPECT_DOUBLE_EQ(v.answers[2], std::sqrt(v.parameters.damperStiffness / v.parameters.damperMass));
    }
}

// Ranges that can never pass end with the reason, and no class.
TEST(Variant, RangesThatNeverPassSayWhy)
{
    // A damped system that starts at position 0, whose only varied value, the velocity, is fixed
    // at 0, is always at rest. The form refuses this on every attempt.
    ClassRequest atRest;
    atRest.system = SystemType::Damped;
    atRest.base.initialPosition = 0.0;
    atRest.varied = {{ParameterByOption("v0"), 0.0, 0.0}};
    atRest.asked = {Key("qualityFactor")};
    atRest.count = 3;
    ClassDraw draw = DrawClass(atRest);
    EXPECT_TRUE(draw.variants.empty());
    EXPECT_EQ(draw.failure, DrawFailure::FormRefuses);
    // The class's failure keeps the form's problem, whose untranslated text is the zero-state
    // message.
    EXPECT_EQ(draw.formProblem.Text(), kZeroStateMessage);

    ClassRequest narrow = atRest;
    narrow.base = {};
    // Every draw in this range rounds to 0.123 at three significant digits, which is below the low
    // end 0.12341, so no value can pass.
    narrow.varied = {{ParameterByOption("mass"), 0.12341, 0.12342}};
    draw = DrawClass(narrow);
    EXPECT_TRUE(draw.variants.empty());
    EXPECT_EQ(draw.failure, DrawFailure::OutsideRanges);

    // Heavily over-damped: no resonance peak.
    ClassRequest overDamped;
    overDamped.system = SystemType::DrivenDamped;
    // Friction this large leaves the resonance frequency non-finite on every draw, so the class
    // fails as Undefined and names that key.
    overDamped.varied = {{ParameterByOption("friction"), 5.0, 10.0}};
    overDamped.asked = {Key("naturalFrequency"), Key("resonanceFrequency")};
    overDamped.count = 2;
    draw = DrawClass(overDamped);
    EXPECT_TRUE(draw.variants.empty());
    EXPECT_EQ(draw.failure, DrawFailure::Undefined);
    EXPECT_EQ(draw.undefined, Key("resonanceFrequency"));
}

// Just inside and just outside the tolerance, both signs, a decimal comma.
TEST(Variant, ChecksAnswersAtTheToleranceEdge)
{
    // Each case gives the expected value, the tolerance in percent, the text typed and the
    // verdict.
    const struct {
        double expected, percent;
        const char* typed;
        AnswerVerdict verdict;
    } cases[] = {
        {2.5, 2, "2.55", AnswerVerdict::Right},      {2.5, 2, "2,45", AnswerVerdict::Right},
        {2.5, 2, "2.5500001", AnswerVerdict::Wrong}, {2.5, 2, "2.4499999", AnswerVerdict::Wrong},
        {2.5, 2, "2.5", AnswerVerdict::Right},       {2.5, 2, "25e-1", AnswerVerdict::Right},
        {-1.0, 10, "-1.1", AnswerVerdict::Right},    {-1.0, 10, "-0.9", AnswerVerdict::Right},
        {-1.0, 10, "-1.10001", AnswerVerdict::Wrong}, {-1.0, 10, "1", AnswerVerdict::Wrong},
        {0.3, 5, "0.315", AnswerVerdict::Right},     {0.3, 5, "0.3151", AnswerVerdict::Wrong},
        {1.4142135623730951, 2, "1.442497833620557", AnswerVerdict::Right},
        {1.4142135623730951, 2, "1.4425", AnswerVerdict::Wrong},
        {2.5, 2, "", AnswerVerdict::NotANumber},     {2.5, 2, "2.5 ", AnswerVerdict::NotANumber},
        {2.5, 2, "два", AnswerVerdict::NotANumber},  {2.5, 2, "1,2,3", AnswerVerdict::NotANumber},
    };
    // 2.5 ± 2 % gives a bound of 0.05, so 2.45 and 2.55 are Right and anything a hair further out
    // is Wrong. For √2 at 2 %, the edge 1.442497833620557 passes only because of the allowance for
    // binary rounding. A trailing space, a word or two commas make no number, while a decimal
    // comma and an exponent are accepted.
    for (const auto& c : cases)
        EXPECT_EQ(CheckAnswer({"qualityFactor", c.expected, c.percent}, c.typed), c.verdict)
            << c.expected << " ± " << c.percent << " %: " << c.typed;
}

TEST(Variant, AttemptsRunOut)
{
    const Question question{"naturalFrequency", 2.0, 2};
    // Two attempts are allowed.
    AttemptCounter counter(2);
    EXPECT_EQ(counter.Check(question, "x"), AnswerVerdict::NotANumber);
    // A text that is no number gives NotANumber and leaves the count unchanged.
    EXPECT_EQ(counter.Left(), 2) << "a text that is no number uses no attempt";
    EXPECT_EQ(counter.Check(question, "3"), AnswerVerdict::Wrong);
    // A right answer still uses an attempt. Once both are used, the next check gives no verdict at
    // all, even for the right number.
    EXPECT_EQ(counter.Check(question, "2"), AnswerVerdict::Right);
    EXPECT_EQ(counter.Left(), 0);
    EXPECT_EQ(counter.Check(question, "2"), std::nullopt);
    EXPECT_EQ(counter.Used(), 2);

    AttemptCounter none(0);
    // With no attempts allowed, no check is ever made.
    EXPECT_EQ(none.Check(question, "2"), std::nullopt);
    // Reopened with more used than allowed (an edited answer file).
    EXPECT_EQ(AttemptCounter(3, 5).Left(), 0);
}

// What every system's --results defines, and nothing it leaves undefined.
TEST(Variant, ResultKeysFollowTheTheory)
{
    // For each of the five systems at default parameters, every key the system defines must be
    // finite and non-zero.
    for (const SystemType system : {SystemType::Free, SystemType::Damped, SystemType::Driven,
                                    SystemType::DrivenDamped, SystemType::DynamicDamper}) {
        const TheoryQuantities theory = ComputeTheory(Parameters{}, system);
        for (const ResultKey& key : ResultKeys()) {
            if (HasResultKey(key, system)) {
                EXPECT_TRUE(std::isfinite(theory.*key.member)) << key.key << " of " << static_cast<int>(system);
                EXPECT_NE(theory.*key.member, 0.0) << key.key << " of " << static_cast<int>(system);
            }
        }
    }
    // Keys outside a system's set are refused: the dynamic damper has no natural frequency, and
    // the free system has no quality factor.
    EXPECT_FALSE(HasResultKey(*Key("naturalFrequency"), SystemType::DynamicDamper));
    EXPECT_FALSE(HasResultKey(*Key("qualityFactor"), SystemType::Free));
    // An unknown name gives nullptr.
    EXPECT_EQ(ResultKeyByName("measured.period"), nullptr);
    // A label is the name, the symbol and, after a comma, the unit; a key with no unit, such as Q,
    // has no comma.
    EXPECT_EQ(QuestionLabel(*Key("naturalFrequency")), "Собственная частота ω₀, рад/с");
    EXPECT_EQ(QuestionLabel(*Key("qualityFactor")), "Добротность Q");
}

TEST(ClassFiles, AnswersCsvReadsBack)
{
    const ClassRequest request = DamperClass(12, 99);
    const ClassDraw draw = DrawClass(request);
    // The header is "variant", then the options of the varied parameters, then the asked keys.
    const std::string csv = AnswersCsv(request, draw.variants);
    EXPECT_EQ(csv.substr(0, csv.find('\n')),
              "variant,mass,damper-stiffness,damper-friction,steadyAmplitude,phaseLag,tuningFrequency,damperAmplitude");
    Message problem;
    const std::optional<AnswerTable> table = ReadAnswersCsv(csv, problem);
    ASSERT_TRUE(table) << problem.Text();
    ASSERT_EQ(table->rows.size(), 12u);
    // With 12 variants the labels have two digits, so row 6 is "07", and its values and answers
    // read back exactly.
    EXPECT_EQ(table->rows[6].variant, "07");
    EXPECT_EQ(table->rows[6].values[0], draw.variants[6].parameters.mass);
    EXPECT_EQ(table->rows[6].answers, draw.variants[6].answers);
    // Find looks up a row by its label text; an absent label gives nullptr.
    EXPECT_EQ(table->Find("12"), &table->rows[11]);
    EXPECT_EQ(table->Find("13"), nullptr);
}

TEST(ClassFiles, DamagedAnswersCsvIsRefused)
{
    // Each text is refused. The cases are: empty, a wrong first column, no result key, a parameter
    // after a key, a repeated key, an unknown column, an extra field, and a value that is no
    // finite number or has a leading space. They also include a repeated variant and a label that
    // is not digits.
    const char* cases[] = {
        "",
        "number,naturalFrequency\n01,1\n",
        "variant,mass\n01,1\n",                          // no question
        "variant,naturalFrequency,mass\n01,1,2\n",       // a value after a key
        "variant,naturalFrequency,naturalFrequency\n01,1,1\n",
        "variant,speed\n01,1\n",
        "variant,naturalFrequency\n01,1,2\n",
        "variant,naturalFrequency\n01,abc\n",
        "variant,naturalFrequency\n01,nan\n",
        "variant,naturalFrequency\n01, 1\n",
        "variant,naturalFrequency\n01,1\n01,2\n",
        "variant,naturalFrequency\nx1,1\n",
    };
    for (const char* text : cases) {
        Message problem;
        EXPECT_FALSE(ReadAnswersCsv(text, problem)) << text;
        // Every refusal must say why.
        EXPECT_FALSE(problem.Empty()) << text;
    }
    Message problem;
    // CRLF line endings and an exponent are accepted.
    EXPECT_TRUE(ReadAnswersCsv("variant,mass,naturalFrequency\r\n01,0.5,1e-3\r\n", problem));
}

TEST(ClassFiles, QuizEscapesItsTexts)
{
    // The title, the variant's name and text, and the answer labels all contain characters that
    // are special in XML or in the cloze syntax.
    const std::string xml = MoodleQuizXml(
        "A & B", {{"Вариант <1>", "x ]]> {y}", {{"ω₀ {a}, рад/с", 1.5, 0.03}, {"Q", -2.0, 0.04}}}});
    // The category sits under $course$, with & escaped as &amp;.
    EXPECT_NE(xml.find("<text>$course$/A &amp; B</text>"), std::string::npos);
    EXPECT_NE(xml.find("<text>Вариант &lt;1&gt;</text>"), std::string::npos);
    // Each answer becomes an embedded NUMERICAL cloze question carrying its value and its
    // tolerance.
    EXPECT_NE(xml.find("{1:NUMERICAL:=1.5:0.03}"), std::string::npos);
    EXPECT_NE(xml.find("{1:NUMERICAL:=-2:0.04}"), std::string::npos);
    // Braces in a label are written as character references so that they cannot open or close a
    // cloze question.
    EXPECT_NE(xml.find("ω₀ &#123;a&#125;, рад/с"), std::string::npos);
    // "]]>" in a text becomes "]]&gt;" (HTML) and never closes the section early.
    const std::size_t open = xml.find("<![CDATA[");
    const std::size_t close = xml.find("]]>", open);
    // The first "]]>" after the CDATA opening must be the real close, followed directly by
    // </text>.
    EXPECT_EQ(xml.substr(close, 10), "]]></text>");
}
