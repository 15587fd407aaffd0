/*
 * Answers the game's requests for sign-in, scores and achievements from the engine's settings
 * store. Each method calls back before it returns, and an empty callback is skipped. Writing needs
 * authenticate() first; loading does not.
 */
#include "app/desktop/LocalGamesService.h"

#include <chrono>
#include <cstdlib>
#include <ctime>

#include "engine/Engine.h"
#include "engine/SettingsStore.h"
#include "engine/services/GamesService.h"

namespace hg::app::desktop {

namespace {

std::string desktop_user() {
    const char* name = std::getenv("USER");
    // An unset or empty variable gives the fallback name.
    return name && *name ? name : "player";
}

}  // namespace

LocalGamesService::LocalGamesService(engine::Engine& engine) : engine_(engine), player_(desktop_user()) {}

void LocalGamesService::authenticate(Done done) {
    signed_in_ = true;
    if (done) done(true);
}

std::string LocalGamesService::now_text() const {
    const std::time_t now = std::chrono::system_clock::to_time_t(
        std::chrono::time_point_cast<std::chrono::system_clock::duration>(engine_.clock().now()));
    std::tm parts{};
    // UTC, so stamps do not depend on the computer's time zone, and with the year first they sort
    // as text.
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &parts);
    return text;
}

void LocalGamesService::report_score(std::int64_t value, const std::string& leaderboard_id, Done done) {
    auto& store = engine_.settings();
    bool kept = signed_in_;
    // When the value equals the stored best no row is added, yet the caller still hears true.
    if (kept && store.best_score(leaderboard_id, player_) != value)
        kept = store.add_score(leaderboard_id, player_, value, now_text());
    if (done) done(kept);
}

void LocalGamesService::load_scores(const std::string& leaderboard_id, int count, ScoresLoaded loaded) {
    // An empty result means the read failed: the caller gets false and an empty list.
    auto rows = engine_.settings().best_scores(leaderboard_id, count);
    std::vector<Score> best;
    if (rows)
        for (const auto& row : *rows) best.push_back({row.player, row.value, row.reported_at});
    if (loaded) loaded(rows.has_value(), best);
}

void LocalGamesService::unlock_achievement(const std::string& achievement_id, Done done) {
    // Without a sign-in the store is not touched.
    const bool kept = signed_in_ && engine_.settings().add_achievement(achievement_id, player_, now_text());
    if (done) done(kept);
}

void LocalGamesService::load_achievements(AchievementsLoaded loaded) {
    std::vector<Achievement> unlocked;
    for (const auto& [id, at] : engine_.settings().achievements()) unlocked.push_back({id, at});
    if (loaded) loaded(unlocked);
}

}  // namespace hg::app::desktop
