/*
 * Runs a table of addresses through the link opener and compares the returned answer with what was
 * really opened. The refusals written to the log are counted at the end.
 */
#include "RatePromptWorld.h"

#include "tests/shell/ShellWorld.h"

#include "data/DataController.h"
#include "data/SaveManagerSafe.h"
#include "engine/AddressOpener.h"
#include "engine/Clock.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FixedTextMetrics.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/Text.h"
#include "services/LinkOpener.h"
#include "shell/RateAppWindow.h"
#include "shell/RateManager.h"
#include "ui/Hyperlinks.h"
#include "ui/SceneLoader.h"

#include <functional>

namespace {

using LinkOpenerTest = RatePromptWorld;

TEST_F(LinkOpenerTest, LinksOpenOnlyWebAddressesTheStoresSchemeAndTheGamesOwnPages)
{
	struct Case {
		std::string address;
		bool opens;
	};
	// Web addresses need "//" after the scheme and may hold no space or line break. Page names
	// need a stem, the exact ending .html and no folder part; a fragment such as #rate is fine,
	// but #a&b is refused.
	const Case cases[] = {{"https://orbit-runners.example/privacy", true}, {"http://example.org", true}, {Game::LinkOpener::Get().storeLink, true},
		{"file:///etc/passwd", false}, {"javascript:alert(1)", false}, {"https://a.example/ ; rm -rf ~", false}, {"https:evil", false}, {"$(reboot)", false}, {"", false},
		{"intent://x#Intent;end", false}, {"https://ok.example/\nnext", false}, {"privacy.html", true}, {"about.html#rate", true}, {"../privacy.html", false},
		{"Pages/about.html", false}, {"about.htm", false}, {".html", false}, {"about.html#a&b", false}};
	for (const Case &c : cases) {
		// Opened() keeps growing across the cases, so each is judged by the difference.
		const std::size_t before = Opened().size();
		EXPECT_EQ(Game::LinkOpener::Open(c.address), c.opens) << c.address;
		EXPECT_EQ(Opened().size(), before + (c.opens ? 1 : 0)) << c.address;
	}
	// One log entry for each of the 13 refused rows; a new refused row has to raise this number.
	EXPECT_EQ(Logged("Refused to open the address"), 13);
}

}  // namespace
