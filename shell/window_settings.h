#pragma once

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
    // when no place of the window was remembered.
    bool Restore(MainWindow& window);

private:
    QSettings& m_store;
    RunController& m_controller;
    Actions& m_actions;
};

} // namespace resotron
