/*
 * Builds the parts of the interface that belong to adverts, rewards and rankings: the consent
 * panel, two promotional cards, the leaderboard and the coin video button. Each free function at
 * the end makes a short-lived builder that adds scene objects, fills in the component that will
 * drive them and wires the buttons to it. The advert handler is added along with the consent
 * panel, and both cards then reach it through QelPlumoHandler::Instance() while they are being
 * built. Nothing here runs per frame; later changes come through the components and the button
 * callbacks.
 */
#include "content/ui/ServiceLayout.h"

#include <string>
#include <utility>

#include "content/ui/WidgetBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/LeaderboardView.h"
#include "services/QelPlumoHandler.h"
#include "services/WatchVideo.h"

namespace hg::content {

namespace {

// Above the adverts: the player is asked before any advert shows.
constexpr int handler_canvas_order = 110;
// Over the HUD, under the adverts.
constexpr int level_end_card_order = 50;
// Ten rows just fit: they step down by 38 from 185 to -157, and an eleventh at -195 would run into
// the status line at -210.
constexpr int leaderboard_places = 10;
const glm::vec4 panel_color{0.05f, 0.06f, 0.09f, 0.95f};
const glm::vec4 backdrop_color{0.0f, 0.0f, 0.0f, 0.6f};
// The builder's default, so buttons that pass no colour get it, such as ACCEPT, TRY IT and the
// leaderboard's CLOSE.
const glm::vec4 button_color{0.85f, 0.3f, 0.2f, 0.95f};
const glm::vec4 calm_button_color{0.25f, 0.45f, 0.8f, 0.95f};
const glm::vec4 promo_color{0.12f, 0.1f, 0.16f, 0.95f};
const glm::vec4 promo_stripe_color{0.95f, 0.75f, 0.15f, 1.0f};
const glm::vec4 bar_color{0.35f, 0.35f, 0.4f, 1.0f};

// Callbacks capture pointers to components by value and never the builder itself, because the
// builder is a temporary that is gone once its build function returns.
class ServiceBuilder : public WidgetBuilder {
public:
    explicit ServiceBuilder(engine::Engine& engine)
        : WidgetBuilder(engine, {.text_width = 600.0f,
                                 .font_size = 24.0f,
                                 .button_size = {180.0f, 60.0f},
                                 .button_color = button_color}) {}

    void advert_handler() {
        auto& holder = engine_.create_object("QelPlumoHandler");
        holder.add_component<engine::Canvas>().sort_order = handler_canvas_order;
        auto& handler = holder.add_component<QelPlumoHandler>();
        auto& panel = node("ConsentPanel", holder, {0.0f, 0.0f});
        // Only the panel starts hidden. The holder with the handler stays active, and the handler
        // gets the panel's address so it can reach it.
        panel.set_active(false);
        handler.gdprPanel = &panel;
        cover_safe_area(
            image("ConsentBackdrop", panel, {0.0f, 0.0f}, engine::Canvas::reference_size, backdrop_color)
                .object());
        // The local reference named panel hides the inherited method of the same name, hence
        // this->.
        auto& box = this->panel("ConsentBox", panel, {0.0f, 0.0f}, {780.0f, 420.0f}, panel_color).object();
        text("ConsentTitle", box, {0.0f, 160.0f}, "BEFORE YOU PLAY", 34.0f);
        auto& words = text("ConsentText", box, {0.0f, 50.0f},
                           "Hollow Gate shows adverts for its own modes and levels between screens, "
                           "and a video you may choose to watch for a reward. They are made by us and "
                           "send nothing about you anywhere. Your progress stays on this computer.",
                           22.0f);
        // Replaces the builder's default text width of 600; 700 leaves a margin of 40 on each side
        // of the 780 wide box.
        words.size = {700.0f, 150.0f};
        QelPlumoHandler* answer = &handler;
        // The three buttons differ in width, so their positions are tied to their sizes: they span
        // -350 to -130, -100 to 100 and 150 to 330. Widening one means checking its neighbours.
        button(
            "ConsentPolicyButton", box, {-240.0f, -140.0f}, "PRIVACY POLICY",
            [answer] { answer->open_privacy_policy(); }, {220.0f, 60.0f}, calm_button_color);
        button(
            "ConsentDeclineButton", box, {0.0f, -140.0f}, "NO THANKS",
            [answer] { answer->decline_privacy_policy(); }, {200.0f, 60.0f}, calm_button_color);
        button("ConsentAcceptButton", box, {240.0f, -140.0f}, "ACCEPT",
               [answer] { answer->accept_privacy_policy(); });
    }

    // A card of ours for another part of the game: a stripe of bars, a title and a line.
    engine::SceneObject& promo_card(const std::string& name, engine::SceneObject& parent, glm::vec2 at,
                                    const std::string& title, const std::string& line) {
        auto& card = image(name, parent, at, {230.0f, 230.0f}, promo_color).object();
        // The name must match the lookup in stripe_of(), which dereferences the result without a
        // check. At y 85 and 60 high, the stripe ends at 115, flush with the top of the 230 high
        // card. The sixth bar ends at x 75 and the 36 wide close button starts at 76.
        auto& stripe = image("Stripe", card, {0.0f, 85.0f}, {230.0f, 60.0f}, promo_stripe_color).object();
        // Six bars: the close button stands where the seventh would.
        for (int bar = 0; bar < 6; ++bar)
            image("Bar", stripe, {-105.0f + 35.0f * static_cast<float>(bar), 0.0f}, {10.0f, 60.0f},
                  bar_color);
        // The title spans y 5 to 45 and the line -55 to 5, so they meet without overlapping and
        // leave room below for a button such as the main menu card's, whose top is at -63.
        text("Title", card, {0.0f, 25.0f}, title, 26.0f).size = {210.0f, 40.0f};
        text("Line", card, {0.0f, -25.0f}, line, 18.0f).size = {210.0f, 60.0f};
        return card;
    }

    // A card's close button sits on its stripe.
    static engine::SceneObject& stripe_of(engine::SceneObject& card) { return *card.find_child("Stripe"); }

    // The holder carries its own canvas to get its own sort order and stays active; only the card
    // inside it is switched off until it is wanted.
    void level_end_card(engine::SceneObject& root) {
        auto& holder = node("LevelEndCrossPromotion", root, {0.0f, 0.0f});
        holder.add_component<engine::Canvas>().sort_order = level_end_card_order;
        auto& card = promo_card("LevelEndCard", holder, {520.0f, 120.0f}, "RIOT EPISODE 2",
                                "Ten harder nights in the riot block. Open them with coins.");
        keep_at(card, {1.0f, 0.0f}, {-125.0f, 120.0f});
        card.set_active(false);
        auto& handler = QelPlumoHandler::Instance();
        // Both fields refer to the same card: the object as a whole, and the Image that
        // promo_card() put on it as its background.
        handler.levelEndCPObject = &card;
        handler.levelEndImage = card.get_component<engine::Image>();
        QelPlumoHandler* cards = &handler;
        // This is the card's only button, and it reports to ClickLevelEndAd().
        button(
            "LevelEndCardClose", stripe_of(card), {94.0f, 10.0f}, "X", [cards] { cards->ClickLevelEndAd(); },
            {36.0f, 36.0f}, calm_button_color);
    }

    // Unlike the level end card, this one is left active here and handed to the handler at the
    // end. An empty open_promoted is allowed.
    void main_menu_card(engine::SceneObject& root, std::function<void()> open_promoted) {
        auto& card = promo_card("MainMenuCard", root, {-470.0f, 60.0f}, "SURVIVAL",
                                "Endless guards. How many can you take down?");
        keep_at(card, {-1.0f, 0.0f}, {170.0f, 60.0f});
        auto& handler = QelPlumoHandler::Instance();
        handler.mainMenuImage = card.get_component<engine::Image>();
        QelPlumoHandler* cards = &handler;
        engine::SceneObject* shown = &card;
        button(
            "MainMenuCardClose", stripe_of(card), {94.0f, 10.0f}, "X",
            [cards, shown] { cards->CloseAd(shown); }, {36.0f, 36.0f}, calm_button_color);
        button("MainMenuCardButton", card, {0.0f, -85.0f}, "TRY IT",
               [cards, open_promoted] {
                   // The handler hears of the click before the promoted screen opens; with an
                   // empty callback this call is all the button does.
                   cards->ClickMainMenuAd();
                   if (open_promoted) open_promoted();
               },
               {160.0f, 44.0f});
        handler.set_main_menu_card(card);
    }

    void leaderboard_view(engine::SceneObject& root) {
        auto& panel = node("LeaderboardPanel", root, {0.0f, 0.0f});
        panel.set_active(false);
        // The view sits on the very panel it controls, which is already inactive at this point.
        auto& view = panel.add_component<LeaderboardView>();
        view.panel = &panel;
        cover_safe_area(
            image("LeaderboardBackdrop", panel, {0.0f, 0.0f}, engine::Canvas::reference_size, backdrop_color)
                .object());
        auto& box =
            this->panel("LeaderboardBox", panel, {0.0f, 0.0f}, {760.0f, 600.0f}, panel_color).object();
        text("LeaderboardTitle", box, {0.0f, 255.0f}, "BEST SURVIVAL RUNS", 34.0f);
        // Rows are added from the top down, so rows[0] is first place, though its object is named
        // LeaderboardRow1.
        for (int place = 0; place < leaderboard_places; ++place) {
            auto& row = text("LeaderboardRow" + std::to_string(place + 1), box,
                             {0.0f, 185.0f - 38.0f * static_cast<float>(place)}, " ", 22.0f);
            row.size = {680.0f, 34.0f};
            row.alignment = engine::Text::Alignment::Left;
            view.rows.emplace_back(&row);
        }
        view.status = &text("LeaderboardStatus", box, {0.0f, -210.0f}, " ", 22.0f);
        LeaderboardView* closing = &view;
        button("LeaderboardCloseButton", box, {0.0f, -260.0f}, "CLOSE", [closing] { closing->Close(); });
    }

    // The coins text belongs to the caller and its address goes to the video component, so it
    // should live as long as this button.
    void coin_video_button(engine::SceneObject& parent, glm::vec2 at, engine::Text& coins) {
        auto& holder = node("CoinVideo", parent, at);
        auto& video = holder.add_component<WatchVideo>();
        video.coinCurrency = &coins;
        WatchVideo* watched = &video;
        // The label is built from coins_per_video, so it follows that constant: a value of 50
        // would read "+50 COINS".
        button(
            "CoinVideoButton", holder, {0.0f, 0.0f},
            "WATCH A VIDEO: +" + std::to_string(WatchVideo::coins_per_video) + " COINS",
            [watched] { watched->onClick(); }, {320.0f, 46.0f}, calm_button_color);
    }
};

}  // namespace

void build_advert_handler(engine::Engine& engine) { ServiceBuilder(engine).advert_handler(); }

void build_level_end_card(engine::Engine& engine, engine::SceneObject& canvas_root) {
    ServiceBuilder(engine).level_end_card(canvas_root);
}

void build_main_menu_card(engine::Engine& engine, engine::SceneObject& canvas_root,
                          std::function<void()> open_promoted) {
    // Moved because this by-value parameter is not used again; the button's callback then keeps
    // its own copy.
    ServiceBuilder(engine).main_menu_card(canvas_root, std::move(open_promoted));
}

void build_leaderboard_view(engine::Engine& engine, engine::SceneObject& canvas_root) {
    ServiceBuilder(engine).leaderboard_view(canvas_root);
}

void build_coin_video_button(engine::Engine& engine, engine::SceneObject& parent, glm::vec2 at,
                             engine::Text& coins) {
    ServiceBuilder(engine).coin_video_button(parent, at, coins);
}

}  // namespace hg::content
