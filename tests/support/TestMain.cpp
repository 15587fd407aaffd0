#include <gtest/gtest.h>

#include "engine/Wiring.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // A name wired wrong fails the test that wired it, wherever the lookup ran.
    hg::engine::on_wiring_error([](const std::string& message) { ADD_FAILURE() << message; });
    return RUN_ALL_TESTS();
}
