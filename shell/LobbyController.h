#pragma once

#include "data/GameMode.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/Template.h"
#include "progression/LobbyView.h"

#include <memory>
#include <vector>

namespace Engine {
struct AnimationClip;
class AnimationPlayer;
class AudioSource;
class Image;
class Object;
class Text;
class Transform;
}  // namespace Engine

namespace Game {

class ProgressConfig;

// The lobby: sets the audio levels from the player's switches, builds the turning carousel of the
// characters in their chosen looks, shows the next milestone, the coins and the game mode, opens the
// lobby's windows and starts a match. One per lobby scene.
class LobbyController : public LobbyView {
public:
	// Mixer parameter names.
	static constexpr const char *MusicVolume = "MusicVolume";
	static constexpr const char *EffectsVolume = "EffectsVolume";

	// Index of the last unlocked character (copied at start).
	int currentUnlocks = 0;
	// The character at the carousel's front.
	int displayedSkin = 0;
	// The character the player plays with (always an unlocked one).
	int selectedSkin = 0;
	// The carousel's pivot; its angle about the view axis turns the carousel.
	Engine::Handle<Engine::Transform> CharacterSelect;
	// The skin-collection, settings and free-gift window templates.
	Engine::TemplateRef characterInfo;
	Engine::TemplateRef settingsWindow;
	Engine::TemplateRef freeGiftPopup;
	// The click sound of a carousel step.
	Engine::Handle<Engine::AudioSource> characterSelect;
	// The carousel's places, one per character, in character order.
	std::vector<Engine::Handle<Engine::Transform>> SkinPositions;
	// The warning that the front character is locked.
	Engine::Handle<Engine::Object> NoSkinWarning;
	// Shows the game mode.
	Engine::Handle<Engine::Text> changeModeText;
	// Supplies the free-gift threshold.
	std::shared_ptr<const ProgressConfig> config;
	// The game mode shown and picked.
	GameMode currentMode = GameMode::PvE;
	// Carries the rate prompt; activated at start when the data hub asks for it.
	Engine::Handle<Engine::Object> rateManager;
	Engine::Handle<Engine::Text> coinsCount;
	// The skin-collection button (clip "Ding_dong") and its marker.
	Engine::Handle<Engine::Object> collectionButton;
	Engine::Handle<Engine::Object> collectionNotify;
	// The collection button's animation, fetched on each repaint.
	Engine::Handle<Engine::AnimationPlayer> coinsAnim;
	// Set while the rate prompt is pending; blocks Play.
	bool rateAppRequestIncoming = false;
	// Progress toward the next milestone ("123k/250k").
	Engine::Handle<Engine::Text> progressInfoText;
	// The next milestone's character; its parent is the whole progress preview.
	Engine::Handle<Engine::Image> progressImagePreview;
	Engine::Handle<Engine::Object> chestPreview;
	// Approach rate of the carousel's turning.
	float rotationSpeed = 20;
	// Degrees between two carousel places.
	int angleStep = 40;
	float targetRotation = 0;
	// The carousel angle as the controller knows it (not wrapped).
	float currentRotation = 0;
	// A step turn runs; further steps are dropped.
	bool inRotate = false;
	// The lobby's idle clip ("AltAnim_Lobby") for display copies whose animation lacks it.
	std::shared_ptr<const Engine::AnimationClip> lobbyClip;

	// The lobby's controller, or null outside the lobby.
	static LobbyController *Instance();
	// 20 × log10(max(value, 0.0001)): 1 gives 0 dB, 0 gives −80 dB.
	static float ConvertToDecibel(float value);

	// Carousel steps (ignored while a step turns).
	void NextCharacter();
	void PrevCharacter();
	// Starts a match, or shows the locked warning; does nothing while the rate prompt is pending.
	void Play();
	void ShowSettingsMenu();
	void ShowChestPreview();
	void ShowCharacterInfo();
	void ShowNextCharacterInfo();
	void ShowCollection();
	// Steps the game mode by switcher, wrapping over the three modes.
	void SwitchNextMode(int switcher);
	// Turns the carousel to a character.
	void RollToCharacter(int charNumber) override;
	// Snaps the carousel to the nearest place after a drag.
	void Twist();
	// Shows look skinId on the front character when it is unlocked.
	void ChangeSkin(int skinId) override;
	// Refreshes the coin count and the collection button.
	void RepaintCollection() override;
	// Refreshes the milestones and hides the progress preview when every character is unlocked.
	void HidePlayerProgress() override;
	// Writes the progress toward the next milestone and shows its character.
	void DisplayNextMilestone();
	void SetModeText();
	void PlayDingDong();
	// Makes the front character the selected one when it is unlocked.
	void UpdateSelectedSkinInfo();
	int FrontCharacter() const override { return displayedSkin; }
	const Engine::Text *ProgressText() const override { return progressInfoText.Get(); }
	Engine::TemplateRef CollectionTemplate() const override { return characterInfo; }
	// Marks the free gift handed out and opens its window.
	void ShowFreeGift();
	// Whether the once-in-a-life gift is due: not had yet, a match finished, and the total score above
	// the threshold.
	static bool FreeGiftDue(const ProgressConfig &config);

	// The carousel's angle as its orientation reports it (0 to 360), and setting it.
	float CarouselAngle() const;
	void SetCarouselAngle(float degrees);
	// Sets the mixer's effects and music levels from the data hub's switches.
	static void ApplyMixerLevels();

protected:
	void Awake() override;
	void Start() override;

private:
	void BuildCarousel();
	void Step(int direction);
	void TwistTo(float target);
	// Turns the carousel: angle approaches to, a share of the way each frame, and snaps to it at the end.
	Engine::Routine Turn(float &angle, float to);
	// A step's turn of currentRotation to targetRotation; it ends the step.
	Engine::Routine TurnStep();
	void RefreshMilestones();
	int PlaceCount() const { return static_cast<int>(SkinPositions.size()); }
	Engine::RoutineHandle twist;
	// The angle a snap turns from, its own copy beside currentRotation.
	float twistAngle = 0;
};

}  // namespace Game
