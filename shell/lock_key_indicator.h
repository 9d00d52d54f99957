#pragma once

#include <QLabel>

#include "shell/lock_keys.h"

namespace resotron {

// A status-bar pane that shows its text ("CAP", "NUM", "SCRL") while its
// lock key is on and stays blank, keeping its width, while it is off.
class LockKeyIndicator : public QLabel {
    Q_OBJECT
public:
    LockKeyIndicator(const QString& name, LockKey key, const QString& text, QWidget* parent = nullptr);

    // Reads the key again.
    void Refresh();

private:
    LockKey m_key;
    QString m_text;
};

} // namespace resotron
