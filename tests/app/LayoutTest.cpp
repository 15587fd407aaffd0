/*
 * Checks where the game's widgets land in six window shapes. Each test brings a fresh Game to a
 * screen, mostly through clicks, then resizes that same game through the windows in turn. After
 * each resize the visible widgets become boxes, measured from the window's centre with y upwards.
 * Three tests hand these boxes to faults, which writes a line per cut widget and per overlapping
 * pair, so an empty text is a pass; the last test measures two anchored widgets directly.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "hud/HudScript.h"
#include "player/Radar.h"
#include "tests/app/PlayedGame.h"
#include "tutorials/HandPointer.h"

namespace hg {
namespace {

using Mode = Constants::GAME_MODE;

// The object pointer is borrowed from the running scene, so a box must not outlive the screen it
// was taken from.
struct Box {
    std::string name;
    const engine::SceneObject* object = nullptr;
    glm::vec2 min{0.0f}, max{0.0f};
    bool lies_on_others = false;  // drawn over the others on purpose; it still keeps inside the window

    bool overlaps(const Box& other) const {
        // Touching edges is not overlapping; half a unit absorbs rounding.
        constexpr float slack = 0.5f;
        // Both axes must overlap by more than the slack. Against a right edge at 100, a box
        // starting at 99.6 gives 100.1 < 100 and is clear; one starting at 99.4 gives 99.9 < 100
        // and counts on that axis.
        return min.x + slack < other.max.x && other.min.x + slack < max.x && min.y + slack < other.max.y &&
               other.min.y + slack < max.y;
    }
};

// What a player can see of a widget: a picture with colour, a text with words, any control.
bool visible(const engine::Widget& widget) {
    if (widget.world_size().x <= 0.0f || widget.world_size().y <= 0.0f) return false;
    // A fully transparent or unfilled picture takes up no room in the checks. A button on the same
    // object does not stand in for it, since the last line rejects that button too.
    if (const auto* image = dynamic_cast<const engine::Image*>(&widget))
        return image->color.a > 0.0f && image->fill_amount > 0.0f;
    if (const auto* text = dynamic_cast<const engine::Text*>(&widget))
        return text->text.find_first_not_of(' ') != std::string::npos;
    // A button drawn by its picture is that picture.
    return !widget.object().get_component<engine::Image>();
}

// A lesson's hand points at a control and lies on it by design.
bool part_of_a_lesson_hand(const engine::Widget& widget) {
    for (const engine::SceneObject* node = &widget.object(); node; node = node->parent())
        if (node->get_component<HandPointer>()) return true;
    return false;
}

bool covers_the_window(const engine::Widget& widget) {
    const auto* anchor = widget.object().get_component<engine::Anchor>();
    return anchor && anchor->stretch == engine::Anchor::Stretch::Whole;
}

// An object counts as inside itself, which also excuses two widgets on one object. A null ancestor
// gives false, because the loop stops before comparing null.
bool inside(const engine::SceneObject& object, const engine::SceneObject* ancestor) {
    for (const engine::SceneObject* node = &object; node; node = node->parent())
        if (node == ancestor) return true;
    return false;
}

std::string path_of(const engine::SceneObject& object) {
    std::string path = object.name();
    for (const engine::SceneObject* node = object.parent(); node; node = node->parent())
        path = node->name() + "/" + path;
    return path;
}

// A run of the game as a player starts it, with the advert question answered once, in a
// window of the size a case asks for.
class Game : public testing::Game {
public:
    Game() {
        if (engine.find("ConsentAcceptButton")) click("ConsentAcceptButton", 0.5);
    }

    // The engine runs for settle seconds so that the click's effects are in place when the caller
    // looks. A missing name leaves only this method: ASSERT_NE returns from click, and the calling
    // test goes on with a recorded failure.
    void click(const char* name, double settle = 1.5) {
        engine::SceneObject* holder = engine.find(name);
        ASSERT_NE(holder, nullptr) << name;
        EXPECT_TRUE(holder->get_component<engine::Button>()->click()) << name;
        engine.run_for(settle);
    }

    void show_in(glm::vec2 window) {
        engine.ui().set_window_size(window);
        engine.run_frames(2);
    }

    // Every widget a player sees now, and the radar, which the HUD draws over them. A cover
    // over the whole window (a modal panel's backdrop) hides the widgets under it.
    std::vector<Box> shown() {
        std::vector<Box> boxes;
        // Back-to-front order makes the clearing below work: boxes already collected lie under the
        // cover, and those still to come lie over it.
        for (const engine::Widget* widget : engine.ui().widgets_back_to_front()) {
            if (!visible(*widget)) continue;
            const glm::vec2 half = widget->world_size() * 0.5f;
            // A full-window widget that sits off centre hides nothing here and is boxed like any
            // other. A centred cover gets no box itself, or it would overlap whatever lies on it.
            if (covers_the_window(*widget) && glm::length(widget->center()) < 0.5f) {
                boxes.clear();
                continue;
            }
            boxes.push_back({path_of(widget->object()), &widget->object(), widget->center() - half,
                             widget->center() + half, part_of_a_lesson_hand(*widget)});
        }
        if (const Radar* radar = engine.find_object_of_type<Radar>(); radar && radar->player) {
            const engine::GuiRect area = radar->placed_area();
            // The radar's area counts from the top left with y downwards. An area at x 1100, y 20,
            // 160 wide and high, gives the corner (460, 340), so its box runs from (460, 180) to
            // (620, 340).
            const glm::vec2 corner{area.x - 640.0f, 360.0f - area.y};
            boxes.push_back({"Radar", &radar->object(), corner - glm::vec2{0.0f, area.height},
                             corner + glm::vec2{area.width, 0.0f}});
        }
        return boxes;
    }
};

struct Window {
    const char* shape;
    glm::vec2 size;
};

// The ratios run from 1.25 (5:4) to about 3.56 (32:9). The order matters a little: a game is
// resized from one entry to the next, so each layout must also recover from the shape before it.
const std::vector<Window> windows{{"4:3", {1024.0f, 768.0f}},   {"16:9", {1280.0f, 720.0f}},
                                  {"21:9", {2520.0f, 1080.0f}}, {"small 16:10", {640.0f, 400.0f}},
                                  {"5:4", {1280.0f, 1024.0f}},  {"32:9", {3840.0f, 1080.0f}}};

// Each widget is wholly in the safe area, or wholly out of it where a hidden panel waits; and
// of the widgets `among` (all when null), no two overlap unless one lies on the other.
std::string faults(Game& game, const engine::SceneObject* among = nullptr) {
    const glm::vec2 half = game.engine.ui().view().safe_extent() * 0.5f;
    const Box safe{"safe area", nullptr, -half, half};
    std::ostringstream found;
    const std::vector<Box> boxes = game.shown();
    // An empty list would pass both checks below, so a blank screen has to be a failure of its
    // own.
    if (boxes.empty()) return "nothing is shown";
    for (const Box& box : boxes) {
        // With half.x at 640, a box from 600 to 660 passes 640.5 and still reaches into the safe
        // area, so it is cut. A box from 700 to 800 is wholly outside and passes as a waiting
        // panel.
        const bool within = box.min.x >= -half.x - 0.5f && box.max.x <= half.x + 0.5f &&
                            box.min.y >= -half.y - 0.5f && box.max.y <= half.y + 0.5f;
        if (!within && box.overlaps(safe)) found << box.name << " is cut by the window's edge\n";
    }
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            const Box &a = boxes[i], &b = boxes[j];
            if (among && (!inside(*a.object, among) || !inside(*b.object, among))) continue;
            if (a.lies_on_others || b.lies_on_others) continue;
            // A label overlaps the button that holds it by design, so nesting in either direction
            // excuses the pair.
            if (inside(*a.object, b.object) || inside(*b.object, a.object)) continue;
            // Hidden panels may wait in the same place outside the window, so both boxes must
            // reach into the safe area to count.
            if (a.overlaps(b) && a.overlaps(safe) && b.overlaps(safe))
                found << a.name << " overlaps " << b.name << "\n";
        }
    return found.str();
}

TEST(Layout, TheHudInPlayHoldsAtEveryWindowShape) {
    for (Mode mode : {Mode::RIOT, Mode::ESCAPE, Mode::SURVIVAL}) {
        Game game;
        game.enter_level(mode, 1);
        game.click("MissionContinueButton");
        for (const auto& [shape, size] : windows) {
            game.show_in(size);
            EXPECT_EQ(faults(game), "") << shape << " in mode " << static_cast<int>(mode);
        }
    }
}

TEST(Layout, TheHudsPanelsHoldAtEveryWindowShape) {
    struct Case {
        const char* panel;
        void (*open)(Game&);
    };
    const std::vector<Case> cases{
        {"MissionScreen", [](Game&) {}},
        {"PausePanel", [](Game& game) { game.click("MissionContinueButton"), game.click("PauseButton"); }},
        {"LevelFailComplete", [](Game& game) {
             game.click("MissionContinueButton");
             // The loss is triggered directly instead of being played out; the four seconds that
             // follow give the end sequence time to bring up its panel.
             game.engine.find_with_tag(Constants::T_HUD)->get_component<HudScript>()->lvlComplete(false);
             game.engine.run_for(4.0);
         }}};
    for (const auto& [panel, open] : cases) {
        Game game;
        game.enter_level(Mode::RIOT, 1);
        open(game);
        const engine::SceneObject* shown = game.engine.find(panel);
        ASSERT_NE(shown, nullptr) << panel;
        for (const auto& [shape, size] : windows) {
            game.show_in(size);
            // Overlaps are judged within the panel alone, as it may lie over the HUD. The edge
            // check still takes in each box shown.
            EXPECT_EQ(faults(game, shown), "") << panel << " at " << shape;
        }
    }
}

TEST(Layout, TheMenuAndItsPanelsHoldAtEveryWindowShape) {
    struct Case {
        const char* view;
        std::vector<const char*> presses;
        const char* panel;  // the part checked for overlaps; the whole canvas when null
    };
    const std::vector<Case> cases{{"start", {}, nullptr},
                                  {"modes", {"PlayButton"}, "ModeScreen"},
                                  {"riot levels", {"PlayButton", "RiotModeButton"}, "RiotLevelScreen"},
                                  {"settings", {"SettingsButton"}, "SettingPanel"},
                                  {"energy", {"EnergyButton"}, "EnergyPanel"},
                                  {"coin offers", {"CoinOfferButton"}, "IAPScreen"}};
    for (const auto& [view, presses, panel] : cases) {
        Game game;
        for (const char* press : presses) game.click(press);
        const engine::SceneObject* checked = panel ? game.engine.find(panel) : nullptr;
        // Null stands for the whole canvas, so a named panel that is not found must stop the test
        // here; passed on, it would silently change what is checked.
        if (panel) {
            ASSERT_NE(checked, nullptr) << view;
        }
        for (const auto& [shape, size] : windows) {
            game.show_in(size);
            EXPECT_EQ(faults(game, checked), "") << view << " at " << shape;
        }
    }
}

TEST(Layout, AnchoredPartsKeepToTheWindowsEdges) {
    Game game;
    game.enter_level(Mode::RIOT, 1);
    game.click("MissionContinueButton");
    for (const auto& [shape, size] : windows) {
        game.show_in(size);
        const glm::vec2 half = game.engine.ui().view().safe_extent() * 0.5f;
        const auto* pause = game.engine.find("PauseButton")->get_component<engine::Widget>();
        const auto* stick = game.engine.find("MovementStick")->get_component<engine::Widget>();
        // Taken from the safe area's edges, not the window's centre. In a 1280 by 720 safe area
        // the pause button's right edge belongs at x 624 and its top at y 348.
        EXPECT_NEAR(half.x - (pause->center().x + pause->world_size().x * 0.5f), 16.0f, 0.5f) << shape;
        EXPECT_NEAR(half.y - (pause->center().y + pause->world_size().y * 0.5f), 12.0f, 0.5f) << shape;
        // The stick is held by its centre, 165 from the left edge and 150 from the bottom: (-475,
        // -210) in a 1280 by 720 safe area.
        EXPECT_NEAR(stick->center().x + half.x, 165.0f, 0.5f) << shape;
        EXPECT_NEAR(stick->center().y + half.y, 150.0f, 0.5f) << shape;
    }
}

}  // namespace
}  // namespace hg
