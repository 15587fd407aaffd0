#pragma once

#include <string>
#include <vector>

#include "engine/services/UrlOpener.h"

namespace hg::testing {

// The address opener of tests: records every address, and fails when told to.
class FakeUrlOpener : public engine::UrlOpener {
public:
    std::vector<std::string> opened;
    bool fails = false;

    bool open(const std::string& url, std::string& failure) override {
        opened.push_back(url);
        if (fails) failure = "no browser here";
        return !fails;
    }
};

}  // namespace hg::testing
