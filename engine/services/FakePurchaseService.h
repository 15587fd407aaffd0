#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "engine/services/PurchaseService.h"

namespace hg::engine {

// The shop of tests: it records every product asked for and holds each request open until the
// test answers it, so a test sees what the game does while the shop is still busy.
class FakePurchaseService : public PurchaseService {
public:
    std::vector<std::string> requested;

    void buy(const std::string& product_id, Done done) override;

    // Answers the oldest open request; false when none is open.
    bool answer(Outcome outcome, std::string detail = {});
    std::size_t open_requests() const { return open_.size(); }

private:
    std::deque<Done> open_;
};

}  // namespace hg::engine
