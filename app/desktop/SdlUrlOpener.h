#pragma once

#include <string>

#include "engine/services/UrlOpener.h"

namespace hg::app::desktop {

// Opens web addresses in the desktop's browser through SDL.
class SdlUrlOpener : public engine::UrlOpener {
public:
    bool open(const std::string& url, std::string& failure) override;
};

}  // namespace hg::app::desktop
