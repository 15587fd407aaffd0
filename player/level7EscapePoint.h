#pragma once

#include "engine/SceneObject.h"

namespace hg {

// Holds level 7's escape point back until something in the scene shows it, by calling
// `EnableEscapePoint` or sending the message of that name.
class level7EscapePoint : public engine::Component {
public:
    engine::Ref<engine::SceneObject> EscapePoint;

    void EnableEscapePoint();

    void awake() override;
};

}  // namespace hg
