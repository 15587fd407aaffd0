/*
 * Declares an all-static interface that keeps no state of its own: each call asks the engine for
 * the games service afresh. Scores and the leaderboard screen share one board id, while the
 * achievement ids are plain strings that end in a log line.
 */
#pragma once

#include <string>

namespace hg {

// The game's side of the games service: sign-in, the survival leaderboard and achievements.
class PlayServicesManager {
public:
    // Used both to report a score and to open the screen, so the board shown is the one written
    // to.
    static constexpr const char* LEADERBOARD_ID_SURVIVAL_KILLS = "survival_kills";
    // The strings are separate from the constants' spelling: A_FIVE_HUNRDRED_HUNT holds
    // "five_hundred_hunts", so renaming a constant leaves its id unchanged.
    static constexpr const char* A_FIRST_HUNT = "first_hunt";
    static constexpr const char* A_FIVE_HUNT = "five_hunts";
    static constexpr const char* A_TEN_HUNT = "ten_hunts";
    static constexpr const char* A_TWENTY_HUNT = "twenty_hunts";
    static constexpr const char* A_FIFTY_HUNT = "fifty_hunts";
    static constexpr const char* A_HUNDRED_HUNT = "hundred_hunts";
    static constexpr const char* A_TWO_FIFTY_HUNT = "two_fifty_hunts";
    static constexpr const char* A_FIVE_HUNRDRED_HUNT = "five_hundred_hunts";
    static constexpr const char* A_FIRST_ROAST = "first_roast";
    static constexpr const char* A_JUST_STARTED = "just_started";
    static constexpr const char* A_JOB_WELL_DONE = "job_well_done";
    static constexpr const char* A_HALF_WAY_DONE = "half_way_done";
    static constexpr const char* A_THREAT_ELIMINATED = "threat_eliminated";
    static constexpr const char* A_NEW_IN_BUSSINESS = "new_in_business";
    static constexpr const char* A_GETTING_USE_TO = "getting_used_to";
    static constexpr const char* A_CONTRACT_HUNTER = "contract_hunter";
    static constexpr const char* A_BEAST_HUNTER = "beast_hunter";
    static constexpr const char* A_DRAGON_EATER = "dragon_eater";
    static constexpr const char* A_TASTE_OF_FINER_LIFE = "taste_of_finer_life";
    static constexpr const char* A_CLASSY_HUNTER = "classy_hunter";
    static constexpr const char* A_STYLISH_DRAGON_KILLER = "stylish_dragon_killer";
    static constexpr const char* A_FIRST_UPGRADE = "first_upgrade";
    static constexpr const char* A_SUPER_CHARGED = "super_charged";
    static constexpr const char* A_RIFLE_MAN = "rifle_man";
    static constexpr const char* A_MACHINE_GUNNER = "machine_gunner";
    static constexpr const char* A_EXOTIC_COLLECTOR = "exotic_collector";
    static constexpr const char* A_GUNS_COLLECTOR = "guns_collector";
    static constexpr const char* A_Exquisite_GUN_COLLECTOR = "exquisite_gun_collector";
    static constexpr const char* A_UNTOUCHABLE1 = "untouchable_1";
    static constexpr const char* A_UNTOUCHABLE5 = "untouchable_5";
    static constexpr const char* A_UNTOUCHABLE10 = "untouchable_10";
    static constexpr const char* A_UNTOUCHABLE50 = "untouchable_50";

    // Hands nothing back to the caller; the state afterwards is read with isSignedIN().
    static void SignIn();
    // Also false when the engine has no games service, so true guarantees that there is one to
    // call.
    static bool isSignedIN();
    // A score given while signed out is not queued. It reaches the board later only if it is the
    // stored survival best when a sign-in completes.
    static void SubmitScoreSurvialKills(int KIllS);
    // Signed in: the leaderboard screen of the loaded scene opens; otherwise a sign-in starts.
    static void ShowLeaderboard();
    // Achievements stay locked in this game: it only reads whether the player is signed in.
    static void UnlockAchievement(const std::string& achievementId);
    static void OnUnlockAC(bool /*result*/) {}
    static void ShowAchievement() {}

private:
    // Passed to the service as the report's callback; it only logs, so a failed report is not
    // repeated from here.
    static void OnSubmitScore(bool success);
};

}  // namespace hg
