#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/services/GamesService.h"

namespace hg::engine {
class Text;
}

namespace hg {

// The games service's leaderboard screen inside the game: the best runs of a board, best first.
class LeaderboardView : public engine::Component {
public:
    engine::Ref<engine::SceneObject> panel;
    engine::Ref<engine::Text> status;
    // One label per place, top place first.
    std::vector<engine::Ref<engine::Text>> rows;

    void Open(const std::string& leaderboard_id);
    void Close();
    bool is_open() const;

    // Closes the open leaderboard of the loaded scenes; false when none is open (the back key).
    static bool close_open(engine::Engine& engine);
    // "1.  12 kills   inmate   2024-05-01 18:04"
    static std::string row_text(int place, const engine::GamesService::Score& score);

private:
    void show_scores(bool success, const std::vector<engine::GamesService::Score>& best_first);
};

}  // namespace hg
