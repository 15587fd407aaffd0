#pragma once

#include <filesystem>
#include <ostream>

namespace hg::app {

// Reads every level definition and mission record under the assets folder (empty: the shipped
// one) and prints one line per problem, "<file>: <field>: <what is wrong>", warnings marked as
// such, then a summary. Returns 1 when any asset has an error, 0 otherwise.
int check_assets(const std::filesystem::path& assets_dir, std::ostream& out);

}  // namespace hg::app
