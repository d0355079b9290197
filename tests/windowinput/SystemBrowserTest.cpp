// The system browser: the address a shipped page is handed over as.
#include "platform/sdl/SystemBrowser.h"

#include <gtest/gtest.h>

TEST(SystemBrowser, AShippedPageIsHandedOverAsAFileAddressWithItsPathEscaped)
{
	EXPECT_EQ(Platform::SystemBrowser::FileAddress("/opt/Orbit Runners/assets/Pages/privacy.html", "ru"), "file:///opt/Orbit%20Runners/assets/Pages/privacy.html#ru");
	EXPECT_EQ(Platform::SystemBrowser::FileAddress("/home/zoë/./a#b/about.html"), "file:///home/zo%C3%AB/a%23b/about.html");
}
