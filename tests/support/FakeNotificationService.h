/*
 * Hands out ids counting up from 1 and keeps requests in two lists for a test to read.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/services/NotificationService.h"

namespace hg::testing {

// The notification service of tests: records what was scheduled and cancelled.
class FakeNotificationService : public engine::NotificationService {
public:
    struct Scheduled {
        Id id;
        std::string title, body;
        std::int64_t delay_ms;
    };

    std::vector<Scheduled> scheduled;
    std::vector<Id> cancelled;

    std::optional<Id> schedule(const std::string& title, const std::string& body,
                               std::int64_t delay_ms) override {
        scheduled.push_back({next_id_, title, body, delay_ms});
        // Returns the id just stored, then moves on: 1 first, 2 next.
        return next_id_++;
    }
    // The entry in `scheduled` stays, so a test compares both lists.
    void cancel(Id id) override { cancelled.push_back(id); }

private:
    Id next_id_ = 1;
};

}  // namespace hg::testing
