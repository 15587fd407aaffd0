#include "engine/Assets.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>

#include "engine/Log.h"

namespace hg::engine {

bool AssetProblems::has_errors() const { return error_count() > 0; }

std::size_t AssetProblems::error_count() const {
    return static_cast<std::size_t>(
        std::count_if(found.begin(), found.end(), [](const auto& problem) { return !problem.warning; }));
}

std::vector<std::string> AssetProblems::lines(const std::filesystem::path& file) const {
    std::vector<std::string> out;
    for (const auto& problem : found)
        out.push_back(file.string() + ": " + problem.field + ": " + (problem.warning ? "warning: " : "") +
                      problem.what);
    return out;
}

AssetReader::AssetReader(const nlohmann::json& record, AssetProblems& problems, std::string path)
    : record_(record), problems_(problems), path_(std::move(path)) {}

bool AssetReader::contains(std::string_view field) const {
    return record_.is_object() && record_.contains(field);
}

void AssetReader::error(std::string_view field, std::string what) {
    problems_.error(path_of(field), std::move(what));
}

const nlohmann::json* AssetReader::find(std::string_view field) {
    known_.emplace_back(field);
    if (!contains(field)) return nullptr;
    return &record_.find(field).value();
}

std::string AssetReader::path_of(std::string_view field) const {
    return path_.empty() ? std::string{field} : path_ + "." + std::string{field};
}

void AssetReader::warn_unknown_fields() {
    for (const auto& [field, value] : record_.items())
        if (std::find(known_.begin(), known_.end(), field) == known_.end())
            problems_.warning(path_of(field), "unknown field");
}

std::optional<std::size_t> AssetReader::read_name(const nlohmann::json& value, const std::string& path,
                                                  std::span<const std::string_view> names) {
    std::string name;
    if (!read_value(value, path, name)) return std::nullopt;
    auto found = std::find(names.begin(), names.end(), name);
    if (found != names.end()) return static_cast<std::size_t>(found - names.begin());
    std::string expected;
    for (std::string_view known : names) expected += (expected.empty() ? "" : ", ") + std::string{known};
    problems_.error(path, "unknown value \"" + name + "\" (expected one of " + expected + ")");
    return std::nullopt;
}

bool AssetReader::read_value(const nlohmann::json& value, const std::string& path, bool& into) {
    if (!value.is_boolean()) {
        problems_.error(path, "expected true or false");
        return false;
    }
    into = value.get<bool>();
    return true;
}

bool AssetReader::read_value(const nlohmann::json& value, const std::string& path, int& into) {
    if (!value.is_number_integer()) {
        problems_.error(path, "expected a whole number");
        return false;
    }
    bool fits = value.is_number_unsigned() ? value.get<std::uint64_t>() <=
                                                 static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                                           : value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                                 value.get<std::int64_t>() <= std::numeric_limits<int>::max();
    if (!fits) {
        problems_.error(path, "number out of range");
        return false;
    }
    into = static_cast<int>(value.get<std::int64_t>());
    return true;
}

bool AssetReader::read_value(const nlohmann::json& value, const std::string& path, float& into) {
    if (!value.is_number()) {
        problems_.error(path, "expected a number");
        return false;
    }
    double number = value.get<double>();
    if (std::fabs(number) > std::numeric_limits<float>::max()) {
        problems_.error(path, "number out of range");
        return false;
    }
    into = static_cast<float>(number);
    return true;
}

bool AssetReader::read_value(const nlohmann::json& value, const std::string& path, std::string& into) {
    if (!value.is_string()) {
        problems_.error(path, "expected a string");
        return false;
    }
    into = value.get<std::string>();
    return true;
}

bool AssetReader::read_value(const nlohmann::json& value, const std::string& path, glm::vec3& into) {
    if (!value.is_array() || value.size() != 3 ||
        !std::all_of(value.begin(), value.end(), [](const auto& v) { return v.is_number(); })) {
        problems_.error(path, "expected [x, y, z]");
        return false;
    }
    glm::vec3 read_into{};
    for (int axis = 0; axis < 3; ++axis)
        if (!read_value(value[static_cast<std::size_t>(axis)], path, read_into[axis])) return false;
    into = read_into;
    return true;
}

Assets::Assets(std::filesystem::path root)
    : root_(root.empty() ? std::filesystem::path{HG_ASSETS_DIR} : std::move(root)) {}

std::filesystem::path Assets::file_of(std::string_view path) const {
    std::filesystem::path file = root_ / std::filesystem::path{std::string{path}};
    file += ".json";
    return file;
}

bool Assets::exists(std::string_view path) const {
    std::error_code ignored;
    return std::filesystem::is_regular_file(file_of(path), ignored);
}

std::optional<nlohmann::json> Assets::load_json(std::string_view path, AssetProblems& problems) const {
    // Asset paths come from the game's own data; one that climbs out of the folder is refused.
    std::filesystem::path relative{std::string{path}};
    if (relative.is_absolute() ||
        std::any_of(relative.begin(), relative.end(), [](const auto& part) { return part == ".."; })) {
        log::error("asset \"{}\" is outside the assets folder", path);
        return std::nullopt;
    }
    std::ifstream in{file_of(path)};
    if (!in) return std::nullopt;
    try {
        return nlohmann::json::parse(in);
    } catch (const nlohmann::json::parse_error& failure) {
        problems.error("(file)", std::string{"not valid JSON: "} + failure.what());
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
    std::vector<std::string> lines = problems.lines(file_of(path));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (problems.found[i].warning)
            log::warn("{}", lines[i]);
        else
            log::error("{}", lines[i]);
    }
}

}  // namespace hg::engine
