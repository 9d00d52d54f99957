#pragma once

// The commands and edits of a seeded stress run, as a student makes them,
// drawn from the seed alone: the same seed gives the same script whatever the
// window answers.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <random>

namespace resotron {

enum class StressKind {
    System,
    Diagram,
    TotalTime,
    TotalTimeOther,
    Step,
    Speed,
    Start,
    Stop,
    Pause,
    FrameStep,
    Scrub,
    Sweep,
    SweepCancel,
    Pin,
    ClearPins,
    Style,
    BarToggle,
    DriveForce,
    Resize,
    TypeText,
    DriveFrequencyText,
    DriveFrequencySlider,
    Enter,
    Report,
    Defaults,
    Experiment,
    RecordPoint,
    Count,
};

struct StressKindInfo {
    const char* name;
    int weight;
};

// How often each kind comes, roughly as often as a student does it.
inline constexpr std::array<StressKindInfo, static_cast<int>(StressKind::Count)> kStressKinds{{
    {"system", 5},
    {"diagram", 4},
    {"total-time", 4},
    {"total-time-other", 2},
    {"step", 4},
    {"speed", 4},
    {"start", 10},
    {"stop", 5},
    {"pause", 6},
    {"frame-step", 6},
    {"scrub", 5},
    {"sweep", 3},
    {"sweep-cancel", 2},
    {"pin", 3},
    {"clear-pins", 2},
    {"style", 2},
    {"bar-toggle", 3},
    {"drive-force", 1},
    {"resize", 3},
    {"type-text", 8},
    {"drive-frequency-text", 3},
    {"drive-frequency-slider", 3},
    {"enter", 4},
    {"report", 2},
    {"defaults", 2},
    {"experiment", 4},
    {"record-point", 3},
}};

inline const char* StressKindName(StressKind kind) { return kStressKinds[static_cast<std::size_t>(kind)].name; }

// One step of the script. Which fields mean something depends on the kind.
struct StressCommand {
    StressKind kind = StressKind::Start;
    // The object name of the window's action it triggers; none for an edit.
    const char* action = nullptr;
    // A field's place on the form (taken modulo the number of fields), a
    // slider's position out of 1000, seconds, or a width.
    int number = 0;
    // A height.
    int number2 = 0;
    // Typed text; the sweep dialog's «от», «до» and count.
    QStringList texts;
    // A dialog is answered with OK, else with Cancel.
    bool accept = true;
};

class StressScript {
public:
    explicit StressScript(std::uint64_t seed) : m_random(seed)
    {
        for (const StressKindInfo& info : kStressKinds)
            m_totalWeight += info.weight;
    }

    StressCommand Next()
    {
        StressCommand c;
        c.kind = PickKind();
        switch (c.kind) {
        case StressKind::System:
            c.action = Pick({"system1", "system2", "system3", "system4", "system5"});
            break;
        case StressKind::Diagram:
            c.action = Pick({"diagramAmplitude", "diagramPhase", "diagramNyquist", "diagramPower", "diagramEnergy",
                             "diagramPortrait"});
            break;
        case StressKind::TotalTime:
            // The long ones less often: a long run at a fine step takes a while to compute.
            c.action = Pick({"totalTime5", "totalTime10", "totalTime15", "totalTime20", "totalTime5",
                         "totalTime10", "totalTime50", "totalTime75", "totalTime100", "totalTime150",
                         "totalTime200", "totalTime400"});
            break;
        case StressKind::TotalTimeOther:
            c.action = "totalTimeOther";
            c.number = Between(5, 400);
            c.accept = Chance(80);
            break;
        case StressKind::Step:
            c.action = Pick({"step001", "step005", "step01"});
            break;
        case StressKind::Speed:
            c.action = Pick({"speedQuarter", "speedHalf", "speedTimes1", "speedTimes2", "speedTimes4",
                         "speedRealTime"});
            break;
        case StressKind::Start:
            c.action = "start";
            break;
        case StressKind::Stop:
            c.action = "stop";
            break;
        case StressKind::Pause:
            c.action = "pause";
            break;
        case StressKind::FrameStep:
            c.action = Pick({"frameBack", "frameForward"});
            break;
        case StressKind::Scrub:
        case StressKind::DriveFrequencySlider:
            c.number = Between(0, 1000);
            break;
        case StressKind::Sweep:
            c.action = "sweep";
            c.texts = SweepTexts();
            c.accept = Chance(85);
            break;
        case StressKind::SweepCancel:
            break;
        case StressKind::Pin:
            c.action = "pin";
            break;
        case StressKind::ClearPins:
            c.action = "clearPins";
            break;
        case StressKind::Style:
            c.action = Pick({"styleStudio2005", "styleOffice2003", "styleOfficeXP", "styleOffice2000"});
            break;
        case StressKind::BarToggle:
            c.action = Pick({"showMenuBar", "showToolBar", "showStyleBar", "showStatusBar", "showTimeBar",
                         "showResults"});
            break;
        case StressKind::DriveForce:
            c.action = "driveForce";
            break;
        case StressKind::Resize:
            // The smallest window a third of the time.
            if (Chance(33)) {
                c.number = 1024;
                c.number2 = 700;
            } else {
                c.number = Between(1024, 1580);
                c.number2 = Between(700, 1150);
            }
            break;
        case StressKind::TypeText:
            c.number = Between(0, 99);
            c.texts = {FieldText()};
            break;
        case StressKind::DriveFrequencyText:
            c.texts = {Chance(60) ? Number(0.1, 20.0) : FieldText()};
            break;
        case StressKind::Enter:
            c.number = Between(0, 99);
            break;
        case StressKind::Report:
            c.action = "report";
            c.accept = Chance(80);
            break;
        case StressKind::Defaults:
            c.action = "defaults";
            break;
        case StressKind::Experiment:
            c.action = "experiment";
            break;
        case StressKind::RecordPoint:
            c.action = "recordPoint";
            break;
        case StressKind::Count:
            break;
        }
        return c;
    }

private:
    StressKind PickKind()
    {
        int r = Between(0, m_totalWeight - 1);
        for (std::size_t i = 0; i < kStressKinds.size(); ++i) {
            if (r < kStressKinds[i].weight)
                return static_cast<StressKind>(i);
            r -= kStressKinds[i].weight;
        }
        return StressKind::Start;
    }

    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }
    bool Chance(int percent) { return Between(0, 99) < percent; }
    const char* Pick(std::initializer_list<const char*> names)
    {
        return names.begin()[Between(0, static_cast<int>(names.size()) - 1)];
    }

    // A number as a student types it, the decimal comma included.
    QString Number(double low, double high)
    {
        const double value = low + (high - low) * Between(0, 10000) / 10000.0;
        QString text = QString::number(value, 'g', Between(1, 4));
        if (Chance(30))
            text.replace(QLatin1Char('.'), QLatin1Char(','));
        return text;
    }

    // Mostly a sensible value; often one the form must refuse.
    QString FieldText()
    {
        static const char* const kOdd[] = {
            "", "abc", "-1", "0", "-0", "1e308", "1e-300", "nan", "inf", " 3 ", "1.2.3", "9999999",
            "123456789012345678901234567890", "+4", "0x10", "1e5", "2,,5", ".", ",5", "5e", "--2", "٣",
        };
        if (Chance(55))
            return Number(0.05, 10.0);
        return QString::fromUtf8(kOdd[Between(0, static_cast<int>(std::size(kOdd)) - 1)]);
    }

    // A range the dialog accepts most of the time; the rest it must refuse.
    QStringList SweepTexts()
    {
        if (Chance(70)) {
            const double from = 0.2 + 2.8 * Between(0, 100) / 100.0;
            const double to = from + 0.5 + 5.0 * Between(0, 100) / 100.0;
            return {QString::number(from), QString::number(to), QString::number(Between(2, 30))};
        }
        static const char* const kBad[][3] = {
            {"3", "1", "10"},   {"1", "1", "10"},    {"0", "2", "10"},   {"-1", "2", "10"}, {"abc", "2", "10"},
            {"1", "", "10"},    {"1", "2", "0"},     {"1", "2", "1"},    {"1", "2", ""},    {"1", "2", "201"},
            {"1", "1e9", "10"}, {"nan", "2", "10"},  {"1", "2", "9999"}, {"0,5", "2", "5"}, {"1", "2,5", "3"},
        };
        const auto& bad = kBad[Between(0, static_cast<int>(std::size(kBad)) - 1)];
        return {QString::fromUtf8(bad[0]), QString::fromUtf8(bad[1]), QString::fromUtf8(bad[2])};
    }

    std::mt19937_64 m_random;
    int m_totalWeight = 0;
};

} // namespace resotron
