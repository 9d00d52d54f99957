// The forms and the results panel in the other language at once, against
// the English lab guide's glossary of the interface's texts.
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>
#include <QTest>
#include <QTextStream>
#include <memory>

#include "core/system_table.h"
#include "forms/form_factory.h"
#include "forms/parameter_form.h"
#include "forms/results_panel.h"
#include "forms/start_prompt.h"
#include "forms/sweep_dialog.h"
#include "session/run_controller.h"
#include "tests/support/test_glossary.h"
#include "tests/support/test_images.h"
#include "translations/interface_language.h"

using namespace resotron;

namespace {

// Installs the translation, then drains the event queue twice, so widgets that retranslate on the
// change have updated their texts before the caller reads them; the second pass delivers anything
// posted while the first pass ran.
void Switch(InstalledTranslation& translation, InterfaceLanguage language)
{
    QVERIFY(translation.Install(language));
    // The change reaches the widgets through posted events.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// True for any character in the Unicode Cyrillic block, U+0400 to U+04FF.
bool HasCyrillic(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x400 && c.unicode() <= 0x4ff; });
}

// Every text a widget shows in labels, box titles, buttons and table
// headings, in a fixed order.
QStringList ShownTexts(const QWidget* widget)
{
    // Empty label, title and button texts are dropped, so only visible words are compared.
    QStringList texts;
    const auto add = [&texts](const QString& text) {
        if (!text.isEmpty())
            texts << text;
    };
    for (const QLabel* label : widget->findChildren<QLabel*>())
        add(label->text());
    for (const QGroupBox* box : widget->findChildren<QGroupBox*>())
        add(box->title());
    for (const QPushButton* button : widget->findChildren<QPushButton*>())
        add(button->text());
    for (const QTableWidget* table : widget->findChildren<QTableWidget*>()) {
        for (int column = 0; column < table->columnCount(); ++column)
            texts << table->horizontalHeaderItem(column)->text();
        // Table headings and cells are always added, with an empty string for a missing item, so a
        // table keeps the same positions in both languages and the two lists can be paired by
        // index.
        for (int row = 0; row < table->rowCount(); ++row)
            for (int column = 0; column < table->columnCount(); ++column)
                texts << (table->item(row, column) ? table->item(row, column)->text() : QString());
    }
    return texts;
}

// The English texts against the Russian ones, pair by pair: what the
// glossary names must read as it says; `ownTexts` must all be English.
void CompareWithGlossary(const QStringList& russian, const QStringList& english, const QStringList& ownTexts)
{
    // The glossary is built on the first call and shared by every later call; an empty glossary
    // would skip every glossary comparison, hence the check.
    static const QMap<QString, QString> glossary = Glossary();
    QVERIFY(!glossary.isEmpty());
    // Both lists must come from the same widgets read in the same order, so their lengths must
    // match before they are paired index by index.
    QCOMPARE(english.size(), russian.size());
    for (qsizetype i = 0; i < russian.size(); ++i) {
        const bool translated = english[i] != russian[i];
        // A glossary text is compared only when it changed or is listed as own; an entry that is
        // still Russian and not own passes without a check.
        if (glossary.contains(russian[i]) && (translated || ownTexts.contains(russian[i])))
            QCOMPARE(english[i], glossary.value(russian[i]));
        // Own texts must have no Cyrillic left in English, even when the glossary has no entry for
        // them.
        if (ownTexts.contains(russian[i]))
            QVERIFY2(!HasCyrillic(english[i]), qPrintable(english[i]));
    }
}

} // namespace

class LanguageTest : public QObject {
    Q_OBJECT
private slots:
    void startPromptFollowsTheLanguage();
    void formsFollowTheLanguageKeepingTheirTexts_data();
    void formsFollowTheLanguageKeepingTheirTexts();
    void resultsPanelFollowsTheLanguage();
    void sweepDialogFollowsTheLanguage();
};

void LanguageTest::startPromptFollowsTheLanguage()
{
    RunController controller;
    // SystemType::None yields the start prompt, whose two labels are its only shown texts.
    std::unique_ptr<FormPane> prompt(CreateParameterForm(SystemType::None, controller, nullptr));
    prompt->resize(360, 350);
    prompt->show();
    const QStringList russian = ShownTexts(prompt.get());
    QCOMPARE(russian, (QStringList{"Для начала работы с программой", "выберите тип системы"}));
    InstalledTranslation translation;
    Switch(translation, InterfaceLanguage::English);
    const QStringList english = ShownTexts(prompt.get());
    // The guide gives the two lines as one sentence.
    QCOMPARE(english.join(QLatin1Char(' ')), Glossary().value(russian.join(QLatin1Char(' '))));
    SaveTestImage(prompt->grab().toImage(), QStringLiteral("start_prompt_en"));
    Switch(translation, InterfaceLanguage::Russian);
    // Switching back must restore exactly the first Russian texts.
    QCOMPARE(ShownTexts(prompt.get()), russian);
}

void LanguageTest::formsFollowTheLanguageKeepingTheirTexts_data()
{
    QTest::addColumn<SystemType>("system");
    // One row per system, named after its description.
    for (const SystemDescription& d : Systems())
        QTest::newRow(d.name) << d.type;
}

void LanguageTest::formsFollowTheLanguageKeepingTheirTexts()
{
    QFETCH(SystemType, system);
    RunController controller;
    controller.ChooseSystem(system);
    std::unique_ptr<FormPane> pane(CreateParameterForm(system, controller, nullptr));
    auto* form = qobject_cast<ParameterForm*>(pane.get());
    QVERIFY(form);
    form->LoadParameters(controller.CurrentParameters());
    // Typed texts, one of them not even a number, survive the change.
    QStringList typed;
    for (QLineEdit* field : form->Fields()) {
        // Appending a digit makes every field hold text the form did not set itself, so a
        // retranslation that reloaded the values would show as a mismatch with typed.
        field->setText(field->text() + QStringLiteral("7"));
        typed << field->text();
    }
    // "1,5e" is not a number, so this also checks that unparsable text is kept as typed.
    form->Fields().front()->setText(QStringLiteral("1,5e"));
    typed.front() = QStringLiteral("1,5e");
    // At least 360 × 350, or the form's own size if it is larger.
    form->resize(form->FormSize().expandedTo(QSize(360, 350)));
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));

    const QStringList russian = ShownTexts(form);
    InstalledTranslation translation;
    Switch(translation, InterfaceLanguage::English);
    const QStringList english = ShownTexts(form);
    // The system name and the two box titles must come out fully English; other Cyrillic texts
    // only have to match the glossary when they change.
    QStringList own{QString::fromUtf8(Describe(system).name), "Параметры груза", "Параметры демпфера"};
    CompareWithGlossary(russian, english, own);
    // The system name must appear in exactly its glossary form, not just lose its Cyrillic.
    QVERIFY(english.contains(Glossary().value(QString::fromUtf8(Describe(system).name))));
    // Only forms with a frequency slider check its tooltip.
    if (QSlider* slider = form->FrequencySlider())
        QVERIFY(!HasCyrillic(slider->toolTip()));
    QStringList kept;
    for (QLineEdit* field : form->Fields())
        kept << field->text();
    QCOMPARE(kept, typed);
    // The English form still shows whole in its pane.
    QVERIFY(form->FormSize().width() <= 360);
    // The image is named by the system's enum number, for example form_4_en for DrivenDamped.
    SaveTestImage(form->grab().toImage(), QStringLiteral("form_%1_en").arg(static_cast<int>(system)));

    // Back in Russian the texts must return exactly, and the typed values must survive this second
    // change as well.
    Switch(translation, InterfaceLanguage::Russian);
    QCOMPARE(ShownTexts(form), russian);
    kept.clear();
    for (QLineEdit* field : form->Fields())
        kept << field->text();
    QCOMPARE(kept, typed);
}

void LanguageTest::resultsPanelFollowsTheLanguage()
{
    RunController controller;
    // A step of 0.01 over a total time of 100 gives ten thousand steps; stopping right after a
    // successful start must still leave a result for the panel to show.
    controller.SetStep(0.01);
    controller.SetTotalTime(100);
    controller.ChooseSystem(SystemType::DrivenDamped);
    ResultsPanel panel(controller);
    if (controller.Start())
        controller.Stop();
    QVERIFY(controller.Result());
    panel.resize(420, 520);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    const QStringList russian = ShownTexts(&panel);
    // The quality-factor row proves that the Russian list was read from a filled panel.
    QVERIFY(russian.contains("Добротность Q"));

    InstalledTranslation translation;
    Switch(translation, InterfaceLanguage::English);
    const QStringList english = ShownTexts(&panel);
    // Every Cyrillic text on the panel counts as own and must turn English; every other text is
    // compared below character for character.
    QStringList own;
    for (const QString& text : russian)
        if (HasCyrillic(text))
            own << text;
    CompareWithGlossary(russian, english, own);
    // The numbers stay as they were.
    for (qsizetype i = 0; i < russian.size(); ++i)
        if (!HasCyrillic(russian[i]))
            QCOMPARE(english[i], russian[i]);
    SaveTestImage(panel.grab().toImage(), QStringLiteral("results_panel_en"));

    Switch(translation, InterfaceLanguage::Russian);
    QCOMPARE(ShownTexts(&panel), russian);
    SaveTestImage(panel.grab().toImage(), QStringLiteral("results_panel_ru"));
}

void LanguageTest::sweepDialogFollowsTheLanguage()
{
    // Qt's own texts on the standard buttons follow too.
    InstalledTranslation translation;
    // The dialog is built only after Russian is installed, so its first texts, its title included,
    // are the Russian ones.
    Switch(translation, InterfaceLanguage::Russian);
    SweepDialog dialog(SweepRange{0.5, 3.0, 40});
    const QString russianTitle = dialog.windowTitle();
    const QStringList russian = ShownTexts(&dialog);
    Switch(translation, InterfaceLanguage::English);
    // The window title is not among ShownTexts, so it is checked against the glossary on its own.
    QCOMPARE(dialog.windowTitle(), Glossary().value(russianTitle));
    QStringList own;
    for (const QString& text : russian)
        if (HasCyrillic(text))
            own << text;
    CompareWithGlossary(russian, ShownTexts(&dialog), own);
    // Retranslation must not reset the count field, which still shows the 40 from the range passed
    // in.
    QCOMPARE(dialog.CountField()->text(), QStringLiteral("40"));
    Switch(translation, InterfaceLanguage::Russian);
    QCOMPARE(dialog.windowTitle(), russianTitle);
    QCOMPARE(ShownTexts(&dialog), russian);
}

QTEST_MAIN(LanguageTest)
#include "language_test.moc"
