/*
 * Shows the game's own cards as full-screen adverts, timed videos with a reward, and a banner, all
 * built from engine widgets. A show call takes the next card, has AdvertLayout build the object
 * tree, then gives its AdvertScreen the duration and the callback; the screen's routine and its
 * close button do the rest. The reference shown_ keeps a second full-screen advert from opening
 * over the first, while the banner has a reference of its own and can be up at the same time.
 */
#include "app/desktop/HouseAdvertService.h"

#include <cmath>
#include <utility>

#include "content/ui/WidgetBuilder.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace hg::app::desktop {

namespace {

constexpr int advert_canvas_order = 100;
constexpr int banner_canvas_order = 90;
const glm::vec4 backdrop_color{0.02f, 0.02f, 0.03f, 1.0f};
const glm::vec4 bar_color{0.16f, 0.16f, 0.2f, 1.0f};
const glm::vec4 close_color{0.25f, 0.25f, 0.3f, 0.95f};
const glm::vec4 progress_back_color{0.2f, 0.2f, 0.24f, 1.0f};
const glm::vec4 progress_color{0.95f, 0.8f, 0.2f, 1.0f};
const glm::vec4 banner_color{0.12f, 0.1f, 0.16f, 0.97f};
const glm::vec4 banner_stripe_color{0.95f, 0.75f, 0.15f, 1.0f};

// The widgets of an advert on screen and the sequence it runs.
class AdvertScreen : public engine::Component {
public:
    enum class Kind { Interstitial, Video };

    Kind kind = Kind::Interstitial;
    double seconds = 0.0;
    engine::Ref<engine::Button> close_button;
    engine::Ref<engine::Text> countdown;
    engine::Ref<engine::Image> progress;
    std::function<void(bool completed)> closed;

    // The kind has to be set before this runs, as it picks the routine.
    void start() override { start_routine(kind == Kind::Video ? play_video() : wait_until_closable()); }

    // The back key does what the close button does, once the button is there.
    void back() {
        // An interstitial's button is inactive during the countdown, so the key does nothing until
        // then. A video's button is there from the start, so the key ends the video without a
        // reward.
        if (auto* button = close_button.get(); button && button->is_active_and_enabled()) close(false);
    }

    void close(bool completed) {
        // The close button, the back key and the end of a video can all arrive here. The first one
        // wins, so the callback runs at most once.
        if (ended_) return;
        ended_ = true;
        // The next line still reads a member, so destroy must not free this component before close
        // returns.
        engine().destroy(object());
        if (closed) closed(completed);
    }

private:
    engine::Routine wait_until_closable() {
        // Each pass waits a second or whatever is left. From 2.5 seconds it shows 3, 2 and 1,
        // waiting 1, 1 and 0.5. Zero seconds make the advert closable at once.
        for (double left = seconds; left > 0.0; left -= 1.0) {
            countdown->text = "You can close this in " + std::to_string(static_cast<int>(std::ceil(left)));
            co_await engine::wait_real_seconds(std::min(left, 1.0));
        }
        countdown->text = " ";
        close_button->object().set_active(true);
    }

    engine::Routine play_video() {
        const double started = engine().time().real_time();
        // The time played is measured from the start, not summed frame by frame, so slow frames
        // add no error. At 2.5 of 10 seconds the text says 8 and the bar stands at 0.25. A length
        // of zero skips the loop, and with it the division.
        for (double played = 0.0; played < seconds; played = engine().time().real_time() - started) {
            const int left = static_cast<int>(std::ceil(seconds - played));
            countdown->text = "REWARD IN " + std::to_string(left) + " s";
            progress->fill_amount = static_cast<float>(played / seconds);
            co_await engine::next_frame();
        }
        // The one place that reports completion; the button and the back key pass false.
        close(true);
    }

    bool ended_ = false;
};

class AdvertLayout : public content::WidgetBuilder {
public:
    explicit AdvertLayout(engine::Engine& engine)
        : WidgetBuilder(engine, {.text_width = 900.0f,
                                 .font_size = 28.0f,
                                 .button_size = {220.0f, 60.0f},
                                 .button_color = close_color}) {}

    // Builds the whole tree but leaves seconds and closed for the caller to fill in.
    AdvertScreen& screen(const std::string& title, const std::string& line, glm::vec4 color,
                         AdvertScreen::Kind kind) {
        auto& root = engine_.create_object("(advert)");
        // Only close runs the callback, so an advert lost to a scene change would leave its caller
        // without an answer.
        root.keep_across_scenes();
        root.add_component<engine::Canvas>().sort_order = advert_canvas_order;
        auto& advert = root.add_component<AdvertScreen>();
        advert.kind = kind;
        image("AdvertBackdrop", root, {0.0f, 0.0f}, engine::Canvas::reference_size, backdrop_color);
        art(root, title, line, color);
        advert.countdown = &text("AdvertCountdown", root, {0.0f, -300.0f}, " ", 24.0f);
        // The button handlers keep this pointer. The button hangs under the same root as the
        // screen, so the two go together.
        AdvertScreen* shown = &advert;
        if (kind == AdvertScreen::Kind::Interstitial) {
            auto& close = button("AdvertCloseButton", root, {530.0f, 310.0f}, "CLOSE X",
                                 [shown] { shown->close(false); }, {180.0f, 56.0f});
            // wait_until_closable shows it again when the countdown ends.
            close.set_active(false);
            advert.close_button = close.get_component<engine::Button>();
        } else {
            image("VideoProgressBack", root, {0.0f, -260.0f}, {1000.0f, 14.0f}, progress_back_color);
            auto& bar = image("VideoProgress", root, {0.0f, -260.0f}, {1000.0f, 14.0f}, progress_color);
            bar.fill_amount = 0.0f;
            advert.progress = &bar;
            auto& close = button("VideoCloseButton", root, {500.0f, 310.0f}, "CLOSE: NO REWARD",
                                 [shown] { shown->close(false); }, {240.0f, 56.0f});
            advert.close_button = close.get_component<engine::Button>();
        }
        return advert;
    }

    engine::SceneObject& banner(const std::string& line) {
        auto& root = engine_.create_object("(banner)");
        root.keep_across_scenes();
        root.add_component<engine::Canvas>().sort_order = banner_canvas_order;
        auto& strip = image("BannerStrip", root, {0.0f, 332.0f}, {1280.0f, 56.0f}, banner_color);
        // The banner's images let clicks through to whatever lies beneath them.
        strip.raycast_target = false;
        image("BannerStripe", strip.object(), {-560.0f, 0.0f}, {160.0f, 56.0f}, banner_stripe_color)
            .raycast_target = false;
        // The bars stand at -620, -590, -560, -530 and -500, centred on the stripe at -560.
        for (int bar = 0; bar < 5; ++bar)
            image("BannerBar", strip.object(), {-620.0f + 30.0f * static_cast<float>(bar), 0.0f},
                  {8.0f, 56.0f}, bar_color)
                .raycast_target = false;
        auto& words = text("BannerText", strip.object(), {60.0f, 0.0f}, line, 24.0f);
        words.size = {1000.0f, 40.0f};
        text("BannerTag", strip.object(), {600.0f, 0.0f}, "AD", 18.0f).size = {60.0f, 30.0f};
        return root;
    }

private:
    // The card itself: the mode's colour, a band of cell bars, its name and what it offers.
    void art(engine::SceneObject& root, const std::string& title, const std::string& line, glm::vec4 color) {
        auto& card = image("AdvertCard", root, {0.0f, 20.0f}, {1040.0f, 500.0f}, color).object();
        // The band is the card's colour at 55 percent, so a red of 0.6 becomes 0.33, and is opaque
        // whatever the card's alpha.
        image("AdvertBand", card, {0.0f, 150.0f}, {1040.0f, 150.0f},
              glm::vec4{glm::vec3{color} * 0.55f, 1.0f});
        // Thirteen bars 80 apart run from -480 to 480, evenly about the card's middle.
        for (int bar = 0; bar < 13; ++bar)
            image("AdvertBar", card, {-480.0f + 80.0f * static_cast<float>(bar), 150.0f}, {18.0f, 150.0f},
                  bar_color);
        text("AdvertTitle", card, {0.0f, 10.0f}, title, 64.0f).size = {1000.0f, 90.0f};
        text("AdvertLine", card, {0.0f, -80.0f}, line, 30.0f).size = {960.0f, 50.0f};
        text("AdvertFooter", card, {0.0f, -190.0f}, "HOLLOW GATE: IN THE MENU, PRESS PLAY", 22.0f);
        text("AdvertTag", root, {-590.0f, 320.0f}, "AD", 22.0f).size = {60.0f, 34.0f};
    }
};

}  // namespace

HouseAdvertService::HouseAdvertService(engine::Engine& engine, HouseAdvertSettings settings)
    : engine_(engine),
      settings_(settings),
      cards_{{"SURVIVAL", "Endless waves of guards. How long can you last?", {0.75f, 0.35f, 0.1f, 1.0f}},
             {"RIOT EPISODE 2", "Levels 11 to 20: smarter guards and less time.", {0.6f, 0.12f, 0.12f, 1.0f}},
             {"RIOT", "Ten nights to take the block back from the guards.", {0.15f, 0.3f, 0.6f, 1.0f}}} {}

void HouseAdvertService::when_configured(std::function<void()> loaded) {
    // There is nothing to load, so the callback runs before this returns.
    if (loaded) loaded();
}

// No code here clears shown_ after a close; this relies on the reference turning empty once its
// object is destroyed.
bool HouseAdvertService::showing() const { return static_cast<bool>(shown_); }

bool HouseAdvertService::take_back_key() {
    auto* shown = shown_.get();
    if (!shown) return false;
    shown->get_component<AdvertScreen>()->back();
    // True even when back did nothing because the countdown still runs, so the key does not reach
    // the game behind the advert.
    return true;
}

bool HouseAdvertService::interstitial_ready() const { return settings_.has_adverts && !showing(); }

bool HouseAdvertService::rewarded_ready() const { return settings_.has_adverts && !showing(); }

bool HouseAdvertService::banner_available() const { return static_cast<bool>(banner_); }

// Interstitials and videos share this rotation, which goes back to the first card after the last.
const HouseAdvertService::Card& HouseAdvertService::next_card() {
    const Card& card = cards_[next_card_];
    next_card_ = (next_card_ + 1) % cards_.size();
    return card;
}

void HouseAdvertService::show_interstitial(InterstitialClosed closed) {
    if (!interstitial_ready()) {
        // The callback runs even when nothing can be shown, so a caller that waits for it to
        // continue the game is not left hanging.
        if (closed) closed(advertiser);
        return;
    }
    const Card& card = next_card();
    AdvertScreen& advert =
        AdvertLayout(engine_).screen(card.title, card.line, card.color, AdvertScreen::Kind::Interstitial);
    // The duration and the callback must be in place before the screen's start, whose routine
    // reads the duration and may close at once.
    advert.seconds = settings_.interstitial_closable_after;
    // The completed flag is dropped, as an interstitial has no reward to decide.
    advert.closed = [closed = std::move(closed)](bool) {
        if (closed) closed(advertiser);
    };
    shown_.reset(&advert.object());
}

void HouseAdvertService::show_rewarded(RewardedDone done) {
    if (!rewarded_ready()) {
        // No video means no reward, reported at once.
        if (done) done(false, advertiser);
        return;
    }
    const Card& card = next_card();
    AdvertScreen& advert =
        AdvertLayout(engine_).screen(card.title, card.line, card.color, AdvertScreen::Kind::Video);
    advert.seconds = settings_.video_seconds;
    advert.closed = [done = std::move(done)](bool completed) {
        if (done) done(completed, advertiser);
    };
    shown_.reset(&advert.object());
}

void HouseAdvertService::show_banner() {
    // A banner that is already up stays as it is.
    if (!settings_.has_adverts || banner_) return;
    banner_.reset(&AdvertLayout(engine_).banner("SURVIVAL: endless guards. How many can you take down?"));
}

void HouseAdvertService::hide_banner() {
    if (auto* shown = banner_.get()) engine_.destroy(*shown);
    // Dropped at once, so a show_banner straight afterwards can build a new banner whenever the
    // old object goes.
    banner_.reset(nullptr);
}

}  // namespace hg::app::desktop
