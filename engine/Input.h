#pragma once

#include <set>

namespace hg::engine {

enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Space, Return, Escape, Backspace, Tab, LeftShift, RightShift, LeftControl, RightControl,
    Left, Right, Up, Down,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
};

// What the player presses, as hosts, tests and the autopilot feed it. A key pressed during a
// frame reads "down" in the next frame only; the engine moves the frame on at its start.
class Input {
public:
    void press(Key key);
    void release(Key key);
    // The device back key (Escape on a desktop).
    void press_back() { press(Key::Escape); }

    bool key(Key key) const { return held_.contains(key); }
    bool key_down(Key key) const { return down_.contains(key); }
    bool key_up(Key key) const { return up_.contains(key); }
    bool back_pressed() const { return key_down(Key::Escape); }

    bool multi_touch_enabled = false;

    void begin_frame();

private:
    std::set<Key> held_;
    std::set<Key> down_;
    std::set<Key> up_;
    std::set<Key> pressed_since_frame_;
    std::set<Key> released_since_frame_;
};

}  // namespace hg::engine
