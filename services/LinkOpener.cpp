/*
 * Decides whether an address may leave the game and passes accepted ones to the platform's opener.
 * Open asks IsAllowed, which tries the shipped-page form first, then the web schemes, then the
 * scheme of the configured store link. That link comes from Get, which keeps the record's
 * addresses in the world's state.
 */
#include "services/LinkOpener.h"

#include "data/LinksConfig.h"
#include "data/Records.h"
#include "engine/AddressOpener.h"
#include "engine/Log.h"
#include "engine/World.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace Game {

namespace {
constexpr const char *RecordName = "links";

struct LinkState {
	// Unset means not read yet. A missing record still stores empty links, so it is not looked up
	// again in this world.
	std::optional<LinkOpener::Links> links;
};

std::string Lower(std::string text)
{
	// The unsigned char parameter matters: std::tolower is undefined for negative char values
	// other than EOF.
	std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
	return text;
}

// The scheme of an address ("https"), lower case, or empty when it has none.
std::string SchemeOf(const std::string &address)
{
	const std::size_t colon = address.find(':');
	if (colon == std::string::npos || colon == 0)
		return {};
	const std::string scheme = address.substr(0, colon);
	const bool valid = std::isalpha(static_cast<unsigned char>(scheme[0])) &&
		std::all_of(scheme.begin(), scheme.end(), [](unsigned char c) { return std::isalnum(c) || c == '+' || c == '-' || c == '.'; });
	return valid ? Lower(scheme) : std::string();
}
}  // namespace

const LinkOpener::Links &LinkOpener::Get()
{
	Engine::World &world = Engine::World::Current();
	LinkState &state = world.GetState<LinkState>();
	if (!state.links) {
		Links links;
		if (const auto record = Records::Load<LinksConfig>(RecordName)) {
			links.storeLink = record->storeDetailsAddress + record->applicationId;
			links.siteLink = record->siteAddress;
			links.privacyLink = record->privacyAddress;
		}
		state.links = links;
	}
	return *state.links;
}

bool LinkOpener::IsShippedPage(const std::string &address)
{
	const auto word = [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; };
	// Without "#", mark is npos and substr takes the whole text as the file. "privacy.html#ru"
	// splits into "privacy.html" and "ru".
	const std::size_t mark = address.find('#');
	const std::string file = address.substr(0, mark);
	const std::string fragment = mark == std::string::npos ? std::string() : address.substr(mark + 1);
	const std::string suffix = ".html";
	// The strict size comparison demands a name before ".html" and keeps the subtraction from
	// wrapping. Slashes and further dots are not word characters, so "a/b.html" fails, while an
	// empty fragment, as in "about.html#", passes.
	return file.size() > suffix.size() && file.compare(file.size() - suffix.size(), suffix.size(), suffix) == 0 &&
		std::all_of(file.begin(), file.end() - static_cast<std::ptrdiff_t>(suffix.size()), word) && std::all_of(fragment.begin(), fragment.end(), word);
}

bool LinkOpener::IsAllowed(const std::string &address)
{
	if (address.empty() || std::any_of(address.begin(), address.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; }))
		return false;
	if (IsShippedPage(address))
		return true;
	const std::string scheme = SchemeOf(address);
	if (scheme.empty())
		return false;
	if (scheme == "http" || scheme == "https")
		return address.size() > scheme.size() + 3 && address.compare(scheme.size(), 3, "://") == 0;
	// This matters for a store link with a scheme of its own, since web schemes have returned
	// already. With no store link configured, the scheme is empty and nothing more is accepted.
	const std::string store = SchemeOf(Get().storeLink);
	return !store.empty() && store != "file" && store != "javascript" && store != "data" && scheme == store;
}

bool LinkOpener::Open(const std::string &address)
{
	Engine::World &world = Engine::World::Current();
	if (!IsAllowed(address)) {
		world.GetLog().Warning("Refused to open the address \"" + address + "\": only web addresses, the store's page and the game's own pages open");
		return false;
	}
	world.GetLog().Info("Open address " + address);
	return Engine::AddressOpener::Of(world).Open(address);
}

}  // namespace Game
