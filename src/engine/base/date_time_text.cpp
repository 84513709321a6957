// Dates as text: DateTime::Parse and DateTime::Format.
#include <algorithm>
#include <array>
#include <span>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/base/date_time.h"
#include "engine/base/strings.h"

namespace engine {
namespace {

constexpr std::array<std::string_view, 12> kMonthNames{"January",   "February", "March",    "April",
                                                       "May",       "June",     "July",     "August",
                                                       "September", "October",  "November", "December"};
constexpr size_t kShortMonthLetters = 3;

// Takes the pieces of a date off the front of a text.
class Scanner {
public:
    explicit Scanner(std::string_view text) : m_Rest(text) {}

    bool AtEnd() const { return m_Rest.empty(); }
    void SkipBlanks() { m_Rest = Trim(m_Rest); }

    // Leaves the text as it was when the literal is not there, so callers can try alternatives in
    // turn.
    bool Take(std::string_view literal) {
        if (!m_Rest.starts_with(literal)) return false;
        m_Rest.remove_prefix(literal.size());
        return true;
    }

    // May return an empty view, which callers have to expect. When only digits are left the search
    // gives npos, and the limit alone decides.
    std::string_view TakeDigits(size_t most) {
        const std::string_view digits = m_Rest.substr(0, std::min(most, m_Rest.find_first_not_of("0123456789")));
        m_Rest.remove_prefix(digits.size());
        return digits;
    }

    std::optional<int> TakeTwoDigits() { return ParseInt(TakeDigits(2)); }

private:
    // Only a view: the text given to the constructor must outlive the scanner.
    std::string_view m_Rest;
};

// The year is the field with four digits; when it comes last, the month comes first.
std::optional<DateTime> TakeDate(Scanner& scanner) {
    constexpr size_t kYearDigits = 4;
    std::array<std::string_view, 3> fields;
    fields[0] = scanner.TakeDigits(kYearDigits);
    for (std::string_view& field : std::span(fields).subspan(1)) {
        if (!scanner.Take("-") && !scanner.Take("/") && !scanner.Take(".")) return std::nullopt;
        field = scanner.TakeDigits(kYearDigits);
    }
    // "3/7/2024" is read as 3, 7, 2024, and moving the last field to the front makes it 2024, 3,
    // 7. If there is still no four-digit year in front, as with "3/7/24", the text is refused.
    if (fields[0].size() != kYearDigits) std::ranges::rotate(fields, fields.end() - 1);
    if (fields[0].size() != kYearDigits) return std::nullopt;

    // A field without a number becomes 0, which IsValid refuses for year, month and day alike.
    const int year = ParseInt(fields[0]).value_or(0);
    const int month = ParseInt(fields[1]).value_or(0);
    const int day = ParseInt(fields[2]).value_or(0);
    if (!DateTime::IsValid(year, month, day)) return std::nullopt;
    return DateTime(year, month, day);
}

std::optional<int> TakeMilliseconds(Scanner& scanner) {
    if (!scanner.Take(".")) return 0;
    std::string digits(scanner.TakeDigits(std::string_view::npos));
    if (digits.empty()) return std::nullopt;
    // The digits are a fraction of a second, so they are filled up or cut on the right: ".5" is
    // 500 ms and ".250999" is 250 ms.
    digits.resize(3, '0');
    return ParseInt(digits);
}

std::optional<TimeSpan> TakeTimeOfDay(Scanner& scanner) {
    // Reads all the fields first and checks them together below. Seconds and their fraction may be
    // left out and count as 0, but an hour without minutes is refused.
    std::optional<int> hour = scanner.TakeTwoDigits();
    const std::optional<int> minute = scanner.Take(":") ? scanner.TakeTwoDigits() : std::nullopt;
    const std::optional<int> second = scanner.Take(":") ? scanner.TakeTwoDigits() : 0;
    const std::optional<int> millis = TakeMilliseconds(scanner);
    if (!hour || !minute || !second || !millis) return std::nullopt;

    scanner.SkipBlanks();
    if (const bool afternoon = scanner.Take("PM"); afternoon || scanner.Take("AM")) {
        if (*hour > 12) return std::nullopt;
        // On a 12-hour clock 12 comes before 1, so 12 is first reduced to 0: 12 AM is hour 0, 12
        // PM is 12 and 6 PM is 18.
        hour = *hour % 12 + (afternoon ? 12 : 0);
    }
    if (!DateTime::IsValidTime(*hour, *minute, *second)) return std::nullopt;
    return TimeSpan::FromHours(*hour) + TimeSpan::FromMinutes(*minute) + TimeSpan::FromSeconds(*second) +
           TimeSpan::FromMillis(*millis);
}

// How far the zone is ahead of UTC.
std::optional<TimeSpan> TakeZone(Scanner& scanner) {
    if (scanner.Take("Z")) return TimeSpan();
    const bool behind = scanner.Take("-");
    if (!behind && !scanner.Take("+")) return std::nullopt;
    const std::optional<int> hours = scanner.TakeTwoDigits();
    // Accepts "+02:00", "+0200" and "+02". Minutes count as 0 only when nothing follows the hours.
    const std::optional<int> minutes = scanner.Take(":") || !scanner.AtEnd() ? scanner.TakeTwoDigits() : 0;
    if (!hours || !minutes || !DateTime::IsValidTime(*hours, *minutes, 0)) return std::nullopt;
    const TimeSpan offset = TimeSpan::FromHours(*hours) + TimeSpan::FromMinutes(*minutes);
    return behind ? -offset : offset;
}

// What a run of one pattern letter, such as "MM", stands for.
std::string FormatField(DateTime time, std::string_view run) {
    // The length of the run is the least width: in March "M" gives 3 and "MM" gives 03, while a
    // longer number is never cut.
    const auto padded = [&](int number) { return fmt::format("{:0{}}", number, run.size()); };
    // These runs must be handled before the switch, which looks only at the first letter and would
    // print "MMMM" as 0003.
    if (run == "MMMM") return std::string(kMonthNames[time.Month() - 1]);
    if (run == "MMM") return std::string(kMonthNames[time.Month() - 1].substr(0, kShortMonthLetters));
    if (run == "yy") return padded(time.Year() % 100);
    if (run == "fff") return padded(time.Millisecond());
    switch (run.front()) {
        case 'y': return padded(time.Year());
        case 'M': return padded(time.Month());
        case 'd': return padded(time.Day());
        case 'H': return padded(time.Hour());
        case 'm': return padded(time.Minute());
        case 's': return padded(time.Second());
        // Separators and unknown letters come through here unchanged.
        default: return std::string(run);
    }
}

}  // namespace

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    // Upper case lets "t", "pm" and "z" match the scanner's literals. The copy needs a name
    // because the scanner only views it.
    const std::string upper = ToUpper(Trim(text));
    Scanner scanner(upper);
    const std::optional<DateTime> date = TakeDate(scanner);
    if (!date || scanner.AtEnd()) return date;

    if (!scanner.Take("T") && !scanner.Take(" ")) return std::nullopt;
    scanner.SkipBlanks();
    const std::optional<TimeSpan> timeOfDay = TakeTimeOfDay(scanner);
    if (!timeOfDay) return std::nullopt;
    // This cannot leave the calendar, since the time of day is under 24 hours and the last day is
    // complete.
    const DateTime time = *date + *timeOfDay;
    if (scanner.AtEnd()) return time;

    const std::optional<TimeSpan> zone = TakeZone(scanner);
    if (!zone || !scanner.AtEnd()) return std::nullopt;
    try {
        // Taking the offset away gives UTC: 18:05 at +02:00 is 16:05, which ToLocal then moves to
        // the system's zone.
        return ToLocal((time - *zone).EpochMillis());
    } catch (const std::out_of_range&) {
        return std::nullopt;  // the change of zone carried it off an end of the calendar
    }
}

std::string DateTime::Format(std::string_view pattern) const {
    std::string text;
    bool quoted = false;
    while (!pattern.empty()) {
        // Takes the longest stretch of one repeated character, so that "MMM" is not read as "MM"
        // and "M".
        const std::string_view run = pattern.substr(0, pattern.find_first_not_of(pattern.front()));
        pattern.remove_prefix(run.size());
        // A lone quote switches copying on or off and is dropped, so "yyyy'T'HH" gives 2024T18.
        // Two in a row form a longer run and are copied.
        if (run == "'") {
            quoted = !quoted;
        } else {
            text += quoted ? std::string(run) : FormatField(*this, run);
        }
    }
    return text;
}

}  // namespace engine
