/*
 * Answers each purchase inside the call, so done runs before buy returns.
 */
#include "app/desktop/DesktopPurchaseService.h"

namespace hg::app::desktop {

void DesktopPurchaseService::buy(const std::string& /*product_id*/, Done done) {
    if (done) done({Outcome::Unavailable, "the desktop has no shop"});
}

}  // namespace hg::app::desktop
