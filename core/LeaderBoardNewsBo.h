#pragma once

#include <cstdint>
#include <string>

#include "engine/Clock.h"

namespace hg {

// One news item of the online leaderboard, as the backend answers it.
struct LeaderBoardNewsBo {
    std::int32_t id = 0;
    std::int32_t gangid = 0;
    std::int32_t sent = 0;
    std::string news;
    engine::DateTime datetime{};
    std::int32_t gold = 0;
    double cash = 0.0;
    double newscategory = 0.0;
    std::string newsTitle;
    std::int32_t itemid = 0;
};

}  // namespace hg
