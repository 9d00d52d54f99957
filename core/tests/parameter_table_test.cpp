#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model_state.h"
#include "parameter_table.h"

namespace {

using Texts = std::map<int, std::string>;

std::string Format(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.15g", value);
    return text;
}

// The texts a freshly loaded form shows: every field with its default.
Texts DefaultTexts(int systemType)
{
    ApplyModelDefaults();
    Texts texts;
    for (const FieldRule& f : FormFields(systemType))
        texts[f.controlId] = Format(*f.variable);
    return texts;
}

ValidationResult Validate(int systemType, const Texts& texts)
{
    return ValidateFieldTexts(systemType, [&](int id) { return texts.at(id); });
}

constexpr MessageIcon kError = MessageIcon::Error;
constexpr MessageIcon kWarning = MessageIcon::Warning;
constexpr MessageIcon kNone = MessageIcon::None;

struct Case {
    int type;
    Texts changes;
    const char* message;  // empty when accepted
    MessageIcon icon;
    int controlId;
};

const std::string k400Digits = "1" + std::string(400, '0');

const Case kCases[] = {
    // The zero check comes before the friction on form 2, after it on form 4.
    {2, {{1017, "abc"}, {1015, "0"}, {1016, "0"}}, "Начальное положение и скорость груза равны 0", kWarning, 0},
    {4, {{1033, "abc"}, {1029, "0"}, {1030, "0"}}, "Неверно задан коэффициент трения", kError, 1033},
    // Form 3 asks more of the stiffness than the others.
    {1, {{1004, "0.05"}}, "", kNone, 0},
    {3, {{1010, "0.05"}}, "Жесткость пружины должна быть в диапазоне 0.1 ... 10", kWarning, 1010},
    {3, {{1010, "0.1"}}, "", kNone, 0},
    {1, {{1004, "0.01"}}, "", kNone, 0},
    {2, {{1014, "0.01"}}, "", kNone, 0},
    {4, {{1028, "0.01"}}, "", kNone, 0},
    {5, {{1020, "0.01"}}, "", kNone, 0},
    {5, {{1020, "0.0099"}}, "Жесткость пружины груза должна быть в диапазоне 0.01 ... 10", kWarning, 1020},
    // Both ends of a range are allowed.
    {1, {{1003, "0.1"}}, "", kNone, 0},
    {1, {{1003, "50"}}, "", kNone, 0},
    {1, {{1003, "0.0999"}}, "Масса груза должна быть в диапазоне 0.1 ... 50", kWarning, 1003},
    {1, {{1003, "50.000001"}}, "Масса груза должна быть в диапазоне 0.1 ... 50", kWarning, 1003},
    {4, {{1029, "-50"}, {1030, "50"}}, "", kNone, 0},
    {4, {{1030, "-50.5"}}, "Начальная скорость груза должна быть в диапазоне -50 ... +50", kWarning, 1030},
    {5, {{1038, "0"}}, "", kNone, 0},
    {5, {{1038, "-0.001"}}, "Коэффициент трения пружины демпфера должен быть в диапазоне 0 ... 10", kWarning, 1038},
    {5, {{1038, "10"}}, "", kNone, 0},
    // Syntax before range; the error icon for syntax.
    {1, {{1003, ""}}, "Неверно задана масса груза", kError, 1003},
    {1, {{1003, ".5"}}, "Неверно задана масса груза", kError, 1003},
    {1, {{1003, "1e1"}}, "", kNone, 0},
    {1, {{1003, "1e2"}}, "Масса груза должна быть в диапазоне 0.1 ... 50", kWarning, 1003},
    {1, {{1005, "5."}, {1006, "+5"}}, "", kNone, 0},
    {1, {{1006, "5,5"}}, "Неверно задана начальная скорость груза", kError, 1006},
    {3, {{1008, "1e"}}, "Неверно задана частота воздействия", kError, 1008},
    {3, {{1007, "0.09"}}, "Внешняя сила должна быть в диапазоне 0.1 ... 50", kWarning, 1007},
    {5, {{1020, "x"}}, "Неверно задана жесткость пружины груза", kError, 1020},
    {5, {{1013, "x"}}, "Неверно задан коэффициент трения пружины груза", kError, 1013},
    {5, {{1013, "20"}}, "Коэффициент трения пружины груза должен быть в диапазоне 0.01 ... 10", kWarning, 1013},
    {5, {{1025, "0"}}, "Масса демпфера должна быть в диапазоне 0.1 ... 50", kWarning, 1025},
    {5, {{1026, "11"}}, "Жесткость пружины демпфера должна быть в диапазоне 0.01 ... 10", kWarning, 1026},
    {5, {{1027, "-51"}}, "Начальное положение демпфера должно быть в диапазоне -50 ... +50", kWarning, 1027},
    {5, {{1028, "a"}}, "Неверно задана начальная скорость демпфера", kError, 1028},
    // Out of the double's range: an overflow is out of range, an underflow is 0.
    {1, {{1003, "1e400"}}, "Масса груза должна быть в диапазоне 0.1 ... 50", kWarning, 1003},
    {1, {{1005, "-1e400"}}, "Начальное положение груза должно быть в диапазоне -50 ... +50", kWarning, 1005},
    {1, {{1005, k400Digits + "e-1"}}, "Начальное положение груза должно быть в диапазоне -50 ... +50", kWarning, 1005},
    {1, {{1005, "1e-400"}, {1006, "0"}}, "Начальное положение и скорость груза равны 0", kWarning, 0},
    {1, {{1005, "1e-310"}, {1006, "0"}}, "", kNone, 0},
    // Zero position and velocity, however written, on forms 1 to 4 only.
    {1, {{1005, "0"}, {1006, "-0"}}, "Начальное положение и скорость груза равны 0", kWarning, 0},
    {3, {{1011, "0.0e5"}, {1012, "-0"}}, "Начальное положение и скорость груза равны 0", kWarning, 0},
    {4, {{1029, "-0.000"}, {1030, "0E-3"}}, "Начальное положение и скорость груза равны 0", kWarning, 0},
    {4, {{1029, "0"}, {1030, "0.001"}}, "", kNone, 0},
    {5, {{1021, "0"}, {1022, "0"}}, "", kNone, 0},
};

TEST(ParameterTable, ChecksAndMessages)
{
    for (const Case& c : kCases) {
        Texts texts = DefaultTexts(c.type);
        for (const auto& [id, text] : c.changes) {
            ASSERT_TRUE(texts.count(id)) << "form " << c.type << " has no field " << id;
            texts[id] = text;
        }
        const ValidationResult r = Validate(c.type, texts);
        SCOPED_TRACE(testing::Message() << "form " << c.type << ", first change " << c.changes.begin()->first << " = '"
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
        int type;
        std::vector<int> order;
        int velocityId;
    };
    const Form forms[] = {
        {1, {1003, 1004, 1005, 1006, 0}, 1006},
        {2, {1013, 1014, 1015, 1016, 0, 1017}, 1016},
        {3, {1009, 1010, 1011, 1012, 0, 1007, 1008}, 1012},
        {4, {1027, 1028, 1033, 1029, 1030, 0, 1031, 1032}, 1030},
        {5, {1019, 1020, 1013, 1021, 1022, 1023, 1024, 1025, 1026, 1027, 1028, 1038}, 1022},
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
        EXPECT_EQ(order, form.order) << "form " << form.type;
    }
}

TEST(ParameterTable, StoresOnlyWhenEverythingPasses)
{
    ApplyModelDefaults();
    Texts texts = DefaultTexts(4);
    texts[1027] = "2";      // mass
    texts[1028] = "3";      // stiffness
    texts[1032] = "51";     // frequency, the last check, out of range
    auto textOf = [&](int id) { return texts.at(id); };
    EXPECT_FALSE(ValidateAndStore(4, textOf).ok);
    EXPECT_EQ(g_mass, 0.5);
    EXPECT_EQ(g_stiffness, 1.0);

    texts[1032] = "7";
    g_damperMass = 9;  // not on form 4: untouched
    EXPECT_TRUE(ValidateAndStore(4, textOf).ok);
    EXPECT_EQ(g_mass, 2.0);
    EXPECT_EQ(g_stiffness, 3.0);
    EXPECT_EQ(g_driveFrequency, 7.0);
    EXPECT_EQ(g_friction, 0.3);
    EXPECT_EQ(g_damperMass, 9.0);
}

TEST(ParameterTable, EveryFormExchangesItsOwnVariables)
{
    const std::vector<double*> expected[] = {
        {&g_mass, &g_stiffness, &g_initialPosition, &g_initialVelocity},
        {&g_mass, &g_stiffness, &g_initialPosition, &g_initialVelocity, &g_friction},
        {&g_mass, &g_stiffness, &g_initialPosition, &g_initialVelocity, &g_forceAmplitude, &g_driveFrequency},
        {&g_mass, &g_stiffness, &g_friction, &g_initialPosition, &g_initialVelocity, &g_forceAmplitude,
         &g_driveFrequency},
        {&g_mass, &g_stiffness, &g_friction, &g_initialPosition, &g_initialVelocity, &g_forceAmplitude,
         &g_driveFrequency, &g_damperMass, &g_damperStiffness, &g_damperInitialPosition, &g_damperInitialVelocity,
         &g_damperFriction},
    };
    for (int type = 1; type <= 5; ++type) {
        std::vector<double*> variables;
        for (const FieldRule& f : FormFields(type))
            variables.push_back(f.variable);
        EXPECT_EQ(variables, expected[type - 1]) << type;
    }
    EXPECT_TRUE(FormFields(0).empty());
    EXPECT_TRUE(FormFields(6).empty());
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
    };
    for (const Case& c : cases)
        EXPECT_EQ(FieldValue(c.text), c.value) << c.text.substr(0, 20);
    EXPECT_TRUE(std::signbit(FieldValue("-0")));
}

} // namespace
