#include "menus/LevelUnlock.h"

#include "engine/Engine.h"
#include "engine/Tweens.h"

namespace hg {

namespace {
constexpr float slide_seconds = 0.25f;
constexpr double padlocks_open_after = 0.6;
}  // namespace

void LevelUnlock::awake() {
    register_step("OpenPadlocks", [this] {
        if (auto* locks = padlocks.get()) locks->UnlockAllLevelButton();
    });
}

void LevelUnlock::show() {
    shown_ = true;
    if (auto* locks = padlocks.get()) locks->LockAllLevels();
    if (auto* dialog = unlockDialog.get()) engine().tweens().move_local_x(*dialog, 0.0f, slide_seconds);
    schedule("OpenPadlocks", padlocks_open_after);
}

void LevelUnlock::onContinuedPressed() {
    shown_ = false;
    if (auto* dialog = unlockDialog.get()) engine().tweens().move_local_x(*dialog, away_x, slide_seconds);
}

}  // namespace hg

namespace hg {

bool LevelUnlock::close_open(engine::Engine& engine) {
    for (auto* dialog : engine.find_objects_of_type<LevelUnlock>(true)) {
        if (!dialog->is_shown()) continue;
        dialog->onContinuedPressed();
        return true;
    }
    return false;
}

}  // namespace hg
