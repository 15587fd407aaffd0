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
    if (auto* dialog = unlockDialog.get()) {
        dialog->set_active(true);
        engine().tweens().move_local_x(*dialog, 0.0f, slide_seconds);
    }
    if (auto* locks = padlocks.get()) locks->LockAllLevels();
    schedule("OpenPadlocks", padlocks_open_after);
}

// Away on the left the dialog is put out of sight too, as a wider window would show its edge.
void LevelUnlock::onContinuedPressed() {
    shown_ = false;
    auto* dialog = unlockDialog.get();
    if (!dialog) return;
    engine().tweens().move_local_x(*dialog, away_x, slide_seconds).on_complete([this] {
        if (auto* away = unlockDialog.get(); away && !shown_) away->set_active(false);
    });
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
