#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "app/HeadlessRunner.h"

namespace hg::testing {

struct RunResult {
    int exit_code;
    std::string out;
    std::string err;
};

// Runs the whole program in this process, as the command line would.
inline RunResult run_hollowgate(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "hollowgate");
    std::vector<const char*> argv;
    for (const auto& argument : arguments) argv.push_back(argument.c_str());
    std::ostringstream out, err;
    int code = app::run(static_cast<int>(argv.size()), argv.data(), out, err);
    return {code, out.str(), err.str()};
}

}  // namespace hg::testing
