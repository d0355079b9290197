#pragma once

#include "engine/Routine.h"
#include "engine/Sprite.h"
#include "engine/Transform.h"
#include "game/presentation/PlayerData.h"
#include "game/presentation/TextPopup.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Game {

// A runner's floating name label with its country's flag. Class-wide, it also keeps the names and
// country tags that bots draw their identities from, and the flag sprites by tag.
class PlayerInfo : public TextPopup {
public:
	// The class-wide lists and flags, loaded on first use and kept for the whole run.
	struct Shared {
		// The names bots may take.
		std::optional<std::vector<std::string>> genericNames;
		// The country tags bots may take.
		std::optional<std::vector<std::string>> tags;
		// Flag sprite by tag: every sprite of "Sprites/CountryFlags" under its name.
		std::optional<std::map<std::string, Engine::Sprite>> countryFlags;
		// countryFlags has been built.
		bool init = false;
	};

	// Resource paths of the two lists and of the flag folder; the flag for a tag without one.
	static inline const std::string countriesPath = "MockPlayerInfo/countries";
	static inline const std::string namesPath = "MockPlayerInfo/generic_names";
	static inline const std::string flagsFolder = "Sprites/CountryFlags";
	static inline const std::string defaultFlag = "Default_flag";
	// The registered name of the name-label template.
	static inline const std::string labelTemplate = "PlayerInfo";
	// Seconds a waiting label takes to stand at full size.
	static constexpr float WaitTime = 1.0f;

	// The class-wide state of the running world.
	static Shared &State();
	// Loads the country tags and the names if they are not loaded yet.
	static void LoadMockPlayerInfo();
	// The text resource at path, read as a JSON array of strings (empty, logged, when it is not one).
	static std::vector<std::string> LoadTextInfo(const std::string &path);
	// A random identity: the country is drawn first, then the name.
	static PlayerData CreateRandomPlayerData();
	// Makes a name label at createAt's world position (not parented to it) and shows the identity.
	static PlayerInfo *CreatePlayerInfo(Engine::Transform &createAt, const std::string &playerName, const std::string &playerCountry, bool wait);
	// The flag of a tag, or the default flag.
	static Engine::Sprite GetFlag(const std::string &key);
	// Builds the flag map once.
	static void Init();

	// Shows a name and a country's flag; a tag without a flag is logged and shows the default flag.
	void SetInfo(const std::string &playerName, const std::string &countryTag, bool wait);
	// Draws a random identity, shows it at once and returns it.
	PlayerData SetRandomInfo();

	// From now on stands at a point of the runner's frame (beside its head) in every frame, upright,
	// and hides once the runner is gone; the label stays a separate object.
	void Follow(Engine::Transform &runner, Engine::Vec3 offset);
	// Marks the label as the player's own, so a person finds their runner at a glance.
	void MarkAsPlayer();
	// The label's backing pill, recoloured for the player's own.
	Engine::Handle<Engine::SpriteRenderer> backing;

	// The name shown on this label.
	const std::string &ShownName() const { return shownName; }
	// The flag shown on this label.
	const std::string &ShownFlag() const { return shownFlag; }

protected:
	void Update() override;

private:
	// After a second: removes the label's animation and stands it at full size.
	Engine::Routine WaitAndSettle();
	// Writes the name into the label's text.
	void ShowName(const std::string &playerName);

	std::string shownName;
	std::string shownFlag;
	Engine::Handle<Engine::Transform> followed;
	Engine::Vec3 followOffset;
	bool following = false;
};

}  // namespace Game
