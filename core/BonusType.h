#pragma once

namespace hg {

// What a guard or a level marker drops (`Bonus::BonusType`); the numbers are those the level
// definitions store.
enum class BonusType { TIME = 0, HEALTH = 1, CASH = 2, BASEBAT = 3, KEY = 4, NONE = 5 };

}  // namespace hg
