#pragma once

#include "player/DestroyScript.h"

namespace hg {

// The timed removal of explosion effects; it behaves as DestroyScript does.
class explosionScript : public DestroyScript {};

}  // namespace hg
