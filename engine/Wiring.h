#pragma once

#include <functional>
#include <string>

namespace hg::engine {

// A name that code and content must agree on (an animator parameter, a tag, an object name)
// used by one and unknown to the other. Logged as an error; a test build also fails the test.
void report_wiring_error(const std::string& message);

// What else happens on a wiring error: the test programs turn it into a failure.
void on_wiring_error(std::function<void(const std::string&)> hook);

}  // namespace hg::engine
