#pragma once

#include "engine/Component.h"

namespace hg {

// Marks a dodging fighter in the scene; it has no behaviour of its own.
class DodgeScript : public engine::Component {};

}  // namespace hg
