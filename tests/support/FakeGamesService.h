#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/services/GamesService.h"

namespace hg::testing {

// The games service of tests: answers at once as the test sets it up and records every request.
class FakeGamesService : public engine::GamesService {
public:
    struct Report {
        std::int64_t value;
        std::string leaderboard_id;
    };

    bool signed_in = false;
    bool sign_in_succeeds = true;
    bool report_succeeds = true;
    bool scores_readable = true;
    std::vector<Score> scores;

    int sign_ins = 0;
    std::vector<Report> reports;
    std::vector<std::string> unlocked;

    bool authenticated() const override { return signed_in; }
    void authenticate(Done done) override;
    void report_score(std::int64_t value, const std::string& leaderboard_id, Done done) override;
    void load_scores(const std::string& leaderboard_id, int count, ScoresLoaded loaded) override;
    void unlock_achievement(const std::string& achievement_id, Done done) override;
    void load_achievements(AchievementsLoaded loaded) override;
};

}  // namespace hg::testing
