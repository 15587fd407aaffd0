#pragma once

#include <algorithm>
#include <string>

#include "engine/Log.h"

namespace hg::testing {

// Whether a line of the captured log holds `text`.
inline bool logged(const std::string& text) {
    const auto lines = engine::log::recent();
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

}  // namespace hg::testing
