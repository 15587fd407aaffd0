#pragma once

#include <cstdint>
#include <string>

namespace hg {

// A store weapon as the offer and the loaders see it.
struct WeaponInfo {
    std::int64_t id = 0;
    std::string name;
    double count = 0.0;
    int type = 0;
    int cash_god = 0;
    double buyingAmount = 0.0;
    int discount = 0;
    double discountedbuyingAmount = 0.0;

    WeaponInfo Clone() const { return *this; }
    WeaponInfo ShallowCopy() const { return *this; }
};

}  // namespace hg
