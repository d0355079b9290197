/*
 * Writes the social SDK's calls to the journal, each with an empty parameter array.
 */
#include "services/analytics/LocalSocialSdk.h"

#include <nlohmann/json.hpp>

namespace Game {

void LocalSocialSdk::Init(std::function<void()> onInitComplete, std::function<void(bool shown)>)
{
	// Set before the callback runs, so a callback that asks IsInitialized() already reads true.
	initialized = true;
	journal.Write("init", nlohmann::ordered_json::array());
	if (onInitComplete)
		onInitComplete();
}

void LocalSocialSdk::ActivateApp()
{
	journal.Write("activate_app", nlohmann::ordered_json::array());
}

}  // namespace Game
