#pragma once

namespace hg {

class Bonus {
public:
    enum class BonusType { TIME = 0, HEALTH = 1, CASH = 2, BASEBAT = 3, KEY = 4, NONE = 5 };
};

}  // namespace hg
