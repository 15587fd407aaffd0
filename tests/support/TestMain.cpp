/*
 * Runs the tests with wiring errors turned into test failures.
 */
#include <gtest/gtest.h>

#include "support/WiringErrors.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    hg::testing::fail_on_wiring_errors();
    return RUN_ALL_TESTS();
}
