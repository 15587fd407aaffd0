/*
 * Loads JSON assets from one folder and reads their fields with checks, collecting what goes wrong
 * in an AssetProblems instead of throwing. A path goes from load_json() through the folder check,
 * file_of(), the guarded read and the parser; the resulting JSON is then handed to an AssetReader,
 * which notes every field name asked for. Once a record has read its fields, names nobody asked
 * for become warnings. Errors make a typed load fail, warnings do not, and report() logs both.
 */
#include "engine/Assets.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <limits>
#include <system_error>

#include <fmt/format.h>

#include "engine/Log.h"

namespace hg::engine {

namespace {

// A file descriptor that closes itself.
class OpenFile {
public:
    // Takes over the descriptor; a negative one from a failed open is accepted and never closed.
    explicit OpenFile(int descriptor) : descriptor_(descriptor) {}
    ~OpenFile() {
        if (descriptor_ >= 0) ::close(descriptor_);
    }
    // A copy would close the same descriptor twice.
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    int get() const { return descriptor_; }

private:
    int descriptor_;
};

// Notes the error and gives an empty result, so a caller can do both in one return.
std::optional<std::string> refuse(AssetProblems& problems, std::string what) {
    problems.error("(file)", std::move(what));
    return std::nullopt;
}

std::string system_message(int error_number) { return std::generic_category().message(error_number); }

std::string too_large() {
    return "larger than " + std::to_string(Assets::max_file_size) + " bytes, the limit of an asset";
}

// Everything an open regular file holds, unless it grows past the limit while it is read.
std::optional<std::string> read_to_the_end(const OpenFile& in, AssetProblems& problems) {
    std::string text;
    char chunk[65536];
    for (;;) {
        const ssize_t got = ::read(in.get(), chunk, sizeof chunk);
        // A read interrupted by a signal has failed without delivering data, so it is tried again.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return refuse(problems, "cannot be read: " + system_message(errno));
        if (got == 0) return text;
        text.append(chunk, static_cast<std::size_t>(got));
        // Checked after every chunk, so the text overshoots the limit by at most 65536 bytes
        // before it is refused.
        if (text.size() > Assets::max_file_size) return refuse(problems, too_large());
    }
}

// The whole text of an asset file. Anything but a regular file (a folder, a FIFO, a device) is
// refused before it is opened, so nothing can block the reader; a missing file is none.
std::optional<std::string> read_asset_file(const std::filesystem::path& file, AssetProblems& problems) {
    std::error_code failure;
    const std::filesystem::file_status status = std::filesystem::status(file, failure);
    if (status.type() == std::filesystem::file_type::not_found) {
        // status() follows links, so a dangling link also looks not found; symlink_status() looks
        // at the link itself and tells the two apart.
        if (std::filesystem::is_symlink(std::filesystem::symlink_status(file, failure)))
            return refuse(problems, "a link to a missing file");
        return std::nullopt;
    }
    if (failure) return refuse(problems, "cannot be read: " + failure.message());
    if (!std::filesystem::is_regular_file(status)) return refuse(problems, "not a regular file");
    // Should a FIFO take the file's place after the check, opening it still does not wait.
    const OpenFile in{::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (in.get() < 0) return refuse(problems, "cannot be read: " + system_message(errno));
    struct stat opened {};
    // The file type is checked again on the open descriptor, since the path may name another file
    // by now.
    if (::fstat(in.get(), &opened) != 0 || !S_ISREG(opened.st_mode))
        return refuse(problems, "not a regular file");
    if (static_cast<std::uintmax_t>(opened.st_size) > Assets::max_file_size)
        return refuse(problems, too_large());
    return read_to_the_end(in, problems);
}

std::optional<nlohmann::json> parse_json(std::string_view text, AssetProblems& problems) {
    try {
        // parse() throws on bad input; the exception stops here and becomes a problem.
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& failure) {
        // Besides syntax errors this is a number too large for a double ("1e400").
        problems.error("(file)", std::string{"not valid JSON: "} + failure.what());
        return std::nullopt;
    }
}

// Any ".." part is refused, even in "a/../b", which would stay inside. An absolute path is refused
// because joining it to the root would discard the root.
bool climbs_out_of_the_folder(std::string_view path) {
    std::filesystem::path relative{std::string{path}};
    return relative.is_absolute() ||
           std::any_of(relative.begin(), relative.end(), [](const auto& part) { return part == ".."; });
}

}  // namespace

// Warnings do not count, so an asset with unknown fields alone still loads.
bool AssetProblems::has_errors() const { return error_count() > 0; }

std::size_t AssetProblems::error_count() const {
    return static_cast<std::size_t>(
        std::count_if(found.begin(), found.end(), [](const auto& problem) { return !problem.warning; }));
}

// One line per entry of found, in the same order; report() relies on the matching indexes.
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

std::string AssetReader::number_text(int number) { return std::to_string(number); }
std::string AssetReader::number_text(float number) { return fmt::format("{}", number); }

void AssetReader::error(std::string_view field, std::string what) {
    problems_.error(path_of(field), std::move(what));
}

const nlohmann::json* AssetReader::find(std::string_view field) {
    // Noted even when absent, so known_ holds every name the record asked for and
    // warn_unknown_fields() can report the rest.
    known_.emplace_back(field);
    if (!contains(field)) return nullptr;
    return &record_.find(field).value();
}

std::string AssetReader::path_of(std::string_view field) const {
    return path_.empty() ? std::string{field} : path_ + "." + std::string{field};
}

// Must run after the record has read its fields, or the ones not yet asked for would be called
// unknown.
void AssetReader::warn_unknown_fields() {
    for (const auto& [field, value] : record_.items())
        if (std::find(known_.begin(), known_.end(), field) == known_.end())
            problems_.warning(path_of(field), "unknown field");
}

std::optional<std::size_t> AssetReader::read_name(const nlohmann::json& value, const std::string& path,
                                                  std::span<const std::string_view> names) {
    std::string name;
    if (!read_value(value, path, name)) return std::nullopt;
    // The match is exact, case included, and its position is the enumeration's value.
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
    // A number written with a fraction is refused even when whole, such as 3.0.
    if (!value.is_number_integer()) {
        problems_.error(path, "expected a whole number");
        return false;
    }
    // The parser keeps non-negative numbers as unsigned, so each kind is compared in its own type.
    // Read as signed, 18446744073709551615 would become -1 and pass.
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
    // Compared as a double, before narrowing: 1e39 is a valid double but exceeds the largest
    // float, about 3.4e38.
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
    // Filled aside, so an axis out of range leaves the caller's vector unchanged.
    glm::vec3 read_into{};
    for (int axis = 0; axis < 3; ++axis)
        if (!read_value(value[static_cast<std::size_t>(axis)], path, read_into[axis])) return false;
    into = read_into;
    return true;
}

// The fallback folder HG_ASSETS_DIR is fixed at compile time.
Assets::Assets(std::filesystem::path root)
    : root_(root.empty() ? std::filesystem::path{HG_ASSETS_DIR} : std::move(root)) {}

std::filesystem::path Assets::file_of(std::string_view path) const {
    std::filesystem::path file = root_ / std::filesystem::path{std::string{path}};
    // Appended rather than set as the extension, so a dot in the name survives: "Lvl7.old" becomes
    // "Lvl7.old.json".
    file += ".json";
    return file;
}

bool Assets::exists(std::string_view path) const {
    // A file that cannot be examined counts as not existing.
    std::error_code ignored;
    return std::filesystem::is_regular_file(file_of(path), ignored);
}

std::optional<nlohmann::json> Assets::load_json(std::string_view path, AssetProblems& problems) const {
    // Asset paths come from the game's own data; one that climbs out of the folder is refused.
    if (climbs_out_of_the_folder(path)) {
        problems.error("(file)", "outside the assets folder");
        return std::nullopt;
    }
    const std::optional<std::string> text = read_asset_file(file_of(path), problems);
    if (!text) return std::nullopt;
    return parse_json(*text, problems);
}

std::vector<std::string> Assets::list(std::string_view folder) const {
    std::vector<std::string> found;
    std::error_code failure;
    // Only the folder itself is walked, not its subfolders, and one that cannot be opened gives an
    // empty list.
    for (const auto& entry : std::filesystem::directory_iterator(root_ / std::string{folder}, failure)) {
        if (entry.path().extension() != ".json") continue;
        found.push_back((std::filesystem::path{std::string{folder}} / entry.path().stem()).generic_string());
    }
    // Directory order is unspecified. The sort is by character, so "Lvl10" comes before "Lvl2".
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
