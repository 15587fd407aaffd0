#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace hg::engine {

// The platform's games service: the local player's sign-in, leaderboards and achievements.
// Every answer arrives on the engine's main loop.
class GamesService {
public:
    struct Score {
        std::string player;
        std::int64_t value = 0;
        std::string reported_at;  // UTC, as "2024-05-01 18:04"
    };
    struct Achievement {
        std::string id;
        std::string unlocked_at;
    };
    using Done = std::function<void(bool success)>;
    // `success` false: the board could not be read; `best_first` is then empty.
    using ScoresLoaded = std::function<void(bool success, const std::vector<Score>& best_first)>;
    using AchievementsLoaded = std::function<void(const std::vector<Achievement>& unlocked)>;

    virtual ~GamesService() = default;

    virtual bool authenticated() const = 0;
    virtual void authenticate(Done done) = 0;
    // Only for a signed-in player; otherwise answered with false.
    virtual void report_score(std::int64_t value, const std::string& leaderboard_id, Done done) = 0;
    virtual void load_scores(const std::string& leaderboard_id, int count, ScoresLoaded loaded) = 0;
    virtual void unlock_achievement(const std::string& achievement_id, Done done) = 0;
    virtual void load_achievements(AchievementsLoaded loaded) = 0;
};

}  // namespace hg::engine
