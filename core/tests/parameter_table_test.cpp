/*
 * Checks how the parameter table validates the texts typed into each form. Each case starts from
 * the texts a freshly loaded form shows, overrides a few fields, and compares the single result
 * returned (accepted flag, message, icon, field) with the expected one. A second test sets every
 * field invalid and keeps fixing whichever field is reported, which recovers each form's order of
 * checks; a null member stands for the check that position and velocity are both zero. Further
 * tests check that ValidateAndStore writes only when every check passes, that FormFields lists
 * each form's own members in order, and that FieldValue converts text like atof with a comma
 * accepted as the decimal point.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/parameter_table.h"

using namespace resotron;

namespace {

using Member = double Parameters::*;

// Pointers to each double member of Parameters. They identify fields when compared with FormFields
// entries, ValidationResult::member and the members the validator asks for.
constexpr Member kMass = &Parameters::mass, kStiffness = &Parameters::stiffness, kFriction = &Parameters::friction,
                 kX0 = &Parameters::initialPosition, kV0 = &Parameters::initialVelocity,
                 kForce = &Parameters::forceAmplitude, kFrequency = &Parameters::driveFrequency,
                 kDamperMass = &Parameters::damperMass, kDamperStiffness = &Parameters::damperStiffness,
                 kDamperFriction = &Parameters::damperFriction, kDamperX0 = &Parameters::damperInitialPosition,
                 kDamperV0 = &Parameters::damperInitialVelocity;

// A form's texts by the parameter each field holds (member pointers have no
// order of their own: the file key stands for them).
class Texts {
public:
    // Like std::map::operator[], this inserts an empty text for a member not yet present.
    // DefaultTexts relies on that to fill the map.
    std::string& operator[](Member m) { return m_texts[Key(m)]; }
    // Throws std::out_of_range for a member the form has no text for, so a validator asking for a
    // foreign field fails the test loudly instead of reading an empty text.
    const std::string& at(Member m) const { return m_texts.at(Key(m)); }
    bool count(Member m) const { return m_texts.count(Key(m)) != 0; }
    // Only overwrites keys already present, so only the fields of the form the texts were built
    // for change.
    void SetAll(const std::string& text)
    {
        for (auto& [key, value] : m_texts)
            value = text;
    }

private:
    // FindParameter's result is dereferenced without a check, so every member used as a key must
    // be one the table knows.
    static std::string Key(Member m) { return FindParameter(m)->fileKey; }
    std::map<std::string, std::string> m_texts;
};

// Null has no field of its own: it stands for the zero position-and-velocity check. Any other
// member prints as its file key, which keeps failure output readable.
std::string NameOf(Member m) { return m ? FindParameter(m)->fileKey : "zero check"; }

std::string Format(double value)
{
    char text[32];
    // %.15g writes at most 15 significant digits, so a default such as 0.3 becomes "0.3" rather
    // than its binary expansion and parses back to exactly the same double. The 32-byte buffer
    // holds any such text, sign and exponent included.
    std::snprintf(text, sizeof text, "%.15g", value);
    return text;
}

using enum SystemType;

// The texts a freshly loaded form shows: every field with its default.
Texts DefaultTexts(SystemType system)
{
    // A default-constructed Parameters holds the defaults the form shows.
    const Parameters defaults;
    Texts texts;
    // Only the form's own fields get a text, so Texts::at on any other member throws.
    for (const FieldRule& f : FormFields(system))
        texts[f.member] = Format(defaults.*f.member);
    return texts;
}

ValidationResult Validate(SystemType system, const Texts& texts)
{
    // The validator pulls each text by member through the lambda. The lambda captures texts by
    // reference, so it is valid only for the duration of this call.
    return ValidateFieldTexts(system, [&](Member m) { return texts.at(m); });
}

constexpr MessageIcon kError = MessageIcon::Error;
constexpr MessageIcon kWarning = MessageIcon::Warning;
constexpr MessageIcon kNone = MessageIcon::None;

// One validation case: the form, the texts that replace its defaults, and the expected first
// result. field is null both when the texts are accepted and when the zero check fails.
struct Case {
    SystemType type;
    std::vector<std::pair<Member, std::string>> changes;
    const char* message;  // empty when accepted
    MessageIcon icon;
    Member field;
};

// The text "1" followed by 400 zeros. Even with e-1 appended it still means 10^399, which
// overflows a double and must be reported as out of range.
const std::string k400Digits = "1" + std::string(400, '0');

// Every unchanged field keeps its default, and the defaults pass. The expected message is
// therefore the first failure in the form's order among the listed changes.
const Case kCases[] = {
    // The zero check comes before the friction on form 2; form 4 has none.
    {Damped, {{kFriction, "abc"}, {kX0, "0"}, {kV0, "0"}}, "Начальное положение и скорость груза равны 0", kWarning, nullptr},
    {DrivenDamped, {{kFriction, "abc"}, {kX0, "0"}, {kV0, "0"}}, "Неверно задан коэффициент трения", kError, kFriction},
    // Form 3 asks more of the stiffness than the others.
    {Free, {{kStiffness, "0.05"}}, "", kNone, nullptr},
    {Driven, {{kStiffness, "0.05"}}, "Жесткость пружины должна быть в диапазоне 0.1 ... 10", kWarning, kStiffness},
    {Driven, {{kStiffness, "0.1"}}, "", kNone, nullptr},
    {Free, {{kStiffness, "0.01"}}, "", kNone, nullptr},
    {Damped, {{kStiffness, "0.01"}}, "", kNone, nullptr},
    {DrivenDamped, {{kStiffness, "0.01"}}, "", kNone, nullptr},
    {DynamicDamper, {{kStiffness, "0.01"}}, "", kNone, nullptr},
    {DynamicDamper, {{kStiffness, "0.0099"}}, "Жесткость пружины груза должна быть в диапазоне 0.01 ... 10", kWarning, kStiffness},
    // Both ends of a range are allowed.
    {Free, {{kMass, "0.1"}}, "", kNone, nullptr},
    {Free, {{kMass, "50"}}, "", kNone, nullptr},
    {Free, {{kMass, "0.0999"}}, "Масса груза должна быть в диапазоне 0.1 ... 50", kWarning, kMass},
    {Free, {{kMass, "50.000001"}}, "Масса груза должна быть в диапазоне 0.1 ... 50", kWarning, kMass},
    {DrivenDamped, {{kX0, "-50"}, {kV0, "50"}}, "", kNone, nullptr},
    {DrivenDamped, {{kV0, "-50.5"}}, "Начальная скорость груза должна быть в диапазоне -50 ... +50", kWarning, kV0},
    {DynamicDamper, {{kDamperFriction, "0"}}, "", kNone, nullptr},
    {DynamicDamper, {{kDamperFriction, "-0.001"}}, "Коэффициент трения пружины демпфера должен быть в диапазоне 0 ... 10", kWarning, kDamperFriction},
    {DynamicDamper, {{kDamperFriction, "10"}}, "", kNone, nullptr},
    // Syntax before range; the error icon for syntax.
    {Free, {{kMass, ""}}, "Неверно задана масса груза", kError, kMass},
    {Free, {{kMass, ".5"}}, "Неверно задана масса груза", kError, kMass},
    {Free, {{kMass, "1e1"}}, "", kNone, nullptr},
    {Free, {{kMass, "1e2"}}, "Масса груза должна быть в диапазоне 0.1 ... 50", kWarning, kMass},
    {Free, {{kX0, "5."}, {kV0, "+5"}}, "", kNone, nullptr},
    // A decimal comma reads as a point; a second separator is a syntax error,
    // and the range messages are the same whichever separator was typed.
    {Free, {{kMass, "0,5"}, {kV0, "-1,25"}}, "", kNone, nullptr},
    {Free, {{kV0, "5,5"}}, "", kNone, nullptr},
    {Free, {{kV0, "5,"}}, "", kNone, nullptr},
    {Free, {{kV0, "1,2,3"}}, "Неверно задана начальная скорость груза", kError, kV0},
    {Free, {{kV0, ",5"}}, "Неверно задана начальная скорость груза", kError, kV0},
    {Free, {{kMass, "0,0999"}}, "Масса груза должна быть в диапазоне 0.1 ... 50", kWarning, kMass},
    {DynamicDamper, {{kDamperFriction, "10,5"}}, "Коэффициент трения пружины демпфера должен быть в диапазоне 0 ... 10", kWarning, kDamperFriction},
    {Damped, {{kX0, "0,0"}, {kV0, "-0,0"}}, "Начальное положение и скорость груза равны 0", kWarning, nullptr},
    {Driven, {{kFrequency, "1e"}}, "Неверно задана частота воздействия", kError, kFrequency},
    {Driven, {{kForce, "0.09"}}, "Внешняя сила должна быть в диапазоне 0.1 ... 50", kWarning, kForce},
    {DynamicDamper, {{kStiffness, "x"}}, "Неверно задана жесткость пружины груза", kError, kStiffness},
    {DynamicDamper, {{kFriction, "x"}}, "Неверно задан коэффициент трения пружины груза", kError, kFriction},
    {DynamicDamper, {{kFriction, "20"}}, "Коэффициент трения пружины груза должен быть в диапазоне 0.01 ... 10", kWarning, kFriction},
    {DynamicDamper, {{kDamperMass, "0"}}, "Масса демпфера должна быть в диапазоне 0.1 ... 50", kWarning, kDamperMass},
    {DynamicDamper, {{kDamperStiffness, "11"}}, "Жесткость пружины демпфера должна быть в диапазоне 0.01 ... 10", kWarning, kDamperStiffness},
    {DynamicDamper, {{kDamperX0, "-51"}}, "Начальное положение демпфера должно быть в диапазоне -50 ... +50", kWarning, kDamperX0},
    {DynamicDamper, {{kDamperV0, "a"}}, "Неверно задана начальная скорость демпфера", kError, kDamperV0},
    // Out of the double's range: an overflow is out of range, an underflow is 0.
    {Free, {{kMass, "1e400"}}, "Масса груза должна быть в диапазоне 0.1 ... 50", kWarning, kMass},
    {Free, {{kX0, "-1e400"}}, "Начальное положение груза должно быть в диапазоне -50 ... +50", kWarning, kX0},
    {Free, {{kX0, k400Digits + "e-1"}}, "Начальное положение груза должно быть в диапазоне -50 ... +50", kWarning, kX0},
    {Free, {{kX0, "1e-400"}, {kV0, "0"}}, "Начальное положение и скорость груза равны 0", kWarning, nullptr},
    {Free, {{kX0, "1e-310"}, {kV0, "0"}}, "", kNone, nullptr},
    // Zero position and velocity, however written, refused on the undriven
    // forms 1 and 2 only: a drive sets a load at rest going.
    {Free, {{kX0, "0"}, {kV0, "-0"}}, "Начальное положение и скорость груза равны 0", kWarning, nullptr},
    {Damped, {{kX0, "0.0e5"}, {kV0, "-0"}}, "Начальное положение и скорость груза равны 0", kWarning, nullptr},
    {Driven, {{kX0, "0.0e5"}, {kV0, "-0"}}, "", kNone, nullptr},
    {DrivenDamped, {{kX0, "-0.000"}, {kV0, "0E-3"}}, "", kNone, nullptr},
    {DrivenDamped, {{kX0, "0"}, {kV0, "0.001"}}, "", kNone, nullptr},
    {DynamicDamper, {{kX0, "0"}, {kV0, "0"}}, "", kNone, nullptr},
};

TEST(ParameterTable, ChecksAndMessages)
{
    for (const Case& c : kCases) {
        Texts texts = DefaultTexts(c.type);
        for (const auto& [member, text] : c.changes) {
            // ASSERT stops the test at a case that names a field its form lacks, instead of adding
            // a text the validator would never read.
            ASSERT_TRUE(texts.count(member)) << "form " << int(c.type) << " has no field " << NameOf(member);
            texts[member] = text;
        }
        const ValidationResult r = Validate(c.type, texts);
        // Only the first 20 characters of the first change are shown, so k400Digits does not flood
        // the trace. begin() is dereferenced, so every case must list at least one change.
        SCOPED_TRACE(testing::Message() << "form " << int(c.type) << ", first change " << NameOf(c.changes.begin()->first) << " = '"
                                        << c.changes.begin()->second.substr(0, 20) << "'");
        // An empty expected message means the texts must be accepted.
        EXPECT_EQ(r.ok, *c.message == '\0');
        EXPECT_EQ(r.message, c.message);
        EXPECT_EQ(r.icon, c.icon);
        // Names are compared rather than pointers, so a failure prints readable fields and both
        // nulls print as "zero check".
        EXPECT_EQ(NameOf(r.member), NameOf(c.field));
    }
}

// With every field invalid, fixing the reported field each time walks the
// form's order of checks; null marks the zero check.
TEST(ParameterTable, OrderOfChecks)
{
    struct Form {
        SystemType type;
        std::vector<Member> order;
    };
    // Each form's expected order, with nullptr for the zero check. For example, Damped runs the
    // zero check before friction, and Free has no friction field at all.
    const Form forms[] = {
        {Free, {kMass, kStiffness, kX0, kV0, nullptr}},
        {Damped, {kMass, kStiffness, kX0, kV0, nullptr, kFriction}},
        {Driven, {kMass, kStiffness, kX0, kV0, kForce, kFrequency}},
        {DrivenDamped, {kMass, kStiffness, kFriction, kX0, kV0, kForce, kFrequency}},
        {DynamicDamper, {kMass, kStiffness, kFriction, kX0, kV0, kForce, kFrequency, kDamperMass, kDamperStiffness, kDamperX0, kDamperV0, kDamperFriction}},
    };
    for (const Form& form : forms) {
        const Texts defaults = DefaultTexts(form.type);
        Texts texts = defaults;
        // "?" is a syntax error in every field. The zero check cannot fire until the position and
        // velocity texts both parse.
        texts.SetAll("?");
        std::vector<Member> reported;
        // The guard bounds the loop in case validation never passes.
        for (int guard = 0; guard < 20; ++guard) {
            const ValidationResult r = Validate(form.type, texts);
            if (r.ok)
                break;
            reported.push_back(r.member);
            // Position and velocity are each set to "0" after their syntax errors, and 0 lies
            // inside their range, so the zero check fires next. Setting the velocity to 1 clears
            // it.
            if (r.member == nullptr)
                texts[kV0] = "1";
            else if (r.icon == kError)
                texts[r.member] = "0";  // valid syntax, maybe out of range
            else
                texts[r.member] = defaults.at(r.member);
        }
        // Fields whose range excludes 0 appear twice: once for the syntax,
        // once for the range; keep the first appearance.
        std::vector<std::string> order;
        // Null entries are kept every time they appear, so a zero check reported twice would show
        // up as a mismatch.
        for (const Member m : reported)
            if (m == nullptr || std::find(order.begin(), order.end(), NameOf(m)) == order.end())
                order.push_back(NameOf(m));
        std::vector<std::string> expected;
        for (const Member m : form.order)
            expected.push_back(NameOf(m));
        EXPECT_EQ(order, expected) << "form " << int(form.type);
    }
}

TEST(ParameterTable, StoresOnlyWhenEverythingPasses)
{
    Texts texts = DefaultTexts(DrivenDamped);
    texts[kMass] = "2";
    texts[kStiffness] = "3";
    texts[kFrequency] = "51"; // the last check, out of range
    auto textOf = [&](Member m) { return texts.at(m); };
    Parameters stored;
    // The mass and stiffness texts are valid, but the frequency check fails, and nothing at all is
    // written.
    EXPECT_FALSE(ValidateAndStore(DrivenDamped, textOf, stored).ok);
    // This needs Parameters to compare equal member by member.
    EXPECT_EQ(stored, Parameters{});

    texts[kFrequency] = "7";
    stored.damperMass = 9;  // not on form 4: untouched
    EXPECT_TRUE(ValidateAndStore(DrivenDamped, textOf, stored).ok);
    EXPECT_EQ(stored.mass, 2.0);
    EXPECT_EQ(stored.stiffness, 3.0);
    EXPECT_EQ(stored.driveFrequency, 7.0);
    // Friction was left at its default text. Formatted with %.15g and parsed back, that text must
    // give exactly 0.3.
    EXPECT_EQ(stored.friction, 0.3);
    EXPECT_EQ(stored.damperMass, 9.0);
}

TEST(ParameterTable, EveryFormExchangesItsOwnParameters)
{
    using P = Parameters;
    using Members = std::vector<double P::*>;
    // The members each form exchanges, in its field order. DynamicDamper puts damper friction
    // last, after the damper's initial position and velocity.
    const std::pair<SystemType, Members> expected[] = {
        {Free, {&P::mass, &P::stiffness, &P::initialPosition, &P::initialVelocity}},
        {Damped, {&P::mass, &P::stiffness, &P::initialPosition, &P::initialVelocity, &P::friction}},
        {Driven,
         {&P::mass, &P::stiffness, &P::initialPosition, &P::initialVelocity, &P::forceAmplitude, &P::driveFrequency}},
        {DrivenDamped,
         {&P::mass, &P::stiffness, &P::friction, &P::initialPosition, &P::initialVelocity, &P::forceAmplitude,
          &P::driveFrequency}},
        {DynamicDamper,
         {&P::mass, &P::stiffness, &P::friction, &P::initialPosition, &P::initialVelocity, &P::forceAmplitude,
          &P::driveFrequency, &P::damperMass, &P::damperStiffness, &P::damperInitialPosition,
          &P::damperInitialVelocity, &P::damperFriction}},
    };
    for (const auto& [system, members] : expected) {
        Members exchanged;
        for (const FieldRule& f : FormFields(system))
            exchanged.push_back(f.member);
        EXPECT_EQ(exchanged, members) << int(system);
    }
    // None has neither fields nor checks, and a type value beyond those listed gets an empty field
    // list rather than failing.
    EXPECT_TRUE(FormFields(None).empty());
    EXPECT_TRUE(CheckOrder(None).empty());
    EXPECT_TRUE(FormFields(static_cast<SystemType>(6)).empty());
}

TEST(FieldValue, ConvertsLikeAtofInTheCLocale)
{
    struct Case {
        std::string text;
        double value;
    };
    // Overflow gives ±HUGE_VAL and underflow gives 0. 1e-310 is subnormal and is kept. Trailing
    // text is ignored ("5abc" is 5), and text with no number gives 0.
    const Case cases[] = {
        {"0.5", 0.5},         {"+5", 5},           {"5.", 5},          {"-3.25e-4", -3.25e-4},
        {"1E+2", 100},        {"1e400", HUGE_VAL}, {"-1e400", -HUGE_VAL}, {"1e-400", 0},
        {"1e-310", 1e-310},   {k400Digits + "e-1", HUGE_VAL},         {"0." + std::string(400, '0') + "1e5", 0},
        {"5abc", 5},          {"abc", 0},
        // The first comma is the decimal point, a second one ends the number.
        {"0,5", 0.5},         {"-1,25", -1.25},    {"5,", 5},          {"+2,5e1", 25},
        {"1,2,3", 1.2},       {",5", 0.5},         {"1,5e400", HUGE_VAL},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FieldValue(c.text), c.value) << c.text.substr(0, 20);
    // EXPECT_EQ cannot tell -0 from 0, so signbit checks that the sign survives conversion.
    EXPECT_TRUE(std::signbit(FieldValue("-0")));
}

} // namespace
