#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace hg::fuzz {

// An engine over an assets folder of its own, into which each input is written as one asset,
// so the input reaches the game's loader through the same file reading as a shipped level.
class FuzzAssets {
public:
    FuzzAssets() {
        engine::log::get().set_level(spdlog::level::off);
        std::string pattern = (std::filesystem::temp_directory_path() / "hollowgate-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        root_ = pattern;
        engine_ = std::make_unique<engine::Engine>(engine::EngineConfig{.assets_dir = root_, .seed = 1});
    }
    ~FuzzAssets() {
        engine_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    FuzzAssets(const FuzzAssets&) = delete;
    FuzzAssets& operator=(const FuzzAssets&) = delete;

    void write(const std::string& path, const std::uint8_t* data, std::size_t size) const {
        const std::filesystem::path file = engine_->assets().file_of(path);
        std::filesystem::create_directories(file.parent_path());
        std::ofstream{file, std::ios::binary | std::ios::trunc}.write(reinterpret_cast<const char*>(data),
                                                                      static_cast<std::streamsize>(size));
    }
    engine::Engine& engine() { return *engine_; }

private:
    std::filesystem::path root_;
    std::unique_ptr<engine::Engine> engine_;
};

// Stops the run when a property every loaded asset must have does not hold.
inline void require(bool holds) {
    if (!holds) std::abort();
}

}  // namespace hg::fuzz
