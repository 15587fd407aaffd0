#pragma once

#include <vector>

namespace hg::engine {

class Animator;

// The enabled animators, which the engine advances in stage 6 of the frame. Animators join
// when enabled and leave when disabled, also while the others are being advanced.
class Animators {
public:
    void join(Animator& animator);
    void leave(Animator& animator);
    void update(float dt);

private:
    std::vector<Animator*> animators_;
    bool updating_ = false;
};

}  // namespace hg::engine
