// A player file that reaches up to the HUD: the build and the layer check must both refuse it.
#include "hud/HudScript.h"
