#include "player/BloodSplatScript.h"

#include "core/ObjectPool.h"

namespace hg {

void BloodSplatScript::awake() {
    register_step("recycleSplat", [this] { ObjectPool::Recycle(object()); });
}

void BloodSplatScript::playSplat() { schedule("recycleSplat", recycleTime); }

}  // namespace hg
