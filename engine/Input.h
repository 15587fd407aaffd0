#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace hg::engine {

enum class Key {
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    Space,
    Return,
    Escape,
    Backspace,
    Tab,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    Left,
    Right,
    Up,
    Down,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
};

enum class TouchPhase { Began, Moved, Stationary, Ended };

// A finger on the screen, or the pointer's press (id `pointer_id`), in canvas units.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};  // movement since the previous frame
};

// What the player presses, as hosts, tests and the autopilot feed it, with the same calls a
// person's device makes. What is fed during a frame is seen from the next frame on; the engine
// moves the frame on at its start. A touch shows each phase in a frame of its own: a tap fed
// between two frames reads Began in one and Ended in the next, and a move fed with it reads Moved
// in a frame between, so no press or drag is lost. Touches and the pointer are separate devices:
// the desktop feeds the pointer, a phone its touches.
//
// Named axes read at once, without waiting for a frame: while an on-screen stick is held, its
// axes read its deflection; while a stick is switched off (disabled, or its object hidden), its
// axes read 0; otherwise an axis reads what was set directly (`set_axis`), 0 when nothing was.
// A stick's reset zeroes the direct values of its axes as well.
class Input {
public:
    static constexpr int pointer_id = -1;

    void press(Key key);
    void release(Key key);
    // The device back key (Escape on a desktop).
    void press_back() { press(Key::Escape); }

    bool key(Key key) const { return held_.contains(key); }
    bool key_down(Key key) const { return down_.contains(key); }
    bool key_up(Key key) const { return up_.contains(key); }
    bool back_pressed() const { return key_down(Key::Escape); }

    // Touches, ids 0 and up, positions in canvas units. Without multi-touch a finger that lands
    // while another is down is ignored until it lifts.
    bool multi_touch_enabled = false;
    void begin_touch(int id, glm::vec2 position);
    void move_touch(int id, glm::vec2 position);
    void end_touch(int id);
    // This frame's touches in the order they began; ended ones show for one frame.
    const std::vector<Touch>& touches() const { return touches_; }
    const Touch* find_touch(int id) const;

    // The primary pointer (mouse), in canvas units.
    void move_pointer(glm::vec2 position);
    void press_pointer();
    void press_pointer(glm::vec2 position);
    void release_pointer();
    glm::vec2 pointer_position() const { return pointer_position_; }
    bool pointer_held() const;
    bool pointer_down() const;
    bool pointer_up() const;

    // Touches and the pointer's press together, as the UI routes them.
    const std::vector<Touch>& contacts() const { return contacts_; }

    float axis(std::string_view name) const;
    void set_axis(std::string_view name, float value);
    // Stick side: see the axis rule above. A holder keeps its claims until it releases them.
    void hold_axis(const void* holder, std::string_view name, float value);
    void block_axis(const void* holder, std::string_view name);
    void release_axes(const void* holder);

    void begin_frame();

private:
    struct ContactEvent {
        enum class Kind { Begin, Move, End };
        Kind kind;
        int id;
        glm::vec2 position;
    };
    struct AxisClaim {
        const void* holder;
        std::string name;
        float value;
        bool held;
    };

    Touch* find_contact(int id);
    bool apply(const ContactEvent& event);
    void apply_contact_events();
    void claim_axis(const void* holder, std::string_view name, float value, bool held);

    std::set<Key> held_;
    std::set<Key> down_;
    std::set<Key> up_;
    std::set<Key> pressed_since_frame_;
    std::set<Key> released_since_frame_;

    std::vector<ContactEvent> pending_;
    std::set<int> fed_down_;  // touches (and the pointer) down as fed, ahead of the frames
    std::set<int> ignored_;
    std::vector<Touch> contacts_;
    std::vector<Touch> touches_;
    glm::vec2 pointer_position_{0.0f};
    glm::vec2 fed_pointer_position_{0.0f};

    std::vector<std::pair<std::string, float>> direct_axes_;
    std::vector<AxisClaim> claims_;
};

}  // namespace hg::engine
