#include "engine/Assets.h"

#include <algorithm>
#include <fstream>

#include "engine/Log.h"

namespace hg::engine {

std::filesystem::path Assets::file_of(std::string_view path) const {
    std::filesystem::path file = root_ / std::filesystem::path{std::string{path}};
    file += ".json";
    return file;
}

bool Assets::exists(std::string_view path) const {
    std::error_code ignored;
    return std::filesystem::is_regular_file(file_of(path), ignored);
}

std::optional<nlohmann::json> Assets::load_json(std::string_view path, AssetProblems* problems) const {
    // Asset paths come from the game's own data; one that climbs out of the folder is refused.
    std::filesystem::path relative{std::string{path}};
    if (relative.is_absolute() || std::any_of(relative.begin(), relative.end(), [](const auto& part) { return part == ".."; })) {
        log::error("asset \"{}\" is outside the assets folder", path);
        return std::nullopt;
    }
    std::ifstream in{file_of(path)};
    if (!in) return std::nullopt;
    try {
        return nlohmann::json::parse(in);
    } catch (const nlohmann::json::parse_error& failure) {
        AssetProblems local;
        AssetProblems& sink = problems ? *problems : local;
        sink.error("(file)", std::string{"not valid JSON: "} + failure.what());
        if (!problems) report(path, local);
        return std::nullopt;
    }
}

std::vector<std::string> Assets::list(std::string_view folder) const {
    std::vector<std::string> found;
    std::error_code failure;
    for (const auto& entry : std::filesystem::directory_iterator(root_ / std::string{folder}, failure)) {
        if (entry.path().extension() != ".json") continue;
        found.push_back((std::filesystem::path{std::string{folder}} / entry.path().stem()).generic_string());
    }
    std::sort(found.begin(), found.end());
    return found;
}

void Assets::report(std::string_view path, const AssetProblems& problems) const {
    std::string file = file_of(path).string();
    for (const auto& problem : problems.errors) log::error("{}: {}", file, problem);
    for (const auto& problem : problems.warnings) log::warn("{}: {}", file, problem);
}

}  // namespace hg::engine
