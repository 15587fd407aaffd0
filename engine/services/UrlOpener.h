#pragma once

#include <string>

namespace hg::engine {

// Opens a web address in the desktop's browser.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;

    // False, with the reason in `failure`, when the address could not be handed over.
    virtual bool open(const std::string& url, std::string& failure) = 0;
};

}  // namespace hg::engine
