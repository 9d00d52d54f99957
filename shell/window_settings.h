#pragma once

#include <QString>

class QRect;
class QSettings;

namespace resotron {

class Actions;
class MainWindow;
class RunController;

// What the program remembers between starts: the window's place and bars,
// the interface style, the system with its values and settings, and the
// playback speed.
class WindowSettings {
public:
    // All three must outlive this.
    WindowSettings(QSettings& store, RunController& controller, Actions& actions);

    void Save(const MainWindow& window);
    // What the last close remembered, through the window's commands.
    // Whatever is damaged or missing keeps what a plain start has. False
    // when no place of the window was remembered, or the one remembered
    // would leave it mostly out of sight (the window then has a visible
    // place of a plain start).
    bool Restore(MainWindow& window);

    // Why what the program remembers will be lost at the end (a read-only
    // settings file, one that could not be written); empty when it can be
    // saved. For the window to say once.
    QString SavingProblem() const;

private:
    QSettings& m_store;
    RunController& m_controller;
    Actions& m_actions;
};

// True when `frame` lies mostly on one of the screens, its top edge too
// (where the title bar is taken hold of).
bool PlaceIsVisible(const QRect& frame);

} // namespace resotron
