#pragma once

#include "engine/Component.h"

namespace hg {

// The bat model of the riot levels stays hidden, and its weapon hits at half strength, until the
// bat has been picked up once.
class riotModeWeaponHiding : public engine::Component {
public:
    void start() override;
    void update() override;

private:
    void show_mesh(bool shown);
    bool revealed_ = false;
};

}  // namespace hg
