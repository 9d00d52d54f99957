#include "shell/lock_key_indicator.h"

#include <QTimer>

namespace resotron {

LockKeyIndicator::LockKeyIndicator(const QString& name, LockKey key, const QString& text, QWidget* parent)
    : QLabel(parent), m_key(key), m_text(text)
{
    setObjectName(name);
    setAlignment(Qt::AlignCenter);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setMinimumWidth(fontMetrics().horizontalAdvance(text) + 12);
    // Lock keys change outside the program too, so they are read a few times a second.
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &LockKeyIndicator::Refresh);
    timer->start(250);
    Refresh();
}

void LockKeyIndicator::Refresh()
{
    const QString shown = IsLockKeyOn(m_key) ? m_text : QString();
    if (text() != shown)
        setText(shown);
}

} // namespace resotron
