#include "shell/window_settings.h"

#include <QAction>
#include <QSettings>

#include "files/saved_session.h"
#include "session/run_controller.h"
#include "shell/actions.h"
#include "shell/main_window.h"

namespace resotron {

WindowSettings::WindowSettings(QSettings& store, RunController& controller, Actions& actions)
    : m_store(store), m_controller(controller), m_actions(actions)
{
}

void WindowSettings::Save(const MainWindow& window)
{
    m_store.setValue(QString::fromLatin1(settings_keys::kWindowGeometry), window.saveGeometry());
    m_store.setValue(QString::fromLatin1(settings_keys::kWindowState), window.saveState());
    m_store.setValue(QString::fromLatin1(settings_keys::kInterfaceStyle), static_cast<int>(window.Style()));
    WriteSavedSession(m_store, {m_controller.CurrentParameters(), m_controller.Settings(),
                                static_cast<int>(m_controller.Speed())});
    m_store.sync();
}

bool WindowSettings::Restore(MainWindow& window)
{
    bool known = false;
    const int style = m_store.value(QString::fromLatin1(settings_keys::kInterfaceStyle)).toInt(&known);
    if (known)
        for (QAction* action : m_actions.style)
            if (action->data().toInt() == style)
                action->trigger();

    const int speedCount = static_cast<int>(m_actions.speed.size());
    const SavedSession session = ReadSavedSession(
        m_store, {m_controller.CurrentParameters(), m_controller.Settings(), static_cast<int>(m_controller.Speed())},
        speedCount);
    if (session.settings.system != SystemType::None)
        window.ApplyParameterSet(session.parameters, session.settings);
    m_controller.SetSpeed(static_cast<PlaybackSpeed>(session.playbackSpeed));

    // Bars of a version that named them by number are not found, and keep
    // their places of a plain start.
    window.restoreState(m_store.value(QString::fromLatin1(settings_keys::kWindowState)).toByteArray());
    return window.restoreGeometry(m_store.value(QString::fromLatin1(settings_keys::kWindowGeometry)).toByteArray());
}

} // namespace resotron
