#pragma once

#include "services/analytics/AnalyticsJournal.h"
#include "services/analytics/SocialSdk.h"

namespace Game {

// The social SDK of this build: initialises at once and writes its calls to "social_sdk.jsonl" and the log.
class LocalSocialSdk : public SocialSdk {
public:
	// The file in the data folder that the lines go to.
	static constexpr const char *FileName = "social_sdk.jsonl";

	// Writes into the world's data folder.
	explicit LocalSocialSdk(Engine::World &world) : journal(world, FileName, "Social SDK") {}
	// Whether Init has run.
	bool IsInitialized() const override { return initialized; }
	// Marks the SDK initialised and calls onInitComplete at once.
	void Init(std::function<void()> onInitComplete, std::function<void(bool shown)> onVisibility) override;
	// Writes the app activation.
	void ActivateApp() override;

private:
	AnalyticsJournal journal;
	bool initialized = false;
};

}  // namespace Game
