#pragma once

#include <string>

#include "engine/services/GamesService.h"

namespace hg::engine {
class Engine;
}

namespace hg::app::desktop {

// The games service of this computer: the desktop user is the player, and the leaderboards and
// achievements are kept in the game's own settings file, so they outlive every run. Each
// reported score is a row of its board, except a re-report of the player's best, which the
// board already holds.
class LocalGamesService : public engine::GamesService {
public:
    explicit LocalGamesService(engine::Engine& engine);

    bool authenticated() const override { return signed_in_; }
    void authenticate(Done done) override;
    void report_score(std::int64_t value, const std::string& leaderboard_id, Done done) override;
    void load_scores(const std::string& leaderboard_id, int count, ScoresLoaded loaded) override;
    void unlock_achievement(const std::string& achievement_id, Done done) override;
    void load_achievements(AchievementsLoaded loaded) override;

    const std::string& player() const { return player_; }

private:
    std::string now_text() const;

    engine::Engine& engine_;
    std::string player_;
    bool signed_in_ = false;
};

}  // namespace hg::app::desktop
