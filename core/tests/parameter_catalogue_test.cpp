/*
 * Tests that pin what users see of the parameters: the file keys and command-line options of each
 * Parameters member, each form's messages and symbols, range texts, and how messages are built
 * through a TextLookup. Expectations are written out as literals and compared against
 * ParameterCatalogue, FormFields, RangeText, Resolve, SyntaxMessage and RangeMessage. Order counts
 * throughout, since catalogue indices and form field order are checked position by position.
 */
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/parameter_catalogue.h"
#include "core/parameter_table.h"

using namespace resotron;

namespace {

using enum SystemType;

// The names files and the command line have always used: a saved file or a
// script must keep working whatever the forms call the values.
TEST(ParameterCatalogue, StableNamesOfEveryValue)
{
    // One catalogue row as expected: the member pointer identifies the value, while the two
    // strings are the spellings saved files and scripts depend on.
    struct Names {
        double Parameters::*member;
        const char* fileKey;
        const char* option;
    };
    const Names expected[] = {
        {&Parameters::mass, "mass", "mass"},
        {&Parameters::stiffness, "stiffness", "stiffness"},
        {&Parameters::friction, "friction", "friction"},
        {&Parameters::initialPosition, "initialPosition", "x0"},
        {&Parameters::initialVelocity, "initialVelocity", "v0"},
        {&Parameters::forceAmplitude, "forceAmplitude", "force"},
        {&Parameters::driveFrequency, "driveFrequency", "frequency"},
        {&Parameters::damperMass, "damperMass", "damper-mass"},
        {&Parameters::damperStiffness, "damperStiffness", "damper-stiffness"},
        {&Parameters::damperFriction, "damperFriction", "damper-friction"},
        {&Parameters::damperInitialPosition, "damperInitialPosition", "damper-x0"},
        {&Parameters::damperInitialVelocity, "damperInitialVelocity", "damper-v0"},
    };
    // Equal sizes plus the index loop pin the catalogue's order as well as its contents: entry i
    // must describe expected[i].
    ASSERT_EQ(ParameterCatalogue().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const ParameterEntry& entry = ParameterCatalogue()[i];
        SCOPED_TRACE(expected[i].fileKey);
        EXPECT_EQ(entry.member, expected[i].member);
        EXPECT_STREQ(entry.fileKey, expected[i].fileKey);
        EXPECT_STREQ(entry.option, expected[i].option);
        // Pointer equality: each of the three lookups must hand back the catalogue's own entry, so
        // all of them agree on one row.
        EXPECT_EQ(FindParameter(expected[i].member), &entry);
        EXPECT_EQ(ParameterByFileKey(expected[i].fileKey), &entry);
        EXPECT_EQ(ParameterByOption(expected[i].option), &entry);
    }
    EXPECT_EQ(FindParameter(nullptr), nullptr);
    // Keys and options are separate namespaces: "x0" is only an option and "initialPosition" only
    // a file key, so each fails in the other lookup.
    EXPECT_EQ(ParameterByFileKey("x0"), nullptr);
    EXPECT_EQ(ParameterByOption("initialPosition"), nullptr);
    // An empty option must match nothing rather than the first entry.
    EXPECT_EQ(ParameterByOption(""), nullptr);
}

// Every message of every form, in its order of checks, as the student
// reads it.
TEST(ParameterCatalogue, MessagesOfEveryForm)
{
    struct Messages {
        const char* syntax;
        const char* range;
    };
    const Messages mass{"Неверно задана масса груза", "Масса груза должна быть в диапазоне 0.1 ... 50"},
        stiffness{"Неверно задана жесткость пружины", "Жесткость пружины должна быть в диапазоне 0.01 ... 10"},
        friction{"Неверно задан коэффициент трения", "Коэффициент трения должен быть в диапазоне 0.01 ... 10"},
        position{"Неверно задано начальное положение груза",
                 "Начальное положение груза должно быть в диапазоне -50 ... +50"},
        velocity{"Неверно задана начальная скорость груза",
                 "Начальная скорость груза должна быть в диапазоне -50 ... +50"},
        force{"Неверно задана внешняя сила", "Внешняя сила должна быть в диапазоне 0.1 ... 50"},
        frequency{"Неверно задана частота воздействия", "Частота воздействия должна быть в диапазоне 0.1 ... 50"};
    // Lists are in check order, which differs per form: Damped checks friction last, DrivenDamped
    // right after stiffness, and Driven's stiffness range starts at 0.1 rather than 0.01.
    const std::pair<SystemType, std::vector<Messages>> forms[] = {
        {Free, {mass, stiffness, position, velocity}},
        {Damped, {mass, stiffness, position, velocity, friction}},
        {Driven,
         {mass,
          {"Неверно задана жесткость пружины", "Жесткость пружины должна быть в диапазоне 0.1 ... 10"},
          position,
          velocity,
          force,
          frequency}},
        {DrivenDamped, {mass, stiffness, friction, position, velocity, force, frequency}},
        {DynamicDamper,
         {mass,
          {"Неверно задана жесткость пружины груза", "Жесткость пружины груза должна быть в диапазоне 0.01 ... 10"},
          {"Неверно задан коэффициент трения пружины груза",
           "Коэффициент трения пружины груза должен быть в диапазоне 0.01 ... 10"},
          position,
          velocity,
          force,
          frequency,
          {"Неверно задана масса демпфера", "Масса демпфера должна быть в диапазоне 0.1 ... 50"},
          {"Неверно задана жесткость пружины демпфера",
           "Жесткость пружины демпфера должна быть в диапазоне 0.01 ... 10"},
          {"Неверно задано начальное положение демпфера",
           "Начальное положение демпфера должно быть в диапазоне -50 ... +50"},
          {"Неверно задана начальная скорость демпфера",
           "Начальная скорость демпфера должна быть в диапазоне -50 ... +50"},
          {"Неверно задан коэффициент трения пружины демпфера",
           "Коэффициент трения пружины демпфера должен быть в диапазоне 0 ... 10"}}},
    };
    for (const auto& [system, messages] : forms) {
        // The system is traced as its integer value, so a failure names the form that broke.
        SCOPED_TRACE(int(system));
        const std::vector<FieldRule> fields = FormFields(system);
        // ASSERT rather than EXPECT, so a count mismatch stops before messages[i] is read out of
        // bounds.
        ASSERT_EQ(fields.size(), messages.size());
        for (std::size_t i = 0; i < fields.size(); ++i) {
            EXPECT_STREQ(fields[i].syntaxMessage, messages[i].syntax) << i;
            EXPECT_STREQ(fields[i].rangeMessage, messages[i].range) << i;
        }
    }
}

// The damper's form names the load's values apart from the damper's; the
// other forms use the plain symbols.
TEST(ParameterCatalogue, SymbolsOfEachForm)
{
    const auto symbols = [](SystemType system) {
        std::vector<std::string> all;
        for (const FieldRule& rule : FormFields(system))
            all.push_back(rule.symbol);
        return all;
    };
    // DrivenDamped uses plain symbols; DynamicDamper subscripts the load's and damper's values,
    // keeps x₀ and v₀ for the load, and ends with the damper's friction c₂ as its check order
    // does.
    EXPECT_EQ(symbols(DrivenDamped), (std::vector<std::string>{"m", "k", "c", "x₀", "v₀", "F₀", "ω"}));
    EXPECT_EQ(symbols(DynamicDamper), (std::vector<std::string>{"m₁", "k₁", "c₁", "x₀", "v₀", "F₀", "ω", "m₂", "k₂",
                                                                "y₀", "v₂₀", "c₂"}));
}

TEST(ParameterCatalogue, RangeTexts)
{
    // A '+' appears only on a positive maximum whose minimum is negative (-50 ... +50, but 0 ...
    // 10 and -2.5 ... 0); small and large bounds print as plain decimals, never in exponent form.
    const std::pair<ValueRange, const char*> cases[] = {
        {{0.1, 50}, "0.1 ... 50"},  {{0.01, 10}, "0.01 ... 10"}, {{-50, 50}, "-50 ... +50"},
        {{0, 10}, "0 ... 10"},      {{-2.5, 0}, "-2.5 ... 0"},   {{1e-3, 1e5}, "0.001 ... 100000"},
    };
    for (const auto& [range, text] : cases)
        EXPECT_EQ(RangeText(range), text);
}

// A translation sees every text of a message, the templates as well as the
// names, and the sentence still starts and continues as it should.
TEST(ParameterCatalogue, MessagesGoThroughTheLookup)
{
    // Row 0 of the Free form is the load mass, matching the messages expected below.
    const ResolvedRow mass = Resolve(SystemRows(Free)[0]);
    std::vector<std::string> asked;
    // Wrapping every looked-up text in angle brackets exposes what went through the lookup and how
    // results nest: the template outside, the name inside.
    const TextLookup marking = [&asked](const char* context, const char* source) {
        EXPECT_STREQ(context, kParameterTextContext);
        asked.push_back(source);
        return "<" + std::string(source) + ">";
    };
    // The name is looked up on its own and put into the looked-up template.
    EXPECT_EQ(SyntaxMessage(mass, marking), "<Неверно задана <Масса груза>>");
    EXPECT_EQ(RangeMessage(mass, marking), "<<Масса груза> должна быть в диапазоне 0.1 ... 50>");
    // Four lookups: one template and one name for each of the two messages.
    EXPECT_EQ(asked.size(), 4u);

    // Another language, with its own word order; the name is put in lower
    // case inside a sentence, Latin or Cyrillic, and left alone otherwise.
    const auto english = [](const char*, const char* source) -> std::string {
        // The syntax template is told apart by its first word; every other text but the name gets
        // the range template.
        const std::string text = source;
        if (text == "Масса груза")
            return "Load mass";
        if (text.starts_with("Неверно"))
            return "Bad %1";
        return "%1: from %2 to %3";
    };
    // In "Bad %1" the name follows other words and is lower-cased; in the range message it opens
    // the sentence and keeps its capital.
    EXPECT_EQ(SyntaxMessage(mass, english), "Bad load mass");
    EXPECT_EQ(RangeMessage(mass, english), "Load mass: from 0.1 to 50");
    // Ё lies outside the contiguous Cyrillic capital block and Я is its last letter, so both test
    // the edges of lower-casing; "Пружина" is a plain case, ω is already lower case, and an empty
    // name leaves only the template text.
    for (const auto& [name, inSentence] : std::vector<std::pair<const char*, const char*>>{
             {"Ёмкость", "Неверно задана ёмкость"},
             {"Яркость", "Неверно задана яркость"},
             {"Пружина", "Неверно задана пружина"},
             {"ω", "Неверно задана ω"},
             {"", "Неверно задана "}}) {
        // Only the name is replaced and the template stays as given, so each case changes nothing
        // but the name's case inside the sentence.
        const auto renamed = [name](const char*, const char* source) -> std::string {
            return std::string(source) == "Масса груза" ? name : source;
        };
        EXPECT_EQ(SyntaxMessage(mass, renamed), inSentence);
    }
}

} // namespace
