#pragma once

#include <string_view>
#include <vector>

namespace hg::app::desktop {

// The sounds of the game are made here at start rather than shipped: each clip gets a short
// sound of the kind its name suggests (a click for buttons, a tick for timers, thuds for hits and
// falls, a whoosh for swings, a soft tap for footsteps, a grunt for voices, attacks and deaths, a
// gentle loop for music, a chime for the rest).
enum class ClipKind { Click, Tick, Thud, Whoosh, Step, Voice, Music, Chime };

ClipKind clip_kind(std::string_view clip_name);

// Mono samples in -1..1 at `sample_rate`; `seconds` 0 or less takes the kind's own length.
std::vector<float> synthesise(ClipKind kind, float seconds, int sample_rate);

}  // namespace hg::app::desktop
