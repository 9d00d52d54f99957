#pragma once

#include <atomic>

// Signalled by one thread, consumed by a zero-timeout test in another;
// a successful test resets it, as an auto-reset event does.
class AutoResetEvent {
public:
    void Set() { m_signalled.store(true, std::memory_order_release); }
    void Reset() { m_signalled.store(false, std::memory_order_release); }
    // Zero-timeout wait: true when signalled, and the signal is consumed.
    bool TryWait() { return m_signalled.exchange(false, std::memory_order_acq_rel); }
    bool IsSignalled() const { return m_signalled.load(std::memory_order_acquire); }

private:
    std::atomic<bool> m_signalled{false};
};
