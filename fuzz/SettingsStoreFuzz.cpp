// The settings store's load and typed reads, over a settings file of any bytes.
#include "fuzz/FuzzWorld.h"

#include "data/SaveManager.h"
#include "data/SaveManagerSafe.h"

#include <cstdint>
#include <vector>

using Game::SaveManager;
using Game::SaveManagerSafe;

namespace {
template <class T>
void ReadTagged(const std::string &key)
{
	(void)SaveManagerSafe::TryGetValue<T>(key);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *bytes, std::size_t size)
{
	Fuzz::FuzzWorld fuzz;
	fuzz.WriteSettings(std::string_view(reinterpret_cast<const char *>(bytes), size));
	fuzz.Start();
	const bool unusable = SaveManager::Unusable().has_value();
	Fuzz::FuzzWorld::Require(!unusable, "a readable file is never refused");

	std::vector<std::string> keys;
	for (const auto &[key, value] : SaveManager::State().jObject.items())
		keys.push_back(key);
	for (const std::string &key : keys) {
		(void)SaveManager::GetBoolValue(key);
		(void)SaveManager::GetStringValue(key);
		(void)SaveManager::GetValue<int>(key, 0);
		(void)SaveManager::GetValue<std::int64_t>(key, 0);
		(void)SaveManager::GetValue<float>(key, 0.0f);
		(void)SaveManager::GetValue<double>(key, 0.0);
		(void)SaveManager::GetValue<Engine::LocalDateTime>(key, Engine::LocalDateTime{});
		if (const auto *value = SaveManager::Find(key))
			(void)SaveManagerSafe::valueHash(*value);
	}
	// The tagged keys the game reads, as every type it could ask for.
	for (const char *key : {"music", "sound", "player_name", "offered_at", "stop_offering_review", "modified_progress", "enable_own_dmg"}) {
		ReadTagged<bool>(key);
		ReadTagged<std::string>(key);
		ReadTagged<Engine::LocalDateTime>(key);
		ReadTagged<int>(key);
		ReadTagged<float>(key);
	}
	SaveManager::Remove(keys.empty() ? std::string("none") : keys.front());
	SaveManagerSafe::Add("music", true);

	// What the store wrote reads back as a document, with nothing moved aside.
	Engine::World &again = fuzz.Start();
	(void)SaveManager::State();
	Fuzz::FuzzWorld::Require(again.GetLog().Count("settings file", Engine::Log::Level::Error) == 0, "the written file reads back");
	Fuzz::FuzzWorld::Require(SaveManagerSafe::GetValue<bool>("music", false), "a tagged value survives a restart");
	return 0;
}
