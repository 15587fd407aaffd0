#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Clock.h"

namespace hg::engine {

// The signed 64-bit binary form: ticks since 0001-01-01 in bits 0-61, the kind in bits 62-63.
// A local time is stored as its universal ticks with bit 63 set, a universal one with bit 62.
// Sub-tick parts are dropped, so a whole-tick date-time reads back exactly.
std::int64_t to_binary(DateTime time, bool local = true);
// A value of unspecified kind (neither bit set) is taken as a local wall-clock reading.
// A value outside the range of DateTime is clamped to it, with a log line.
DateTime from_binary(std::int64_t binary);

// Local date-time text with its offset, "2026-12-23 14:05:09.1234567 +01:00"; the offset keeps
// the hour repeated when summer time ends apart, so every tick reads back exactly.
std::string to_text(DateTime time);
// None for anything but the form to_text writes, or a date-time DateTime cannot hold.
std::optional<DateTime> from_text(std::string_view text);

// 0001-01-01 00:00:00 universal time, or the earliest instant DateTime holds when it cannot
// reach that far back. Test for it before subtracting: the span to now may not fit a duration.
DateTime min_date();

}  // namespace hg::engine
