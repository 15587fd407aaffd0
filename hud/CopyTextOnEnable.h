#pragma once

#include "engine/SceneObject.h"
#include "engine/ui/Text3D.h"

namespace hg {

// Mirrors one text into another when shown and, if `continous`, every 0.3 s while shown.
class CopyTextOnEnable : public engine::Component {
public:
    engine::Ref<engine::Text3D> source;
    engine::Ref<engine::Text3D> destination;
    bool continous = false;

    // Every active mirror copies once.
    static void ForceUpdateAll();

    void on_enable() override;

private:
    void copy_text();
    engine::Routine keep_copying();
};

}  // namespace hg
