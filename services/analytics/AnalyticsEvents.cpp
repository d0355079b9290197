/*
 * Builds the game's analytics events and sends each one twice: to the attribution service as name
 * and text pairs, and to the event service as typed parameters. The Send methods format their
 * values, then hand both versions to SendBoth, which reaches the services through
 * AnalyticsServices. The two versions may differ in event name and in the parameters they carry.
 * ActivateSocialSdk stands apart and starts or activates the social SDK.
 */
#include "services/analytics/AnalyticsEvents.h"

#include "engine/Log.h"
#include "engine/NumberText.h"
#include "engine/World.h"
#include "services/analytics/AFInAppEvents.h"
#include "services/analytics/AnalyticsServices.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>

namespace Game {

namespace {
using Engine::NumberText::General;
using Engine::NumberText::Integer;

// Lower case, unlike the "True" and "False" of BooleanText; one end-level event carries both
// spellings.
const std::string True = "true";

void SendBoth(const std::string &attributionName, const AttributionAnalytics::Values &values, const std::string &eventName,
	const std::vector<AnalyticsParameter> &parameters)
{
	AnalyticsServices &services = AnalyticsServices::Instance();
	services.Attribution().TrackEvent(attributionName, values);
	services.Events().CustomEvent(eventName, parameters);
}
}  // namespace

std::string AnalyticsEvents::BooleanText(bool value)
{
	return value ? "True" : "False";
}

std::optional<double> AnalyticsEvents::ReadScoreText(const std::string &text)
{
	// Whole numbers first: digits with an optional leading minus.
	long long whole = 0;
	const char *begin = text.data();
	const char *end = text.data() + text.size();
	// The ptr == end test demands that the whole text was used: "1250" returns here, while "12.5"
	// stops at the point and goes on to the floating-point reading. So does a whole number too
	// large for long long.
	if (auto [ptr, ec] = std::from_chars(begin, end, whole); ec == std::errc() && ptr == end && !text.empty())
		return static_cast<double>(whole);
	// A score of ten million or more is written in the exponent form ("1.234568E+07").
	if (text.empty() || text.find_first_not_of("0123456789+-.E") != std::string::npos)
		return std::nullopt;
	// Read in the C locale (the program never sets another): the whole text or nothing, and a number
	// out of a double's range is none.
	errno = 0;
	char *stop = nullptr;
	// The character check above has ruled out other forms strtod takes, such as leading spaces,
	// "inf", "nan" and hexadecimal. "1.234568E+07" gives 12345680.
	const double value = std::strtod(text.c_str(), &stop);
	// Catches text made of permitted characters that is no complete number: in "1.5-2" strtod
	// stops at the minus. The errno test works because errno was cleared before the call.
	if (stop != text.c_str() + text.size() || errno == ERANGE)
		return std::nullopt;
	return value;
}

bool AnalyticsEvents::IsFivePlayerMatch(const EndLevelReport &report)
{
	const std::optional<double> score = ReadScoreText(report.scoreText);
	if (!score) {
		Engine::World::Current().GetLog().Warning("End-level event: the score text \"" + report.scoreText + "\" is not a number; five_players is sent as False");
		return false;
	}
	// Compares the threshold with the total left after taking off the report's score. With a
	// threshold of 1000 and a total of 1500, a score of 400 leaves 1100 and gives true; a score of
	// 600 leaves 900 and gives false.
	return static_cast<double>(report.allPlayersThreshold) <= static_cast<double>(report.totalScore) - *score;
}

void AnalyticsEvents::SendStartLevel()
{
	SendBoth(AFInAppEvents::START_LEVEL, {{AFInAppEvents::SUCCESS, True}}, "start_level", {AnalyticsParameter::String("success", True)});
}

void AnalyticsEvents::SendEndLevel(const EndLevelReport &report)
{
	// Formatted once so that both services receive identical text. The five_players value goes to
	// the event service alone, and an unreadable score still lets the event go out.
	const std::string doubled = BooleanText(report.doubling);
	const std::string total = General(report.totalScore);
	const std::string place = Integer(report.place);
	SendBoth(AFInAppEvents::END_LEVEL,
		{
			{AFInAppEvents::SUCCESS, True},
			{AFInAppEvents::SCORE, report.scoreText},
			{AFInAppEvents::RESULT_DOUBLED, doubled},
			{AFInAppEvents::TOTAL_SCORE, total},
			{AFInAppEvents::PLACE, place},
			{AFInAppEvents::CURRENT_KILLS, report.killsText},
		},
		"end_level",
		{
			AnalyticsParameter::String("success", True),
			AnalyticsParameter::String("score", report.scoreText),
			AnalyticsParameter::String("result_doubled", doubled),
			AnalyticsParameter::String("total_score", total),
			AnalyticsParameter::String("place", place),
			AnalyticsParameter::String("five_players", BooleanText(IsFivePlayerMatch(report))),
			AnalyticsParameter::String("current_kills", report.killsText),
		});
}

void AnalyticsEvents::SendProgressCharacterUnlocked(int characterIndex, float totalScore, const std::string &characterName)
{
	std::string name = AFInAppEvents::UNLOCKED_CHARACTER_FORMAT;
	// Edits a local copy, leaving the shared pattern intact. The 3 is the length of "{0}", so
	// index 4 gives "af_unlocked_character_4". The pattern must keep its placeholder, or find
	// returns npos and replace throws.
	name.replace(name.find("{0}"), 3, Integer(characterIndex));
	// The attribution service gets the index within the event name and the total as text; the
	// event service gets both as numeric parameters.
	SendBoth(name, {{AFInAppEvents::TOTAL_SCORE, General(totalScore)}, {AFInAppEvents::CHARACTER_NAME, characterName}}, "character_unlocked",
		{
			AnalyticsParameter::Number("total_score", totalScore),
			AnalyticsParameter::String("character_name", characterName),
			AnalyticsParameter::Integer("character_number", characterIndex),
		});
}

void AnalyticsEvents::SendCharacterUnlocked(const std::string &characterName)
{
	// Shares the event name "character_unlocked" with SendProgressCharacterUnlocked but sends no
	// score or number, so the parameters present tell the two apart.
	SendBoth(AFInAppEvents::CHARACTER_UNLOCKED, {{AFInAppEvents::CHARACTER_NAME, characterName}}, "character_unlocked",
		{AnalyticsParameter::String("character_name", characterName)});
}

void AnalyticsEvents::SendSkinUnlocked()
{
	SendBoth(AFInAppEvents::SKIN_UNLOCKED, {{AFInAppEvents::SUCCESS, True}}, "skin_unlocked", {AnalyticsParameter::String("success", True)});
}

void AnalyticsEvents::SendWatchedAd(const std::string &placementName)
{
	// The placement goes to the event service alone; the attribution event records just the
	// success.
	SendBoth(AFInAppEvents::WATCHED_AD, {{AFInAppEvents::SUCCESS, True}}, "watched_ad",
		{AnalyticsParameter::String("success", True), AnalyticsParameter::String("placement", placementName)});
}

void AnalyticsEvents::ActivateSocialSdk()
{
	SocialSdk &sdk = AnalyticsServices::Instance().Social();
	// An SDK that is already running is activated directly; otherwise activation waits for the
	// callback given to Init.
	if (sdk.IsInitialized()) {
		sdk.ActivateApp();
		return;
	}
	Engine::World &world = Engine::World::Current();
	// The callback may run later, so it holds a handle and does nothing if the services have gone
	// by then.
	Engine::Handle<AnalyticsServices> services(AnalyticsServices::Instance());
	sdk.Init(
		[&world, services] {
			if (!services)
				return;
			SocialSdk &ready = services->Social();
			// The callback being called is not taken as success: the state is asked again, and a
			// failed start is logged instead of activated.
			if (ready.IsInitialized())
				ready.ActivateApp();
			else
				world.GetLog().Error("Failed to initialize the social SDK");
		},
		[](bool) {});
}

}  // namespace Game
