#include "services/QelPlumoHandler.h"

#include "engine/Log.h"

namespace hg {

void QelPlumoHandler::start() { isMainMenuAd = true; }

void QelPlumoHandler::ShowOverAllMainMenu() {
    if (isMenuAdHidden) return;
    engine::log::info("QelPlumoHandler: Show Overall MainMenu");
    isMainMenuAd = false;
}

}  // namespace hg
