/*
 * Switches a beam on and off by timer, keeping its collider, renderer and sound in step. The
 * collider's enabled state is itself the record of whether the beam is lit, so the other methods
 * ask lit() instead of keeping a flag.
 */
#include "player/DoneLaserBlinking.h"

#include "core/Methods.h"
#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"

namespace hg {

namespace {

void set_look(engine::SceneObject& fence, bool shown) {
    if (auto* look = fence.get_component<engine::MeshRenderer>()) look->set_enabled(shown);
}

}  // namespace

// The volume is the beam: a fence without one is never lit.
bool DoneLaserBlinking::lit() const {
    auto* volume = object().get_component<engine::Collider>();
    return volume && volume->enabled();
}

void DoneLaserBlinking::show_beam() { set_look(object(), lit()); }

void DoneLaserBlinking::hide_beam() { set_look(object(), false); }

void DoneLaserBlinking::on_enable() { set_hum(lit()); }

void DoneLaserBlinking::update() {
    timer += engine().time().delta();
    fenceTimer = timer;
    // The limit depends on the current phase: a lit beam waits for onTime, a dark one for offTime.
    if (timer >= (lit() ? onTime : offTime)) switch_beam();
}

void DoneLaserBlinking::switch_beam() {
    timer = 0.0f;
    fenceTimer = 0.0f;
    // Read before the collider is changed, since lit() would give the new state afterwards.
    const bool now_lit = !lit();
    if (auto* volume = object().get_component<engine::Collider>()) volume->set_enabled(now_lit);
    set_look(object(), now_lit);
    set_hum(now_lit);
}

void DoneLaserBlinking::set_hum(bool on) {
    auto* hum = object().get_component<engine::AudioSource>();
    if (!hum) return;
    if (on)
        Methods::playSound(hum);
    else
        hum->stop();
}

}  // namespace hg
