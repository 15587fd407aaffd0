#pragma once

#include "engine/Component.h"

namespace hg {

// A laser fence's beam: lit for `onTime` seconds, dark for `offTime`, over and over. A dark
// fence draws nothing and its volume is off, so it cannot hurt; its hum plays while it is lit.
// The fence carries its look (a renderer), its trigger volume and its hum on its own object.
class DoneLaserBlinking : public engine::Component {
public:
    float onTime = 2.0f;
    float offTime = 2.0f;
    // Seconds since the beam last switched.
    float timer = 0.0f;
    float fenceTimer = 0.0f;

    bool lit() const;
    // The look follows the beam again after the inmate walked through with the laser card.
    void show_beam();
    // The beam as the laser card sees it: drawn nowhere, while the volume keeps sensing.
    void hide_beam();

    void on_enable() override;
    void update() override;

private:
    void switch_beam();
    void set_hum(bool on);
};

}  // namespace hg
