#pragma once

#include <QObject>
#include <array>
#include <optional>

#include "files/recent_files.h"
#include "session/run_controller.h"
#include "shell/interface_style.h"

class QAction;
class QActionGroup;

namespace resotron {

// What the window adds to the controller's state for the commands' states.
struct WindowFacts {
    bool hasForm = false;
    // A picture pane to save or copy: the scene, or a plot clicked.
    bool hasPicturePane = false;
    // A class's variant is open: its values are not saved as parameters.
    bool inVariant = false;
    // Something «Экспорт данных» can write: a run, a sweep, a measurement or
    // points taken by hand.
    bool hasExport = false;
    // Whether the oscillogram draws F(t)/k; empty before it exists.
    std::optional<bool> drawsDriveForce;
    // Whether the scene shows the energy bars; empty before it exists.
    std::optional<bool> showsEnergyBars;
    InterfaceStyle style = InterfaceStyle::kStudio2005;
    // Menu bar, toolbar, style bar, status bar, time bar, results: shown.
    std::array<bool, 6> barsShown{};
};

// Every command of the window, each with its text, prompt, tooltip, image
// and keys. A choice among values (system, step, total time, diagram, speed,
// style) is a group whose actions carry their value in data(). Menus and
// bars add these actions; whoever does the work connects to triggered().
class Actions : public QObject {
    Q_OBJECT
public:
    explicit Actions(QObject* parent = nullptr);

    // Every text, prompt and tooltip in the interface's language: at
    // construction and again whenever the language changes.
    void Retranslate();

    // The one place enabled and checked states come from: the controller's
    // state and the window's.
    void Refresh(const RunController& controller, const WindowFacts& window);

    // «Файл»
    QAction* open;
    QAction* importMeasurement;
    QAction* saveParameters;
    QAction* saveImage;
    QAction* copy;
    QAction* exportData;
    QAction* report;
    QAction* print;
    // Newest first; hidden while no file is remembered at their place.
    std::array<QAction*, kRecentFileCount> recent;
    QAction* exit;

    // «Тип системы»: data() is the SystemType.
    QActionGroup* systems;
    std::array<QAction*, 5> system;
    // The chosen system's values as the program starts with them.
    QAction* defaults;
    // «Шаг интегрирования»: data() is the step in seconds.
    QActionGroup* steps;
    std::array<QAction*, 3> step;
    // «Время расчета»: data() is the seconds; 0 for «Другое...».
    QAction* totalTimeButton;
    QActionGroup* totalTimes;
    std::array<QAction*, 10> totalTime;
    QAction* totalTimeOther;

    // «Диаграммы»: data() is the DiagramKind, in the kinds' order.
    QActionGroup* diagrams;
    std::array<QAction*, 6> diagram;
    QAction* sweep;
    QAction* pin;
    QAction* clearPins;
    QAction* driveForce;
    QAction* energyBars;

    // «Старт/Стоп»
    QAction* start;
    QAction* experiment;
    QAction* recordPoint;
    QAction* stop;
    QAction* pause;
    QAction* frameBack;
    QAction* frameForward;
    // data() is the PlaybackSpeed.
    QAction* speedButton;
    QActionGroup* speeds;
    std::array<QAction*, 6> speed;

    // «Настройки»: data() is the InterfaceStyle.
    QActionGroup* styles;
    std::array<QAction*, 4> style;
    QAction* showMenuBar;
    QAction* showToolBar;
    QAction* showStyleBar;
    QAction* showStatusBar;
    QAction* showTimeBar;
    QAction* showResults;
    // «Язык / Language»: data() is the language's code, "ru" or "en".
    QActionGroup* languages;
    std::array<QAction*, 2> language;

    // «Справка»
    QAction* helpContents;
    QAction* about;

    // The bar toggles in the order of WindowFacts::barsShown.
    std::array<QAction*, 6> BarToggles() const;
    // Every action, once.
    QList<QAction*> All() const;
    // The action of a speed.
    QAction* SpeedAction(PlaybackSpeed value) const;
};

// Appends the action's keys to its tooltip, as the menus show them beside
// its text: "Пауза (Пробел)".
void ShowKeysInTooltip(QAction* action);

} // namespace resotron
