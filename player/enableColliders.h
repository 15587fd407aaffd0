#pragma once

#include <cstdint>
#include <vector>

#include "engine/SceneObject.h"

namespace hg {

// The blocking colliders of the first levels: `collider1` keeps level 1's inmate on the way to
// his key, `collider3` level 2's, `collider2` holds level 4's inmate until he has first taken
// the bat. Each level in `enableLevels` shows its own when the level starts.
class enableColliders : public engine::Component {
public:
    engine::Ref<engine::SceneObject> collider1, collider2, collider3;
    std::vector<std::int32_t> enableLevels;

    // The key of level 1 or 2 is in hand or its door unlocked: that level's barrier goes.
    void open_key_barrier();

    void start() override;
    void update() override;
};

}  // namespace hg
