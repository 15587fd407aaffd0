// A player file that uses only what lies below it: it must build.
#include "core/Constants.h"
