#include "app/AssetChecker.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "content/scenes/GameTags.h"
#include "content/scenes/Prison.h"
#include "core/LevelData.h"
#include "core/LevelSpawnDef.h"
#include "core/StoreGoods.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/Navigation.h"
#include "player/Bonus.h"

namespace hg::app {

namespace {

// A marker this far from the navigation mesh stands on no floor anybody walks.
constexpr float off_mesh_distance = 0.5f;
// A walk that ends this far short of its marker does not reach it.
constexpr float reached_distance = 0.3f;
// The bribed guard's talk opens the locked doors this close to the inmate.
constexpr float bribe_reach = 10.0f;
constexpr std::size_t keypad_digits = 4;

struct Tally {
    int assets = 0;
    int errors = 0;
    int warnings = 0;
};

// A prison's floor as the navigation bake of its scene sees it.
class PrisonFloor {
public:
    PrisonFloor(const char* name, void (*build)(engine::Engine&)) : name_(name) {
        build(engine_);
        engine_.navigation().rebuild();
    }

    const char* name() const { return name_; }
    const engine::NavMesh& mesh() const { return engine_.navigation().mesh(); }

private:
    const char* name_;
    // Only its navigation is used; the queries on the baked mesh change nothing.
    mutable engine::Engine engine_;
};

// One level definition under the level-set rules, its problems noted on its own asset.
struct Level {
    const LevelSpawnDef& def;
    std::string label;
    const PrisonFloor& floor;
    engine::AssetProblems& problems;

    void error(const std::string& field, const std::string& what) const { problems.error(field, what); }
};

struct Stand {
    std::string field;
    glm::vec3 at;
};

std::string where(const glm::vec3& at) { return fmt::format("({:g}, {:g}, {:g})", at.x, at.y, at.z); }

void add_list(std::vector<Stand>& stands, std::string_view field, const std::vector<Marker>& markers) {
    for (std::size_t i = 0; i < markers.size(); ++i)
        stands.push_back({fmt::format("{}[{}]", field, i), markers[i].position});
}

// Every marker somebody stands on or walks into; wall texts and cameras hang on the walls.
std::vector<Stand> standing_markers(const LevelSpawnDef& def) {
    std::vector<Stand> stands{{"playerPosition", def.playerPosition.position}};
    for (auto [field, marker] : {std::pair{"wifePosition", &def.wifePosition},
                                 {"GirlFriendPosition", &def.GirlFriendPosition},
                                 {"lockedDoor", &def.lockedDoor},
                                 {"CardPosition", &def.CardPosition},
                                 {"RevivePosition", &def.RevivePosition}})
        if (*marker) stands.push_back({field, (*marker)->position});
    for (std::size_t i = 0; i < def.positions.size(); ++i) {
        const std::string guard = fmt::format("positions[{}]", i);
        stands.push_back({guard, def.positions[i].marker.position});
        add_list(stands, guard + ".PetrolPositionsList",
                 def.positions[i].petrol_positions.PetrolPositionsList);
    }
    if (def.isEscapeLevel) {
        stands.push_back({"EscapeCheckPint", def.EscapeCheckPint.position});
        stands.push_back({"SafeArea", def.SafeArea.position});
    }
    if (def.initaL_check_point) stands.push_back({"initaL_check_pos", def.initaL_check_pos.position});
    if (def.ComputerRoomLevel) stands.push_back({"ComputerRoomPos", def.ComputerRoomPos.position});
    add_list(stands, "Keys", def.Keys);
    add_list(stands, "TimeBombs", def.TimeBombs);
    add_list(stands, "Gas_Cylinders", def.Gas_Cylinders);
    add_list(stands, "LockedDoors", def.LockedDoors);
    add_list(stands, "BlockedDoors", def.BlockedDoors);
    add_list(stands, "GuardDoors", def.GuardDoors);
    for (std::size_t i = 0; i < def.LaserFencePos.size(); ++i)
        stands.push_back({fmt::format("LaserFencePos[{}]", i), def.LaserFencePos[i].marker.position});
    for (std::size_t i = 0; i < def.PopUpDes.size(); ++i)
        stands.push_back({fmt::format("PopUpDes[{}]", i), def.PopUpDes[i].marker.position});
    return stands;
}

bool walk_reaches(const engine::NavMesh& mesh, const glm::vec3& from, const glm::vec3& to) {
    const auto corners = mesh.calculate_path(from, to);
    if (!corners || corners->empty()) return false;
    const glm::vec3 end = corners->back();
    return glm::length(glm::vec2{end.x - to.x, end.z - to.z}) < reached_distance;
}

void check_markers(const Level& level) {
    const engine::NavMesh& mesh = level.floor.mesh();
    const glm::vec3 start = level.def.playerPosition.position;
    for (const Stand& stand : standing_markers(level.def)) {
        if (!mesh.sample_position(stand.at, off_mesh_distance)) {
            level.error(stand.field, fmt::format("{} of {} is off the navigation mesh of the {}",
                                                 where(stand.at), level.label, level.floor.name()));
            continue;
        }
        if (!walk_reaches(mesh, start, stand.at))
            level.error(stand.field, fmt::format("{} of {} cannot be walked to from the player's start",
                                                 where(stand.at), level.label));
    }
}

// A partner follows the inmate and then heads for the safe area: both walks must exist.
void check_partners(const Level& level) {
    const engine::NavMesh& mesh = level.floor.mesh();
    for (auto [field, marker] : {std::pair{"wifePosition", &level.def.wifePosition},
                                 {"GirlFriendPosition", &level.def.GirlFriendPosition}}) {
        if (!*marker || !mesh.sample_position((*marker)->position, off_mesh_distance)) continue;
        const glm::vec3 from = (*marker)->position;
        if (!walk_reaches(mesh, from, level.def.SafeArea.position))
            level.error("SafeArea", fmt::format("no path takes the partner at {} of {} to the safe area",
                                                field, level.label));
        if (!walk_reaches(mesh, from, level.def.playerPosition.position))
            level.error(
                field, fmt::format("no path takes the partner of {} to the inmate she follows", level.label));
    }
}

// The chain's own pick-up is a key unless the level names another kind.
bool is_key_chain(const LevelSpawnDef& def) {
    return def.initaL_check_point && !def.isGrenadeLevel && !def.isGasCylinderLevel && !def.WeaponLevel &&
           !def.CCTVFirstLevel && !def.FirstLaserLevel;
}

bool opened_by_a_bribe(const LevelSpawnDef& def, const glm::vec3& door) {
    return std::any_of(def.PopUpDes.begin(), def.PopUpDes.end(), [&](const LevelSpawnDef::HintSpot& hint) {
        return hint.ShoutIconHint && glm::distance(hint.marker.position, door) < bribe_reach;
    });
}

// Keys come from the chain's checkpoint, the level's own keys and the guards that drop one; the
// computer room opens the chain's door, a bribe the doors near where it is asked for.
void check_keys(const Level& level) {
    const LevelSpawnDef& def = level.def;
    int keys = static_cast<int>(def.Keys.size()) + (is_key_chain(def) ? 1 : 0);
    for (const LevelPositionData& guard : def.positions) keys += guard.dropType == Bonus::BonusType::KEY;
    std::vector<std::string> doors;
    if (def.lockedDoor && is_key_chain(def) && !def.ComputerRoomLevel &&
        !opened_by_a_bribe(def, def.lockedDoor->position))
        doors.emplace_back("lockedDoor");
    for (std::size_t i = 0; i < def.LockedDoors.size(); ++i)
        if (!opened_by_a_bribe(def, def.LockedDoors[i].position))
            doors.push_back(fmt::format("LockedDoors[{}]", i));
    const bool door_starts_shut = def.thirdCheckPoint && !def.ComputerRoomLevel;
    if (keys == 0 && (!doors.empty() || door_starts_shut)) {
        level.error("Keys", fmt::format("{} is a key level without a key: no key checkpoint, no Keys and no "
                                        "guard that drops a KEY",
                                        level.label));
        return;
    }
    for (std::size_t i = static_cast<std::size_t>(keys); i < doors.size(); ++i)
        level.error(doors[i], fmt::format("a locked door of {} without its key: {} locked doors need a key, "
                                          "the level gives {}",
                                          level.label, doors.size(), keys));
}

bool is_code(const std::string& text) {
    return !text.empty() && text.size() <= keypad_digits &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A player learns the code from the walls, so a keypad level writes it on one.
void check_keypad(const Level& level) {
    const LevelSpawnDef& def = level.def;
    if (!def.ComputerRoomLevel) return;
    if (def.password.empty()) {
        level.error("password", fmt::format("{} has the keypad but no code", level.label));
        return;
    }
    if (!is_code(def.password)) {
        level.error("password", fmt::format("the keypad of {} takes 1 to {} digits, not \"{}\"", level.label,
                                            keypad_digits, def.password));
        return;
    }
    const bool written = std::any_of(def.TextOnWall.begin(), def.TextOnWall.end(), [&](const auto& wall) {
        return wall.text.find(def.password) != std::string::npos;
    });
    if (!written)
        level.error("TextOnWall",
                    fmt::format("no wall of {} shows its keypad code {}", level.label, def.password));
}

// The guards hunt what carries this tag; a misspelt one leaves them hunting nobody.
void check_target_tag(const Level& level) {
    const std::string& tag = level.def.Target_Tag;
    const std::vector<std::string> known = content::game_tags();
    if (!tag.empty() && std::find(known.begin(), known.end(), tag) == known.end())
        level.error("Target_Tag",
                    fmt::format("\"{}\" of {} is not one of the game's tags", tag, level.label));
}

void check_level_set(const Level& level) {
    check_target_tag(level);
    check_markers(level);
    if (!level.def.isEscapeLevel) return;
    check_partners(level);
    check_keys(level);
    check_keypad(level);
}

// "ESCAPE level 7", "RIOT level 12", "the survival level".
std::string level_label(std::string_view path) {
    const auto number = path.rfind("Lvl");
    if (number == std::string_view::npos) return "the survival level";
    const bool riot = path.starts_with("LevelDetails_RiotMode/");
    return fmt::format("{} level {}", riot ? "RIOT" : "ESCAPE", path.substr(number + 3));
}

void report(const engine::Assets& assets, const std::string& path, const engine::AssetProblems& problems,
            std::ostream& out, Tally& tally) {
    for (const std::string& line : problems.lines(assets.file_of(path))) out << line << "\n";
    ++tally.assets;
    tally.errors += static_cast<int>(problems.error_count());
    tally.warnings += static_cast<int>(problems.found.size() - problems.error_count());
}

// The levels of one folder stand in one prison; its floor is built for them alone, as one engine
// runs at a time.
void check_levels(const engine::Assets& assets, std::string_view folder, const char* prison,
                  void (*build)(engine::Engine&), std::ostream& out, Tally& tally) {
    const PrisonFloor floor{prison, build};
    for (const std::string& path : assets.list(folder)) {
        engine::AssetProblems problems;
        if (auto def = assets.read<LevelSpawnDef>(path, problems))
            check_level_set({*def, level_label(path), floor, problems});
        report(assets, path, problems, out, tally);
    }
}

void check_missions(const engine::Assets& assets, std::ostream& out, Tally& tally) {
    for (const std::string& path : assets.list("ZorvLevelFiles")) {
        engine::AssetProblems problems;
        assets.read<LevelData>(path, problems);
        report(assets, path, problems, out, tally);
    }
}

// The store cannot open without its goods, so their absence is an error, not an empty folder.
void check_store_goods(const engine::Assets& assets, std::ostream& out, Tally& tally) {
    const std::string path{StoreGoods::path};
    if (!assets.exists(path)) {
        out << assets.file_of(path).string() << ": (file): missing: the store has no goods\n";
        ++tally.errors;
        return;
    }
    engine::AssetProblems problems;
    assets.read<StoreGoods>(path, problems);
    report(assets, path, problems, out, tally);
}

}  // namespace

int check_assets(const std::filesystem::path& assets_dir, std::ostream& out) {
    engine::Assets assets{assets_dir};
    Tally tally;
    check_levels(assets, "LevelDetails", "office prison", content::build_office_prison, out, tally);
    check_levels(assets, "LevelDetails_RiotMode", "riot prison", content::build_riot_prison, out, tally);
    check_missions(assets, out, tally);
    check_store_goods(assets, out, tally);
    // An empty or mistyped folder must not pass as a clean one.
    if (tally.assets == 0) {
        out << assets.root().string() << ": (folder): no level definitions or mission records found\n";
        ++tally.errors;
    }
    out << fmt::format("checked {} assets: {} errors, {} warnings", tally.assets, tally.errors,
                       tally.warnings)
        << std::endl;
    return tally.errors > 0 ? 1 : 0;
}

}  // namespace hg::app
