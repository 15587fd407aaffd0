/*
 * Converts date-times to and from a 64-bit binary form and a text form, both by way of ticks since
 * the Unix epoch. Writing text and reading a binary value of unspecified kind ask the system for
 * the local offset, so their results depend on the machine's time zone. Text carries its own
 * offset and reads back without that lookup. On reading, a time out of range is clamped in the
 * binary form and refused in the text form.
 */
#include "engine/DateTime.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "engine/Log.h"

namespace hg::engine {

namespace {

using std::chrono::seconds;

// 719,162 days lie between 0001-01-01 and 1970-01-01; times 864,000,000,000 ticks a day this gives
// the constant.
constexpr Ticks year_one_to_unix_epoch{621'355'968'000'000'000};
constexpr std::uint64_t local_kind = std::uint64_t{1} << 63;
constexpr std::uint64_t universal_kind = std::uint64_t{1} << 62;
// One less than bit 62 sets bits 0 to 61, the part that holds the ticks.
constexpr std::uint64_t ticks_mask = universal_kind - 1;
constexpr std::int64_t ticks_ceiling = static_cast<std::int64_t>(universal_kind);
constexpr std::int64_t ticks_per_day = 864'000'000'000;

constexpr Ticks earliest = std::chrono::ceil<Ticks>(DateTime::min().time_since_epoch());
constexpr Ticks latest = std::chrono::floor<Ticks>(DateTime::max().time_since_epoch());

constexpr std::string_view text_layout = "0000-00-00 00:00:00.0000000 +00:00";
constexpr std::string_view offset_seconds_layout = ":00";

Ticks since_unix_epoch(DateTime time) { return std::chrono::floor<Ticks>(time.time_since_epoch()); }

DateTime at(Ticks since_epoch) {
    return DateTime{std::chrono::duration_cast<DateTime::duration>(since_epoch)};
}

DateTime clamped(Ticks since_epoch) { return at(std::clamp(since_epoch, earliest, latest)); }

std::optional<DateTime> in_range(Ticks since_epoch) {
    if (since_epoch < earliest || since_epoch > latest) return std::nullopt;
    return at(since_epoch);
}

seconds local_offset_at(Ticks universal) {
    // Rounds down, not towards zero: half a second before 1970 belongs to second -1, not to second
    // 0.
    const std::time_t whole = std::chrono::floor<seconds>(universal).count();
    std::tm local{};
    // When the system cannot convert the time, it is treated as universal.
    if (!localtime_r(&whole, &local)) return seconds{0};
    return seconds{local.tm_gmtoff};
}

// The offset at the wall-clock reading taken as universal is a first guess; the offset at
// the instant that guess gives is right except within a summer-time switch.
Ticks universal_from_wall_clock(Ticks wall) {
    // Take a zone that goes from +01:00 to +02:00 at 01:00 universal. For the reading 01:30 the
    // first lookup gives +02:00 and a guess of 23:30 the day before; the offset there is +01:00,
    // so the result is 00:30, which is right.
    const Ticks guess = wall - local_offset_at(wall);
    return wall - local_offset_at(guess);
}

bool matches(std::string_view text, std::string_view layout) {
    if (text.size() != layout.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // In a layout '0' stands for any digit and '+' for either sign; other characters must
        // match themselves.
        const bool ok = layout[i] == '0'   ? c >= '0' && c <= '9'
                        : layout[i] == '+' ? c == '+' || c == '-'
                                           : c == layout[i];
        if (!ok) return false;
    }
    return true;
}

std::int64_t number_at(std::string_view text, std::size_t position, std::size_t width) {
    std::int64_t value = 0;
    // Does not check for digits or length, so matches() has to accept the text first.
    for (char c : text.substr(position, width)) value = value * 10 + (c - '0');
    return value;
}

std::string offset_text(seconds offset) {
    // The sign is split off before dividing, so -1800 seconds gives "-00:30"; the hours alone,
    // being zero, would lose it.
    const char sign = offset < seconds{0} ? '-' : '+';
    const long long total = offset < seconds{0} ? -offset.count() : offset.count();
    char text[64];
    // Some historical local times have offsets with odd seconds. Those get a third group, so
    // from_text() can restore the exact instant.
    if (total % 60 == 0)
        std::snprintf(text, sizeof text, "%c%02lld:%02lld", sign, total / 3600, total % 3600 / 60);
    else
        std::snprintf(text, sizeof text, "%c%02lld:%02lld:%02lld", sign, total / 3600, total % 3600 / 60,
                      total % 60);
    return text;
}

}  // namespace

std::int64_t to_binary(DateTime time, bool local) {
    // Masking also stores a time before year 1 modulo 2^62, as the reader expects.
    const auto ticks = static_cast<std::uint64_t>((since_unix_epoch(time) + year_one_to_unix_epoch).count());
    // Bit 63 is the sign bit, so a local time comes out as a negative number.
    return static_cast<std::int64_t>((ticks & ticks_mask) | (local ? local_kind : universal_kind));
}

DateTime from_binary(std::int64_t binary) {
    const auto bits = static_cast<std::uint64_t>(binary);
    auto ticks = static_cast<std::int64_t>(bits & ticks_mask);
    Ticks universal;
    // Tested first, so a value with both kind bits set reads as local. The ticks are already
    // universal and need no offset. One tick before year 1 is stored as 2^62 - 1, lies within a
    // day of the ceiling and becomes -1 again.
    if (bits & local_kind) {
        // A local time in the first hours of year 1 east of Greenwich wrapped below zero.
        if (ticks > ticks_ceiling - ticks_per_day) ticks -= ticks_ceiling;
        universal = Ticks{ticks} - year_one_to_unix_epoch;
    } else if (bits & universal_kind) {
        universal = Ticks{ticks} - year_one_to_unix_epoch;
    } else {
        universal = universal_from_wall_clock(Ticks{ticks} - year_one_to_unix_epoch);
    }
    if (auto time = in_range(universal)) return *time;
    log::warn("Binary date-time {} lies outside the date-times the engine holds; clamped", binary);
    return clamped(universal);
}

std::string to_text(DateTime time) {
    using namespace std::chrono;
    const Ticks universal = since_unix_epoch(time);
    const seconds offset = local_offset_at(universal);
    const Ticks wall = universal + offset;
    // Rounding down keeps the time of day positive before 1970: one tick before the epoch is day
    // -1 at 23:59:59.9999999.
    const days day = floor<days>(wall);
    const year_month_day date{sys_days{day}};
    const hh_mm_ss<Ticks> clock{wall - day};
    char text[128];
    std::snprintf(
        text, sizeof text, "%04d-%02u-%02u %02lld:%02lld:%02lld.%07lld ", static_cast<int>(date.year()),
        static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
        static_cast<long long>(clock.hours().count()), static_cast<long long>(clock.minutes().count()),
        static_cast<long long>(clock.seconds().count()), static_cast<long long>(clock.subseconds().count()));
    return text + offset_text(offset);
}

std::optional<DateTime> from_text(std::string_view text) {
    using namespace std::chrono;
    // The position is capped at the text's length because substr() throws beyond it; a short text
    // then fails the layout check below.
    const std::string_view offset_seconds = text.substr(std::min(text.size(), text_layout.size()));
    if (!matches(text.substr(0, text_layout.size()), text_layout)) return std::nullopt;
    if (!offset_seconds.empty() && !matches(offset_seconds, offset_seconds_layout)) return std::nullopt;

    const year_month_day date{year{static_cast<int>(number_at(text, 0, 4))},
                              month{static_cast<unsigned>(number_at(text, 5, 2))},
                              day{static_cast<unsigned>(number_at(text, 8, 2))}};
    const auto hour = number_at(text, 11, 2), minute = number_at(text, 14, 2),
               second = number_at(text, 17, 2);
    const auto offset_hours = number_at(text, 29, 2), offset_minutes = number_at(text, 32, 2);
    const auto offset_extra = offset_seconds.empty() ? 0 : number_at(offset_seconds, 1, 2);
    // The layout admits digits that form no real date or time, such as February 30 or hour 24;
    // they are refused here, not carried over.
    if (!date.ok() || hour > 23 || minute > 59 || second > 59 || offset_hours > 23 || offset_minutes > 59 ||
        offset_extra > 59)
        return std::nullopt;

    const Ticks wall = sys_days{date}.time_since_epoch() + hours{hour} + minutes{minute} + seconds{second} +
                       Ticks{number_at(text, 20, 7)};
    // The sign covers all parts: "-01:30" is -5400 seconds. Subtracting the offset gives universal
    // time, so 14:05:09 at +01:00 becomes 13:05:09.
    const seconds offset{(text[28] == '-' ? -1 : 1) *
                         (offset_hours * 3600 + offset_minutes * 60 + offset_extra)};
    return in_range(wall - offset);
}

// DateTime's 64-bit ticks reach some 29,000 years either side of 1970, so the clamp leaves year 1
// as it is.
DateTime min_date() { return clamped(-year_one_to_unix_epoch); }

}  // namespace hg::engine
