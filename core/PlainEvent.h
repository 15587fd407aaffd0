#pragma once

#include <functional>
#include <map>

namespace hg {

// A class-wide event without arguments; a listener leaves by the id it got.
class PlainEvent {
public:
    int add(std::function<void()> listener);
    void remove(int id) { listeners_.erase(id); }
    void raise() const;
    bool has_listeners() const { return !listeners_.empty(); }
    void clear() { listeners_.clear(); }

private:
    std::map<int, std::function<void()>> listeners_;
    int next_id_ = 0;
};

}  // namespace hg
