/*
 * Plays the menu scene through simulated taps and the back key: starting levels, energy, coins,
 * offers, adverts and panels. Many tests walk a table of cases and call open_menu for each row,
 * which opens the scene again and fetches its MainMenu, while stored preferences, the energy meter
 * and Constants carry over. The order of rows therefore matters, and values a row depends on are
 * set again. Settle times decide whether a tap lands during or after a transition.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/desktop/DesktopPurchaseService.h"
#include "core/Constants.h"
#include "core/PreferenceManager.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/services/FakePurchaseService.h"
#include "menus/EnergyManagerNew.h"
#include "menus/LevelButtonController.h"
#include "menus/MainMenu.h"
#include "menus/MenuDriving.h"
#include "services/QelPlumoHandler.h"
#include "support/FakeGamesService.h"
#include "support/Logged.h"

namespace hg {
namespace {

// The "Menu" scene as the game builds it, driven through its controls.
class MenuSceneTest : public ::testing::Test {
protected:
    MenuSceneTest() {
        // Captured so that the advert test can ask whether a line was logged.
        engine::log::capture();
        testing::register_menu_scenes(engine, builds);
    }

    void open_menu() {
        engine.open_first_scene("Menu");
        engine.run_frames(2);
        menu = MainMenu::Instance();
        ASSERT_NE(menu, nullptr);
    }

    engine::SceneObject& named(const char* name) { return testing::named(engine, name); }
    bool shown(const char* name) { return testing::shown(engine, name); }
    void press(const char* name, double settle = 1.5) { testing::press(engine, name, settle); }
    std::string text_of(const char* name) { return testing::text_of(engine, name); }

    EnergyManagerNew& meter() { return EnergyManagerNew::Instance(); }

    std::map<std::string, int> builds;
    engine::Engine engine{{.seed = 3}};
    MainMenu* menu = nullptr;
};

TEST_F(MenuSceneTest, RiotLevelOnePaysOneEnergyWalksThroughTheDoorAndLoadsHintMode) {
    open_menu();
    press("PlayButton");
    EXPECT_EQ(menu->currentView, MainMenu::View::MODES);
    EXPECT_FALSE(shown("PlayButton"));
    press("RiotModeButton");
    EXPECT_EQ(menu->currentView, MainMenu::View::LEVELS);
    EXPECT_EQ(Constants::SelectedGameMode, Constants::GAME_MODE::RIOT);
    press("RiotLevel1Button", 0.1);
    EXPECT_NEAR(meter().CurrentEnergy(), 9.0f, 0.02f) << "one unit paid; the meter refills slowly meanwhile";
    EXPECT_EQ(engine.active_scene(), "Menu") << "the walk through the door takes 2 s";
    // About 1.1 s after the tap, in the middle of the 2 s walk; the 1.5 s further down bring it to
    // about 2.6 s, past its end.
    engine.run_for(1.0);
    EXPECT_EQ(named("PreviewCharacter").get_component<engine::Animator>()->state(), "Walk");
    engine.run_for(1.5);
    EXPECT_EQ(engine.active_scene(), "hintMode");
    EXPECT_EQ(Constants::Selected_Level, 1);
    EXPECT_EQ(Constants::Current_Scene, Constants::Android_Scene::GAMEPLAY);
}

TEST_F(MenuSceneTest, RiotLevelButtonsOpenUpToTheStoredLevelReached) {
    PreferenceManager::setRiotLevel(4);
    open_menu();
    press("PlayButton");
    press("RiotModeButton");
    for (int level = 1; level <= 10; ++level) {
        const std::string open = "RiotLevel" + std::to_string(level) + "Button";
        const std::string locked = "RiotLevel" + std::to_string(level) + "Locked";
        EXPECT_EQ(shown(open.c_str()), level <= 4) << level;
        EXPECT_EQ(shown(locked.c_str()), level > 4) << level;
    }
    EXPECT_EQ(LevelButtonController::MaxUnlockedLevel, 4);
    EXPECT_FALSE(shown("Episode2Level12Button")) << "episode 2 starts at level 11";
}

TEST_F(MenuSceneTest, SurvivalOpensAfterRiotLevelFiveAndLoadsTheOffice) {
    struct Case {
        int riot_level;
        bool open;
    };
    // The stored level is the next one to play, so 5 means level five is not won yet and 6 means
    // it is. 0 writes nothing and has to come first. The last row leaves survival open for the
    // press after the loop.
    for (auto [riot_level, open] : {Case{0, false}, {5, false}, {6, true}}) {
        if (riot_level > 0) PreferenceManager::setRiotLevel(riot_level);
        open_menu();
        press("PlayButton");
        EXPECT_EQ(shown("SurvivalModeButton"), open) << riot_level;
        EXPECT_EQ(shown("SurvivalLocked"), !open) << riot_level;
    }
    press("SurvivalModeButton", 3.0);
    EXPECT_EQ(engine.active_scene(), "office environment");
    EXPECT_EQ(Constants::SurvivalModePlayedTimes, 1);
    EXPECT_NEAR(meter().CurrentEnergy(), 9.0f, 0.02f) << "one unit paid; the meter refills slowly meanwhile";
}

TEST_F(MenuSceneTest, WithoutEnergyTheLevelOpensTheEnergyPanelAndDeductsNothing) {
    open_menu();
    // Just under the one unit a start costs. The slow refill during the presses adds less than
    // 0.02, so the meter can't reach 1 before the level is tapped.
    meter().set_CurrentEnergy(0.9f);
    press("PlayButton");
    press("RiotModeButton");
    press("RiotLevel1Button", 3.0);
    EXPECT_TRUE(menu->isEnergyView);
    EXPECT_NEAR(meter().CurrentEnergy(), 0.9f, 0.02f);
    EXPECT_EQ(engine.active_scene(), "Menu");
    EXPECT_NEAR(named("EnergyPanel").transform().local_position.y, 0.0f, 1.0f);
    press("EnergyCloseButton");
    EXPECT_FALSE(menu->isEnergyView);
}

TEST_F(MenuSceneTest, PlayTwiceWithinTheGateOpensTheModesOnceAndBackStepsOut) {
    open_menu();
    press("PlayButton", 0.2);
    // Called directly rather than through a tap, so it comes 0.2 s after the play tap, inside the
    // 0.7 s in which the menu ignores back.
    menu->OnBackButtonPressed();
    EXPECT_EQ(menu->currentView, MainMenu::View::MODES) << "back within 0.7 s of play";
    // 0.2 s and 0.6 s make 0.8 s, past the 0.7 s gate, so the next back press counts.
    engine.run_for(0.6);
    press("BackButton");
    EXPECT_EQ(menu->currentView, MainMenu::View::START);
    EXPECT_TRUE(shown("PlayButton"));
    EXPECT_FALSE(engine.quit_requested());
    engine.input().press_back();
    engine.run_frames(1);
    EXPECT_TRUE(engine.quit_requested()) << "back in the start view quits";
}

TEST_F(MenuSceneTest, EpisodeTwoIsBoughtOnceForFiftyCoins) {
    struct Case {
        int coins;
        int left;
        bool open;
    };
    // One coin short, then the exact price. The row that buys comes last, because the purchase
    // stays stored and the lines after the loop need episode 2 open.
    for (auto [coins, left, open] : {Case{49, 49, false}, {50, 0, true}}) {
        PreferenceManager::setPlayerCoins(coins);
        open_menu();
        press("PlayButton");
        press("Episode2UnlockButton");
        EXPECT_EQ(PreferenceManager::getPlayerCoins(), left) << coins;
        EXPECT_EQ(shown("Episode2ModeButton"), open) << coins;
    }
    press("Episode2ModeButton");
    EXPECT_TRUE(shown("Episode2Level11Button"));
    EXPECT_FALSE(shown("Episode2Level12Button")) << "episode 2 opens level by level";
}

TEST(MainMenuCountdown, HoursMinutesAndSeconds) {
    using namespace std::chrono;
    struct Case {
        seconds to_full;
        const char* text;
    };
    // Leading zero units are dropped, but a zero after a shown unit stays: 59 s gives "59s", while
    // 1 h and 4 s give "1h 0m 4s".
    for (auto [to_full, text] : {Case{minutes{45} + seconds{10}, "45m 10s"},
                                 {hours{1} + minutes{2} + seconds{3}, "1h 2m 3s"},
                                 {seconds{59}, "59s"},
                                 {hours{1} + seconds{4}, "1h 0m 4s"}})
        EXPECT_EQ(MainMenu::countdown_text(to_full), text) << text;
}

TEST_F(MenuSceneTest, EnergyPanelPricesTheMissingEnergyAndRefillsForCoins) {
    open_menu();
    struct Case {
        float energy;
        const char* missing;
        const char* price;
    };
    // The count of missing units is rounded up, while the price follows the exact gap at ten coins
    // a unit: 7.95 lacks 2.05, shown as X3 and priced 21, not 30. At 9.6 the gap of 0.4 gives X1
    // and 4. A full meter shows X 10 and 10 instead.
    for (auto [energy, missing, price] :
         {Case{9.6f, "X1", "4"}, {7.95f, "X3", "21"}, {10.0f, "X 10", "10"}}) {
        meter().set_CurrentEnergy(energy);
        // One frame is enough for the labels to follow the meter and too short for the refill to
        // move the price.
        engine.run_frames(1);
        EXPECT_EQ(text_of("EnergyRequiredText"), missing) << energy;
        EXPECT_EQ(text_of("GemsRequiredText"), price) << energy;
    }
    // The loop left the meter full, so the gap is made again: its price of 21 taken from 25 coins
    // leaves the 4 expected below.
    meter().set_CurrentEnergy(7.95f);
    PreferenceManager::setPlayerCoins(25);
    press("EnergyButton");
    EXPECT_NE(text_of("EnergyTimeText").find("YOUR ENERGY WILL BE AUTOMATICALLY FILLED IN "),
              std::string::npos);
    press("EnergyRefillButton");
    EXPECT_FLOAT_EQ(meter().CurrentEnergy(), 10.0f);
    EXPECT_EQ(PreferenceManager::getPlayerCoins(), 4);
    EXPECT_EQ(text_of("CoinText"), "4");
    EXPECT_FALSE(menu->isEnergyView);
}

TEST_F(MenuSceneTest, ASecondTapWhileALevelStartsPaysNothingAndChangesNothing) {
    struct Case {
        const char* first;
        const char* second;
    };
    // Opens level 2 as well, so that the second row taps a tile that would start a level if tapped
    // alone.
    PreferenceManager::setRiotLevel(2);
    for (auto [first, second] :
         {Case{"RiotLevel1Button", "RiotLevel1Button"}, {"RiotLevel1Button", "RiotLevel2Button"}}) {
        builds.clear();
        open_menu();
        // The row before paid one unit, and the check below expects 9 from a full 10.
        meter().set_CurrentEnergy(10.0f);
        press("PlayButton");
        press("RiotModeButton");
        press(first, 0.1);
        // Lands about 0.1 s into the 2 s walk, before the scene changes. Were it to count, the
        // energy would drop to 8 or Selected_Level would become 2.
        press(second, 0.1);
        engine.run_for(3.0);
        EXPECT_NEAR(meter().CurrentEnergy(), 9.0f, 0.02f) << first << " then " << second;
        EXPECT_EQ(builds["hintMode"], 1) << first << " then " << second;
        EXPECT_EQ(Constants::Selected_Level, 1) << first << " then " << second;
    }
}

TEST_F(MenuSceneTest, LeavingTheFirstViewClosesTheMenuAdvertForGood) {
    struct Case {
        const char* button;
        bool closes;
    };
    for (auto [button, closes] : {Case{"PlayButton", true},
                                  {"StoreButton", true},
                                  {"EnergyButton", true},
                                  {"CoinOfferButton", true},
                                  {"CashOfferButton", false}}) {
        open_menu();
        auto& handler = QelPlumoHandler::Instance();
        // The handler is a shared instance that keeps its flags between rows, so both are put back
        // before the tap.
        handler.isMenuAdHidden = false;
        handler.isMainMenuAd = true;
        press(button);
        EXPECT_EQ(handler.isMenuAdHidden, closes) << button;
        // Drops what was logged so far, so that a match comes from the call below.
        engine::log::clear_recent();
        // With the advert hidden, this call logs nothing and leaves isMainMenuAd true; otherwise
        // it logs the line and sets the flag to false.
        handler.ShowOverAllMainMenu();
        EXPECT_EQ(testing::logged("QelPlumoHandler: Show Overall MainMenu"), !closes) << button;
        EXPECT_EQ(handler.isMainMenuAd, closes) << button;
    }
}

TEST_F(MenuSceneTest, BackClosesThePanelInFrontBeforeItQuits) {
    auto games = std::make_unique<testing::FakeGamesService>();
    games->signed_in = true;
    engine.set_games(std::move(games));
    struct Case {
        const char* opener;
        const char* panel;
        std::function<bool()> open;
    };
    // The offer screen stays active and slides, so its height tells whether it is open: about 0 in
    // view, below -800 when away. The lambdas read menu through this when called and so follow the
    // MainMenu of each reopening.
    auto offer_open = [this] { return named("IAPScreen").transform().local_position.y > -1.0f; };
    auto energy_open = [this] { return menu->isEnergyView; };
    auto settings_open = [this] { return shown("SettingPanel"); };
    auto leaderboard_open = [this] { return shown("LeaderboardPanel"); };
    for (const auto& [opener, panel, open] : {Case{"CoinOfferButton", "offer screen", offer_open},
                                              {"CashOfferButton", "offer screen", offer_open},
                                              {"EnergyButton", "energy panel", energy_open},
                                              {"SettingsButton", "settings panel", settings_open},
                                              {"LeaderBoardButton", "leaderboard", leaderboard_open}}) {
        open_menu();
        press(opener);
        ASSERT_TRUE(open()) << panel;
        // The play button is still active behind the panel, so press finds it, but the tap at its
        // place must not reach it.
        press("PlayButton");
        EXPECT_EQ(menu->currentView, MainMenu::View::START) << "the " << panel << " takes every press";
        engine.input().press_back();
        engine.run_frames(1);
        // press_back leaves the key held; releasing it makes the back in the next row a new press.
        engine.input().release(engine::Key::Escape);
        engine.run_for(1.0);
        EXPECT_FALSE(open()) << panel;
        EXPECT_FALSE(engine.quit_requested()) << panel;
        press("PlayButton");
        EXPECT_EQ(menu->currentView, MainMenu::View::MODES) << "after the " << panel;
    }
}

TEST_F(MenuSceneTest, EveryPanelOfTheStartViewOpensFromItsButtonAndClosesByItsOwn) {
    auto games = std::make_unique<testing::FakeGamesService>();
    games->signed_in = true;
    // The leaderboard row checked below is put together from these: rank, kills, name, date.
    games->scores = {{"inmate", 14, "2026-12-24 20:00"}};
    engine.set_games(std::move(games));
    struct Case {
        const char* opener;
        const char* closer;
        std::function<bool()> open;
    };
    auto offer_open = [this] { return named("IAPScreen").transform().local_position.y > -1.0f; };
    auto energy_open = [this] { return menu->isEnergyView; };
    auto settings_open = [this] { return shown("SettingPanel"); };
    auto leaderboard_open = [this] { return shown("LeaderboardPanel"); };
    // The store is a view of the menu and not a panel over it, so the menu's own back button
    // closes it.
    auto store_open = [this] { return menu->currentView == MainMenu::View::STORE; };
    for (const auto& [opener, closer, open] :
         {Case{"CoinOfferButton", "IAPCloseButton", offer_open},
          {"EnergyButton", "EnergyCloseButton", energy_open},
          {"SettingsButton", "CloseSettingButton", settings_open},
          {"LeaderBoardButton", "LeaderboardCloseButton", leaderboard_open},
          {"StoreButton", "BackButton", store_open}}) {
        open_menu();
        press(opener);
        ASSERT_TRUE(open()) << opener;
        if (std::string{opener} == "LeaderBoardButton") {
            EXPECT_EQ(text_of("LeaderboardRow1"), "1.  14 kills   inmate   2026-12-24 20:00");
        }
        press(closer);
        EXPECT_FALSE(open()) << closer;
        EXPECT_EQ(menu->currentView, MainMenu::View::START) << closer;
        EXPECT_TRUE(shown("PlayButton")) << closer;
        EXPECT_FALSE(engine.quit_requested()) << closer;
    }
}

TEST_F(MenuSceneTest, TheOfferScreenShowsThePacksOfTheCurrencyAskedForAndCloses) {
    struct Case {
        const char* opener;
        const char* title;
        bool coin_packs;
    };
    // Opened once for all rows, so that coin, cash and coin again show each opening swapping out
    // the packs left by the one before.
    open_menu();
    for (auto [opener, title, coin_packs] : {Case{"CoinOfferButton", "COIN OFFERS", true},
                                             {"CashOfferButton", "CASH OFFERS", false},
                                             {"CoinOfferButton", "COIN OFFERS", true}}) {
        press(opener);
        EXPECT_EQ(Constants::IAPEventFlowString, "IAPScreen");
        EXPECT_NEAR(named("IAPScreen").transform().local_position.y, 0.0f, 1.0f) << opener;
        EXPECT_EQ(text_of("IAPTitle"), title) << opener;
        for (const char* pack : {"IAPOffer1", "IAPOffer2", "IAPOffer3"})
            EXPECT_EQ(shown(pack), coin_packs) << pack;
        for (const char* pack : {"IAPOffer4", "IAPOffer5", "IAPOffer6"})
            EXPECT_EQ(shown(pack), !coin_packs) << pack;
        press("IAPCloseButton");
        EXPECT_LT(named("IAPScreen").transform().local_position.y, -800.0f) << opener;
    }
}

TEST_F(MenuSceneTest, APackIsGrantedOnlyWhenTheShopAnswersThatItWasPaidFor) {
    using Outcome = engine::PurchaseService::Outcome;
    struct Case {
        const char* opener;
        const char* pack;
        const char* product;
        Outcome outcome;
        int coins_gained;
        int cash_gained;
        const char* words;
    };
    auto shop = std::make_unique<engine::FakePurchaseService>();
    // Taken before the move: the engine then owns the shop, but the object stays where it is, so
    // the reference holds for as long as the engine keeps it.
    engine::FakePurchaseService& fake = *shop;
    engine.set_purchases(std::move(shop));
    open_menu();
    for (auto [opener, pack, product, outcome, coins_gained, cash_gained, words] :
         {Case{"CoinOfferButton", "IAPOffer1", "hollowgate.pack.1", Outcome::Purchased, 100, 0,
               "Bought 100 COINS. Thank you!"},
          {"CashOfferButton", "IAPOffer5", "hollowgate.pack.5", Outcome::Purchased, 0, 11000,
           "Bought 11000 CASH. Thank you!"},
          {"CoinOfferButton", "IAPOffer3", "hollowgate.pack.3", Outcome::Cancelled, 0, 0,
           "Purchase cancelled."},
          {"CoinOfferButton", "IAPOffer2", "hollowgate.pack.2", Outcome::Failed, 0, 0,
           "The shop could not complete the purchase."}}) {
        const int coins = PreferenceManager::getPlayerCoins();
        const int cash = PreferenceManager::getPlayerCash();
        fake.requested.clear();
        press(opener);
        press(pack);
        // The first request is still unanswered, so this tap must not send a second one; the fake
        // holds it until answer is called.
        press(pack);
        EXPECT_EQ(fake.requested, std::vector<std::string>{product}) << "one request while the shop is busy";
        EXPECT_EQ(PreferenceManager::getPlayerCoins(), coins) << pack << ": nothing before the answer";
        EXPECT_EQ(text_of("IAPStatus"), "Waiting for the shop...") << pack;
        ASSERT_TRUE(fake.answer(outcome, "scripted"));
        EXPECT_EQ(PreferenceManager::getPlayerCoins(), coins + coins_gained) << pack;
        EXPECT_EQ(PreferenceManager::getPlayerCash(), cash + cash_gained) << pack;
        EXPECT_EQ(text_of("CoinText"), std::to_string(coins + coins_gained)) << pack;
        EXPECT_EQ(text_of("CashText"), std::to_string(cash + cash_gained)) << pack;
        EXPECT_EQ(text_of("IAPStatus"), words) << pack;
        press("IAPCloseButton");
    }
}

TEST_F(MenuSceneTest, APackPaidForAfterTheMenuIsLeftIsStillGranted) {
    auto shop = std::make_unique<engine::FakePurchaseService>();
    engine::FakePurchaseService& fake = *shop;
    engine.set_purchases(std::move(shop));
    open_menu();
    const int coins = PreferenceManager::getPlayerCoins();
    press("CoinOfferButton");
    press("IAPOffer2");
    // Leaves the menu with the request still open, so the grant can't rely on the menu scene being
    // there. The two frames let the change of scene take place before the shop answers.
    engine.load_scene("hintMode");
    engine.run_frames(2);
    ASSERT_TRUE(fake.answer(engine::PurchaseService::Outcome::Purchased));
    EXPECT_EQ(PreferenceManager::getPlayerCoins(), coins + 550);
}

TEST_F(MenuSceneTest, WithoutAShopNothingIsSoldAndThePanelSaysSo) {
    struct Case {
        const char* where;
        // A plain function that makes the shop, because an initializer list hands out const
        // elements and a unique_ptr can't be copied from them.
        std::unique_ptr<engine::PurchaseService> (*shop)();
    };
    // Two ways to have no shop: a service that can't sell, and a null pointer in place of a
    // service. Both must end in the same words and unchanged balances. The first lambda names its
    // return type, as it would otherwise return a pointer to the derived class and not convert to
    // the function pointer.
    for (auto [where, shop] :
         {Case{"the desktop",
               []() -> std::unique_ptr<engine::PurchaseService> {
                   return std::make_unique<app::desktop::DesktopPurchaseService>();
               }},
          {"a headless run", [] { return std::unique_ptr<engine::PurchaseService>{}; }}}) {
        engine.set_purchases(shop());
        open_menu();
        const int coins = PreferenceManager::getPlayerCoins();
        const int cash = PreferenceManager::getPlayerCash();
        press("CashOfferButton");
        press("IAPOffer6");
        EXPECT_EQ(text_of("IAPStatus"), "Purchases are not available here.") << where;
        EXPECT_EQ(PreferenceManager::getPlayerCoins(), coins) << where;
        EXPECT_EQ(PreferenceManager::getPlayerCash(), cash) << where;
    }
}

}  // namespace
}  // namespace hg
