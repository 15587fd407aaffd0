#include "engine/Input.h"

namespace hg::engine {

void Input::press(Key key) {
    if (held_.contains(key)) return;
    held_.insert(key);
    pressed_since_frame_.insert(key);
}

void Input::release(Key key) {
    if (!held_.contains(key) && !pressed_since_frame_.contains(key)) return;
    held_.erase(key);
    released_since_frame_.insert(key);
}

void Input::begin_frame() {
    down_ = std::move(pressed_since_frame_);
    up_ = std::move(released_since_frame_);
    pressed_since_frame_.clear();
    released_since_frame_.clear();
}

}  // namespace hg::engine
