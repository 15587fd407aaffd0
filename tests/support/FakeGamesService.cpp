/*
 * Answers requests inside the call itself, from fields the test has set, and keeps reports and
 * unlocks for it to read back.
 */
#include "tests/support/FakeGamesService.h"

#include <algorithm>

namespace hg::testing {

void FakeGamesService::authenticate(Done done) {
    ++sign_ins;
    // A failed sign-in does not undo an earlier one, though its callback still gets false.
    signed_in = signed_in || sign_in_succeeds;
    if (done) done(sign_in_succeeds);
}

void FakeGamesService::report_score(std::int64_t value, const std::string& leaderboard_id, Done done) {
    reports.push_back({value, leaderboard_id});
    if (done) done(signed_in && report_succeeds);
}

void FakeGamesService::load_scores(const std::string& /*leaderboard_id*/, int count, ScoresLoaded loaded) {
    std::vector<Score> best;
    // Three stored scores and a count of 10 give three; unreadable scores give an empty list.
    if (scores_readable)
        best.assign(scores.begin(), scores.begin() + std::min<std::size_t>(scores.size(), count));
    if (loaded) loaded(scores_readable, best);
}

void FakeGamesService::unlock_achievement(const std::string& achievement_id, Done done) {
    // Recorded even when signed out, where the callback gets false.
    unlocked.push_back(achievement_id);
    if (done) done(signed_in);
}

void FakeGamesService::load_achievements(AchievementsLoaded loaded) {
    std::vector<Achievement> list;
    for (const auto& id : unlocked) list.push_back({id, ""});
    if (loaded) loaded(list);
}

}  // namespace hg::testing
