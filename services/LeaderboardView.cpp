/*
 * Fills a panel of text rows with scores delivered through a callback. Open shows the panel,
 * blanks the rows and asks the games service for as many scores as there are rows. The answer goes
 * to show_scores, which writes an error, a note for an empty board, or the rows.
 */
#include "services/LeaderboardView.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"

namespace hg {

void LeaderboardView::Open(const std::string& leaderboard_id) {
    if (auto* shown = panel.get()) shown->set_active(true);
    // Blanked first because show_scores writes only as many rows as scores came back: with 10 rows
    // and 3 scores, the last 7 would keep old text.
    for (const auto& row : rows) set_text(row, " ");
    set_text(status, "LOADING...");
    engine::GamesService* games = engine().games();
    if (!games) {
        // Having no games service is reported the same way as a failed load.
        show_scores(false, {});
        return;
    }
    // The callback tests this reference before use, since the view may be gone when the answer
    // arrives.
    engine::Ref<LeaderboardView> self{this};
    games->load_scores(leaderboard_id, static_cast<int>(rows.size()),
                       [self](bool success, const std::vector<engine::GamesService::Score>& best_first) {
                           if (self) self->show_scores(success, best_first);
                       });
}

void LeaderboardView::show_scores(bool success, const std::vector<engine::GamesService::Score>& best_first) {
    if (!success) {
        engine::log::warn("LeaderboardView: the leaderboard could not be read");
        set_text(status, "THE LEADERBOARD CANNOT BE READ RIGHT NOW");
        return;
    }
    set_text(status, best_first.empty() ? "NO SURVIVAL RUNS YET: PLAY ONE!" : " ");
    for (std::size_t place = 0; place < rows.size() && place < best_first.size(); ++place)
        set_text(rows[place], row_text(static_cast<int>(place) + 1, best_first[place]));
}

void LeaderboardView::Close() {
    if (auto* shown = panel.get()) shown->set_active(false);
}

bool LeaderboardView::is_open() const {
    const auto* shown = panel.get();
    return shown && shown->active_in_hierarchy();
}

bool LeaderboardView::close_open(engine::Engine& engine) {
    for (auto* view : engine.find_objects_of_type<LeaderboardView>(true)) {
        if (!view->is_open()) continue;
        view->Close();
        // Stops at the first open view; the result tells the caller whether one was closed.
        return true;
    }
    return false;
}

std::string LeaderboardView::row_text(int place, const engine::GamesService::Score& score) {
    return fmt::format("{}.  {} kills   {}   {}", place, score.value, score.player, score.reported_at);
}

}  // namespace hg
