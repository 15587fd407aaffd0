/*
 * Accumulates a value and tells the caller when it exceeds the threshold.
 */
#include "hud/Counter.h"

namespace hg {

bool Counter::Update(float v) {
    if (!m_bRunning) return false;
    m_val += v;
    // Reaching the threshold exactly does not count: after SetToMax, Update(0) is still false.
    if (m_val <= m_Thres) return false;
    if (m_bAutoRewind) Rewind();
    if (m_bAutoStop) m_bRunning = false;
    return true;
}

bool Counter::SetRunning(bool run) {
    const bool was_running = m_bRunning;
    m_bRunning = run;
    return was_running;
}

void Counter::Stop() {
    m_bRunning = false;
    Rewind();
}

}  // namespace hg
