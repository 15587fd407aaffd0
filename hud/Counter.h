#pragma once

namespace hg {

// Counts a value up to a threshold; passing it reports true once and, by default, starts over.
class Counter {
public:
    float m_Thres = 0.0f;
    float m_val = 0.0f;
    bool m_bRunning = true;
    bool m_bAutoRewind = true;
    bool m_bAutoStop = false;

    explicit Counter(float threshold = 0.0f) : m_Thres(threshold) {}

    // Adds v while running; true when the value passes the threshold.
    bool Update(float v);
    // Returns the running state before the change.
    bool SetRunning(bool run);
    void Stop();
    void Rewind() { m_val = 0.0f; }
    void SetToMax() { m_val = m_Thres; }
    void SetAutoRewind(bool b) { m_bAutoRewind = b; }
    void SetAutoStop(bool b) { m_bAutoStop = b; }
    float GetLeftTime() const { return m_Thres - m_val; }

    float Threshold() const { return m_Thres; }
    void set_Threshold(float threshold) { m_Thres = threshold; }
    float CurVal() const { return m_val; }
    void set_CurVal(float value) { m_val = value; }
};

}  // namespace hg
