#pragma once

#include <filesystem>
#include <string>

#include <glm/vec2.hpp>

namespace hg::app::desktop {

// Writes what the back buffer holds (the frame just drawn, before it is shown) as a PNG.
// False with `failure` set when the file cannot be written.
bool write_screenshot(const std::filesystem::path& file, glm::ivec2 size, std::string& failure);

}  // namespace hg::app::desktop
