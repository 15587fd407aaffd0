/*
 * Reads the hint's marker through its own reader, then the text and both flags by name.
 */
#include "core/HintDesc.h"

#include "engine/Assets.h"

namespace hg {

void HintDesc::read_fields(engine::AssetReader& reader) {
    marker.read_fields(reader);
    reader.read("desc", desc);
    reader.read("ShoutIconHint", ShoutIconHint);
    reader.read("CameraTutorialHint", CameraTutorialHint);
}

}  // namespace hg
