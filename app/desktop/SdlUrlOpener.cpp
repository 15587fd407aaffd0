/*
 * Passes an address to SDL and, on failure, returns SDL's own error text.
 */
#include "app/desktop/SdlUrlOpener.h"

#include <SDL.h>

namespace hg::app::desktop {

bool SdlUrlOpener::open(const std::string& url, std::string& failure) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    failure = SDL_GetError();
    return false;
}

}  // namespace hg::app::desktop
