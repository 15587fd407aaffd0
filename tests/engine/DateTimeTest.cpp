/*
 * Checks that a DateTime, a universal time counted in ticks of 100 ns, survives being stored as a
 * 64-bit number and as text. LocalZone switches the process's time zone for a scope, because the
 * text form and numbers without a kind depend on it. Tests therefore create a LocalZone before
 * they convert anything zone-dependent. Expected values are written out in full, so a change of
 * either stored form shows up here.
 */
#include "engine/DateTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace hg::engine {
namespace {

using namespace std::chrono;
using namespace std::chrono_literals;

// POSIX zone rules count the offset westward, so CET-1 is one hour ahead of universal time. Summer
// time lasts from the last Sunday of March to the last Sunday of October. Spelling out the rules
// keeps the tests independent of installed zone data.
constexpr const char* central_europe = "CET-1CEST,M3.5.0,M10.5.0/3";
constexpr const char* us_eastern = "EST5EDT,M3.2.0,M11.1.0";

// Switches the process's local time zone for one scope.
class LocalZone {
public:
    explicit LocalZone(const char* zone) {
        // Copied into a string first, since setenv may invalidate the pointer getenv returned.
        if (const char* old = std::getenv("TZ")) previous_ = old;
        setenv("TZ", zone, 1);
        // Makes the C library take up the changed variable.
        tzset();
    }
    // Puts back the earlier value, or removes the variable if there was none; being unset isn't
    // the same as being empty.
    ~LocalZone() {
        if (previous_)
            setenv("TZ", previous_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    // A copy would restore the zone a second time, at the wrong moment.
    LocalZone(const LocalZone&) = delete;
    LocalZone& operator=(const LocalZone&) = delete;

private:
    std::optional<std::string> previous_;
};

DateTime utc(year_month_day date, Ticks time_of_day = Ticks{0}) { return sys_days{date} + time_of_day; }

const DateTime winter_afternoon = utc(2026y / 12 / 23, 14h + 5min + 9s + Ticks{1234567});

TEST(BinaryDateTime, LocalAndUniversalKindsHoldUniversalTicks) {
    for (const char* zone : {"UTC0", central_europe, us_eastern}) {
        LocalZone local_zone(zone);
        // Both forms hold the same count of ticks since year 1, 639336315091234567. The local kind
        // adds bit 63, which makes the number negative, and the universal kind adds bit 62. The
        // zone changes neither.
        EXPECT_EQ(to_binary(winter_afternoon), -8584035721763541241) << zone;
        EXPECT_EQ(to_binary(winter_afternoon, false), 5251022333518622471) << zone;
        EXPECT_EQ(from_binary(-8584035721763541241), winter_afternoon) << zone;
        EXPECT_EQ(from_binary(5251022333518622471), winter_afternoon) << zone;
    }
}

TEST(BinaryDateTime, RoundTripIsExactToTheTick) {
    LocalZone local_zone(central_europe);
    // Includes times before 1970, where the count from the system clock's epoch is negative, and
    // single ticks that rounding would lose.
    for (DateTime time : {utc(1970y / 1 / 1), utc(1969y / 12 / 31, 23h + 59min + 59s + Ticks{9999999}),
                          utc(1900y / 2 / 28, 1h + Ticks{1}), utc(2026y / 7 / 1, 10h + Ticks{42}),
                          winter_afternoon, utc(2200y / 1 / 1, Ticks{7})}) {
        EXPECT_EQ(from_binary(to_binary(time)), time) << to_binary(time);
        EXPECT_EQ(from_binary(to_binary(time, false)), time) << to_binary(time, false);
    }
}

TEST(BinaryDateTime, UnspecifiedKindIsALocalWallClockReading) {
    LocalZone local_zone(central_europe);
    // Clears bit 62, the mark of the universal kind, so that the bare ticks read as a wall clock
    // in the local zone.
    const auto wall_ticks = [](DateTime wall) { return to_binary(wall, false) & ~(std::int64_t{1} << 62); };
    // Noon is 11:00 universal in winter, at +01:00, and 10:00 in summer, at +02:00.
    EXPECT_EQ(from_binary(wall_ticks(utc(2026y / 1 / 15, 12h))), utc(2026y / 1 / 15, 11h));
    EXPECT_EQ(from_binary(wall_ticks(utc(2026y / 7 / 15, 12h))), utc(2026y / 7 / 15, 10h));
    // Read as universal, this reading lies past the spring switch; the local time lies before it.
    EXPECT_EQ(from_binary(wall_ticks(utc(2026y / 3 / 29, 1h + 30min))), utc(2026y / 3 / 29, 30min));
}

TEST(BinaryDateTime, YearOneAndTheTicksThatWrapBelowIt) {
    // Bit 62 alone is the universal kind with zero ticks, the very start of year 1.
    EXPECT_EQ(from_binary(std::int64_t{1} << 62), min_date());
    EXPECT_EQ(from_binary(to_binary(min_date(), false)), min_date());
    // An hour before year 1 universal, as a local time east of Greenwich stores it.
    const std::int64_t wrapped = (std::int64_t{1} << 62) - duration_cast<Ticks>(1h).count();
    // Accepts the minimum or anything below it, but not a far future date from misreading the
    // wrapped ticks.
    EXPECT_LE(from_binary(
                  static_cast<std::int64_t>(static_cast<std::uint64_t>(wrapped) | (std::uint64_t{1} << 63))),
              min_date());
}

TEST(DateTimeText, IsTheLocalTimeWithItsOffsetAndReadsBack) {
    struct Case {
        const char* zone;
        DateTime time;
        const char* text;
    };
    // The offset shows seconds only when it has some: 14:05:09 plus 00:09:21 is 14:14:30. The last
    // row crosses midnight backwards into a leap day, as 03:00 on 1 March less five hours is 22:00
    // on 29 February 2000.
    for (const auto& [zone, time, text] :
         {Case{"UTC0", winter_afternoon, "2026-12-23 14:05:09.1234567 +00:00"},
          Case{central_europe, winter_afternoon, "2026-12-23 15:05:09.1234567 +01:00"},
          Case{central_europe, utc(2026y / 7 / 1, 10h), "2026-07-01 12:00:00.0000000 +02:00"},
          Case{us_eastern, winter_afternoon, "2026-12-23 09:05:09.1234567 -05:00"},
          Case{"<+0530>-5:30", winter_afternoon, "2026-12-23 19:35:09.1234567 +05:30"},
          Case{"<+000921>-0:09:21", winter_afternoon, "2026-12-23 14:14:30.1234567 +00:09:21"},
          Case{"UTC0", utc(1969y / 12 / 31, 23h + 59min + 59s + Ticks{9999999}),
               "1969-12-31 23:59:59.9999999 +00:00"},
          Case{us_eastern, utc(2000y / 3 / 1, 3h), "2000-02-29 22:00:00.0000000 -05:00"}}) {
        LocalZone local_zone(zone);
        EXPECT_EQ(to_text(time), text) << zone;
        EXPECT_EQ(from_text(text), time) << text;
    }
}

TEST(DateTimeText, TheRepeatedHourWhenSummerTimeEndsStaysApart) {
    LocalZone local_zone(central_europe);
    // Summer time ends at 01:00 universal. Half an hour before it, 00:30 + 2 h reads 02:30, and
    // half an hour after it, 01:30 + 1 h reads 02:30 again, so the offset alone tells them apart.
    const DateTime summer_half_past_two = utc(2026y / 10 / 25, 30min);
    const DateTime winter_half_past_two = utc(2026y / 10 / 25, 1h + 30min);
    EXPECT_EQ(to_text(summer_half_past_two), "2026-10-25 02:30:00.0000000 +02:00");
    EXPECT_EQ(to_text(winter_half_past_two), "2026-10-25 02:30:00.0000000 +01:00");
    EXPECT_EQ(from_text(to_text(summer_half_past_two)), summer_half_past_two);
    EXPECT_EQ(from_text(to_text(winter_half_past_two)), winter_half_past_two);
}

TEST(DateTimeText, AnythingButTheWrittenFormReadsAsNone) {
    // Covers missing parts, values out of range, a day that 2026 lacks and trailing characters.
    // The last two texts put a minus sign where a digit belongs, keeping the width right, which a
    // lenient number parser would accept.
    for (const char* text : {"", "garbage", "2026-12-23 14:05:09.1234567", "2026-12-23 14:05:09 +00:00",
                             "2026-12-23T14:05:09.1234567 +00:00", "2026-13-01 00:00:00.0000000 +00:00",
                             "2026-02-29 00:00:00.0000000 +00:00", "2026-12-23 24:00:00.0000000 +00:00",
                             "2026-12-23 14:60:00.0000000 +00:00", "2026-12-23 14:05:60.0000000 +00:00",
                             "2026-12-23 14:05:09.1234567 +00:60", "2026-12-23 14:05:09.1234567 00:00",
                             "2026-12-23 14:05:09.1234567 +00:00x", "2026-12-23 14:05:09.1234567 +00:00:6",
                             "-026-12-23 14:05:09.1234567 +00:00", "2026-12-23 14:05:09.-234567 +00:00"})
        EXPECT_EQ(from_text(text), std::nullopt) << text;
}

}  // namespace
}  // namespace hg::engine
