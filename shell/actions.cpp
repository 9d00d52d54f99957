/*
 * Creates every command of the window as a QAction child of one Actions object, with an object
 * name, an optional image and window-wide keys. Each choice among values becomes a set of
 * checkable actions in a group, and each of these actions carries its value in data(). Retranslate
 * fills in texts, prompts and tooltips; the constructor calls it last because it appends the keys
 * set earlier to the tooltips. Refresh derives every enabled and checked state from the controller
 * and the WindowFacts, reading the same data() values back. The groups that do not enforce
 * exclusivity rely on Refresh to keep exactly the right action marked.
 */
#include "shell/actions.h"

#include <QAction>
#include <QActionGroup>
#include <QIcon>
#include <QKeySequence>

#include "core/frequency_sweep.h"
#include "core/system_table.h"

namespace resotron {

namespace {

// A group that keeps its actions' check marks (not radio marks) in the
// menus; Refresh sets which one is marked.
QActionGroup* MarkGroup(QObject* parent)
{
    auto* group = new QActionGroup(parent);
    // With no exclusion, checking one action leaves the others as they were, so a click can even
    // clear a mark until Refresh sets it again.
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
    return group;
}

// One radio mark, drawn as such in the menus.
QActionGroup* RadioGroup(QObject* parent)
{
    auto* group = new QActionGroup(parent);
    // Checking one action unchecks the others, and clicking the checked action leaves it checked.
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    return group;
}

} // namespace

// Collects every shortcut in the platform's native form and joins them with ", ". For stop, this
// gives "Останов модели (Esc, Shift+F5)".
void ShowKeysInTooltip(QAction* action)
{
    QStringList keys;
    for (const QKeySequence& key : action->shortcuts())
        keys << key.toString(QKeySequence::NativeText);
    // Appends to the current tooltip, so the caller must reset the tooltip first, as Retranslate's
    // set does; otherwise every call would add the keys again.
    QString tooltip = action->toolTip();
    if (!keys.isEmpty())
        tooltip += QStringLiteral(" (%1)").arg(keys.join(QStringLiteral(", ")));
    action->setToolTip(tooltip);
}

Actions::Actions(QObject* parent) : QObject(parent)
{
    // The texts come from Retranslate, once here and again at each change of
    // the interface's language.
    const auto make = [this](const char* name, const char* image = nullptr) {
        // Parenting to this object deletes the action with Actions and lets All find it among the
        // direct children.
        auto* action = new QAction(this);
        action->setObjectName(QString::fromLatin1(name));
        // A null image leaves the action without an icon.
        if (image)
            action->setIcon(QIcon(QString::fromLatin1(image)));
        return action;
    };
    const auto keys = [](QAction* action, QList<QKeySequence> sequences) {
        // The keys belong to the whole window, whichever part has the focus;
        // a text field keeps ←/→ for its caret, Space for typing and Ctrl+C
        // for its own text.
        action->setShortcuts(sequences);
        action->setShortcutContext(Qt::WindowShortcut);
    };
    // The group may be null. The action is returned so the call can be nested, as the language
    // lines do.
    const auto checkable = [](QAction* action, QActionGroup* group, const QVariant& value) {
        action->setCheckable(true);
        action->setData(value);
        if (group)
            group->addAction(action);
        return action;
    };

    open = make("open");
    importMeasurement = make("importMeasurement");
    keys(open, {QKeySequence(Qt::CTRL | Qt::Key_O)});
    saveParameters = make("saveParameters");
    keys(saveParameters, {QKeySequence(Qt::CTRL | Qt::Key_S)});
    saveImage = make("saveImage");
    copy = make("copy");
    keys(copy, {QKeySequence(Qt::CTRL | Qt::Key_C)});
    exportData = make("exportData");
    report = make("report");
    print = make("print");
    keys(print, {QKeySequence(Qt::CTRL | Qt::Key_P)});
    // Each slot's data() is its zero-based place in the list, and its object name is one-based:
    // recent1, recent2, and so on.
    for (int i = 0; i < kRecentFileCount; ++i) {
        recent[i] = make("");
        recent[i]->setObjectName(QStringLiteral("recent%1").arg(i + 1));
        recent[i]->setData(i);
        // Until a file is remembered at this place.
        recent[i]->setVisible(false);
    }
    exit = make("exit");

    systems = MarkGroup(this);
    // The row order fixes both the image file number and the SystemType stored in data(): row 0
    // gets system1.svg and Free.
    constexpr std::pair<const char*, SystemType> kSystems[] = {
        {"system1", SystemType::Free},
        {"system2", SystemType::Damped},
        {"system3", SystemType::Driven},
        {"system4", SystemType::DrivenDamped},
        {"system5", SystemType::DynamicDamper},
    };
    // Each loop runs over its array's size, so every table here must have at least as many rows as
    // the array it fills.
    for (std::size_t i = 0; i < system.size(); ++i) {
        // For i = 0 this gives ":/images/system1.svg". The byte array lives until the end of the
        // loop body, so constData stays valid through the make call.
        const QByteArray image = QByteArray(":/images/system") + QByteArray::number(int(i) + 1) + ".svg";
        system[i] = make(kSystems[i].first, image.constData());
        checkable(system[i], systems, QVariant::fromValue(static_cast<int>(kSystems[i].second)));
    }

    defaults = make("defaults");

    steps = MarkGroup(this);
    const struct {
        const char* name;
        double value;
        const char* image;
    } stepRows[] = {
        {"step001", 0.01, ":/images/step_small.svg"},
        {"step005", 0.05, ":/images/step_middle.svg"},
        {"step01", 0.1, ":/images/step_large.svg"},
    };
    for (std::size_t i = 0; i < step.size(); ++i) {
        step[i] = make(stepRows[i].name, stepRows[i].image);
        // The step is stored as a double, and Refresh compares it exactly with the settings' step.
        checkable(step[i], steps, stepRows[i].value);
    }

    // The button's own part does nothing: its arrow opens the total times.
    totalTimeButton = make("totalTimeButton", ":/images/stopwatch.svg");
    totalTimes = MarkGroup(this);
    // Presets in seconds. Each preset is stored as a double (for example 15.0) and named
    // totalTime15; Retranslate reads the seconds back from data().
    constexpr int kPresets[] = {5, 10, 15, 20, 50, 75, 100, 150, 200, 400};
    for (std::size_t i = 0; i < totalTime.size(); ++i) {
        const int seconds = kPresets[i];
        totalTime[i] = make("");
        totalTime[i]->setObjectName(QStringLiteral("totalTime%1").arg(seconds));
        checkable(totalTime[i], totalTimes, double(seconds));
    }
    totalTimeOther = make("totalTimeOther");
    // 0.0 marks "other" in data(). Refresh checks this action whenever no preset equals the total
    // time.
    checkable(totalTimeOther, totalTimes, 0.0);

    diagrams = MarkGroup(this);
    const struct {
        const char* name;
        DiagramKind kind;
        const char* image;
    } diagramRows[] = {
        {"diagramAmplitude", DiagramKind::Amplitude, ":/images/diagram_amplitude.svg"},
        {"diagramPhase", DiagramKind::Phase, ":/images/diagram_phase.svg"},
        {"diagramNyquist", DiagramKind::Nyquist, ":/images/diagram_nyquist.svg"},
        {"diagramPower", DiagramKind::Power, ":/images/diagram_power.svg"},
        {"diagramEnergy", DiagramKind::Energy, ":/images/diagram_energy.svg"},
        {"diagramPortrait", DiagramKind::PhasePortrait, ":/images/diagram_portrait.svg"},
    };
    for (std::size_t i = 0; i < diagram.size(); ++i) {
        diagram[i] = make(diagramRows[i].name, diagramRows[i].image);
        checkable(diagram[i], diagrams, QVariant::fromValue(static_cast<int>(diagramRows[i].kind)));
    }
    sweep = make("sweep", ":/images/sweep.svg");
    pin = make("pin", ":/images/pin.svg");
    clearPins = make("clearPins", ":/images/pins_clear.svg");
    driveForce = make("driveForce");
    // driveForce and energyBars are checkable on their own, in no group; Refresh sets their marks
    // from WindowFacts.
    driveForce->setCheckable(true);
    energyBars = make("energyBars");
    energyBars->setCheckable(true);

    start = make("start", ":/images/start.svg");
    keys(start, {QKeySequence(Qt::Key_F5)});
    experiment = make("experiment", ":/images/experiment.svg");
    keys(experiment, {QKeySequence(Qt::Key_F6)});
    recordPoint = make("recordPoint", ":/images/record_point.svg");
    keys(recordPoint, {QKeySequence(Qt::Key_Insert)});
    stop = make("stop", ":/images/stop.svg");
    keys(stop, {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::SHIFT | Qt::Key_F5)});
    pause = make("pause", ":/images/pause.svg");
    // The check mark shows the paused state and is set by Refresh from the controller.
    pause->setCheckable(true);
    keys(pause, {QKeySequence(Qt::Key_Space)});
    frameBack = make("frameBack", ":/images/frame_back.svg");
    keys(frameBack, {QKeySequence(Qt::Key_Left)});
    frameForward = make("frameForward", ":/images/frame_forward.svg");
    keys(frameForward, {QKeySequence(Qt::Key_Right)});

    // The button's own part opens the speeds; its label names the one chosen.
    speedButton = make("speedButton", ":/images/speed.svg");
    // Speeds use a radio group, so exactly one stays marked even between refreshes.
    speeds = RadioGroup(this);
    constexpr std::pair<const char*, PlaybackSpeed> kSpeeds[] = {
        {"speedQuarter", PlaybackSpeed::Quarter}, {"speedHalf", PlaybackSpeed::Half},
        {"speedTimes1", PlaybackSpeed::Times1},   {"speedTimes2", PlaybackSpeed::Times2},
        {"speedTimes4", PlaybackSpeed::Times4},   {"speedRealTime", PlaybackSpeed::RealTime},
    };
    for (std::size_t i = 0; i < speed.size(); ++i) {
        speed[i] = make(kSpeeds[i].first);
        checkable(speed[i], speeds, QVariant::fromValue(static_cast<int>(kSpeeds[i].second)));
    }

    styles = RadioGroup(this);
    const struct {
        const char* name;
        InterfaceStyle value;
        const char* image;
    } styleRows[] = {
        {"styleStudio2005", InterfaceStyle::kStudio2005, ":/images/style2005.svg"},
        {"styleOffice2003", InterfaceStyle::kOffice2003, ":/images/style2003.svg"},
        {"styleOfficeXP", InterfaceStyle::kOfficeXP, ":/images/stylexp.svg"},
        {"styleOffice2000", InterfaceStyle::kOffice2000, ":/images/style2000.svg"},
    };
    for (std::size_t i = 0; i < style.size(); ++i) {
        style[i] = make(styleRows[i].name, styleRows[i].image);
        checkable(style[i], styles, QVariant::fromValue(static_cast<int>(styleRows[i].value)));
    }

    showMenuBar = make("showMenuBar");
    showToolBar = make("showToolBar");
    showStyleBar = make("showStyleBar");
    showStatusBar = make("showStatusBar");
    showTimeBar = make("showTimeBar");
    showResults = make("showResults");
    // All six toggles are checkable, and their checked state comes from WindowFacts::barsShown.
    for (QAction* toggle : BarToggles())
        toggle->setCheckable(true);

    // Each language's name in itself, and the submenu's title in both: found
    // whatever language is on.
    languages = RadioGroup(this);
    // The language names are set here, not in Retranslate, so each stays in its own language
    // whichever language is on; data() holds the code that is applied.
    language[0] = checkable(make("languageRussian"), languages, QStringLiteral("ru"));
    language[0]->setText(QStringLiteral("&Русский"));
    language[1] = checkable(make("languageEnglish"), languages, QStringLiteral("en"));
    language[1]->setText(QStringLiteral("&English"));
    for (QAction* action : language)
        action->setStatusTip(QStringLiteral("Язык / Language"));

    helpContents = make("helpContents", ":/images/help.svg");
    keys(helpContents, {QKeySequence(Qt::Key_F1)});
    about = make("about", ":/images/about.svg");

    // Must come after all actions, groups and keys exist: set reads each action's shortcuts to
    // extend its tooltip.
    Retranslate();
}

// Every string goes through tr, so calling this again after a translator change replaces all texts
// in place.
void Actions::Retranslate()
{
    // The menu text, the status prompt and, when the bars show the command,
    // its tooltip, to which the keys are added as the menus show them.
    const auto set = [](QAction* action, const QString& text, const QString& prompt,
                        const QString& tooltip = QString()) {
        action->setText(text);
        action->setStatusTip(prompt);
        action->setToolTip(tooltip);
        // Only actions with keys get the key suffix; the others keep the tooltip as given, which
        // may be empty.
        if (!action->shortcuts().isEmpty())
            ShowKeysInTooltip(action);
    };

    set(importMeasurement, tr("Импорт и&змерений..."),
        tr("Открыть запись колебаний из файла датчика (CSV или текст) и подогнать к ней затухающие колебания"));
    set(open, tr("&Открыть..."),
        tr("Открыть файл параметров (.resotron): система, значения полей, шаг, время и диаграмма (Ctrl+O)"),
        tr("Открыть"));
    set(saveParameters, tr("&Сохранить параметры..."),
        tr("Сохранить систему, значения полей, шаг, время и диаграмму в файл параметров (Ctrl+S)"),
        tr("Сохранить параметры"));
    set(saveImage, tr("Сохранить &изображение..."),
        tr("Сохранить изображение активной панели: PNG, а графики также в SVG"), tr("Сохранить изображение"));
    set(copy, tr("&Копировать"), tr("Копировать изображение активной панели в буфер обмена (Ctrl+C)"),
        tr("Копировать"));
    set(exportData, tr("&Экспорт данных..."),
        tr("Экспорт данных в CSV: движение расчёта, показанная характеристика или точки АЧХ"),
        tr("Экспорт данных"));
    set(report, tr("Отч&ёт..."),
        tr("Сохранить отчёт о лабораторной работе в PDF: система, параметры, результаты, графики"), tr("Отчёт"));
    set(print, tr("&Печать..."), tr("Напечатать отчёт о лабораторной работе (Ctrl+P)"), tr("Печать"));
    // Only a hidden slot, or one without text, gets the numbered placeholder, for example "&1
    // Недавний файл" for i = 0.
    for (int i = 0; i < kRecentFileCount; ++i) {
        // A remembered file shows its own name and path instead.
        if (!recent[i]->isVisible() || recent[i]->text().isEmpty())
            set(recent[i], tr("&%1 Недавний файл").arg(i + 1), tr("Открыть этот файл параметров"));
    }
    set(exit, tr("В&ыход"), tr("Выход из программы"));

    const std::pair<QString, QString> systemTexts[] = {
        {tr("&Автономный консервативный линейный осциллятор"), tr("Автономный консервативный линейный осциллятор")},
        {tr("&Затухающий осциллятор"), tr("Затухающий осциллятор")},
        {tr("Периодически возмущаемый &консервативный осциллятор"),
         tr("Периодически возмущаемый консервативный осциллятор")},
        {tr("Периодически возмущаемый за&тухающий осциллятор"),
         tr("Периодически возмущаемый затухающий осциллятор")},
        {tr("&Линейный резонансный динамический демпфер"), tr("Линейный резонансный динамический демпфер")},
    };
    // For the systems, the prompt also serves as the tooltip.
    for (std::size_t i = 0; i < system.size(); ++i)
        set(system[i], systemTexts[i].first, systemTexts[i].second, systemTexts[i].second);
    set(defaults, tr("Значения по &умолчанию"),
        tr("Вернуть полям выбранной системы значения, с которыми программа начинает работу"));

    const std::pair<QString, QString> stepTexts[] = {
        {tr("0.0&1 с"), tr("Шаг интегрирования: 0.01 с")},
        {tr("0.0&5 с"), tr("Шаг интегрирования: 0.05 с")},
        {tr("&0.1 с"), tr("Шаг интегрирования: 0.1 с")},
    };
    for (std::size_t i = 0; i < step.size(); ++i)
        set(step[i], stepTexts[i].first, stepTexts[i].second, stepTexts[i].second);

    set(totalTimeButton, tr("Выбрать общее время расчета"), tr("Выбрать общее время расчета"),
        tr("Выбрать общее время расчета"));
    for (QAction* action : totalTime) {
        // The seconds come back from data(): 15.0 gives "15 с" and "Общее время расчета: 15 с".
        const int seconds = static_cast<int>(action->data().toDouble());
        set(action, tr("%1 с").arg(seconds), tr("Общее время расчета: %1 с").arg(seconds));
    }
    set(totalTimeOther, tr("&Другое..."), tr("Выбрать другое общее время расчета"));

    const std::pair<QString, QString> diagramTexts[] = {
        {tr("&АЧХ"), tr("Отобразить АЧХ")},
        {tr("&ФЧХ"), tr("Отобразить ФЧХ")},
        {tr("АФ&ЧХ"), tr("Отобразить АФЧХ")},
        {tr("&Мощность P(ω)"), tr("Отобразить среднюю мощность силы P(ω)")},
        {tr("Э&нергия"), tr("Отобразить энергию и работу сил во времени")},
        {tr("Фазовый &портрет"), tr("Отобразить фазовый портрет")},
    };
    for (std::size_t i = 0; i < diagram.size(); ++i)
        set(diagram[i], diagramTexts[i].first, diagramTexts[i].second, diagramTexts[i].second);
    set(sweep, tr("&Снять АЧХ по точкам..."),
        tr("Снять АЧХ по точкам: рассчитать движение при многих частотах воздействия и измерить "
           "установившиеся амплитуду и фазу"),
        tr("Снять АЧХ по точкам"));
    set(pin, tr("&Закрепить"), tr("Закрепить текущий расчёт: его кривые останутся на графиках для сравнения"),
        tr("Закрепить"));
    set(clearPins, tr("&Очистить закреплённые"), tr("Убрать закреплённые кривые с графиков"),
        tr("Очистить закреплённые"));
    set(driveForce, tr("Сила &F(t)/k на осциллограмме"),
        tr("Показать на осциллограмме внешнюю силу, делённую на жёсткость пружины, F(t)/k"));
    set(energyBars, tr("Столбики &энергии на модели"),
        tr("Показать на модели кинетическую T и потенциальную U энергию, работу силы W и потери на трение D"));

    set(start, tr("&Запуск модели"), tr("Запуск модели (F5)"), tr("Запуск модели"));
    set(experiment, tr("&Эксперимент"),
        tr("Эксперимент: движение идёт без конца, а частоту, силу и трение можно менять на ходу (F6)"),
        tr("Эксперимент"));
    set(recordPoint, tr("Записать &точку"),
        tr("Записать точку АЧХ: частоту воздействия, амплитуду и фазу за последние периоды (Insert)"),
        tr("Записать точку"));
    set(stop, tr("&Останов модели"), tr("Останов модели (Esc или Shift+F5)"), tr("Останов модели"));
    set(pause, tr("&Пауза"), tr("Приостановить воспроизведение или продолжить его (Пробел)"), tr("Пауза"));
    set(frameBack, tr("Кадр &назад"), tr("На кадр назад во время паузы (Стрелка влево)"), tr("Кадр назад"));
    set(frameForward, tr("Кадр &вперёд"), tr("На кадр вперёд во время паузы (Стрелка вправо)"), tr("Кадр вперёд"));

    set(speedButton, tr("Выбрать скорость воспроизведения"), tr("Выбрать скорость воспроизведения"),
        tr("Скорость"));
    const std::pair<QString, QString> speedTexts[] = {
        {tr("×0.25"), tr("Скорость воспроизведения: ×0.25")},
        {tr("×0.5"), tr("Скорость воспроизведения: ×0.5")},
        {tr("×1"), tr("Скорость воспроизведения: ×1 (10 мс на кадр)")},
        {tr("×2"), tr("Скорость воспроизведения: ×2")},
        {tr("×4"), tr("Скорость воспроизведения: ×4")},
        {tr("Реальное время"), tr("Скорость воспроизведения: секунда модельного времени за секунду")},
    };
    // Speed entries get no tooltip; the speed button names the chosen speed.
    for (std::size_t i = 0; i < speed.size(); ++i)
        set(speed[i], speedTexts[i].first, speedTexts[i].second);

    const struct {
        QString text;
        QString prompt;
        QString tooltip;
        QString label;
    } styleTexts[] = {
        {tr("&Visual Studio 2005"), tr("Интерфейс в стиле Microsoft Visual Studio 2005"),
         tr("Стиль Visual Studio 2005"), tr("2005")},
        {tr("MS Office 200&3"), tr("Интерфейс в стиле Microsoft Office 2003"), tr("Стиль Office 2003"), tr("2003")},
        {tr("MS Office &XP"), tr("Интерфейс в стиле Microsoft Office XP"), tr("Стиль Office XP"), tr("XP")},
        {tr("MS Office 2000 (&обычный)"), tr("Интерфейс в стиле Microsoft Office 2000 (обычный)"),
         tr("Стиль Office 2000"), tr("2000")},
    };
    for (std::size_t i = 0; i < style.size(); ++i) {
        set(style[i], styleTexts[i].text, styleTexts[i].prompt, styleTexts[i].tooltip);
        // The short label such as "2005" is the icon text that tool buttons can show instead of
        // the full text.
        style[i]->setIconText(styleTexts[i].label);
    }

    set(showMenuBar, tr("Отображать главное &меню"), tr("Отображать главное меню?"));
    set(showToolBar, tr("Отображать панель &инструментов"), tr("Отображать панель инструментов?"));
    set(showStyleBar, tr("Отображать панель с&тилей интерфейса"), tr("Отображать панель стилей интерфейса?"));
    set(showStatusBar, tr("Отображать строку состо&яния"), tr("Отображать строку состояния?"));
    set(showTimeBar, tr("Отображать шкалу &времени"), tr("Отображать шкалу времени?"));
    set(showResults, tr("Отображать панель &результатов"), tr("Отображать панель результатов?"));

    set(helpContents, tr("&Описание работы и руководство пользователя"),
        tr("Содержание лабораторной работы и руководство пользователя (F1)"),
        tr("Содержание лабораторной работы и руководство пользователя"));
    set(about, tr("О про&грамме"), tr("О программе"), tr("О программе"));
}

// The order must match WindowFacts::barsShown, because Refresh pairs them by index.
std::array<QAction*, 6> Actions::BarToggles() const
{
    return {showMenuBar, showToolBar, showStyleBar, showStatusBar, showTimeBar, showResults};
}

// Only direct children that are QActions are returned, so the groups are skipped and each action
// made by make appears once.
QList<QAction*> Actions::All() const { return findChildren<QAction*>(Qt::FindDirectChildrenOnly); }

// Looks up the action by the PlaybackSpeed stored in data(). If none matches, it falls back to
// speed[2], the ×1 action in the table's order.
QAction* Actions::SpeedAction(PlaybackSpeed value) const
{
    for (QAction* action : speed)
        if (action->data().toInt() == static_cast<int>(value))
            return action;
    return speed[2];
}

// playing disables most editing commands, while idle, a narrower state, gates starting runs,
// diagrams and the sweep.
void Actions::Refresh(const RunController& controller, const WindowFacts& window)
{
    const RunSettings& settings = controller.Settings();
    const bool playing = controller.IsPlaying();
    const bool idle = controller.State() == RunState::Idle;
    const SystemDescription& described = Describe(settings.system);

    open->setEnabled(!playing);
    // A variant's values stay as the teacher set them.
    importMeasurement->setEnabled(!playing && !window.inVariant);
    // Needs a form to read values from, and is off in a variant so the teacher's values are not
    // saved as parameters.
    saveParameters->setEnabled(window.hasForm && !window.inVariant);
    saveImage->setEnabled(window.hasPicturePane);
    copy->setEnabled(window.hasPicturePane);
    exportData->setEnabled(window.hasExport);
    // A report describes a run: none of empty panes.
    report->setEnabled(controller.Result() != nullptr);
    print->setEnabled(controller.Result() != nullptr);
    for (QAction* file : recent)
        file->setEnabled(!playing && file->isVisible());

    defaults->setEnabled(window.hasForm && !playing);
    for (QAction* action : system) {
        action->setEnabled(!playing);
        // The system mark follows the settings even while playing; only the enabled state changes.
        action->setChecked(action->data().toInt() == static_cast<int>(settings.system));
    }
    // During a playback the step and time marks stay as they were.
    for (QAction* action : step) {
        action->setEnabled(!playing);
        if (!playing)
            action->setChecked(action->data().toDouble() == settings.step);
    }
    totalTimeButton->setEnabled(!playing);
    bool preset = false;
    for (QAction* action : totalTime) {
        // Exact comparison: a preset is marked only at its own value.
        const bool marked = action->data().toDouble() == settings.totalTime;
        preset = preset || marked;
        action->setEnabled(!playing);
        action->setChecked(marked);
    }
    totalTimeOther->setEnabled(!playing);
    totalTimeOther->setChecked(!preset);

    for (QAction* action : diagram) {
        const auto kind = static_cast<DiagramKind>(action->data().toInt());
        const bool offered = controller.OffersDiagram(kind);
        // While a run or playback is active, diagram choices are frozen: disabled, with the last
        // mark kept.
        if (!idle) {
            action->setEnabled(false); // the mark stays as it was
        } else {
            // When idle, a diagram the controller does not offer is unmarked and disabled. If the
            // chosen diagram is not offered, no diagram is marked.
            action->setChecked(offered && kind == settings.diagram);
            action->setEnabled(offered);
        }
    }
    // A sweep needs an idle controller, a system that allows sweeping and no sweep already
    // running.
    sweep->setEnabled(idle && CanSweep(settings.system) && !controller.Sweep().IsRunning());
    // An experiment's window is a moment of a motion that goes on, with its
    // own time axis: nothing to lay over the next runs.
    pin->setEnabled(!controller.ShowsExperiment() && controller.Pins().CanPin(controller.Result()));
    clearPins->setEnabled(!controller.Pins().All().empty());
    // Before the oscillogram exists, has_value is false: the action is disabled and value_or
    // leaves it unchecked.
    driveForce->setEnabled(window.drawsDriveForce.has_value() && described.driven);
    driveForce->setChecked(window.drawsDriveForce.value_or(false));
    energyBars->setEnabled(window.showsEnergyBars.has_value() && settings.system != SystemType::None &&
                           !controller.ShowsExperiment());
    energyBars->setChecked(window.showsEnergyBars.value_or(false));

    start->setEnabled(idle);
    experiment->setEnabled(idle && window.hasForm);
    // Recording a point needs a live motion of a driven system.
    recordPoint->setEnabled(controller.IsLive() && described.driven);
    stop->setEnabled(playing);
    pause->setEnabled(playing);
    pause->setChecked(controller.IsPaused());
    frameBack->setEnabled(controller.IsPaused());
    frameForward->setEnabled(controller.IsPaused());
    // Speed marks follow the controller in every state, including playback.
    for (QAction* action : speed)
        action->setChecked(action->data().toInt() == static_cast<int>(controller.Speed()));

    for (QAction* action : style)
        action->setChecked(action->data().toInt() == static_cast<int>(window.style));
    const std::array<QAction*, 6> toggles = BarToggles();
    // Index i of barsShown drives toggle i of BarToggles.
    for (std::size_t i = 0; i < toggles.size(); ++i)
        toggles[i]->setChecked(window.barsShown[i]);
}

} // namespace resotron
