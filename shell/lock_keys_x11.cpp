// The lock-key state on X11, read from the keyboard's named indicators.
#include "shell/lock_keys.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <X11/XKBlib.h>

namespace resotron {

bool IsLockKeyOn(LockKey key)
{
#if QT_CONFIG(xcb)
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    if (!display)
        return false;
    const char* name = key == LockKey::kCaps ? "Caps Lock" : key == LockKey::kNum ? "Num Lock" : "Scroll Lock";
    const Atom atom = XInternAtom(display, name, True);
    Bool on = False;
    if (atom == None || !XkbGetNamedIndicator(display, atom, nullptr, &on, nullptr, nullptr))
        return false;
    return on;
#else
    Q_UNUSED(key);
    return false; // a Qt without X11 support
#endif
}

} // namespace resotron
