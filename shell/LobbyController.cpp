/*
 * Runs the lobby from its first frame until a match begins. Awake registers the controller with
 * the world; Start copies the player's state from DataController, builds the carousel and puts the
 * current character in front. After that, steps, drags and rolls change displayedSkin, and
 * UpdateSelectedSkinInfo carries it into selectedSkin and the data hub if that character is
 * unlocked. Two angles are kept apart: currentRotation, which may run past a full turn, and the
 * pivot's own, which wraps. Play checks the front character, saves, and loads the "Game" scene.
 */
#include "shell/LobbyController.h"

#include "common/LiveInstance.h"
#include "content/Economy.h"
#include "data/CharacterList.h"
#include "data/DataController.h"
#include "data/LookSource.h"
#include "data/ProgressConfig.h"
#include "data/SkinConfig.h"
#include "engine/AnimationClip.h"
#include "engine/AnimationPlayer.h"
#include "engine/Log.h"
#include "engine/NumberFormat.h"
#include "engine/Object.h"
#include "engine/Sequence.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/World.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/CharacterInfoWindow.h"
#include "progression/FreeGiftPopup.h"
#include "services/AdNetworkManager.h"
#include "services/analytics/AnalyticsEvents.h"
#include "shell/NumberLetters.h"
#include "ui/Effects.h"
#include "ui/LoadingScreen.h"
#include "ui/SceneLoader.h"
#include "ui/WindowManager.h"

#include <algorithm>
#include <cmath>

namespace Game {

namespace {
// The carousel's turn snaps to its target within this many degrees.
constexpr float SnapDegrees = 0.1f;
constexpr const char *LobbyClip = "AltAnim_Lobby";
constexpr const char *DingDongClip = "Ding_dong";
// Numbers from this size on are abbreviated in the progress text.
constexpr float AbbreviateFrom = 100000;

// Large numbers abbreviated, the others in the device's number format.
std::string ProgressNumber(float n, const Engine::NumberFormat &format)
{
	return n >= AbbreviateFrom ? NumberLetters::GetLetters(n) : format.General(n);
}

int CharacterCount(const DataController &data)
{
	// Without milestones the count is 0, which cannot equal charactersUnlocked + 1 for an index
	// from 0 up, so the progress preview stays visible.
	return data.milestones ? static_cast<int>(data.milestones->characters.size()) : 0;
}
}  // namespace

LobbyController *LobbyController::Instance()
{
	return LiveInstance<LobbyController>();
}

float LobbyController::ConvertToDecibel(float value)
{
	// The floor keeps log10 away from zero, where it would give minus infinity.
	return 20.0f * std::log10(std::max(value, 0.0001f));
}

void LobbyController::ApplyMixerLevels()
{
	const DataController &data = DataController::Instance();
	Engine::AudioMixer &mixer = Engine::World::Current().GetAudio().Mixer();
	mixer.SetFloat(EffectsVolume, ConvertToDecibel(data.soundEnabled ? 1.0f : 0.0f));
	mixer.SetFloat(MusicVolume, ConvertToDecibel(data.musicEnabled ? 1.0f : 0.0f));
}

void LobbyController::Awake()
{
	Engine::World &world = GetWorld();
	world.SetInstance<LobbyController>(this);
	world.SetInstance<LobbyView>(this);
	AdNetworkManager::Instance();
	DataController &data = DataController::Instance();
	world.GetLog().Info("init game controller " + data.GetObject().Name());
	Effects::FadeScreen(Engine::Color::Black(), 1, 0, 1, nullptr);
	AnalyticsEvents::ActivateSocialSdk();
}

void LobbyController::Start()
{
	Engine::World &world = GetWorld();
	LoadingScreen::RemoveAll(world);
	ApplyMixerLevels();
	HidePlayerProgress();
	DisplayNextMilestone();
	DataController &data = DataController::Instance();
	// The hub fills its skin lists on its first frame, which may come after this one.
	if (data.unlocksList.empty())
		data.SetSkinCollection();
	selectedSkin = data.currentCharacter;
	// BuildCarousel reads this copy to tell locked characters from unlocked ones, so it must be
	// set first. It is an index, not a count: 2 means characters 0, 1 and 2 are open.
	currentUnlocks = data.charactersUnlocked;
	BuildCarousel();
	displayedSkin = selectedSkin;
	// Character 3 starts at 120 degrees with the default step of 40. The pivot and both stored
	// angles get the same value, so the first step counts from the place on show.
	const float angle = static_cast<float>(displayedSkin * angleStep);
	SetCarouselAngle(angle);
	inRotate = false;
	targetRotation = currentRotation = angle;
	currentMode = data.currentMode;
	SetModeText();
	RepaintCollection();
	if (config && FreeGiftDue(*config))
		ShowFreeGift();
	if (data.isRateManagerActive)
		if (Engine::Object *rate = rateManager.Get())
			rate->SetActive(true);
}

void LobbyController::BuildCarousel()
{
	DataController &data = DataController::Instance();
	// The characters come from the milestones, so one update is tried; if there are still none,
	// the places stay empty.
	if (!data.milestones)
		data.UpdateMilestones();
	if (!data.milestones)
		return;
	SkinConfig &skins = data.Skins();
	Engine::World &world = GetWorld();
	for (int i = 0; i < PlaceCount(); ++i) {
		Engine::Transform *place = SkinPositions[static_cast<std::size_t>(i)].Get();
		const Milestone *milestone = data.milestones->ShownAt(i);
		if (!place || !milestone)
			continue;
		// The display copy: the runner's lobby look, without the match's behaviour.
		const Engine::TemplateRef &templ = milestone->characterTemplateUI ? milestone->characterTemplateUI : milestone->characterTemplate;
		if (!templ)
			continue;
		Engine::Object &copy = world.Instantiate(*templ, place->Position(), place->Rotation(), &place->GetObject());
		copy.GetTransform().SetLocalScale(Engine::Vec3::One());
		LookSource *visual = copy.GetComponentInChildren<LookSource>(true);
		// A locked character gets look 0 and skips the lobby clip below.
		if (i > currentUnlocks) {
			if (visual)
				visual->ShowLook(0);
			continue;
		}
		if (visual && i < static_cast<int>(skins.charID.size())) {
			// Look 0 is kept for locked characters, so slot k - 1 belongs to look k: a selected
			// slot 2 shows look 3. The bounds test covers a character with more looks than slots.
			const auto &slots = skins.charID[static_cast<std::size_t>(i)].skinID;
			for (int k = 1; k < visual->LookCount(); ++k)
				if (k - 1 < static_cast<int>(slots.size()) && slots[static_cast<std::size_t>(k - 1)].selected)
					visual->ShowLook(k);
		}
		if (Engine::AnimationPlayer *player = copy.GetComponentInChildren<Engine::AnimationPlayer>(true)) {
			// Play finds the clip by name, so a copy without it must be given it first, and
			// lobbyClip has to carry that same name.
			if (!player->HasClip(LobbyClip) && lobbyClip)
				player->AddClip(lobbyClip);
			player->Play(LobbyClip);
		}
	}
}

float LobbyController::CarouselAngle() const
{
	const Engine::Transform *pivot = CharacterSelect.Get();
	return pivot ? pivot->LocalEulerAngles().z : 0.0f;
}

void LobbyController::SetCarouselAngle(float degrees)
{
	// A drag past any screen (a pointer beyond the float range) gives no angle: the carousel stays.
	if (!std::isfinite(degrees))
		return;
	if (Engine::Transform *pivot = CharacterSelect.Get())
		pivot->SetLocalRotation(Engine::Quat::AboutZ(degrees));
}

void LobbyController::NextCharacter()
{
	Step(1);
}

void LobbyController::PrevCharacter()
{
	Step(-1);
}

void LobbyController::Step(int direction)
{
	if (inRotate)
		return;
	inRotate = true;
	if (Engine::Object *warning = NoSkinWarning.Get())
		warning->SetActive(false);
	// The target builds on the unwrapped angle. From place 8 at 320 degrees a forward step goes to
	// 360, a short turn on to place 0; a target of 0 would swing the carousel all the way back.
	targetRotation = currentRotation + static_cast<float>(direction * angleStep);
	// With no places last is 0, so a step from 0 leaves displayedSkin at 0 instead of -1.
	const int last = std::max(PlaceCount() - 1, 0);
	if (direction > 0)
		displayedSkin = displayedSkin >= last ? 0 : displayedSkin + 1;
	else
		displayedSkin = displayedSkin <= 0 ? last : displayedSkin - 1;
	UpdateSelectedSkinInfo();
	if (Engine::AudioSource *click = characterSelect.Get())
		click->Play();
	StartRoutine(TurnStep());
}

// The routine holds angle by reference across frames, so the variable must outlive it; both
// callers pass members. If angle already equals the target, the loop is skipped.
Engine::Routine LobbyController::Turn(float &angle, float to)
{
	const bool forward = angle < to;
	while (forward ? to > angle : to < angle) {
		// At speed 20 and a frame of 1/60 s the share is a third, so a turn from 0 to 40 passes
		// about 13.3, then 22.2. The clamp keeps a long frame from overshooting: from 0.05 s on,
		// one frame completes the turn.
		angle = Engine::Lerp(angle, to, std::clamp(rotationSpeed * GetWorld().GetTime().deltaTime, 0.0f, 1.0f));
		// Each frame covers only a share of what is left, so without the snap the loop would creep
		// towards the target for many more frames.
		if (std::abs(to - angle) < SnapDegrees)
			angle = to;
		SetCarouselAngle(angle);
		co_await Engine::NextFrame{};
	}
}

Engine::Routine LobbyController::TurnStep()
{
	co_await Turn(currentRotation, targetRotation);
	// Cleared only once the turn has ended, because Step drops input until then.
	inRotate = false;
}

void LobbyController::TwistTo(float target)
{
	// Set before the turn runs, so the next step counts from the snapped place and not from an
	// angle halfway there.
	currentRotation = target;
	// A new snap replaces one still turning, so the two never pull the carousel apart.
	if (twist)
		StopRoutine(twist);
	// Read from the pivot, since a drag can leave it at an angle that currentRotation does not
	// hold.
	twistAngle = CarouselAngle();
	twist = StartRoutine(Turn(twistAngle, target));
}

void LobbyController::Twist()
{
	if (Engine::Object *warning = NoSkinWarning.Get())
		warning->SetActive(false);
	// The pivot's angle is kept within a turn, so the place is 0 to 9 (a full turn is place 0 again).
	const float a = CarouselAngle() / static_cast<float>(angleStep);
	// With 9 places 40 degrees apart, 130 degrees rounds to place 3 and 350 to place 9. The range
	// test comes before the cast because converting a non-finite or huge float to int is
	// undefined.
	const int c = std::isfinite(a) && std::abs(a) < static_cast<float>(PlaceCount() + 1) ? static_cast<int>(std::nearbyint(a)) : 0;
	displayedSkin = c >= 0 && c <= PlaceCount() - 1 ? c : 0;
	UpdateSelectedSkinInfo();
	// The target uses c and not displayedSkin: at 350 degrees c is 9, so the carousel moves on 10
	// degrees to 360 while the front character is 0. A target of 0 would turn it back 350 degrees.
	TwistTo(static_cast<float>(c * angleStep));
}

void LobbyController::RollToCharacter(int charNumber)
{
	if (Engine::Object *warning = NoSkinWarning.Get())
		warning->SetActive(false);
	displayedSkin = charNumber;
	UpdateSelectedSkinInfo();
	// The turn follows the plain angle, not the shorter way round: from 0, character 8 is reached
	// by turning forward to 320.
	TwistTo(static_cast<float>(charNumber * angleStep));
}

void LobbyController::UpdateSelectedSkinInfo()
{
	// A locked or out-of-range front character leaves the last valid selection in place, so
	// displayedSkin and selectedSkin can differ.
	if (displayedSkin > currentUnlocks || displayedSkin < 0 || displayedSkin >= std::max(PlaceCount(), 1))
		return;
	selectedSkin = displayedSkin;
	DataController::Instance().currentCharacter = selectedSkin;
}

void LobbyController::ChangeSkin(int skinId)
{
	if (displayedSkin > currentUnlocks || displayedSkin < 0 || displayedSkin >= PlaceCount())
		return;
	// Changes only the display copy under the front place; the choice is not written to the data
	// hub here.
	if (Engine::Transform *place = SkinPositions[static_cast<std::size_t>(displayedSkin)].Get())
		for (Engine::Object *copy : place->GetObject().Children())
			if (LookSource *visual = copy->GetComponentInChildren<LookSource>(true))
				visual->ShowLook(skinId);
}

void LobbyController::Play()
{
	Engine::World &world = GetWorld();
	// Tested before the rate prompt, so the locked warning appears even while that prompt blocks
	// Play.
	if (displayedSkin > currentUnlocks) {
		Engine::Object *warning = NoSkinWarning.Get();
		if (!warning)
			return;
		warning->SetActive(true);
		Engine::Transform &t = warning->GetTransform();
		// A warning from an earlier press may still be animating; its tweens are ended so that two
		// sequences do not drive the same scale.
		world.Tweens().Kill(t);
		// The warning swells, settles, holds for 0.2 s and shrinks to nothing, one second in all.
		// It stays active at scale 0 until a carousel move switches it off.
		Engine::Sequence::Create(world)
			.Append(Engine::Tween::Scale(world, t, 1.2f, 0.1f))
			.Append(Engine::Tween::Scale(world, t, 1.0f, 0.2f))
			.Append(Engine::Tween::Scale(world, t, 1.0f, 0.2f))
			.Append(Engine::Tween::Scale(world, t, 0.0f, 0.5f))
			.SetTarget(t);
		return;
	}
	if (rateAppRequestIncoming)
		return;
	DataController::Instance().SaveProgress();
	Effects::FadeScreen(Engine::Color::Black(), 0, 1, 1, nullptr);
	SceneLoader::LoadSceneWithLoadScreen("Game");
	AnalyticsEvents::SendStartLevel();
}

void LobbyController::SwitchNextMode(int switcher)
{
	const int last = static_cast<int>(GameModes.size()) - 1;
	int mode = static_cast<int>(currentMode);
	// With three modes, a step of 1 runs 0, 1, 2, 0, and a step of -1 goes from 0 to 2. Only a
	// step from the end itself wraps; a longer one from the middle is clamped.
	if (switcher > 0)
		mode = mode == last ? 0 : mode + switcher;
	else
		mode = mode == 0 ? last : mode + switcher;
	currentMode = static_cast<GameMode>(std::clamp(mode, 0, last));
	SetModeText();
	DataController::Instance().currentMode = currentMode;
}

void LobbyController::SetModeText()
{
	if (Engine::Text *text = changeModeText.Get())
		if (const GameModeName *name = NameOf(currentMode))
			text->text = std::string(name->text);
}

void LobbyController::RefreshMilestones()
{
	DataController &data = DataController::Instance();
	// The update is skipped only while both milestones are set and the total score is below the
	// current one's threshold.
	if (!data.nextMilestone || !data.currentMilestone || data.currentMilestone->scoreThreshold <= data.TotalScore())
		data.UpdateMilestones();
}

void LobbyController::HidePlayerProgress()
{
	RefreshMilestones();
	const DataController &data = DataController::Instance();
	// charactersUnlocked is the index of the last open character, so one more gives their number:
	// with 9 characters, an index of 8 hides the panel.
	if (Engine::Image *preview = progressImagePreview.Get())
		if (Engine::Object *panel = preview->GetObject().Parent())
			panel->SetActive(CharacterCount(data) != data.charactersUnlocked + 1);
}

void LobbyController::DisplayNextMilestone()
{
	RefreshMilestones();
	const DataController &data = DataController::Instance();
	if (!data.nextMilestone || !data.currentMilestone)
		return;
	// Both numbers count from the current milestone: with thresholds 1000 and 3000 and a total of
	// 1500, the text is "500/2000".
	const float target = data.nextMilestone->scoreThreshold - data.currentMilestone->scoreThreshold;
	float progress = data.TotalScore() - data.currentMilestone->scoreThreshold;
	if (progress < 0)
		progress = data.TotalScore();
	if (Engine::Text *text = progressInfoText.Get()) {
		const Engine::NumberFormat &format = Engine::NumberFormat::Of(GetWorld());
		std::string shown = ProgressNumber(progress, format);
		// Equal thresholds leave no distance to show, so the text is the progress alone.
		if (target != 0) {
			shown.push_back('/');
			shown.append(ProgressNumber(target, format));
		}
		text->text = std::move(shown);
	}
	if (Engine::Image *preview = progressImagePreview.Get())
		preview->sprite = data.nextMilestone->characterSprite.name;
}

void LobbyController::RepaintCollection()
{
	const DataController &data = DataController::Instance();
	if (Engine::Text *coins = coinsCount.Get())
		coins->text = std::to_string(data.CurrentCoins());
	Engine::Object *button = collectionButton.Get();
	// Fetched before PlayDingDong, which plays through this handle.
	coinsAnim = button ? button->GetComponent<Engine::AnimationPlayer>() : nullptr;
	Engine::AnimationPlayer *anim = coinsAnim.Get();
	if (data.CurrentCoins() < Economy::Of(GetWorld()).skinCost || (anim && anim->IsPlaying())) {
		if (anim)
			anim->Stop();
		if (Engine::Object *marker = collectionNotify.Get())
			marker->SetActive(false);
		// A clip stopped partway could leave the button turned, so its rotation is reset.
		if (button)
			button->GetTransform().SetLocalRotation(Engine::Quat::Identity());
		return;
	}
	PlayDingDong();
}

void LobbyController::PlayDingDong()
{
	if (Engine::AnimationPlayer *anim = coinsAnim.Get())
		anim->Play(DingDongClip);
	if (Engine::Object *marker = collectionNotify.Get())
		marker->SetActive(true);
}

void LobbyController::ShowSettingsMenu()
{
	WindowManager::Instance().Open(settingsWindow, true, true);
}

void LobbyController::ShowChestPreview()
{
	if (Engine::Object *chest = chestPreview.Get())
		chest->SetActive(!chest->ActiveSelf());
}

void LobbyController::ShowCharacterInfo()
{
	// The cast gives null when Open returns null or a window of another type, and the call is then
	// skipped.
	if (auto *view = dynamic_cast<CharacterInfoWindow *>(WindowManager::Instance().Open(characterInfo, true, true)))
		view->CurrentRunner();
}

void LobbyController::ShowNextCharacterInfo()
{
	if (auto *view = dynamic_cast<CharacterInfoWindow *>(WindowManager::Instance().Open(characterInfo, true, true)))
		view->NextRunner();
}

void LobbyController::ShowCollection()
{
	if (auto *view = dynamic_cast<CharacterInfoWindow *>(WindowManager::Instance().Open(characterInfo, true, true)))
		view->ShowCollection();
}

bool LobbyController::FreeGiftDue(const ProgressConfig &config)
{
	const DataController &data = DataController::Instance();
	// The score must be strictly above the threshold; a total equal to it is not enough.
	return !data.haveFreeGift && data.firstDayGamePlayed && data.TotalScore() > config.freeGiftThreshold;
}

void LobbyController::ShowFreeGift()
{
	// Without the gift's window the gift stays due, so it is not lost.
	if (!freeGiftPopup) {
		GetWorld().GetLog().Info("The free gift is due; the lobby has no free-gift window yet");
		return;
	}
	// FreeGiftDue reads this flag, so setting it keeps the gift from being offered again.
	DataController::Instance().haveFreeGift = true;
	if (auto *gift = dynamic_cast<FreeGiftPopup *>(WindowManager::Instance().Open(freeGiftPopup, true, true)))
		gift->ShowCoins();
}

}  // namespace Game
