#include "app/AssetChecker.h"

#include <string_view>

#include <fmt/format.h>

#include "core/LevelData.h"
#include "core/LevelSpawnDef.h"
#include "core/StoreGoods.h"
#include "engine/Assets.h"

namespace hg::app {

namespace {

struct Tally {
    int assets = 0;
    int errors = 0;
    int warnings = 0;
};

template <class T>
void check_one(const engine::Assets& assets, const std::string& path, std::ostream& out, Tally& tally) {
    engine::AssetProblems problems;
    assets.read<T>(path, problems);
    for (const std::string& line : problems.lines(assets.file_of(path))) out << line << "\n";
    ++tally.assets;
    tally.errors += static_cast<int>(problems.error_count());
    tally.warnings += static_cast<int>(problems.found.size() - problems.error_count());
}

template <class T>
void check_folder(const engine::Assets& assets, std::string_view folder, std::ostream& out, Tally& tally) {
    for (const std::string& path : assets.list(folder)) check_one<T>(assets, path, out, tally);
}

// The store cannot open without its goods, so their absence is an error, not an empty folder.
void check_store_goods(const engine::Assets& assets, std::ostream& out, Tally& tally) {
    const std::string path{StoreGoods::path};
    if (!assets.exists(path)) {
        out << assets.file_of(path).string() << ": (file): missing: the store has no goods\n";
        ++tally.errors;
        return;
    }
    check_one<StoreGoods>(assets, path, out, tally);
}

}  // namespace

int check_assets(const std::filesystem::path& assets_dir, std::ostream& out) {
    engine::Assets assets{assets_dir};
    Tally tally;
    check_folder<LevelSpawnDef>(assets, "LevelDetails", out, tally);
    check_folder<LevelSpawnDef>(assets, "LevelDetails_RiotMode", out, tally);
    check_folder<LevelData>(assets, "ZorvLevelFiles", out, tally);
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
