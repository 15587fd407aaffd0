/*
 * Starts the whole game on a temporary settings file, drives it by clicking buttons and checks
 * what is then stored and shown. GameStart puts fake advert and URL services into the engine,
 * registers the scenes, opens the first one and runs half a second, so a test begins with the
 * first screen up. Destroying one GameStart and building another over the same path stands for a
 * restart. Results are read from the engine's settings and objects, from the fakes and from the
 * one shared QelPlumoHandler instance.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/scenes/GameScenes.h"
#include "core/PreferenceManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scenes.h"
#include "engine/ui/Button.h"
#include "services/QelPlumoHandler.h"
#include "support/FakeAdvertService.h"
#include "support/FakeUrlOpener.h"
#include "support/Logged.h"
#include "support/TempDir.h"

namespace hg {
namespace {

// The game as it starts, over one settings file that outlives each run.
class GameStart {
public:
    // Both fakes are in place before the first scene opens, so scene code that uses adverts or web
    // pages while it starts already meets them.
    explicit GameStart(const std::filesystem::path& settings)
        : engine{{.settings_file = settings, .seed = 1}} {
        auto fake = std::make_unique<testing::FakeAdvertService>(engine);
        // The pointer is taken before the move because the engine owns the fake afterwards; it
        // must not be used once the engine is gone.
        adverts = fake.get();
        engine.set_adverts(std::move(fake));
        auto opener = std::make_unique<testing::FakeUrlOpener>();
        urls = opener.get();
        engine.set_urls(std::move(opener));
        content::register_game_scenes(engine.scenes());
        engine.open_first_scene(engine.scenes().first());
        engine.run_for(0.5);
    }
    bool consent_shown() const { return engine.find("ConsentPanel") != nullptr; }
    // Clicks through the Button component, not through pointer input, then runs two frames so that
    // what the click set off has happened before the caller checks. The name must belong to an
    // object that exists now and has a Button, since the result is used directly.
    void press(const char* button) {
        engine.find(button)->get_component<engine::Button>()->click();
        engine.run_frames(2);
    }

    engine::Engine engine;
    testing::FakeAdvertService* adverts = nullptr;
    testing::FakeUrlOpener* urls = nullptr;
};

TEST(Consent, AFreshInstallationAsksAndKeepsAskingUntilAnswered) {
    testing::TempDir dir;
    {
        GameStart first{dir / "settings.db"};
        EXPECT_TRUE(first.consent_shown());
        // The fallback of -1 is neither of the stored values, so reading 0 proves that the key
        // exists.
        EXPECT_EQ(first.engine.settings().get_int(PreferenceManager::K_is_privacy_policy_shown, -1), 0)
            << "reading the absent flag stores 0";
        EXPECT_FALSE(first.engine.settings().has_key(PreferenceManager::K_is_privacy_policy_accepted));
        // Asking stores the accepted flag as 0: the key is absent just before this call and reads
        // 0, not the fallback -1, just after it. The order of these three checks therefore
        // matters.
        EXPECT_FALSE(QelPlumoHandler::Instance().IsPrivacyPolicyAccepted());
        EXPECT_EQ(first.engine.settings().get_int(PreferenceManager::K_is_privacy_policy_accepted, -1), 0);
    }
    GameStart unanswered{dir / "settings.db"};
    EXPECT_TRUE(unanswered.consent_shown()) << "shown at every start until answered";
}

TEST(Consent, EachAnswerStoresBothFlagsAndTheNextStartDoesNotAsk) {
    struct Case {
        const char* button;
        int accepted;
    };
    // Declining stores 0 for accepted, the same value an unanswered start leaves behind. Only the
    // shown flag, 1 after either answer, tells the two apart and stops the question.
    for (auto [button, accepted] : {Case{"ConsentAcceptButton", 1}, {"ConsentDeclineButton", 0}}) {
        testing::TempDir dir;
        {
            GameStart first{dir / "settings.db"};
            first.press(button);
            EXPECT_FALSE(first.consent_shown()) << button;
            EXPECT_EQ(first.engine.settings().get_int(PreferenceManager::K_is_privacy_policy_accepted),
                      accepted)
                << button;
            EXPECT_EQ(first.engine.settings().get_int(PreferenceManager::K_is_privacy_policy_shown), 1)
                << button;
        }
        GameStart next{dir / "settings.db"};
        EXPECT_FALSE(next.consent_shown()) << button;
        EXPECT_EQ(QelPlumoHandler::Instance().IsPrivacyPolicyAccepted(), accepted == 1) << button;
    }
}

TEST(Consent, ThePrivacyPolicyOpensAtItsStoredAddress) {
    testing::TempDir dir;
    {
        GameStart first{dir / "settings.db"};
        first.press("ConsentPolicyButton");
        EXPECT_EQ(first.urls->opened, std::vector<std::string>{"https://hollowgate.example/privacy"});
        EXPECT_TRUE(first.consent_shown()) << "reading the policy answers nothing";
        // The address is read from the settings, so another value under this key changes what the
        // next start opens. The first check ran with no value stored and got the built-in address.
        first.engine.settings().set_string("privacy_policy_url", "https://example.org/policy");
    }
    GameStart next{dir / "settings.db"};
    next.press("ConsentPolicyButton");
    EXPECT_EQ(next.urls->opened, std::vector<std::string>{"https://example.org/policy"});
}

TEST(AdvertHandler, TheRequestChainRunsOnceTheAdvertConfigurationHasLoaded) {
    engine::log::capture();
    testing::TempDir dir;
    GameStart game{dir / "settings.db"};
    auto& handler = QelPlumoHandler::Instance();
    EXPECT_FALSE(testing::logged("Plumo config loaded")) << "the service is still configuring";
    // The first pass leaves rewarded adverts off and the second turns them on, starting the chain
    // again by calling ConfigLoaded itself. The flag is set before the chain starts, so that the
    // whole pass runs with it.
    for (bool rewarded : {false, true}) {
        handler.loadRewardedAdsOnLoad = rewarded;
        game.adverts->finish_configuration();
        if (rewarded) handler.ConfigLoaded();
        EXPECT_TRUE(testing::logged("QelPlumoHandler: Plumo config loaded"));
        EXPECT_TRUE(handler.is_scheduled("RequestCategoryLarge"));
        // The category request is still waiting when the configuration has loaded and has run by
        // 3.05 s. Only with the flag on is the rewarded request waiting behind it; the second 3.05
        // s gives that one time to run before the next pass.
        game.engine.run_for(3.05);
        EXPECT_FALSE(handler.is_scheduled("RequestCategoryLarge"));
        EXPECT_EQ(handler.is_scheduled("RequestRewardedAd"), rewarded) << rewarded;
        game.engine.run_for(3.05);
    }
    EXPECT_EQ(handler.mediation_order(), (std::vector<std::string>{"v", "i"}));
}

// Closing the card and leaving the first view have different effects. The close button removes the
// card but leaves isMenuAdHidden false, so loading Menu again brings it back; after PlayButton it
// stays away on later loads.
TEST(AdvertHandler, TheMenuCardGoesOnceThePlayerLeavesTheFirstViewAndStaysGone) {
    testing::TempDir dir;
    GameStart game{dir / "settings.db"};
    game.press("ConsentAcceptButton");
    EXPECT_TRUE(game.engine.find("MainMenuCard"));
    game.press("MainMenuCardClose");
    EXPECT_FALSE(game.engine.find("MainMenuCard")) << "closed for now";
    EXPECT_FALSE(QelPlumoHandler::Instance().isMenuAdHidden);
    game.engine.load_scene("Menu");
    game.engine.run_frames(3);
    EXPECT_TRUE(game.engine.find("MainMenuCard")) << "the next visit shows it again";
    game.press("PlayButton");
    EXPECT_FALSE(game.engine.find("MainMenuCard"));
    game.engine.load_scene("Menu");
    game.engine.run_frames(3);
    EXPECT_FALSE(game.engine.find("MainMenuCard")) << "hidden for the rest of the run";
}

TEST(AdvertHandler, TheLevelEndCardShowsWithTheLevelEndPlacementAndCloses) {
    testing::TempDir dir;
    GameStart game{dir / "settings.db"};
    game.engine.load_scene("hintMode");
    game.engine.run_frames(3);
    EXPECT_FALSE(game.engine.find("LevelEndCard"));
    QelPlumoHandler::Instance().ShowLevelEndAd();
    // The card is there as soon as the call returns, with no frame in between.
    EXPECT_TRUE(game.engine.find("LevelEndCard"));
    game.press("LevelEndCardClose");
    EXPECT_FALSE(game.engine.find("LevelEndCard"));
}

}  // namespace
}  // namespace hg
