#pragma once

#include "data/Milestone.h"
#include "engine/Handle.h"
#include "engine/Template.h"
#include "engine/ui/UiEvent.h"
#include "ui/Window.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
class Image;
class Object;
class Text;
class ToggleGroup;
class Transform;
}  // namespace Engine

namespace Game {

// The skin-collection window, with four views: the grid of every character's skins with the coin
// balance, the random-skin purchase and the video for coins; the info view of one character with its
// skin selector; the preview of the next character; and the "unlocked" view of a character just won.
// Its template is a resource of the game, registered under TemplateName, so both scenes reach it.
class NewSkinPopup;

class CharacterInfoWindow : public Window {
public:
	// The name the skin-collection template is registered under.
	static constexpr const char *TemplateName = "CharacterInfoWindow";

	Engine::Handle<Engine::Text> title;
	Engine::Handle<Engine::Text> characterName;
	// The shown character's projectile count.
	Engine::Handle<Engine::Text> abilityDescription;
	// Where the character copy stands in the info and preview views.
	Engine::Handle<Engine::Transform> charPosition;
	Engine::Handle<Engine::Object> progressBar;
	Engine::Handle<Engine::Object> existCharacterBlock;
	Engine::Handle<Engine::Object> unlockedCharacterBlock;
	Engine::Handle<Engine::Object> skinSelectorBlock;
	// Where the character copy stands in the "unlocked" view.
	Engine::Handle<Engine::Transform> charUnlockedPosition;
	// One cell of the grid or the selector (a SkinButton).
	Engine::TemplateRef skinSelector;
	// Parent of the selector's cells, and of the grid's rows.
	Engine::Handle<Engine::Object> skinPlace;
	Engine::Handle<Engine::Object> skinCollectionPlace;
	Engine::Handle<Engine::Object> skinCollectionBlock;
	// The short message bubble (its text is a child).
	Engine::Handle<Engine::Object> notEnoughMoney;
	// A grid row (one per character) and the separator between rows.
	Engine::TemplateRef skinCollectionSector;
	Engine::TemplateRef skinCollectionBorder;
	// The reveal window.
	Engine::TemplateRef newSkinPopup;
	// Makes the selector's cells exclusive.
	Engine::Handle<Engine::ToggleGroup> toggleGroup;
	// The milestone of the character shown.
	std::optional<Milestone> charList;
	// The buy button's look below and at least the price.
	std::string greyButton = "Button_buy_grey";
	std::string greenButton = "Button_buy";
	Engine::Handle<Engine::Image> getSkinButton;
	Engine::Handle<Engine::Text> coinsCount;
	// The video reward ("+200").
	Engine::Handle<Engine::Text> adRewardCount;
	// The progress text of the preview view.
	Engine::Handle<Engine::Text> scoreInfo;
	// The next character's picture in the preview view.
	Engine::Handle<Engine::Image> currentMystery;

	// The skin-collection template (logged when it is not registered).
	static Engine::TemplateRef FindTemplate();

	// The grid of every skin, the balance, the purchase and the video.
	void ShowCollection();
	// The info view of the lobby's front character.
	void CurrentRunner();
	// The preview of the next character to unlock.
	void NextRunner();
	// Presents the character just unlocked: owns and wears its first skin and reports it (unless this
	// unlock was presented, and so reported, already: one event per unlock).
	void NewRunner(bool report = true);
	// The info view of a character with its skin selector.
	void SetCurrentRunner(int character);
	// The buy button: a random skin for the price, or the bubble when the balance is short.
	void GetSkinButton();
	// The video button: asks for the video of the skin-coins placement.
	void WatchVideoForSkinCoins();
	// The video paid: the buy button's look at once, the balance counts up a second later.
	void InstanceOnAddSkinCoins();
	// Grey below the price; green and bouncing from it on.
	void CheckSkinCost();
	// Wears skin slot j of character c alone and copies the choice into the saved lists.
	static void WearSkin(int c, int j);
	// The reveal the last purchase opened, while it is open.
	NewSkinPopup *Revealed() const;
	// Every (character, skin slot) pair that can still be bought, characters then slots ascending.
	static std::vector<std::pair<int, int>> Candidates();

protected:
	void OnDisable() override;
	void OnDestroy() override;

private:
	// Takes the price and gives a skin (the first purchase always slot 1 of character 0) in one write.
	void GetRandomSkin();
	// Pops the bubble with a key's text.
	void PopupMessage(const std::string &key);
	// Counts the balance up from the video's coins.
	void AddMoney();
	void SetInfo(int character, Engine::Transform *position, bool isNewCharacter, bool isCurrentCharacter);
	void SetSkins(const Milestone &milestone, int character);
	// Shows a look on the window's character copy and its portrait.
	void ChangeSkinUI(int look);
	void Show(const Engine::Handle<Engine::Object> &block, bool shown);
	void SetTitle(const std::string &key);
	void Subscribe();
	void Unsubscribe();

	// The window's character copy, and the reveal of the last purchase.
	Engine::Handle<Engine::Object> characterCopy;
	Engine::Handle<NewSkinPopup> revealed;
	// The picture of the shown look at the character's place (the interface draws pictures, not the
	// world's sprites).
	Engine::Handle<Engine::Image> portrait;
	Engine::ListenerId addSkinCoins;
};

}  // namespace Game
