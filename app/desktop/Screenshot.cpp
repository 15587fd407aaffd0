/*
 * Reads the back buffer, turns the rows over, makes every pixel opaque and writes the result as a
 * PNG. It needs the OpenGL context current and must run before the buffers are swapped, since the
 * back buffer's contents are undefined afterwards.
 */
#include "app/desktop/Screenshot.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include <epoxy/gl.h>
#include <stb_image_write.h>

namespace hg::app::desktop {

bool write_screenshot(const std::filesystem::path& file, glm::ivec2 size, std::string& failure) {
    if (size.x <= 0 || size.y <= 0) {
        failure = "the window has no size";
        return false;
    }
    const auto row = static_cast<std::size_t>(size.x) * 4;
    std::vector<std::uint8_t> pixels(row * static_cast<std::size_t>(size.y));
    // Rows are packed without padding, to match the row size computed above.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // OpenGL's rows start at the bottom; a PNG's at the top.
    std::vector<std::uint8_t> flipped(pixels.size());
    // With a height of 3, row 0 is taken from row 2, row 1 from itself and row 2 from row 0.
    for (int y = 0; y < size.y; ++y)
        std::copy_n(
            pixels.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(size.y - 1 - y)), row,
            flipped.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y)));
    // The window is opaque whatever the last draw left in alpha.
    for (std::size_t alpha = 3; alpha < flipped.size(); alpha += 4) flipped[alpha] = 255;

    // An error here is dropped because the write below then fails and reports it.
    std::error_code ignored;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
    if (!stbi_write_png(file.c_str(), size.x, size.y, 4, flipped.data(), static_cast<int>(row))) {
        failure = "cannot write " + file.string();
        return false;
    }
    return true;
}

}  // namespace hg::app::desktop
