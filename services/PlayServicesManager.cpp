/*
 * Puts sign-in, score reports and the leaderboard screen in front of the engine's games service,
 * which may be absent. A finished sign-in sends the stored survival best through the same submit
 * call as a fresh score, and that call drops the score silently while nobody is signed in.
 */
#include "services/PlayServicesManager.h"

#include "core/PreferenceManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "services/LeaderboardView.h"

namespace hg {

namespace {

engine::GamesService* games() { return engine::Engine::current().games(); }

}  // namespace

void PlayServicesManager::SignIn() {
    engine::log::info("SignIn");
    engine::GamesService* service = games();
    if (!service) {
        engine::log::error("achievements unlock error: no games service here");
        return;
    }
    service->authenticate([](bool /*success*/) {
        engine::log::info("Authenticated");
        // The outcome is ignored because SubmitScoreSurvialKills checks the signed-in state
        // itself. A stored best of 0 is not sent.
        if (const int best = PreferenceManager::getSurvivalMax(); best > 0) SubmitScoreSurvialKills(best);
    });
}

bool PlayServicesManager::isSignedIN() {
    engine::GamesService* service = games();
    return service && service->authenticated();
}

void PlayServicesManager::SubmitScoreSurvialKills(int KIllS) {
    if (!isSignedIN()) return;
    // games() needs no null check here, since isSignedIN() is false without a service.
    games()->report_score(KIllS, LEADERBOARD_ID_SURVIVAL_KILLS, OnSubmitScore);
}

void PlayServicesManager::OnSubmitScore(bool success) {
    engine::log::info("GPGUI: OnSubmitScore: {}", success ? "True" : "False");
}

void PlayServicesManager::ShowLeaderboard() {
    if (!isSignedIN()) {
        // Nothing opens the screen once this sign-in finishes; ShowLeaderboard has to be called
        // again.
        SignIn();
        return;
    }
    if (auto* view = engine::Engine::current().find_object_of_type<LeaderboardView>(true))
        view->Open(LEADERBOARD_ID_SURVIVAL_KILLS);
    else
        engine::log::warn("PlayServicesManager: this scene has no leaderboard screen");
}

void PlayServicesManager::UnlockAchievement(const std::string& achievementId) {
    engine::log::info("PlayServicesManager: {} stays locked (signed in: {})", achievementId,
                      isSignedIN() ? "yes" : "no");
}

}  // namespace hg
