#pragma once

#include "engine/Routine.h"
#include "engine/SceneObject.h"

namespace hg::engine {
class Text;
}

namespace hg {

// The computer room's keypad. The level's code is `Constants::Password`; a typed text equal to
// it switches the cameras and the laser fences off for good and, in an escape level, unlocks the
// room's door. A wrong code shows "WRONG" on the display for a second and changes nothing. The
// game stands still while the keypad is up.
class passwordpanel : public engine::Component {
public:
    static constexpr double wrong_code_seconds = 1.0;
    static inline const std::string wrong_code_text = "WRONG";

    engine::Ref<engine::Text> Password;
    // The firing tutorial's object, which locks and unlocks the attack controls; may stay unset.
    engine::Ref<engine::SceneObject> firingTutorial;

    void CheckPassword();
    void OnBackPressed();
    void BackFromPanel();
    void DisablePanel();
    void PauseGame();
    void ResumeGame();
    void DisableTexts();

    void on_enable() override;

private:
    void accept_code();
    void close_panel();
    engine::Routine show_wrong_code();
};

}  // namespace hg
