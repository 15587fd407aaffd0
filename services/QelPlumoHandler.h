#pragma once

#include "services/SingeltonBase.h"

namespace hg {

// The persistent advert and cross-promotion handler. Only what start-up and the intro
// cinematic call is here so far: the main-menu placement.
class QelPlumoHandler : public SingeltonBase<QelPlumoHandler> {
public:
    bool isMainMenuAd = false;
    bool isMenuAdHidden = false;

    void start() override;
    void ShowOverAllMainMenu();
};

}  // namespace hg
