/*
 * Checks the rating panel, the opening of web pages, the banner and the reward popup. The two
 * sliding panels are moved by AnimateTweenUsingPositionArray between a shown and a hidden place,
 * and the tests run 0.3 s, longer than the 0.2 s slide, before they look at the result. Web
 * addresses and banners go through services held by the engine, which are fakes here and record
 * what they were asked for. The panels are put together by hand, with a frame run before use so
 * that their components have started.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/AnimateTweenUsingPositionArray.h"
#include "core/PreferenceManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/Text3D.h"
#include "hud/RewardPopupHandler.h"
#include "services/RateUsScript.h"
#include "services/WebPages.h"
#include "services/bannershow.h"
#include "support/FakeAdvertService.h"
#include "support/FakeUrlOpener.h"
#include "support/Logged.h"

namespace hg {
namespace {

const glm::vec3 shown_at{0.0f, 0.0f, 0.0f};
const glm::vec3 hidden_at{0.0f, -900.0f, 0.0f};

AnimateTweenUsingPositionArray& sliding(engine::SceneObject& panel) {
    auto& mover = panel.add_component<AnimateTweenUsingPositionArray>();
    // The order counts: the shown place comes first and the hidden one second, and closing a panel
    // has to end at the second.
    mover.positionTarget = {shown_at, hidden_at};
    mover.time = 0.2f;
    return mover;
}

TEST(RateUs, EachAnswerSlidesThePanelOutAndOnlyLaterLetsItComeAgain) {
    struct Case {
        // A pointer to the method that the answer's button stands for, so one test body can run
        // all three answers.
        void (RateUsScript::*answer)();
        bool rated;
        std::vector<std::string> opened;
    };
    // OnYes and OnDontShow both store the rated flag, so it means that the question is settled and
    // not that a rating was given. OnYes alone opens a page, and OnMayBe leaves the flag false so
    // that the panel may return.
    for (const auto& [answer, rated, opened] :
         {Case{&RateUsScript::OnYes, true, {"https://hollowgate.example/rate"}},
          {&RateUsScript::OnMayBe, false, {}},
          {&RateUsScript::OnDontShow, true, {}}}) {
        // Each case gets its own engine and settings, so a rated flag stored by one does not reach
        // the next.
        engine::Engine engine;
        auto opener = std::make_unique<testing::FakeUrlOpener>();
        auto& urls = *opener;
        engine.set_urls(std::move(opener));
        auto& panel = engine.create_object("RateUsPanel");
        auto& rate = panel.add_component<RateUsScript>();
        rate.self = &sliding(panel);
        engine.run_frames(1);
        (rate.*answer)();
        engine.run_for(0.3);
        // An exact comparison: the slide has to finish on its target and not merely near it.
        EXPECT_EQ(panel.transform().local_position, hidden_at);
        EXPECT_EQ(PreferenceManager::HasRatedUs(), rated);
        EXPECT_EQ(urls.opened, opened);
    }
}

TEST(WebPages, OnlyWebAddressesOpenAndAFailureIsLogged) {
    engine::log::capture();
    engine::Engine engine;
    // No opener has been set yet, so even a good address fails, with its own log line.
    EXPECT_FALSE(open_web_page(engine, "https://hollowgate.example/rate"));
    EXPECT_TRUE(testing::logged("no browser can be reached here"));
    auto opener = std::make_unique<testing::FakeUrlOpener>();
    auto& urls = *opener;
    engine.set_urls(std::move(opener));
    // Other schemes, something that looks like a command-line option, and an empty text. All are
    // turned away before the opener is asked, as its empty list shows afterwards.
    for (const char* unsafe : {"file:///etc/passwd", "javascript:alert(1)", "--help", ""})
        EXPECT_FALSE(open_web_page(engine, unsafe)) << unsafe;
    EXPECT_TRUE(urls.opened.empty());
    urls.fails = true;
    // Plain http passes the check on the address, so this failure comes from the opener, whose
    // reason ends up in the log.
    EXPECT_FALSE(open_web_page(engine, "http://hollowgate.example/privacy"));
    EXPECT_TRUE(testing::logged("cannot open http://hollowgate.example/privacy: no browser here"));
    // A stored address takes the place of the built-in one.
    engine.settings().set_string(rating_page_url_key, "https://example.org/rate-us");
    EXPECT_EQ(rating_page_url(), "https://example.org/rate-us");
}

TEST(Banner, ItIsAskedForWhileItsScreenShowsAndGoesWithIt) {
    engine::Engine engine;
    auto fake = std::make_unique<testing::FakeAdvertService>(engine);
    auto& adverts = *fake;
    engine.set_adverts(std::move(fake));
    auto& screen = engine.create_object("ResultPanel");
    screen.add_component<bannershow>();
    // Three frames but one request: the component asks only while the service has no banner up.
    engine.run_frames(3);
    EXPECT_TRUE(adverts.banner_showing);
    EXPECT_EQ(adverts.banner_shows, 1) << "once up, it is not asked for again";
    // Plays a service whose banner has gone by itself, which the next frame has to notice.
    adverts.banner_showing = false;
    engine.run_frames(1);
    EXPECT_EQ(adverts.banner_shows, 2) << "asked for again when the service has none up";
    // Hiding the screen takes the banner down at once, without another frame.
    screen.set_active(false);
    EXPECT_FALSE(adverts.banner_showing);
}

class RewardPopupTest : public ::testing::Test {
protected:
    RewardPopupTest() {
        auto& popup = engine.create_object("RewardPopup");
        // The handler comes first because group() hangs its holders under the handler's own
        // object.
        handler = &popup.add_component<RewardPopupHandler>();
        sliding(popup);
        handler->Title = &engine.create_object("Title", &popup).add_component<engine::Text3D>();
        handler->Message = &engine.create_object("Message", &popup).add_component<engine::Text3D>();
        handler->CashGoldGun = &group("CashGoldGun", {"Gold", "Cash"});
        handler->CashGold = &group("CashGold", {"Gold", "Cash"});
        handler->Cash = &group("Cash", {"Cash"});
        handler->RP = &group("RP", {"RP"});
        engine.run_frames(1);
    }

    engine::SceneObject& group(const char* name, std::vector<const char*> labels) {
        auto& holder = engine.create_object(name, &handler->object());
        for (const char* label : labels) engine.create_object(label, &holder).add_component<engine::Text3D>();
        return holder;
    }
    // Inactive children are searched too, since a group is switched off again once a later case
    // shows another. The text for "not found" cannot be mistaken for an amount.
    std::string label(engine::SceneObject& holder, const char* name) {
        for (auto* text : holder.get_components_in_children<engine::Text3D>(true))
            if (text->object().name() == name) return text->text;
        return "(none)";
    }
    std::vector<std::string> shown_groups() {
        std::vector<std::string> shown;
        for (auto* holder :
             {handler->CashGoldGun.get(), handler->CashGold.get(), handler->Cash.get(), handler->RP.get()})
            if (holder->active_self()) shown.push_back(holder->name());
        return shown;
    }

    engine::Engine engine;
    RewardPopupHandler* handler = nullptr;
};

TEST_F(RewardPopupTest, TheNewsPicksOneRewardGroupAndWritesItsAmounts) {
    struct Case {
        double category;
        int item, gold;
        double cash;
        std::vector<std::string> shown;
    };
    // In these cases category 0 shows no group and category 3 shows RP, whatever the amounts. In
    // category 1 the amounts decide: an item gives CashGoldGun, gold without an item gives
    // CashGold, cash alone gives Cash, and with none of them no group shows.
    for (const auto& [category, item, gold, cash, shown] : {Case{0.0, 4, 50, 10.0, {}},
                                                            {3.0, 4, 1250, 10.0, {"RP"}},
                                                            {1.0, 4, 50, 10.0, {"CashGoldGun"}},
                                                            {1.0, 0, 50, 12500.0, {"CashGold"}},
                                                            {1.0, 0, 0, 10.0, {"Cash"}},
                                                            {1.0, 0, 0, 0.0, {}}}) {
        LeaderBoardNewsBo news;
        news.newsTitle = "Weekly result";
        news.news = "Your gang finished third";
        news.newscategory = category;
        news.itemid = item;
        news.gold = gold;
        news.cash = cash;
        // One popup takes all the cases in turn, so each call must also hide the group that the
        // case before had shown.
        handler->SetUp(news, {});
        EXPECT_EQ(shown_groups(), shown) << category << item << gold << cash;
        EXPECT_EQ(handler->Title->text, "Weekly result");
    }
    EXPECT_EQ(label(*handler->RP, "RP"), "1,250") << "rank points come in the gold field";
    // Read after the last case. The later cases did not use this group, so it still holds the
    // 12500 and 50 of the fourth, with a comma put in at the thousands.
    EXPECT_EQ(label(*handler->CashGold, "Cash"), "12,500");
    EXPECT_EQ(label(*handler->CashGold, "Gold"), "50");
}

TEST_F(RewardPopupTest, OkSlidesItOutAndThenCallsBack) {
    int closed = 0;
    handler->SetUp({}, [&closed] { ++closed; });
    // Lets the popup finish sliding in before OK is pressed.
    engine.run_for(0.3);
    handler->OnOKPressed();
    EXPECT_EQ(closed, 0) << "while it slides";
    engine.run_for(0.3);
    // A counter and not a flag, so a callback that came twice would be noticed.
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(handler->object().transform().local_position, hidden_at);
}

}  // namespace
}  // namespace hg
