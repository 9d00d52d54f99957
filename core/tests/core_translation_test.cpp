// The core's texts as the English interface shows them: each one the core
// marks for translation has its English in the program's translation.
#include <QCoreApplication>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "core/frequency_sweep.h"
#include "core/hand_curve.h"
#include "core/measurement_table.h"
#include "core/oscillation_fit.h"
#include "core/response_fit.h"
#include "core/parameter_catalogue.h"
#include "core/parameter_table.h"
#include "core/sampling_check.h"
#include "core/system_table.h"
#include "translations/interface_language.h"

using namespace resotron;

namespace {

// A translation context and a source text, as QCoreApplication::translate takes them.
struct Text {
    const char* context;
    const char* source;
};

// The import's and the fits' refusals, each as bad data brings it out.
std::vector<Message> MeasuredDataRefusals()
{
    std::vector<Message> refusals;
    // Empty text, a non-numeric field and a line of 300 commas, each meant to be refused.
    for (const std::string& text : {std::string(), std::string("1,2\n3,x\n"), "1" + std::string(300, ',')})
        refusals.push_back(ParseMeasurementTable(text, {}).problem);
    // 1e308 · 10 overflows to infinity; up repeats time 1, so its times do not increase.
    const std::vector<double> t{0, 1, 2, 3}, up{0, 1, 1, 2}, inf{0, 1e308 * 10, 2, 3}, x{1, -1, 1, -1};
    std::vector<double> longT, flat(400, 1.0);
    for (int i = 0; i < 400; ++i)
        longT.push_back(i);
    // Three positions against four times.
    refusals.push_back(FitOscillation(t, std::span(x).first(3)).problem);
    refusals.push_back(FitOscillation(t, inf).problem);
    refusals.push_back(FitOscillation(up, x).problem);
    refusals.push_back(FitOscillation(t, x).problem);
    refusals.push_back(FitOscillation(longT, flat).problem);
    const std::vector<double> w{1, 2, 3, 4, 5, 6}, a{1, 2, 3, 2, 1, 0.5}, zeros(6, 0.0), negative(6, -1.0);
    // Bad amplitude arrays: one short, negative, paired with a negative third series, only four
    // points, and all zero.
    refusals.push_back(FitResponse({w, std::span(a).first(5), {}, {}}).problem);
    refusals.push_back(FitResponse({w, negative, {}, {}}).problem);
    refusals.push_back(FitResponse({w, a, negative, {}}).problem);
    refusals.push_back(FitResponse({std::span(w).first(4), std::span(a).first(4), {}, {}}).problem);
    refusals.push_back(FitResponse({w, zeros, {}, {}}).problem);
    // Every input must yield a problem, or its text would be missing from the list checked below.
    for (const Message& refusal : refusals)
        EXPECT_FALSE(refusal.Empty());
    return refusals;
}

// Every text the forms, the menus and the messages take from the core.
std::vector<Text> CoreTexts()
{
    // Every catalogue entry contributes its label, unit and name.
    std::vector<Text> texts{{kParameterTextContext, kInputErrorCaption}, {kParameterTextContext, kZeroStateMessage}};
    for (const ParameterEntry& entry : ParameterCatalogue())
        for (const char* text : {entry.label, entry.unit, entry.name})
            texts.push_back({kParameterTextContext, text});
    for (const SystemDescription& system : Systems()) {
        texts.push_back({kSystemTextContext, system.name});
        for (const CheckEntry& check : system.checks) {
            // Zero-check entries carry no field of their own, so only real fields add a name and
            // two problem texts.
            if (check.zeroCheck)
                continue;
            texts.push_back({kParameterTextContext, check.field.name});
            for (const Message* message : {&check.field.syntaxProblem, &check.field.rangeProblem})
                texts.push_back({message->context, message->source});
        }
    }
    // Three ranges chosen so that SweepRangeProblem returns a text.
    for (const SweepRange& range : {SweepRange{60, 70, 10}, SweepRange{3, 1, 10}, SweepRange{1, 3, 1}})
        texts.push_back({kSweepTextContext, SweepRangeProblem(range)});
    Parameters fast;
    // A drive of 50 with step 0.1 on DrivenDamped yields a sampling problem.
    fast.driveFrequency = 50;
    const Message sampling = SamplingProblem(CheckSampling(SystemType::DrivenDamped, fast, 0.1));
    texts.push_back({sampling.context, sampling.source});
    for (const Message& refusal : MeasuredDataRefusals())
        texts.push_back({refusal.context, refusal.source});
    // Why hand-taken points give no Q: too few, the peak at an end, no crossing
    // on the left or on the right, all at one frequency.
    const auto point = [](double w, double a) {
        LivePoint p;
        p.frequency = w;
        p.amplitude = a;
        return p;
    };
    const std::vector<std::vector<LivePoint>> refused{
        {},
        {point(1, 1), point(2, 2), point(3, 3)},
        {point(1, 0.9), point(2, 1), point(3, 0.1)},
        {point(1, 0.1), point(2, 1), point(3, 0.9)},
        {point(2, 0.1), point(2, 1), point(2, 0.1)},
    };
    for (const std::vector<LivePoint>& points : refused) {
        const char* reason = HandCurveHalfPowerQuality(points).reason;
        // Each set must give a reason, or there would be no text to translate.
        EXPECT_NE(reason, nullptr);
        texts.push_back({kHandCurveTextContext, reason});
    }
    return texts;
}

std::string English(const char* context, const char* source)
{
    // translate returns the source unchanged when no translation matches, so a missing English
    // text shows up as equality.
    return QCoreApplication::translate(context, source).toStdString();
}

TEST(CoreTranslation, EveryTextHasItsEnglish)
{
    InstalledTranslation translation;
    // Without an installed English translation every comparison below would fail.
    ASSERT_TRUE(translation.Install(InterfaceLanguage::English));
    const std::vector<Text> texts = CoreTexts();
    // Guards against an empty or shrunken list passing vacuously.
    EXPECT_GT(texts.size(), 100u);
    for (const Text& text : texts) {
        ASSERT_NE(text.source, nullptr);
        ASSERT_STRNE(text.source, "");
        const std::string english = English(text.context, text.source);
        EXPECT_NE(english, text.source) << text.context << ": " << text.source;
        // No Cyrillic left: its letters start with the bytes D0 … D3 in UTF-8.
        EXPECT_EQ(english.find_first_of("\xD0\xD1\xD2\xD3"), std::string::npos) << english;
    }
}

// The messages of the lab guide's English, as the forms will show them.
TEST(CoreTranslation, FormMessagesReadAsTheGuideGivesThem)
{
    InstalledTranslation translation;
    ASSERT_TRUE(translation.Install(InterfaceLanguage::English));
    // Every field gets "1" except the one under test, so only that field can be refused.
    const auto message = [](SystemType system, double Parameters::*member, const char* text) {
        const ValidationResult result = ValidateFieldTexts(system, [&](double Parameters::*m) {
            return std::string(m == member ? text : "1");
        });
        return result.problem.Text(English);
    };
    using enum SystemType;
    EXPECT_EQ(message(Free, &Parameters::mass, "-"), "Invalid load mass");
    // 0.05 lies below the stiffness range's lower end of 0.1.
    EXPECT_EQ(message(Driven, &Parameters::stiffness, "0.05"), "Spring stiffness must be in the range 0.1 ... 10");
    EXPECT_EQ(message(DynamicDamper, &Parameters::friction, "q"), "Invalid load spring friction coefficient");
    // 99 lies beyond ±50.
    EXPECT_EQ(message(DynamicDamper, &Parameters::damperInitialVelocity, "99"),
              "Damper initial velocity must be in the range -50 ... +50");
    EXPECT_EQ(message(DrivenDamped, &Parameters::initialPosition, "x"), "Invalid load initial position");
    EXPECT_EQ(English(kParameterTextContext, kInputErrorCaption), "Input Data Error");
    EXPECT_EQ(English(kSystemTextContext, Describe(DynamicDamper).name), "Linear Resonant Dynamic Damper");
}

} // namespace

int main(int argc, char** argv)
{
    // The application object exists before any test calls translate.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
