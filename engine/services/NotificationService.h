#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace hg::engine {

// The desktop's notices outside the game's window, shown a given time ahead.
class NotificationService {
public:
    using Id = std::uint64_t;

    virtual ~NotificationService() = default;

    // Shows the notice `delay_ms` from now; none when it cannot be scheduled.
    virtual std::optional<Id> schedule(const std::string& title, const std::string& body,
                                       std::int64_t delay_ms) = 0;
    // A notice already shown or unknown is left alone.
    virtual void cancel(Id id) = 0;
};

}  // namespace hg::engine
