/*
 * Keeps plain pointers to the joined animators and advances them one by one. One that leaves
 * during an update only empties its slot, so the running loop's indices hold, and the empty slots
 * are erased afterwards.
 */
#include "engine/animation/Animators.h"

#include <algorithm>

#include "engine/animation/Animator.h"

namespace hg::engine {

void Animators::join(Animator& animator) {
    if (std::find(animators_.begin(), animators_.end(), &animator) == animators_.end())
        animators_.push_back(&animator);
}

void Animators::leave(Animator& animator) {
    auto found = std::find(animators_.begin(), animators_.end(), &animator);
    if (found == animators_.end()) return;
    if (updating_)
        *found = nullptr;
    else
        animators_.erase(found);
}

void Animators::update(float dt) {
    updating_ = true;
    // Animators that join meanwhile start with the next frame.
    const std::size_t count = animators_.size();
    // Goes by index because a join may reallocate the vector.
    for (std::size_t i = 0; i < count; ++i)
        if (Animator* animator = animators_[i]) animator->advance(dt);
    updating_ = false;
    std::erase(animators_, nullptr);
}

}  // namespace hg::engine
