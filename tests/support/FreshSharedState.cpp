#include <gtest/gtest.h>

#include "core/SharedState.h"

namespace {

// Every test starts where a new game process starts: the shared state at its class defaults.
class FreshSharedState : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { hg::reset_shared_state(); }
};

[[maybe_unused]] const bool installed = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshSharedState);
    return true;
}();

}  // namespace
