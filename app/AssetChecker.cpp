#include "app/AssetChecker.h"

#include <string_view>

#include <fmt/format.h>

#include "core/LevelData.h"
#include "core/LevelSpawnDef.h"
#include "engine/Assets.h"

namespace hg::app {

namespace {

struct Tally {
    int assets = 0;
    int errors = 0;
    int warnings = 0;
};

template <class T>
void check_folder(const engine::Assets& assets, std::string_view folder, std::ostream& out, Tally& tally) {
    for (const std::string& path : assets.list(folder)) {
        engine::AssetProblems problems;
        assets.read<T>(path, problems);
        for (const std::string& line : problems.lines(assets.file_of(path))) out << line << "\n";
        ++tally.assets;
        tally.errors += static_cast<int>(problems.error_count());
        tally.warnings += static_cast<int>(problems.found.size() - problems.error_count());
    }
}

}  // namespace

int check_assets(const std::filesystem::path& assets_dir, std::ostream& out) {
    engine::Assets assets{assets_dir};
    Tally tally;
    check_folder<LevelSpawnDef>(assets, "LevelDetails", out, tally);
    check_folder<LevelSpawnDef>(assets, "LevelDetails_RiotMode", out, tally);
    check_folder<LevelData>(assets, "ZorvLevelFiles", out, tally);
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
