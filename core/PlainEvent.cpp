#include "core/PlainEvent.h"

namespace hg {

int PlainEvent::add(std::function<void()> listener) {
    listeners_[next_id_] = std::move(listener);
    return next_id_++;
}

// A listener may add or remove one while the event runs.
void PlainEvent::raise() const {
    const auto listeners = listeners_;
    for (const auto& [id, listener] : listeners)
        if (listener) listener();
}

}  // namespace hg
