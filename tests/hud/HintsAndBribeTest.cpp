/*
 * Plays the first escape level and checks its hint trail, the pulsing hint dialog, the bribe, and
 * the conversation and pause panels. A bribe passes through several components: the shout button
 * takes the cash and picks a guard, MoveToIdlePosition walks him off while his patrol and
 * AIController are disabled, and the conversation then types its message. Its continue button
 * sends him back to his patrol and moves the hint trail on. The tests press named controls and let
 * engine time pass, because the walk, the typing and the sliding panels all need it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/AnimateTweenUsingPositionArray.h"
#include "core/PreferenceManager.h"
#include "enemies/AIController.h"
#include "enemies/EnemyPetrol.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"
#include "hud/HintsSerialActivation.h"
#include "hud/MissionDetails.h"
#include "hud/MoveToIdlePosition.h"
#include "hud/PauseScript.h"
#include "hud/conversationscript.h"
#include "hud/shoutScript.h"
#include "tests/hud/PlayedLevel.h"

namespace hg {
namespace {

// The first escape level as shipped: two hint spots on its trail, guards on patrol.
class FirstEscapeLevel : public testing::PlayedLevel {
public:
    FirstEscapeLevel() : PlayedLevel(Constants::GAME_MODE::ESCAPE, 1) {}

    HintsSerialActivation& hints() const { return *engine.find_object_of_type<HintsSerialActivation>(); }
    engine::SceneObject& spot(int index) const { return *hints().hint_spot(index); }
    // Passes true, unlike the other finders, because the bribe's object may be switched off:
    // shout_with_cash() finds it through here before switching it on.
    shoutScript& bribe() const { return *engine.find_object_of_type<shoutScript>(true); }
    conversationscript& conversation() const { return *engine.find_object_of_type<conversationscript>(); }

    // What the inmate does on a hint spot: the hint is taken and, unless it asks for the shout
    // button, the trail moves on.
    void take_hint(int index) {
        hints().take_hint(index);
        spot(index).set_active(false);
        // A hint with ShoutIconHint keeps its turn here; in the bribe test it is the
        // conversation's continue button that raises the number.
        if (!hints().hint(index).ShoutIconHint) ++hints().currentHintnumber;
        engine.run_frames(2);
    }

    // A hint that points at it shows the bribe button.
    void shout_with_cash(int cash) {
        PreferenceManager::setPlayerCash(cash);
        bribe().object().set_active(true);
        engine.run_frames(2);
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_TRUE(press("ShoutButton"));
    }

    static float translate(engine::SceneObject& guard) {
        return guard.get_component<engine::Animator>()->get_float("Translate");
    }
};

// Each TEST_F gets a freshly loaded level by inheriting it; the Bribe test below has no fixture
// and makes one level per case instead.
class HintsAndBribe : public ::testing::Test, public FirstEscapeLevel {};

TEST_F(HintsAndBribe, TheHintSpotsLightOneAfterAnother) {
    ASSERT_EQ(hints().hint_count(), 8) << "the scene's eight spots, two of them the level's";
    EXPECT_TRUE(spot(0).active_self()) << "the first hint is due";
    EXPECT_FALSE(spot(1).active_self()) << "the second waits its turn";
    take_hint(0);
    EXPECT_FALSE(spot(0).active_self());
    EXPECT_TRUE(spot(1).active_self());
    EXPECT_EQ(hints().hint(1).desc, "Walk up to the locked door to unlock it with the key.");
    take_hint(1);
    for (int index = 2; index < hints().hint_count(); ++index)
        EXPECT_FALSE(spot(index).active_self()) << "spot " << index << " is not the level's";
    // The number of hints is one past the last index, so next_hint() has no spot left to light and
    // must not count further.
    hints().currentHintnumber = hints().hint_count();
    hints().next_hint();
    engine.run_frames(2);
    EXPECT_EQ(hints().currentHintnumber, hints().hint_count()) << "past the last hint the trail stays";
}

TEST_F(HintsAndBribe, AHintThatIsNotDueStaysHiddenOnItsTurn) {
    take_hint(0);
    spot(1).set_active(false);
    // Calls the component directly, not the helper above, so the hint is taken while the turn
    // stays at 1. The spot is then both current and used up, and the following frames must not
    // light it again.
    hints().take_hint(1);
    engine.run_frames(3);
    EXPECT_FALSE(spot(1).active_self());
}

TEST_F(HintsAndBribe, TheHintDialogPulsesAndItsControlPausesTheGameASecondLater) {
    engine::SceneObject& dialog = *hud().object().find_child("HudItems/HintIcon");
    dialog.set_active(true);
    float largest = 0.0f;
    // The scale swings, so its peak is gathered over 40 frames rather than read at one moment.
    for (int frame = 0; frame < 40; ++frame) {
        engine.run_frames(1);
        largest = std::max(largest, dialog.transform().local_scale.x);
    }
    EXPECT_NEAR(largest, 1.1f, 0.01f);
    ASSERT_TRUE(press("HintIcon"));
    // The two waits, 0.9 and 1.1 s after the press, close in on the one-second delay from both
    // sides.
    engine.run_for(0.9);
    EXPECT_FALSE(Methods::isPaused());
    engine.run_for(0.2);
    EXPECT_TRUE(Methods::isPaused());
}

TEST(Bribe, ItCostsFiftyAndFailsWithoutTheCash) {
    struct Case {
        int cash;
        bool paid;
        int left;
    };
    // 49 and 50 sit on either side of the price. Each case needs its own level, since a paid bribe
    // hides the button for good.
    for (const auto& [cash, paid, left] : {Case{49, false, 49}, {50, true, 0}, {80, true, 30}}) {
        FirstEscapeLevel level;
        level.shout_with_cash(cash);
        const std::string name = std::to_string(cash) + " cash";
        EXPECT_EQ(PreferenceManager::getPlayerCash(), left) << name;
        EXPECT_EQ(level.shown("BribeText"), !paid) << name;
        EXPECT_EQ(level.shown("ShoutButton"), !paid) << name << ": a bribe is made once";
        EXPECT_EQ(bool{level.bribe().BribedSoldier}, paid) << name;
        level.engine.run_for(shoutScript::note_seconds + 0.1);
        EXPECT_FALSE(level.shown("BribeText")) << name;
    }
}

TEST_F(HintsAndBribe, TheBribedGuardWalksAwayToTalkAndGoesBackToHisPatrol) {
    // The inmate shouts from the corridor the guard patrols, not from behind the locked door.
    inmate().transform().set_position({-4.0f, inmate().transform().position().y, -12.0f});
    engine.run_frames(2);
    shout_with_cash(50);
    // BribedSoldier is set only by a paid bribe, so the cash of 50 above is what makes this
    // dereference valid.
    engine::SceneObject& guard = *bribe().BribedSoldier;
    auto& walk = *guard.get_component<MoveToIdlePosition>();
    EXPECT_TRUE(walk.enabled());
    EXPECT_FALSE(guard.get_component<EnemyPetrol>()->enabled());
    EXPECT_FALSE(guard.get_component<AIController>()->enabled());
    EXPECT_FLOAT_EQ(translate(guard), shoutScript::walk_translate);

    // Waits up to 30 s in quarter seconds and stops as soon as the walk clears its flag, so the
    // times below count from his arrival.
    for (int step = 0; step < 120 && walk.flag; ++step) engine.run_for(0.25);
    ASSERT_FALSE(walk.flag) << "he never arrived";
    EXPECT_EQ(translate(guard), 0.0f);
    EXPECT_FALSE(conversation().textmesh->text.size()) << "a second's pause first";
    // Three seconds past the delay are enough for the panel to slide in, but fewer than the five
    // the typing takes, so the message is caught half done.
    engine.run_for(MoveToIdlePosition::conversation_delay + 3.0);
    EXPECT_NEAR(conversation().transform().local_position.y, 200.0f, 1.0f) << "the panel slid in";
    const std::size_t typed = conversation().textmesh->text.size();
    EXPECT_GT(typed, 0u);
    EXPECT_LT(typed, conversation().Message.size()) << "still typing";
    engine.run_for(conversationscript::typing_seconds);
    EXPECT_EQ(conversation().textmesh->text, conversation().Message);

    const int turn = hints().currentHintnumber;
    ASSERT_TRUE(press("ConversationContinueButton"));
    engine.run_for(1.0);
    EXPECT_GT(conversation().transform().local_position.y, 720.0f) << "the panel slid out";
    EXPECT_TRUE(guard.get_component<EnemyPetrol>()->enabled());
    EXPECT_FALSE(walk.enabled());
    EXPECT_FALSE(guard.get_component<AIController>()->enabled()) << "harmless until his brain is given back";
    EXPECT_EQ(hints().currentHintnumber, turn + 1);
    // The continue button brings back the patrol but not the AIController; that takes this
    // separate call, made by hand here.
    conversation().EnableAIController();
    EXPECT_TRUE(guard.get_component<AIController>()->enabled());
}

TEST_F(HintsAndBribe, AConversationTypesItsMessageInFiveSecondsWhateverItsLength) {
    // Ten characters over five seconds make one every half second: the first shows at once, the
    // second at 0.5 s and the tenth at 4.5 s.
    conversation().Message = "0123456789";
    conversation().AnimateConversation();
    engine.run_frames(1);
    // A reference, so the checks below read the text as it stands at that moment.
    const std::string& typed = conversation().textmesh->text;
    EXPECT_EQ(typed, "0");
    engine.run_for(0.5);
    EXPECT_EQ(typed, "01");
    engine.run_for(4.0);
    EXPECT_EQ(typed, "0123456789");
    // An empty message has no characters to spread the time over, and it must also clear what the
    // last one left on the panel.
    conversation().Message.clear();
    conversation().AnimateConversation();
    engine.run_frames(1);
    EXPECT_TRUE(conversation().textmesh->text.empty());
}

TEST_F(HintsAndBribe, ThePauseAndMissionPanelsKeepTheirCompanionsAndThePauseIsTheHuds) {
    EXPECT_TRUE(hud().pausePanel->get_component<PauseScript>());
    EXPECT_TRUE(hud().MissionScreen->object().get_component<MissionDetails>());
    EXPECT_EQ(hud().missionDetail->text,
              "Find the key, unlock the door and lead your partner out of the prison.");
    ASSERT_TRUE(press("PauseButton"));
    EXPECT_TRUE(Methods::isPaused());
    auto& companion = *hud().pausePanel->get_component<PauseScript>();
    // The pause was set by the HUD's own button, so none of these calls may lift it, OnContinue
    // included; only ResumeButton does.
    companion.OnHome();
    companion.OnStore();
    companion.OnContinue();
    EXPECT_TRUE(Methods::isPaused()) << "the companion's buttons do nothing";
    ASSERT_TRUE(press("ResumeButton"));
    EXPECT_FALSE(Methods::isPaused());
    EXPECT_TRUE(shown("HudItems"));
}

}  // namespace
}  // namespace hg
