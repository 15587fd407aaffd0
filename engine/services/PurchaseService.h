#pragma once

#include <functional>
#include <string>

namespace hg::engine {

// The platform's shop of in-app products (the coin and cash packs). Each request gets one
// answer, on the engine's main loop; what a bought product grants is the game's to pay.
class PurchaseService {
public:
    enum class Outcome {
        Purchased,    // paid for: the game grants the product
        Cancelled,    // the player backed out of the shop's own dialog
        Unavailable,  // this platform has no shop
        Failed,       // the shop refused or could not be reached
    };
    struct Answer {
        Outcome outcome = Outcome::Failed;
        std::string detail;  // for the log: why, in the shop's words
    };
    using Done = std::function<void(const Answer&)>;

    virtual ~PurchaseService() = default;

    virtual void buy(const std::string& product_id, Done done) = 0;
};

}  // namespace hg::engine
