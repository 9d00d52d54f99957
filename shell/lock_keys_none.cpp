// Platforms without a way to read the lock keys show no indicator.
#include "lock_keys.h"

bool IsLockKeyOn(LockKey) { return false; }
