/*
 * Holds the store's own JSON writer to the output of nlohmann::ordered_json. Both write the same
 * document, from a table of texts or with malformed UTF-8 in it, and the two strings must be equal
 * to the byte.
 */
#include "data/SettingsWriter.h"
#include "data/SafeFile.h"
#include "data/SaveManager.h"
#include "data/SaveManagerSafe.h"
#include "tests/data/StoreFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <functional>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using Game::SaveManager;
using Game::SaveManagerSafe;
using Json = nlohmann::ordered_json;

namespace {

class SettingsWriterTest : public ::testing::TestWithParam<std::string> {};

// The store's own writer must give exactly the JSON package's indented form.
TEST_P(SettingsWriterTest, IndentedFormEqualsTheJsonPackagesForm)
{
	// The ordered type keeps members in the order of the text, so a writer that reordered them
	// would fail.
	const Json document = Json::parse(GetParam());
	EXPECT_EQ(Game::SettingsWriter::Indented(document), document.dump(2, ' ', false, Json::error_handler_t::replace));
}

// Covers the ends of the 64-bit ranges, doubles such as 5.0 that must remain doubles, escapes, and
// empty and nested containers. The DEL byte has an ordinary literal of its own, since a raw
// literal does not read hex escapes.
INSTANTIATE_TEST_SUITE_P(Documents, SettingsWriterTest,
	::testing::Values("{}", R"({"a": true, "b": false, "c": null})", R"({"n": -9223372036854775808, "u": 18446744073709551615, "z": 0})",
		R"({"f": 0.05, "g": 5.0, "h": 1e20, "i": -0.0, "j": 1.7976931348623157e308, "k": 3000.2})",
		R"({"s": "quote \" backslash \\ slash / tab \t nl \n cr \r bs \b ff \f ctl \u0001 \u001f del )"
		"\x7f"
		R"("})",
		R"({"SavedData": "{\"currentSkin\":0,\"playerPreferedFlag\":\"Default_flag\"}"})", "{\"u\": \"Zoë 日本語 \xF0\x9F\x98\x80\", \"k\\u0000ey\": 1}",
		R"({"nested": {"a": [1, 2]}, "after": 1})", R"({"list": []})", R"({"-597027682": "0", "1527893365": false})"));

TEST(SettingsWriter, IndentedFormMendsMalformedTextLikeTheJsonPackage)
{
	Json document = Json::object();
	// The literal is split because b is a hex digit and would be read as part of the escape before
	// it. FF cannot occur in UTF-8, and C3 at the end lacks its second byte.
	document["bad"] = std::string("a\xFF"
								  "b\xC3");
	EXPECT_EQ(Game::SettingsWriter::Indented(document), document.dump(2, ' ', false, Json::error_handler_t::replace));
}

}  // namespace
