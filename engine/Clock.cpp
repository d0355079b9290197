/*
 * Converts between tick counts, calendar dates and text, and reads either the system clock or a
 * fixed moment. Both directions go through a day number counted from 0001-01-01, worked out on
 * years that begin in March. Ticks hold local time, with the offset from UTC kept beside them.
 */
#include "engine/Clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace Engine {

namespace {
// Days from 0001-01-01 to the civil date (proleptic Gregorian).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d)
{
	// January and February count as the end of the year before, which puts the leap day last.
	// 0001-01-01 becomes year 0, day 306, and comes out as 306 - 719468 + 719162 = 0.
	y -= m <= 2;
	const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
	const unsigned yoe = static_cast<unsigned>(y - era * 400);
	// Months from March follow a 153-day pattern of five: 1 April gives (153 + 2) / 5 = 31.
	const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
	const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
	// Days since 1970-01-01, shifted to 0001-01-01.
	return era * 146097 + static_cast<std::int64_t>(doe) - 719468 + 719162;
}

void CivilFromDays(std::int64_t days, int &y, unsigned &m, unsigned &d)
{
	const std::int64_t z = days - 719162 + 719468;
	const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
	const unsigned doe = static_cast<unsigned>(z - era * 146097);
	const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
	const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
	const unsigned mp = (5 * doy + 2) / 153;
	d = doy - (153 * mp + 2) / 5 + 1;
	// Months 10 and 11 are January and February; the next line moves them into the following
	// calendar year.
	m = mp < 10 ? mp + 3 : mp - 9;
	y = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2));
}
}  // namespace

std::string LocalDateTime::ToRoundTripString() const
{
	constexpr std::int64_t ticksPerDay = 864000000000;
	const std::int64_t days = ticks / ticksPerDay;
	std::int64_t rest = ticks % ticksPerDay;
	int y;
	unsigned m, d;
	CivilFromDays(days, y, m, d);
	const int hour = static_cast<int>(rest / 36000000000);
	rest %= 36000000000;
	const int minute = static_cast<int>(rest / 600000000);
	rest %= 600000000;
	const int second = static_cast<int>(rest / Clock::TicksPerSecond);
	const long fraction = static_cast<long>(rest % Clock::TicksPerSecond);
	// The sign is printed apart, so -90 becomes "-01:30".
	const int off = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
	char buffer[64];
	std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02uT%02d:%02d:%02d.%07ld%c%02d:%02d", y, m, d, hour, minute, second, fraction, offsetMinutes < 0 ? '-' : '+',
		off / 60, off % 60);
	return buffer;
}

std::optional<LocalDateTime> LocalDateTime::Parse(const std::string &text)
{
	int y, mo, d, h, mi, s, oh, om;
	char fraction[16] = {0};
	char sign = 0;
	int consumed = 0;
	// %n is not counted among the 10 fields; comparing its position with the length turns away
	// trailing text.
	if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d.%15[0-9]%c%2d:%2d%n", &y, &mo, &d, &h, &mi, &s, fraction, &sign, &oh, &om, &consumed) != 10 ||
		consumed != static_cast<int>(text.size()) || (sign != '+' && sign != '-'))
		return std::nullopt;
	if (mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 59 || oh > 14 || om > 59)
		return std::nullopt;
	std::int64_t frac = 0;
	int digits = 0;
	// Short fractions are padded and digits past the seventh dropped: "5" becomes 5000000 ticks.
	for (const char *c = fraction; *c && digits < 7; ++c, ++digits)
		frac = frac * 10 + (*c - '0');
	for (; digits < 7; ++digits)
		frac *= 10;
	LocalDateTime result;
	result.ticks =
		DaysFromCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d)) * 864000000000 + (std::int64_t(h) * 3600 + mi * 60 + s) * Clock::TicksPerSecond + frac;
	result.offsetMinutes = (sign == '-' ? -1 : 1) * (oh * 60 + om);
	return result;
}

LocalDateTime Clock::Now() const
{
	if (fixed)
		return *fixed;
	using namespace std::chrono;
	const auto now = system_clock::now();
	// A tick is 100 ns, hence the division.
	const std::int64_t utcTicks = UnixEpochTicks + duration_cast<nanoseconds>(now.time_since_epoch()).count() / 100;
	const std::time_t seconds = system_clock::to_time_t(now);
	std::tm local{};
	localtime_r(&seconds, &local);
	const int offset = static_cast<int>(local.tm_gmtoff / 60);
	return {utcTicks + std::int64_t(offset) * 600000000, offset};
}

void Clock::Advance(double seconds)
{
	// A clock that is not fixed ignores this.
	if (fixed)
		fixed->ticks += static_cast<std::int64_t>(seconds * TicksPerSecond);
}

}  // namespace Engine
