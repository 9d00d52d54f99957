// The plots in the other language at once: titles, axis names and legends
// redrawn, against the English lab guide's names of the characteristics.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QMap>
#include <QTextStream>

#include "plot/diagram_view.h"
#include "plot/oscillogram_view.h"
#include "session/run_controller.h"
#include "tests/support/test_glossary.h"
#include "tests/support/test_images.h"
#include "translations/interface_language.h"

using namespace resotron;

namespace {

// U+0400 to U+04FF is the Cyrillic block: any letter from it means a text was left in Russian.
bool HasCyrillic(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x400 && c.unicode() <= 0x4ff; });
}

// Title first, then the X and Y names, then the legend texts in their order, so two lists compare
// item by item and index 0 is always the title.
QStringList TextsOf(const Plot& plot)
{
    QStringList texts{plot.Title(), plot.XName(), plot.YName()};
    for (const LegendItem& item : plot.Legend())
        texts << item.text;
    return texts;
}

void Switch(InstalledTranslation& translation, InterfaceLanguage language)
{
    ASSERT_TRUE(translation.Install(language));
    // A second pass runs whatever the first one posted, so the panes have finished redrawing
    // before they are read.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// One system and diagram kind, with the glossary key of the name the diagram's title must start
// with.
struct Case {
    SystemType system;
    DiagramKind kind;
    // The Russian name of what the diagram pane shows, as the glossary has it.
    const char* diagramName;
};

class PlotLanguageTest : public ::testing::TestWithParam<Case> {};

TEST_P(PlotLanguageTest, PanesRedrawInTheInstalledLanguage)
{
    const Case c = GetParam();
    const QMap<QString, QString> glossary = Glossary();
    ASSERT_FALSE(glossary.isEmpty());
    // Both panes hang on one controller, as in the window, and the drive force is shown so its
    // legend entry is translated too.
    RunController controller;
    controller.SetTotalTime(20);
    OscillogramView oscillogram(controller);
    DiagramView diagram(controller);
    oscillogram.SetShowsDriveForce(true);
    controller.ChooseSystem(c.system);
    controller.SetDiagram(c.kind);
    for (const QSize& size : {QSize(800, 500), QSize(512, 350)}) {
        for (PlotView* view : {static_cast<PlotView*>(&oscillogram), static_cast<PlotView*>(&diagram)}) {
            view->resize(size);
            view->show();
        }
        QCoreApplication::processEvents();
        // A started and stopped run leaves both panes with drawn curves and full legends before
        // any text is taken.
        ASSERT_TRUE(controller.Start());
        controller.Stop();
        QCoreApplication::processEvents();

        // The Russian texts and pictures taken here are the baseline the switch back must restore
        // exactly.
        const QStringList russian[] = {TextsOf(oscillogram.GetPlot()), TextsOf(diagram.GetPlot())};
        const QImage before[] = {oscillogram.Snapshot(), diagram.Snapshot()};
        InstalledTranslation translation;
        Switch(translation, InterfaceLanguage::English);
        const QStringList english[] = {TextsOf(oscillogram.GetPlot()), TextsOf(diagram.GetPlot())};
        // Pane 0 is the oscillogram and pane 1 the diagram; each must keep its count of texts,
        // lose every Cyrillic letter and look different, which shows it was redrawn.
        for (int pane = 0; pane < 2; ++pane) {
            ASSERT_EQ(english[pane].size(), russian[pane].size());
            for (const QString& text : english[pane])
                EXPECT_FALSE(HasCyrillic(text)) << text.toStdString();
            EXPECT_NE(pane == 0 ? oscillogram.Snapshot() : diagram.Snapshot(), before[pane]);
        }
        // The diagram's title names it as the guide does.
        const QString name = glossary.value(QString::fromUtf8(c.diagramName));
        ASSERT_FALSE(name.isEmpty());
        EXPECT_TRUE(english[1][0].startsWith(name, Qt::CaseInsensitive)) << english[1][0].toStdString();
        // The enum values and the size go into the name, so each case and size saves its own
        // images.
        const QString tag = QStringLiteral("plot_%1_%2_%3x%4")
                                .arg(static_cast<int>(c.system))
                                .arg(static_cast<int>(c.kind))
                                .arg(size.width())
                                .arg(size.height());
        SaveTestImage(oscillogram.Snapshot(), tag + QStringLiteral("_oscillogram_en"));
        SaveTestImage(diagram.Snapshot(), tag + QStringLiteral("_diagram_en"));

        // Back in Russian the panes are as they were, to the pixel.
        Switch(translation, InterfaceLanguage::Russian);
        // Equal texts and identical pixels show the round trip leaves nothing of English behind.
        EXPECT_EQ(TextsOf(oscillogram.GetPlot()), russian[0]);
        EXPECT_EQ(TextsOf(diagram.GetPlot()), russian[1]);
        EXPECT_EQ(oscillogram.Snapshot(), before[0]);
        EXPECT_EQ(diagram.Snapshot(), before[1]);
        SaveTestImage(oscillogram.Snapshot(), tag + QStringLiteral("_oscillogram_ru"));
        SaveTestImage(diagram.Snapshot(), tag + QStringLiteral("_diagram_ru"));
    }
}

// The damped case asks for Amplitude yet expects the phase portrait's name, so the title follows
// what the system's diagram shows, not the kind alone.
INSTANTIATE_TEST_SUITE_P(Systems, PlotLanguageTest,
                         ::testing::Values(Case{SystemType::Damped, DiagramKind::Amplitude, "Фазовый портрет"},
                                           Case{SystemType::DrivenDamped, DiagramKind::Amplitude, "АЧХ"},
                                           Case{SystemType::DrivenDamped, DiagramKind::Phase, "ФЧХ"},
                                           Case{SystemType::DrivenDamped, DiagramKind::Nyquist, "АФЧХ"},
                                           Case{SystemType::DynamicDamper, DiagramKind::Amplitude, "АЧХ"}));

} // namespace
