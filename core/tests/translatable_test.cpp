/*
 * Tests the translation layer for the texts the core shows users. It checks how FillTemplate
 * places %n arguments, and that Message translates its template and only its marked arguments
 * through a TextLookup. It also checks the form's validation problems and the sampling warning.
 * Untranslated, these must equal their plain message strings. Translated with a small English
 * dictionary, they must come out as whole sentences, with their numbers in the order the
 * translation chooses.
 */
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/frequency_sweep.h"
#include "core/parameter_catalogue.h"
#include "core/parameter_table.h"
#include "core/sampling_check.h"
#include "core/system_table.h"
#include "core/translatable.h"

using namespace resotron;

namespace {

using enum SystemType;
using Member = double Parameters::*;

TEST(FillTemplate, PutsArgumentsInTheirPlaces)
{
    // With two arguments, %1 is "a" and %2 is "bb". The cases cover a reordered template, a
    // repeated placeholder, placeholders with no matching argument or no digit, a trailing percent
    // sign, and an argument that itself looks like a placeholder.
    const std::vector<std::string> two{"a", "bb"};
    const struct {
        const char* pattern;
        std::vector<std::string> arguments;
        const char* text;
    } cases[] = {
        {"%1 and %2", two, "a and bb"},
        {"%2 before %1", two, "bb before a"}, // a translation may reorder
        {"%1%1", two, "aa"},
        {"%3 stays", two, "%3 stays"},        // no such argument
        {"%0 and %x stay", two, "%0 and %x stay"},
        {"ends in %", two, "ends in %"},
        {"100 % of %1", two, "100 % of a"},
        {"%1", {"%2"}, "%2"},                 // an argument is not filled again
        {"", two, ""},
    };
    // The pattern is printed on failure so that the failing case can be told apart from the
    // others.
    for (const auto& c : cases)
        EXPECT_EQ(FillTemplate(c.pattern, c.arguments), c.text) << c.pattern;
}

TEST(Message, TranslatesTheTemplateAndOnlyTheMarkedArguments)
{
    // The first argument has a context, so it is translated and then lower-cased for use inside a
    // sentence; the second has none and goes in unchanged.
    const Message message{"Ctx", "%1 = %2", {{"Name", "Names", true}, {"Name"}}};
    std::vector<std::string> asked;
    // Records every lookup as "context/source" so the test can check which texts were asked for
    // and in what order. It answers "Word" for "Name" and a reordered template for anything else.
    const TextLookup lookup = [&asked](const char* context, const char* source) {
        asked.push_back(std::string(context) + "/" + source);
        return std::string(source) == "Name" ? std::string("Word") : std::string("%2 <- %1");
    };
    // Trace: "Name" under "Names" becomes "Word", which is lower-cased to "word". The template
    // becomes "%2 <- %1", so %2, the untouched "Name", comes first.
    EXPECT_EQ(message.Text(lookup), "Name <- word");
    // The arguments are looked up before the template, and the argument without a context is never
    // asked for.
    EXPECT_EQ(asked, (std::vector<std::string>{"Names/Name", "Ctx/%1 = %2"}));
    // Without a lookup the source texts stand as they are, but the marked argument is still
    // lower-cased.
    EXPECT_EQ(message.Text(), "name = Name");
    // A default Message has no source, so it is empty and its text is empty even with a lookup.
    EXPECT_TRUE(Message{}.Empty());
    EXPECT_EQ(Message{}.Text(lookup), "");
}

// Every message a form can give: untranslated it is the Russian text the
// form has always shown, byte for byte.
TEST(ValidationProblem, UntranslatedIsTheRussianMessage)
{
    // Counts every refused field, so a form that gains or loses a field changes the total checked
    // below.
    int failures = 0;
    for (const SystemDescription& system : Systems()) {
        for (const FieldRule& field : FormFields(system.type)) {
            // Each field gets two bad texts while every other field gets "1". Both must be
            // refused, and the result must name this field's member.
            for (const char* bad : {"abc", "1e9"}) {
                const ValidationResult result = ValidateFieldTexts(system.type, [&](Member m) {
                    return m == field.member ? std::string(bad) : std::string("1");
                });
                ASSERT_FALSE(result.ok);
                EXPECT_EQ(result.member, field.member);
                // The structured problem, left untranslated, must give exactly the plain message
                // string, under the parameters' text context.
                EXPECT_EQ(result.problem.Text(), result.message);
                EXPECT_STREQ(result.problem.context, kParameterTextContext);
                ++failures;
            }
        }
    }
    // Two texts for each of 34 fields, spread over the five systems' forms as 4, 5, 6, 7 and 12
    // fields.
    EXPECT_EQ(failures, 2 * (4 + 5 + 6 + 7 + 12));
    // With both initial values "0" and every other field "1", the free system's zero-state check
    // is what refuses the form.
    const ValidationResult zero = ValidateFieldTexts(Free, [](Member m) {
        return m == &Parameters::initialPosition || m == &Parameters::initialVelocity ? "0" : "1";
    });
    EXPECT_EQ(zero.message, "Начальное положение и скорость груза равны 0");
    EXPECT_EQ(zero.problem.Text(), zero.message);
}

// An English dictionary, as a translation file would give it: the messages
// come out as whole English sentences in their own word order.
std::string English(const char* context, const char* source)
{
    // Keys join context and source with "/", as the lookup below does. The three grammatical
    // genders of each Russian template all map to one English template.
    static const std::map<std::string, std::string> words{
        {"Parameters/Масса груза", "Load mass"},
        {"Parameters/Жесткость пружины", "Spring stiffness"},
        {"Parameters/Жесткость пружины груза", "Load spring stiffness"},
        {"Parameters/Коэффициент трения пружины демпфера", "Damper spring friction coefficient"},
        {"Parameters/Начальное положение демпфера", "Damper initial position"},
        {"Parameters/Неверно задан %1", "Invalid %1"},
        {"Parameters/Неверно задана %1", "Invalid %1"},
        {"Parameters/Неверно задано %1", "Invalid %1"},
        {"Parameters/%1 должен быть в диапазоне %2 ... %3", "%1 must be in the range %2 ... %3"},
        {"Parameters/%1 должна быть в диапазоне %2 ... %3", "%1 must be in the range %2 ... %3"},
        {"Parameters/%1 должно быть в диапазоне %2 ... %3", "%1 must be in the range %2 ... %3"},
        {"Parameters/Начальное положение и скорость груза равны 0", "Initial position and velocity of the load are 0"},
        {"Sampling/Шаг %1 с слишком велик для частоты %2 рад/с: кривая искажена",
         "At %2 rad/s the step %1 s is too coarse: the curve is distorted"},
    };
    const auto found = words.find(std::string(context) + "/" + source);
    // A text with no entry comes out as "?", so a missing entry breaks the expected sentence
    // instead of passing silently.
    return found != words.end() ? found->second : "?";
}

TEST(ValidationProblem, TranslatedIntoWholeSentences)
{
    // Each case puts one bad text into one field. The expected English shows the name lower-cased
    // after "Invalid" but capitalised at the start of the range sentence.
    const struct {
        SystemType system;
        Member member;
        const char* text;
        const char* english;
    } cases[] = {
        {Free, &Parameters::mass, "x", "Invalid load mass"},
        {Free, &Parameters::mass, "0,05", "Load mass must be in the range 0.1 ... 50"},
        {Driven, &Parameters::stiffness, "0.05", "Spring stiffness must be in the range 0.1 ... 10"},
        {DynamicDamper, &Parameters::stiffness, "", "Invalid load spring stiffness"},
        {DynamicDamper, &Parameters::damperFriction, "10.5",
         "Damper spring friction coefficient must be in the range 0 ... 10"},
        {DynamicDamper, &Parameters::damperInitialPosition, "-51",
         "Damper initial position must be in the range -50 ... +50"},
        {DynamicDamper, &Parameters::damperInitialPosition, "1..", "Invalid damper initial position"},
        // The zero check comes before the damped system's friction.
        {Damped, &Parameters::initialPosition, "0", "Initial position and velocity of the load are 0"},
    };
    for (const auto& c : cases) {
        const ValidationResult result = ValidateFieldTexts(c.system, [&](Member m) {
            if (m == c.member)
                return std::string(c.text);
            // initialVelocity is always "0", so only a case that also zeroes initialPosition
            // reaches the zero-state message. The damped system also gets friction "0", so the
            // last case shows that the zero check comes first.
            const bool zero = m == &Parameters::initialVelocity || (c.system == Damped && m == &Parameters::friction);
            return std::string(zero ? "0" : "1");
        });
        // The bad text is printed on failure, because several cases share a member.
        EXPECT_EQ(result.problem.Text(English), c.english) << c.text;
    }
}

TEST(SamplingProblem, TranslatedWithItsNumbers)
{
    Parameters p;
    p.driveFrequency = 50.0;
    // A 50 rad/s drive with a 0.1 s step is too coarse for the check. Its two numbers go into the
    // English template in that template's own order.
    const Message problem = SamplingProblem(CheckSampling(DrivenDamped, p, 0.1));
    EXPECT_STREQ(problem.context, kSamplingTextContext);
    EXPECT_EQ(problem.Text(English), "At 50 rad/s the step 0.1 s is too coarse: the curve is distorted");
    // SamplingWarning gives the same text as the problem's Text under the same lookup.
    EXPECT_EQ(SamplingWarning(CheckSampling(DrivenDamped, p, 0.1), English), problem.Text(English));
    p.driveFrequency = 1.0;
    // At 1 rad/s the same step passes, so there is no problem and the warning is empty.
    EXPECT_TRUE(SamplingProblem(CheckSampling(DrivenDamped, p, 0.1)).Empty());
    EXPECT_EQ(SamplingWarning(CheckSampling(DrivenDamped, p, 0.1), English), "");
}

} // namespace
