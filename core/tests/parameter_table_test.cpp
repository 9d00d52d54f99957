#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "parameter_table.h"

namespace {

using Texts = std::map<int, std::string>;

std::string Format(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.15g", value);
    return text;
}

using enum SystemType;

// The texts a freshly loaded form shows: every field with its default.
Texts DefaultTexts(SystemType system)
{
    const Parameters defaults;
    Texts texts;
    for (const FieldRule& f : FormFields(system))
        texts[f.controlId] = Format(defaults.*f.member);
    return texts;
}

ValidationResult Validate(SystemType system, const Texts& texts)
{
    return ValidateFieldTexts(system, [&](int id) { return texts.at(id); });
}

constexpr MessageIcon kError = MessageIcon::Error;
constexpr MessageIcon kWarning = MessageIcon::Warning;
constexpr MessageIcon kNone = MessageIcon::None;

struct Case {
    SystemType type;
    Texts changes;
    const char* message;  // empty when accepted
    MessageIcon icon;
    int controlId;
};

const std::string k400Digits = "1" + std::string(400, '0');

const Case kCases[] = {
    // The zero check comes before the friction on form 2; form 4 has none.
    {Damped, {{1017, "abc"}, {1015, "0"}, {1016, "0"}}, "Начальное положение и скорость груза равны 0", kWarning, 0},
    {DrivenDamped, {{1033, "abc"}, {1029, "0"}, {1030, "0"}}, "Неверно задан коэффициент трения", kError, 1033},
    // Form 3 asks more of the stiffness than the others.
    {Free, {{1004, "0.05"}}, "", kNone, 0},
    {Driven, {{1010, "0.05"}}, "Жесткость пружины должна быть в диапазоне 0.1 ... 10", kWarning, 1010},
    {Driven, {{1010, "0.1"}}, "", kNone, 0},
    {Free, {{1004, "0.01"}}, "", kNone, 0},
    {Damped, {{1014, "0.01"}}, "", kNone, 0},
    {DrivenDamped, {{1028, "0.01"}}, "", kNone, 0},
    {DynamicDamper, {{1020, "0.01"}}, "", kNone, 0},
    {DynamicDamper, {{1020, "0.0099"}}, "Жесткость пружины груза должна быть в диапазоне 0.01 ... 10", kWarning, 1020},
    // Both ends of a range are allowed.
    {Free, {{1003, "0.1"}}, "", kNone, 0},
    {Free, {{1003, "50"}}, "", kNone, 0},
    {Free, {{1003, "0.0999"}}, "Масса груза должна быть в диапазоне 0.1 ... 50", kWarning, 1003},
    {Free, {{1003, "50.000001"}}, "Масса груза должна быть в диапазоне 0.1 ... 50", kWarning, 1003},
    {DrivenDamped, {{1029, "-50"}, {1030, "50"}}, "", kNone, 0},
    {DrivenDamped, {{1030, "-50.5"}}, "Начальная скорость груза должна быть в диапазоне -50 ... +50", kWarning, 1030},
    {DynamicDamper, {{1038, "0"}}, "", kNone, 0},
    {DynamicDamper, {{1038, "-0.001"}}, "Коэффициент трения пружины демпфера должен быть в диапазоне 0 ... 10", kWarning, 1038},
    {DynamicDamper, {{1038, "10"}}, "", kNone, 0},
    // Syntax before range; the error icon for syntax.
    {Free, {{1003, ""}}, "Неверно задана масса груза", kError, 1003},
    {Free, {{1003, ".5"}}, "Неверно задана масса груза", kError, 1003},
    {Free, {{1003, "1e1"}}, "", kNone, 0},
    {Free, {{1003, "1e2"}}, "Масса груза должна быть в диапазоне 0.1 ... 50", kWarning, 1003},
    {Free, {{1005, "5."}, {1006, "+5"}}, "", kNone, 0},
    // A decimal comma reads as a point; a second separator is a syntax error,
    // and the range messages are the same whichever separator was typed.
    {Free, {{1003, "0,5"}, {1006, "-1,25"}}, "", kNone, 0},
    {Free, {{1006, "5,5"}}, "", kNone, 0},
    {Free, {{1006, "5,"}}, "", kNone, 0},
    {Free, {{1006, "1,2,3"}}, "Неверно задана начальная скорость груза", kError, 1006},
    {Free, {{1006, ",5"}}, "Неверно задана начальная скорость груза", kError, 1006},
    {Free, {{1003, "0,0999"}}, "Масса груза должна быть в диапазоне 0.1 ... 50", kWarning, 1003},
    {DynamicDamper, {{1038, "10,5"}}, "Коэффициент трения пружины демпфера должен быть в диапазоне 0 ... 10", kWarning, 1038},
    {Damped, {{1015, "0,0"}, {1016, "-0,0"}}, "Начальное положение и скорость груза равны 0", kWarning, 0},
    {Driven, {{1008, "1e"}}, "Неверно задана частота воздействия", kError, 1008},
    {Driven, {{1007, "0.09"}}, "Внешняя сила должна быть в диапазоне 0.1 ... 50", kWarning, 1007},
    {DynamicDamper, {{1020, "x"}}, "Неверно задана жесткость пружины груза", kError, 1020},
    {DynamicDamper, {{1013, "x"}}, "Неверно задан коэффициент трения пружины груза", kError, 1013},
    {DynamicDamper, {{1013, "20"}}, "Коэффициент трения пружины груза должен быть в диапазоне 0.01 ... 10", kWarning, 1013},
    {DynamicDamper, {{1025, "0"}}, "Масса демпфера должна быть в диапазоне 0.1 ... 50", kWarning, 1025},
    {DynamicDamper, {{1026, "11"}}, "Жесткость пружины демпфера должна быть в диапазоне 0.01 ... 10", kWarning, 1026},
    {DynamicDamper, {{1027, "-51"}}, "Начальное положение демпфера должно быть в диапазоне -50 ... +50", kWarning, 1027},
    {DynamicDamper, {{1028, "a"}}, "Неверно задана начальная скорость демпфера", kError, 1028},
    // Out of the double's range: an overflow is out of range, an underflow is 0.
    {Free, {{1003, "1e400"}}, "Масса груза должна быть в диапазоне 0.1 ... 50", kWarning, 1003},
    {Free, {{1005, "-1e400"}}, "Начальное положение груза должно быть в диапазоне -50 ... +50", kWarning, 1005},
    {Free, {{1005, k400Digits + "e-1"}}, "Начальное положение груза должно быть в диапазоне -50 ... +50", kWarning, 1005},
    {Free, {{1005, "1e-400"}, {1006, "0"}}, "Начальное положение и скорость груза равны 0", kWarning, 0},
    {Free, {{1005, "1e-310"}, {1006, "0"}}, "", kNone, 0},
    // Zero position and velocity, however written, refused on the undriven
    // forms 1 and 2 only: a drive sets a load at rest going.
    {Free, {{1005, "0"}, {1006, "-0"}}, "Начальное положение и скорость груза равны 0", kWarning, 0},
    {Damped, {{1015, "0.0e5"}, {1016, "-0"}}, "Начальное положение и скорость груза равны 0", kWarning, 0},
    {Driven, {{1011, "0.0e5"}, {1012, "-0"}}, "", kNone, 0},
    {DrivenDamped, {{1029, "-0.000"}, {1030, "0E-3"}}, "", kNone, 0},
    {DrivenDamped, {{1029, "0"}, {1030, "0.001"}}, "", kNone, 0},
    {DynamicDamper, {{1021, "0"}, {1022, "0"}}, "", kNone, 0},
};

TEST(ParameterTable, ChecksAndMessages)
{
    for (const Case& c : kCases) {
        Texts texts = DefaultTexts(c.type);
        for (const auto& [id, text] : c.changes) {
            ASSERT_TRUE(texts.count(id)) << "form " << int(c.type) << " has no field " << id;
            texts[id] = text;
        }
        const ValidationResult r = Validate(c.type, texts);
        SCOPED_TRACE(testing::Message() << "form " << int(c.type) << ", first change " << c.changes.begin()->first << " = '"
                                        << c.changes.begin()->second.substr(0, 20) << "'");
        EXPECT_EQ(r.ok, *c.message == '\0');
        EXPECT_EQ(r.message, c.message);
        EXPECT_EQ(r.icon, c.icon);
        EXPECT_EQ(r.controlId, c.controlId);
    }
}

// With every field invalid, fixing the reported field each time walks the
// form's order of checks; 0 marks the zero check.
TEST(ParameterTable, OrderOfChecks)
{
    struct Form {
        SystemType type;
        std::vector<int> order;
        int velocityId;
    };
    const Form forms[] = {
        {Free, {1003, 1004, 1005, 1006, 0}, 1006},
        {Damped, {1013, 1014, 1015, 1016, 0, 1017}, 1016},
        {Driven, {1009, 1010, 1011, 1012, 1007, 1008}, 1012},
        {DrivenDamped, {1027, 1028, 1033, 1029, 1030, 1031, 1032}, 1030},
        {DynamicDamper, {1019, 1020, 1013, 1021, 1022, 1023, 1024, 1025, 1026, 1027, 1028, 1038}, 1022},
    };
    for (const Form& form : forms) {
        const Texts defaults = DefaultTexts(form.type);
        Texts texts = defaults;
        for (auto& [id, text] : texts)
            text = "?";
        std::vector<int> reported;
        for (int guard = 0; guard < 20; ++guard) {
            const ValidationResult r = Validate(form.type, texts);
            if (r.ok)
                break;
            reported.push_back(r.controlId);
            if (r.controlId == 0)
                texts[form.velocityId] = "1";
            else if (r.icon == kError)
                texts[r.controlId] = "0";  // valid syntax, maybe out of range
            else
                texts[r.controlId] = defaults.at(r.controlId);
        }
        // Fields whose range excludes 0 appear twice: once for the syntax,
        // once for the range; keep the first appearance.
        std::vector<int> order;
        for (const int id : reported)
            if (id == 0 || std::find(order.begin(), order.end(), id) == order.end())
                order.push_back(id);
        EXPECT_EQ(order, form.order) << "form " << int(form.type);
    }
}

TEST(ParameterTable, StoresOnlyWhenEverythingPasses)
{
    Texts texts = DefaultTexts(DrivenDamped);
    texts[1027] = "2";      // mass
    texts[1028] = "3";      // stiffness
    texts[1032] = "51";     // frequency, the last check, out of range
    auto textOf = [&](int id) { return texts.at(id); };
    Parameters stored;
    EXPECT_FALSE(ValidateAndStore(DrivenDamped, textOf, stored).ok);
    EXPECT_EQ(stored, Parameters{});

    texts[1032] = "7";
    stored.damperMass = 9;  // not on form 4: untouched
    EXPECT_TRUE(ValidateAndStore(DrivenDamped, textOf, stored).ok);
    EXPECT_EQ(stored.mass, 2.0);
    EXPECT_EQ(stored.stiffness, 3.0);
    EXPECT_EQ(stored.driveFrequency, 7.0);
    EXPECT_EQ(stored.friction, 0.3);
    EXPECT_EQ(stored.damperMass, 9.0);
}

TEST(ParameterTable, EveryFormExchangesItsOwnParameters)
{
    using P = Parameters;
    using Members = std::vector<double P::*>;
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
    EXPECT_TRUE(std::signbit(FieldValue("-0")));
}

} // namespace
