/*
 * Saves and restores what the program keeps between starts in a QSettings store: the window's
 * geometry and bar layout, the interface style, and, through RunController, the parameters,
 * settings and playback speed. Save writes all of it and syncs. Restore reads in a fixed order: it
 * triggers the style action, applies the parameter set, sets the speed, then restores bars and
 * geometry. When the remembered place fails PlaceIsVisible, Restore falls back to a centred place
 * three quarters the size of the screen. SavingProblem reports when the store cannot be written.
 */
#include "shell/window_settings.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>

#include "files/file_access.h"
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
    // Geometry and state are Qt's opaque byte arrays; Restore hands them back to restoreGeometry
    // and restoreState unchanged.
    m_store.setValue(QString::fromLatin1(settings_keys::kWindowGeometry), window.saveGeometry());
    m_store.setValue(QString::fromLatin1(settings_keys::kWindowState), window.saveState());
    m_store.setValue(QString::fromLatin1(settings_keys::kInterfaceStyle), static_cast<int>(window.Style()));
    // A variant's values are its hidden ones too: the session kept is the
    // one before it.
    if (!window.Variant())
        WriteSavedSession(m_store, {m_controller.CurrentParameters(), m_controller.Settings(),
                                    static_cast<int>(m_controller.Speed())});
    // Writing now, rather than when the store is destroyed, lets status() show a failed write,
    // which SavingProblem reads.
    m_store.sync();
}

bool WindowSettings::Restore(MainWindow& window)
{
    // A missing or non-numeric style leaves `known` false and the current style stays; a number
    // that matches no action's data also changes nothing.
    bool known = false;
    const int style = m_store.value(QString::fromLatin1(settings_keys::kInterfaceStyle)).toInt(&known);
    if (known)
        for (QAction* action : m_actions.style)
            if (action->data().toInt() == style)
                action->trigger();

    // The current parameters, settings and speed go in as what stands for anything missing or
    // damaged, with the number of speed actions beside them.
    const int speedCount = static_cast<int>(m_actions.speed.size());
    const SavedSession session = ReadSavedSession(
        m_store, {m_controller.CurrentParameters(), m_controller.Settings(), static_cast<int>(m_controller.Speed())},
        speedCount);
    // A session with no system leaves the window's parameters as a plain start set them.
    if (session.settings.system != SystemType::None)
        window.ApplyParameterSet(session.parameters, session.settings);
    m_controller.SetSpeed(static_cast<PlaybackSpeed>(session.playbackSpeed));

    // Bars of a version that named them by number are not found, and keep
    // their places of a plain start.
    window.restoreState(m_store.value(QString::fromLatin1(settings_keys::kWindowState)).toByteArray());
    window.FollowVariant();
    // restoreGeometry fails on the empty array a missing key gives, and the window then keeps its
    // plain-start place.
    if (!window.restoreGeometry(m_store.value(QString::fromLatin1(settings_keys::kWindowGeometry)).toByteArray()))
        return false;
    // Qt moves a restored place onto a screen only partly: an inverted or
    // far-away rectangle (a monitor gone, a hand-edited file) can still put
    // the window where it cannot be reached.
    if (PlaceIsVisible(window.frameGeometry()) && PlaceIsVisible(window.normalGeometry()))
        return true;
    // Clearing the state drops a restored maximised or full-screen state, so the geometry set
    // below is the one shown.
    window.setWindowState(Qt::WindowNoState);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        // Example: an available area of 1920×1040 gives a 1440×780 window centred in it.
        QRect place(QPoint(), available.size() * 3 / 4);
        place.moveCenter(available.center());
        window.setGeometry(place);
    }
    // False here too, although a place was remembered, because it was not usable.
    return false;
}

QString WindowSettings::SavingProblem() const
{
    // A writable store whose last sync failed is reported as well, since its status is not
    // NoError.
    if (m_store.isWritable() && m_store.status() == QSettings::NoError)
        return {};
    return QCoreApplication::translate("WindowSettings",
                                       "Настройки не будут сохранены: файл «%1» недоступен для записи.")
        .arg(ShownFromFile(QDir::toNativeSeparators(m_store.fileName())));
}

bool PlaceIsVisible(const QRect& frame)
{
    // An empty or inverted rectangle is never visible.
    if (!frame.isValid())
        return false;
    const QPoint title(frame.center().x(), frame.top());
    // Areas are taken in 64 bits, so huge hand-edited sizes cannot overflow int.
    const qint64 area = qint64(frame.width()) * frame.height();
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect available = screen->availableGeometry();
        const QRect shown = frame.intersected(available);
        // Three quarters of the frame must lie on this one screen, tested as shown×4 ≥ area×3 to
        // stay in integers; e.g. a 1000×800 frame needs 600000 pixels on the screen that also
        // holds the top-centre point.
        if (available.contains(title) && qint64(shown.width()) * shown.height() * 4 >= area * 3)
            return true;
    }
    // A frame split across screens, with no single screen holding three quarters of it, counts as
    // not visible.
    return false;
}

} // namespace resotron
