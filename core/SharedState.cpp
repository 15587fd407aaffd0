/*
 * Resets the global state at two depths: the whole of it, or just a set of level flags. The
 * narrower reset leaves selections, cash, tallies and object references as they were.
 */
#include "core/SharedState.h"

#include "engine/AudioSource.h"

namespace hg {

void reset_shared_state() {
    // Assigns in place, so references bound to its fields, such as SoundManager::INSTANCE, stay
    // bound.
    shared_state = SharedState{};
    engine::AudioListener::volume = engine::AudioListener::default_volume;
}

void reset_level_flags() {
    // Copying from a default-built instance keeps the header's initializers the one place where
    // defaults are set.
    static const SharedState::ConstantsFields defaults;
    auto& flags = shared_state.constants;
    flags.ColorChangedVariable = defaults.ColorChangedVariable;
    flags.InDoorCollider = defaults.InDoorCollider;
    // A door unlocked in the last level must not swing this level's door open.
    flags.isDoorOpen = defaults.isDoorOpen;
    flags.NoOfTimeBombs = defaults.NoOfTimeBombs;
    flags.NoOfGasCylinders = defaults.NoOfGasCylinders;
    flags.CardEquiped = defaults.CardEquiped;
    flags.TimeBombUsed = defaults.TimeBombUsed;
    flags.WeaponEquippedLevel = defaults.WeaponEquippedLevel;
    flags.CCTVFirstLevel = defaults.CCTVFirstLevel;
    flags.ComputerRoomLevel = defaults.ComputerRoomLevel;
    flags.isGernadeLevel = defaults.isGernadeLevel;
    flags.isGasCylinderLevel = defaults.isGasCylinderLevel;
    flags.DoorOpened = true;
    flags.ComputerRoomReached = true;
    flags.FirstLaserLevel = defaults.FirstLaserLevel;
}

}  // namespace hg
