#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

namespace hg::engine {

// The smallest and the largest value a number may take, both allowed.
template <class T>
struct Range {
    T min;
    T max;
};

// One thing wrong with an asset: the field it concerns ("positions[2].prefabID", or "(file)"
// for the whole file) and what is wrong with it.
struct AssetProblem {
    std::string field;
    std::string what;
    bool warning = false;
};

// The problems found while reading one asset, in the order met.
struct AssetProblems {
    std::vector<AssetProblem> found;

    void error(std::string field, std::string what) {
        found.push_back({std::move(field), std::move(what), false});
    }
    void warning(std::string field, std::string what) {
        found.push_back({std::move(field), std::move(what), true});
    }
    bool has_errors() const;
    std::size_t error_count() const;
    // "<file>: <field>: <what>"; a warning reads "<file>: <field>: warning: <what>".
    std::vector<std::string> lines(const std::filesystem::path& file) const;
};

class AssetReader;

// A record type of an asset: it reads its own fields.
template <class T>
concept AssetRecord = requires(T& record, AssetReader& reader) {
    record.read_fields(reader);
};

// Reads the fields of one JSON object into a record. An absent field keeps the value already
// in place (the record's default); a field of the wrong kind is an error under its path; a
// field that nothing reads is warned about as unknown.
class AssetReader {
public:
    AssetReader(const nlohmann::json& record, AssetProblems& problems, std::string path);
    AssetReader(const AssetReader&) = delete;
    AssetReader& operator=(const AssetReader&) = delete;

    template <class T>
    void read(std::string_view field, T& into) {
        if (const nlohmann::json* value = find(field)) read_value(*value, path_of(field), into);
    }
    // Absent means none.
    template <class T>
    void read(std::string_view field, std::optional<T>& into) {
        const nlohmann::json* value = find(field);
        if (!value) return;
        T read_into{};
        if (read_value(*value, path_of(field), read_into)) into = std::move(read_into);
    }
    // An enumeration written as one of its names; names[i] is the value i.
    template <class E, std::size_t N>
    requires std::is_enum_v<E>
    void read(std::string_view field, E& into, const std::array<std::string_view, N>& names) {
        const nlohmann::json* value = find(field);
        if (!value) return;
        if (auto index = read_name(*value, path_of(field), names)) into = static_cast<E>(*index);
    }
    // A number that must lie within `range`.
    template <class T>
    requires std::is_arithmetic_v<T>
    void read(std::string_view field, T& into, Range<T> range) {
        const nlohmann::json* value = find(field);
        T read_into{};
        if (value && read_value(*value, path_of(field), read_into) && check_range(field, read_into, range))
            into = read_into;
    }
    // A list of at most `max_entries`; a longer one is an error and none of it is read.
    template <class T>
    void read(std::string_view field, std::vector<T>& into, std::size_t max_entries) {
        const nlohmann::json* value = find(field);
        if (!value) return;
        if (value->is_array() && value->size() > max_entries) {
            error(field, "at most " + std::to_string(max_entries) + " entries, not " +
                             std::to_string(value->size()));
            return;
        }
        read_value(*value, path_of(field), into);
    }
    // Absent is an error.
    template <class T>
    void require(std::string_view field, T& into) {
        if (!contains(field)) error(field, "missing");
        read(field, into);
    }
    // Notes an error on `field` when `value` lies outside `range`; true when it lies within.
    template <class T>
    bool check_range(std::string_view field, T value, Range<T> range) {
        if (value < range.min) {
            error(field, "must be " + number_text(range.min) + " or more");
            return false;
        }
        if (value > range.max) {
            error(field, "must be " + number_text(range.max) + " or less");
            return false;
        }
        return true;
    }
    // Notes an error on a field of this record.
    void error(std::string_view field, std::string what);

    // Reads a whole asset whose top level is one record.
    template <AssetRecord T>
    static std::optional<T> read_asset(const nlohmann::json& root, AssetProblems& problems);

private:
    static std::string number_text(int number);
    static std::string number_text(float number);
    bool contains(std::string_view field) const;
    const nlohmann::json* find(std::string_view field);
    std::string path_of(std::string_view field) const;
    void warn_unknown_fields();
    std::optional<std::size_t> read_name(const nlohmann::json& value, const std::string& path,
                                         std::span<const std::string_view> names);

    bool read_value(const nlohmann::json& value, const std::string& path, bool& into);
    bool read_value(const nlohmann::json& value, const std::string& path, int& into);
    bool read_value(const nlohmann::json& value, const std::string& path, float& into);
    bool read_value(const nlohmann::json& value, const std::string& path, std::string& into);
    bool read_value(const nlohmann::json& value, const std::string& path, glm::vec3& into);
    template <class T>
    bool read_value(const nlohmann::json& value, const std::string& path, std::vector<T>& into);
    template <AssetRecord T>
    bool read_value(const nlohmann::json& value, const std::string& path, T& into);

    const nlohmann::json& record_;
    AssetProblems& problems_;
    std::string path_;
    std::vector<std::string> known_;
};

// The game's built-in assets under one folder, found by path without extension
// ("LevelDetails/Lvl7" is LevelDetails/Lvl7.json). A missing asset yields none; a broken one
// yields none and a log line per problem naming its file and field.
class Assets {
public:
    // An empty root is the assets folder of the source tree.
    explicit Assets(std::filesystem::path root = {});

    const std::filesystem::path& root() const { return root_; }
    std::filesystem::path file_of(std::string_view path) const;
    bool exists(std::string_view path) const;

    // A larger asset file is refused unread.
    static constexpr std::uintmax_t max_file_size = 1024 * 1024;

    // The parsed JSON of an asset. Only a regular file of at most `max_file_size` bytes is read;
    // anything else, and a file that is not JSON, is a problem of "(file)". A missing asset is
    // none without a problem.
    std::optional<nlohmann::json> load_json(std::string_view path, AssetProblems& problems) const;

    // A typed asset: T provides `static std::optional<T> from_asset(const nlohmann::json&, AssetProblems&)`.
    // Every problem goes to the log.
    template <class T>
    std::optional<T> load(std::string_view path) const;
    // The same without logging: the problems are the caller's to report.
    template <class T>
    std::optional<T> read(std::string_view path, AssetProblems& problems) const;

    // Every asset path (without extension) under a folder of the assets, sorted.
    std::vector<std::string> list(std::string_view folder) const;

private:
    void report(std::string_view path, const AssetProblems& problems) const;

    std::filesystem::path root_;
};

template <class T>
bool AssetReader::read_value(const nlohmann::json& value, const std::string& path, std::vector<T>& into) {
    if (!value.is_array()) {
        problems_.error(path, "expected a list");
        return false;
    }
    std::vector<T> items;
    bool all_read = true;
    for (std::size_t i = 0; i < value.size(); ++i) {
        T item{};
        if (read_value(value[i], path + "[" + std::to_string(i) + "]", item))
            items.push_back(std::move(item));
        else
            all_read = false;
    }
    into = std::move(items);
    return all_read;
}

template <AssetRecord T>
bool AssetReader::read_value(const nlohmann::json& value, const std::string& path, T& into) {
    if (!value.is_object()) {
        problems_.error(path.empty() ? "(file)" : path, "expected an object");
        return false;
    }
    std::size_t errors_before = problems_.error_count();
    AssetReader fields{value, problems_, path};
    into.read_fields(fields);
    fields.warn_unknown_fields();
    return problems_.error_count() == errors_before;
}

template <AssetRecord T>
std::optional<T> AssetReader::read_asset(const nlohmann::json& root, AssetProblems& problems) {
    T record{};
    AssetReader top{root, problems, {}};
    if (!top.read_value(root, {}, record)) return std::nullopt;
    return record;
}

template <class T>
std::optional<T> Assets::read(std::string_view path, AssetProblems& problems) const {
    auto json = load_json(path, problems);
    if (!json) return std::nullopt;
    auto loaded = T::from_asset(*json, problems);
    if (problems.has_errors()) loaded.reset();
    return loaded;
}

template <class T>
std::optional<T> Assets::load(std::string_view path) const {
    AssetProblems problems;
    auto loaded = read<T>(path, problems);
    report(path, problems);
    return loaded;
}

}  // namespace hg::engine
