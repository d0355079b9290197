#pragma once

#include <functional>

namespace Game {

// The social SDK: initialisation and the app-activation report.
class SocialSdk {
public:
	virtual ~SocialSdk() = default;
	// Whether the SDK has been initialised.
	virtual bool IsInitialized() const = 0;
	// Initialises the SDK; onInitComplete runs when it is done (IsInitialized tells whether it worked),
	// onVisibility when the SDK shows or hides its own interface.
	virtual void Init(std::function<void()> onInitComplete, std::function<void(bool shown)> onVisibility) = 0;
	// Reports that the app was activated.
	virtual void ActivateApp() = 0;
};

}  // namespace Game
