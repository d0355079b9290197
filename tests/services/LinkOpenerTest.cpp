/*
 * Passes addresses to the link opener and checks the returned flag, the list of opened addresses
 * and the log.
 */
#include "services/LinkOpener.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestWorld.h"

#include "engine/AddressOpener.h"
#include "engine/Log.h"
#include "engine/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(LinkOpener, LinksOpenOnlyWebAddressesTheStoresSchemeAndTheGamesOwnPages)
{
	TestSupport::TempFolder data;
	Engine::World world(TestSupport::AssetsWorld(data.path));
	world.GetLog().SetEcho(false);
	world.GetLog().SetCapture(true);
	// The reference stays live, so its size before and after a call shows whether that call opened
	// something.
	const std::vector<std::string> &opened = Engine::AddressOpener::Of(world).Opened();
	struct Case {
		std::string address;
		bool opens;
	};
	// A page name passes bare or with a plain fragment, such as about.html#rate; a folder, another
	// ending, an empty name or a & in the fragment is refused.
	const Case cases[] = {{"https://orbit-runners.example/privacy", true}, {"http://example.org", true}, {Game::LinkOpener::Get().storeLink, true},
		{"file:///etc/passwd", false}, {"javascript:alert(1)", false}, {"https://a.example/ ; rm -rf ~", false}, {"https:evil", false}, {"$(reboot)", false}, {"", false},
		{"intent://x#Intent;end", false}, {"https://ok.example/\nnext", false}, {"privacy.html", true}, {"about.html#rate", true}, {"../privacy.html", false},
		{"Pages/about.html", false}, {"about.htm", false}, {".html", false}, {"about.html#a&b", false}};
	for (const Case &c : cases) {
		const std::size_t before = opened.size();
		EXPECT_EQ(Game::LinkOpener::Open(c.address), c.opens) << c.address;
		EXPECT_EQ(opened.size(), before + (c.opens ? 1 : 0)) << c.address;
	}
	// All 13 false cases are logged, the empty address included.
	EXPECT_EQ(world.GetLog().Count("Refused to open the address"), 13);
}

}  // namespace
