#include "app/desktop/DesktopPurchaseService.h"

#include "engine/Log.h"

namespace hg::app::desktop {

void DesktopPurchaseService::buy(const std::string& product_id, Done done) {
    engine::log::info("purchase of \"{}\" asked for: the desktop has no shop", product_id);
    if (done) done({Outcome::Unavailable, "the desktop has no shop"});
}

}  // namespace hg::app::desktop
