#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Engine {

// A local date and time: 100-ns ticks since 0001-01-01 00:00 local time, and the local offset from UTC.
struct LocalDateTime {
	std::int64_t ticks = 0;
	int offsetMinutes = 0;

	// The round-trip text form: "2026-12-23T09:15:02.1234567+01:00".
	std::string ToRoundTripString() const;
	// Reads the round-trip form back; nothing when the text is not in it.
	static std::optional<LocalDateTime> Parse(const std::string &text);
	// Ticks in UTC.
	std::int64_t UtcTicks() const { return ticks - std::int64_t(offsetMinutes) * 600000000; }
};

// The local clock. Tests can fix it to a moment and move it on by hand.
class Clock {
public:
	static constexpr std::int64_t TicksPerSecond = 10000000;
	// Ticks from 0001-01-01 to 1970-01-01.
	static constexpr std::int64_t UnixEpochTicks = 621355968000000000;

	// The current local date and time.
	LocalDateTime Now() const;
	// Fixes the clock (tests), or frees it again with nothing.
	void SetFixed(std::optional<LocalDateTime> moment) { fixed = moment; }
	// Moves a fixed clock on.
	void Advance(double seconds);

private:
	std::optional<LocalDateTime> fixed;
};

}  // namespace Engine
