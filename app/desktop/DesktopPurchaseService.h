#pragma once

#include <string>

#include "engine/services/PurchaseService.h"

namespace hg::app::desktop {

// The desktop has no shop of its own: every purchase is answered as not available, and nothing
// is granted.
class DesktopPurchaseService : public engine::PurchaseService {
public:
    void buy(const std::string& product_id, Done done) override;
};

}  // namespace hg::app::desktop
