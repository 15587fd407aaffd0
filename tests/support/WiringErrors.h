#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Wiring.h"

namespace hg::testing {

// A name wired wrong fails the test that wired it, wherever the lookup ran.
inline void fail_on_wiring_errors() {
    engine::on_wiring_error([](const std::string& message) { ADD_FAILURE() << message; });
}

// For a test of the check itself: collects the wiring errors while it lives instead of failing.
class CollectedWiringErrors {
public:
    CollectedWiringErrors() {
        engine::on_wiring_error([this](const std::string& message) { messages.push_back(message); });
    }
    ~CollectedWiringErrors() { fail_on_wiring_errors(); }
    CollectedWiringErrors(const CollectedWiringErrors&) = delete;
    CollectedWiringErrors& operator=(const CollectedWiringErrors&) = delete;

    std::vector<std::string> messages;
};

}  // namespace hg::testing
