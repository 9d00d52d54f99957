#pragma once

namespace resotron {

enum class LockKey { kCaps, kNum, kScroll };

// Whether the lock key is on now. False where the platform cannot tell.
bool IsLockKeyOn(LockKey key);

} // namespace resotron
