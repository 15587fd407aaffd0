/*
 * Logs a wiring error, then hands it to the one process-wide hook if set; installing another
 * replaces it, and an empty function removes it.
 */
#include "engine/Wiring.h"

#include <utility>

#include "engine/Log.h"

namespace hg::engine {

namespace {
std::function<void(const std::string&)>& hook() {
    static std::function<void(const std::string&)> installed;
    return installed;
}
}  // namespace

void report_wiring_error(const std::string& message) {
    log::error("{}", message);
    if (hook()) hook()(message);
}

void on_wiring_error(std::function<void(const std::string&)> installed) { hook() = std::move(installed); }

}  // namespace hg::engine
