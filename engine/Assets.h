#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace hg::engine {

// The problems found while reading one asset: "<field>: <what is wrong>", in the order met.
struct AssetProblems {
    std::vector<std::string> errors;
    std::vector<std::string> warnings;

    void error(std::string field, std::string what) { errors.push_back(std::move(field) + ": " + std::move(what)); }
    void warning(std::string field, std::string what) { warnings.push_back(std::move(field) + ": " + std::move(what)); }
};

// The game's built-in assets under one folder, found by path without extension
// ("LevelDetails/Lvl7" is LevelDetails/Lvl7.json). A missing asset yields none; a broken one
// yields none and a log line naming its file and field.
class Assets {
public:
    explicit Assets(std::filesystem::path root = {}) : root_(std::move(root)) {}

    const std::filesystem::path& root() const { return root_; }
    std::filesystem::path file_of(std::string_view path) const;
    bool exists(std::string_view path) const;

    // The parsed JSON of an asset; a parse failure is logged and recorded in `problems`.
    std::optional<nlohmann::json> load_json(std::string_view path, AssetProblems* problems = nullptr) const;

    // A typed asset: T provides `static std::optional<T> from_asset(const nlohmann::json&, AssetProblems&)`.
    template <class T>
    std::optional<T> load(std::string_view path) const;

    // Every asset path (without extension) under a folder of the assets, sorted.
    std::vector<std::string> list(std::string_view folder) const;

private:
    void report(std::string_view path, const AssetProblems& problems) const;

    std::filesystem::path root_;
};

template <class T>
std::optional<T> Assets::load(std::string_view path) const {
    AssetProblems problems;
    auto json = load_json(path, &problems);
    if (!json) return std::nullopt;
    auto loaded = T::from_asset(*json, problems);
    if (!problems.errors.empty()) loaded.reset();
    report(path, problems);
    return loaded;
}

}  // namespace hg::engine
