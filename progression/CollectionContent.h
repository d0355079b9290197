#pragma once

namespace Engine {
class World;
}

namespace Game {

// The templates of the skin collection and the free gift, built from their layout records: the
// collection window with its grid row, separator and cell, the new-skin reveal with its chest and
// burst, and the free-gift window with its chest.
class CollectionContent {
public:
	// The names the templates are registered under.
	static constexpr const char *SkinCell = "SkinButton";
	static constexpr const char *Sector = "SkinCollectionSector";
	static constexpr const char *Border = "SkinCollectionBorder";
	static constexpr const char *Reveal = "NewSkinPopup";
	static constexpr const char *FreeGift = "FreeGiftPopup";
	static constexpr const char *RevealChest = "CollectionChest";
	static constexpr const char *GiftChest = "GiftChest";
	static constexpr const char *ChestBurst = "ChestOpenFx";

	// Registers every template with the world's resources (again: replaces them).
	static void Register(Engine::World &world);
};

}  // namespace Game
