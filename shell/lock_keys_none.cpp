// Platforms without a way to read the lock keys show no indicator.
#include "shell/lock_keys.h"

namespace resotron {

bool IsLockKeyOn(LockKey) { return false; }

} // namespace resotron
