/*
 * Fills one window with four views: the skin collection with its shop, the current runner, the
 * next runner and a newly unlocked one. The three runner views go through SetInfo, which swaps the
 * model copy, portrait and texts, while each view switches its own blocks on and off. Skin choices
 * are written to the shared DataController, and the lobby is told so that both show the same look.
 * Coins from a video come back through AdWrapper's AddSkinCoins event. Slots count from 0 while
 * looks count from 1, because look 0 is the mystery look, so slot 2 wears look 3.
 */
#include "progression/CharacterInfoWindow.h"

#include "content/Economy.h"
#include "data/CharacterList.h"
#include "data/DataController.h"
#include "data/LookSource.h"
#include "data/SkinConfig.h"
#include "engine/AnimationPlayer.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Sequence.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "progression/AdWrapper.h"
#include "progression/LobbyView.h"
#include "progression/NewSkinPopup.h"
#include "progression/RunnerFacts.h"
#include "progression/SkinButton.h"
#include "services/AdNetworkManager.h"
#include "services/LocalizationSystem.h"
#include "services/analytics/AnalyticsEvents.h"
#include "ui/CoinCountSound.h"
#include "ui/WindowManager.h"

#include <cmath>

namespace Game {

namespace {
constexpr const char *UnlockedClip = "AltAnim_Lobby";
constexpr float CopyGrow = 0.1f;
// The "unlocked" view's name sits here.
constexpr float UnlockedNameY = -150;
// The video's coins count up this long, starting this much after the reward.
constexpr float CountUpSeconds = 1.5f;
constexpr float CountUpDelay = 1;

// Points into the live skin config, so writing through the result changes what is worn. Null when
// the character is outside the config.
std::vector<skinID> *Slots(DataController &data, int c)
{
	SkinConfig &skins = data.Skins();
	if (c < 0 || c >= static_cast<int>(skins.charID.size()))
		return nullptr;
	return &skins.charID[static_cast<std::size_t>(c)].skinID;
}

// The ownership table is a list of lists that may differ in length, so both indexes are checked,
// and anything outside it counts as not owned.
bool Owned(const DataController &data, int c, int j)
{
	return c >= 0 && c < static_cast<int>(data.unlocksList.size()) && j >= 0 && j < static_cast<int>(data.unlocksList[static_cast<std::size_t>(c)].size()) &&
		data.unlocksList[static_cast<std::size_t>(c)][static_cast<std::size_t>(j)];
}

// Scale pulse of an object: each step a target scale over a time.
void Pulse(Engine::World &world, Engine::Transform &t, std::initializer_list<std::pair<float, float>> steps)
{
	// Ends a pulse still running on the object, or two sequences would pull at the same scale.
	// SetTarget below ties the new one to the object so that the next Kill can find it.
	world.Tweens().Kill(t);
	Engine::Sequence sequence = Engine::Sequence::Create(world);
	for (const auto &[scale, seconds] : steps)
		sequence.Append(Engine::Tween::Scale(world, t, scale, seconds));
	sequence.SetTarget(t);
}
}  // namespace

// Leaves j as the character's one selected slot by rewriting every flag. A j that matches no slot
// clears them all, and a character outside the config changes nothing.
void CharacterInfoWindow::WearSkin(int c, int j)
{
	DataController &data = DataController::Instance();
	if (std::vector<skinID> *slots = Slots(data, c)) {
		for (std::size_t k = 0; k < slots->size(); ++k)
			(*slots)[k].selected = static_cast<int>(k) == j;
		data.UpdateSkinSelection();
	}
}

Engine::TemplateRef CharacterInfoWindow::FindTemplate()
{
	return Engine::World::Current().GetResources().FindTemplate(TemplateName);
}

void CharacterInfoWindow::Show(const Engine::Handle<Engine::Object> &block, bool shown)
{
	if (Engine::Object *object = block.Get())
		object->SetActive(shown);
}

void CharacterInfoWindow::SetTitle(const std::string &key)
{
	if (Engine::Text *t = title.Get())
		t->text = LocalizationSystem::Localize(key);
}

void CharacterInfoWindow::Subscribe()
{
	// ShowCollection may run again while the window is open; a held id means the listener is
	// already in place, and a second one would count the coins up twice.
	if (addSkinCoins)
		return;
	Engine::Handle<CharacterInfoWindow> self(*this);
	addSkinCoins = AdWrapper::Ensure(GetWorld()).AddSkinCoins.AddListener([self] {
		if (CharacterInfoWindow *w = self.Get())
			w->InstanceOnAddSkinCoins();
	});
}

void CharacterInfoWindow::Unsubscribe()
{
	if (!addSkinCoins)
		return;
	// Asks for the live wrapper without making one, since this also runs while the window is being
	// destroyed.
	if (AdWrapper *wrapper = AdWrapper::Instance())
		wrapper->AddSkinCoins.RemoveListener(addSkinCoins);
	addSkinCoins = {};
}

void CharacterInfoWindow::OnDisable()
{
	Unsubscribe();
}

void CharacterInfoWindow::OnDestroy()
{
	Unsubscribe();
}

// Sets up the shop part first and the grid after it, so the coin count, reward and price button
// are right even when the grid's templates or the milestones are missing. The grid has one row per
// character, with a border between rows, and one cell per skin slot.
void CharacterInfoWindow::ShowCollection()
{
	Subscribe();
	SetTitle("collection");
	Show(progressBar, false);
	Show(unlockedCharacterBlock, false);
	Show(existCharacterBlock, false);
	Show(skinSelectorBlock, false);
	if (Engine::Text *name = characterName.Get())
		name->GetObject().SetActive(false);
	Show(skinCollectionBlock, true);
	if (Engine::Text *reward = adRewardCount.Get())
		reward->text = "+" + std::to_string(Economy::Of(GetWorld()).coinsForViewingAds);
	DataController &data = DataController::Instance();
	if (Engine::Text *coins = coinsCount.Get())
		coins->text = std::to_string(data.CurrentCoins());
	CheckSkinCost();

	Engine::World &world = GetWorld();
	Engine::Object *place = skinCollectionPlace.Get();
	if (!place || !skinSelector || !skinCollectionSector || !data.milestones)
		return;
	Engine::Handle<CharacterInfoWindow> self(*this);
	const auto &characters = data.milestones->characters;
	for (int c = 0; c < static_cast<int>(characters.size()); ++c) {
		if (c > 0 && skinCollectionBorder)
			world.Instantiate(*skinCollectionBorder, place);
		Engine::Object &row = world.Instantiate(*skinCollectionSector, place);
		// Looks come from the character's own template, slots from the saved data. Slot j shows
		// look j + 1, so slot 0 takes looks[1]; a slot without a matching look or avatar name
		// keeps the template's sprite.
		const std::vector<Skin> &looks = RunnerFacts::Of(world, characters[static_cast<std::size_t>(c)].characterTemplate).looks;
		for (int j = 0; j < data.SkinSlotCount(c); ++j) {
			Engine::Object &cell = world.Instantiate(*skinSelector, &row);
			SkinButton *button = cell.GetComponent<SkinButton>();
			if (!button)
				continue;
			if (Engine::Image *avatar = button->avatar.Get())
				if (j + 1 < static_cast<int>(looks.size()) && !looks[static_cast<std::size_t>(j + 1)].avatar.name.empty())
					avatar->sprite = looks[static_cast<std::size_t>(j + 1)].avatar.name;
			button->SetOwned(Owned(data, c, j));
			button->CheckStatus();
			if (Engine::Toggle *toggle = button->toggle.Get())
				toggle->onValueChanged.AddListener([self, c, j](bool) {
					CharacterInfoWindow *w = self.Get();
					if (!w)
						return;
					// The skin is worn before the view changes, because SetCurrentRunner reads the
					// selected flags to decide which look to show.
					WearSkin(c, j);
					if (LobbyView *lobby = LobbyView::Current())
						lobby->RollToCharacter(c);
					w->SetCurrentRunner(c);
				});
		}
	}
}

// Exactly the price is enough: with a cost of 100, 99 coins give grey and 100 give green. The
// green button also swells to 1.2 and back in 0.2 seconds. Must run again whenever the coins
// change while the shop is shown.
void CharacterInfoWindow::CheckSkinCost()
{
	Engine::Image *button = getSkinButton.Get();
	if (!button)
		return;
	if (DataController::Instance().CurrentCoins() < Economy::Of(GetWorld()).skinCost) {
		button->sprite = greyButton;
		return;
	}
	button->sprite = greenButton;
	Pulse(GetWorld(), button->GetObject().GetTransform(), {{1.2f, 0.1f}, {1.0f, 0.1f}});
}

void CharacterInfoWindow::GetSkinButton()
{
	// Grey is only a sprite and does not stop a press, so the price is checked again here.
	// GetRandomSkin takes the coins without checking, so anything else that calls it must check
	// first.
	if (DataController::Instance().CurrentCoins() < Economy::Of(GetWorld()).skinCost) {
		PopupMessage("not_enough_money");
		return;
	}
	GetRandomSkin();
	if (LobbyView *lobby = LobbyView::Current())
		lobby->RepaintCollection();
}

// Every slot that can still be won, as character and slot pairs. Slot 0 is left out because it is
// the default skin that comes with the character, so a character with slots 0 to 3 that owns only
// 0 and 2 gives slots 1 and 3.
std::vector<std::pair<int, int>> CharacterInfoWindow::Candidates()
{
	DataController &data = DataController::Instance();
	std::vector<std::pair<int, int>> candidates;
	const int characters = static_cast<int>(data.Skins().charID.size());
	for (int c = 0; c < characters; ++c)
		for (int j = 1; j < data.SkinSlotCount(c); ++j)
			if (!Owned(data, c, j))
				candidates.emplace_back(c, j);
	return candidates;
}

void CharacterInfoWindow::GetRandomSkin()
{
	DataController &data = DataController::Instance();
	data.UpdateSkinCollection();
	// Candidates are gathered before anything is paid, so with a full collection the player gets
	// the message and keeps the coins.
	const std::vector<std::pair<int, int>> candidates = Candidates();
	if (candidates.empty()) {
		PopupMessage("all_skins_collected");
		return;
	}
	// The first win is fixed as slot 1 of character 0. Once haveFirstSkin is set, the draw is
	// among the candidates.
	std::pair<int, int> won{0, 1};
	if (data.haveFirstSkin) {
		const int pick = GetWorld().GetRandom().Range(0, static_cast<int>(candidates.size()));
		won = candidates[static_cast<std::size_t>(pick)];
	} else {
		data.haveFirstSkin = true;
	}
	// The price and the skin change together and reach the settings file in one write: a run that
	// ends at any moment keeps both or neither.
	data.SetCurrentCoins(data.CurrentCoins() - Economy::Of(GetWorld()).skinCost);
	data.unlocksList[static_cast<std::size_t>(won.first)][static_cast<std::size_t>(won.second)] = true;
	data.SaveProgress();
	if (newSkinPopup)
		if (auto *reveal = dynamic_cast<NewSkinPopup *>(WindowManager::Instance().Open(newSkinPopup, true, true))) {
			// The popup is told its skin right after opening, and the handle kept here lets
			// Revealed find it later. If it cannot be opened, the skin is still owned and paid
			// for.
			reveal->SetNewSkin(won.first, won.second);
			revealed = *reveal;
		}
	AnalyticsEvents::SendSkinUnlocked();
	data.UpdateSkinCollection();
	Close();
}

NewSkinPopup *CharacterInfoWindow::Revealed() const
{
	NewSkinPopup *reveal = revealed.Get();
	// A handle can still lead to an object already marked for destruction; that counts as gone.
	return reveal && !reveal->GetObject().IsDestroyed() ? reveal : nullptr;
}

// Pops the bubble up to 1.3, settles it at 1, holds it for half a second and shrinks it to
// nothing, 1.3 seconds in all. The object stays active at scale 0, ready for the next message.
void CharacterInfoWindow::PopupMessage(const std::string &key)
{
	Engine::Object *bubble = notEnoughMoney.Get();
	if (!bubble)
		return;
	bubble->SetActive(true);
	if (Engine::Text *text = bubble->GetComponentInChildren<Engine::Text>(true))
		text->text = LocalizationSystem::Localize(key);
	Engine::World &world = GetWorld();
	Engine::Transform &t = bubble->GetTransform();
	// A second press during the animation starts it over with the new text, where two sequences
	// would fight over the scale.
	world.Tweens().Kill(t);
	Engine::Sequence::Create(world)
		.Append(Engine::Tween::Scale(world, t, 1.3f, 0.1f))
		.Append(Engine::Tween::Scale(world, t, 1.0f, 0.2f))
		.AppendInterval(0.5f)
		.Append(Engine::Tween::Scale(world, t, 0.0f, 0.5f))
		.SetTarget(t);
}

void CharacterInfoWindow::WatchVideoForSkinCoins()
{
	// The wrapper has to be there before the video is asked for, since it is what listens for the
	// result and pays the reward.
	AdWrapper::Ensure(GetWorld());
	AdNetworkManager::Instance().ShowRewardVideoWithPlacement(AdNetworkManager::SkinCoinsPlacement);
}

void CharacterInfoWindow::InstanceOnAddSkinCoins()
{
	// The coins are already in the balance when this runs, so the price button is updated at once,
	// while the visible count waits for CountUpDelay.
	CheckSkinCost();
	Engine::Handle<CharacterInfoWindow> self(*this);
	Invoke(
		[self] {
			if (CharacterInfoWindow *w = self.Get())
				w->AddMoney();
		},
		CountUpDelay);
}

void CharacterInfoWindow::AddMoney()
{
	Engine::Text *coins = coinsCount.Get();
	if (!coins)
		return;
	// The starting number is worked out backwards from the balance: with 350 coins after a reward
	// of 100, the text counts from 250 to 350. The data itself is not touched here.
	const int to = DataController::Instance().CurrentCoins();
	const float from = static_cast<float>(to - Economy::Of(GetWorld()).coinsForViewingAds);
	// The tween and the callback outlast this call, so they hold handles and skip a text or sound
	// that has gone meanwhile.
	Engine::Handle<Engine::Text> text(*coins);
	const Engine::Handle<CoinCountSound> sound(CoinCountSound::On(coins->GetObject()));
	if (CoinCountSound *s = sound.Get())
		s->Begin();
	Engine::World &world = GetWorld();
	Engine::Sequence::Create(world)
		.Append(Engine::Tween::Value(world, coins->GetObject().GetTransform(), from, static_cast<float>(to), CountUpSeconds,
			[text](float value) {
				// Rounding up keeps the text in whole coins: 250.2 reads 251.
				if (Engine::Text *t = text.Get())
					t->text = std::to_string(static_cast<long long>(std::ceil(value)));
			}))
		.AppendCallback([sound] {
			if (CoinCountSound *s = sound.Get())
				s->End();
		})
		.SetTarget(coins->GetObject().GetTransform());
}

void CharacterInfoWindow::CurrentRunner()
{
	const LobbyView *lobby = LobbyView::Current();
	// Without a lobby there is no front character to ask for, so the saved current one is shown.
	SetCurrentRunner(lobby ? lobby->FrontCharacter() : DataController::Instance().currentCharacter);
}

void CharacterInfoWindow::SetCurrentRunner(int character)
{
	SetTitle("info");
	Show(progressBar, false);
	// The last flag makes SetInfo show the worn skin and fill the skin selector, which is why only
	// this view turns skinSelectorBlock on.
	SetInfo(character, charPosition.Get(), false, true);
	Show(unlockedCharacterBlock, false);
	Show(existCharacterBlock, true);
	Show(skinSelectorBlock, true);
	Show(skinCollectionBlock, false);
}

void CharacterInfoWindow::NextRunner()
{
	SetTitle("next_runner");
	Show(progressBar, true);
	DataController &data = DataController::Instance();
	// charactersUnlocked is the index of the newest unlocked character, the one NewRunner shows,
	// so the next is one further: at 2, this previews 3. With both flags false it appears in its
	// mystery look and without a skin list.
	SetInfo(data.charactersUnlocked + 1, charPosition.Get(), false, false);
	Show(unlockedCharacterBlock, false);
	Show(existCharacterBlock, true);
	// The progress is copied from the lobby's text as it reads now; it does not follow later
	// changes.
	if (Engine::Text *score = scoreInfo.Get())
		if (const LobbyView *lobby = LobbyView::Current())
			if (const Engine::Text *progress = lobby->ProgressText())
				score->text = progress->text;
	if (Engine::Image *mystery = currentMystery.Get())
		if (data.nextMilestone)
			mystery->sprite = data.nextMilestone->characterSprite.name;
	Show(skinSelectorBlock, false);
	Show(skinCollectionBlock, false);
}

void CharacterInfoWindow::NewRunner(bool report)
{
	DataController &data = DataController::Instance();
	const int c = data.charactersUnlocked;
	SetTitle("unlocked");
	Show(progressBar, false);
	SetInfo(c, charUnlockedPosition.Get(), true, false);
	Show(unlockedCharacterBlock, true);
	Show(existCharacterBlock, false);
	if (Engine::Text *name = characterName.Get())
		Engine::RectTransform::Of(name->GetObject()).SetAnchoredY(UnlockedNameY);
	Show(skinSelectorBlock, false);
	Show(skinCollectionBlock, false);

	// The first skin of the new character is owned and worn.
	data.UnlockDefaultSkins();
	data.UpdateSkinCollection();
	// Worn only after UnlockDefaultSkins has granted slot 0. SetInfo above already shows look 1,
	// the look of that slot, so the model needs no second change.
	WearSkin(c, 0);
	// The reported name is the text SetInfo has just written, so this must stay after it.
	if (report)
		AnalyticsEvents::SendCharacterUnlocked(characterName ? characterName->text : std::string());
}

// Shows one character: model, portrait, name and projectile count, plus the skin list for the
// current one. A null position leaves out the model and portrait but still fills the texts.
// Without milestones, even after an update, or without an entry for the index, the window keeps
// what it showed before.
void CharacterInfoWindow::SetInfo(int character, Engine::Transform *position, bool isNewCharacter, bool isCurrentCharacter)
{
	DataController &data = DataController::Instance();
	if (!data.milestones)
		data.UpdateMilestones();
	if (!data.milestones)
		return;
	const Milestone *shown = data.milestones->ShownAt(character);
	if (!shown)
		return;
	// Set before any ChangeSkinUI call, which finds the portrait's looks through charList.
	charList = *shown;
	Engine::World &world = GetWorld();
	// The previous model goes first, or each change of view would leave another copy under the
	// position.
	if (Engine::Object *old = characterCopy.Get())
		world.Destroy(*old);
	// A character without a template of its own for the interface is shown with its normal one.
	const Engine::TemplateRef &ui = charList->characterTemplateUI ? charList->characterTemplateUI : charList->characterTemplate;
	if (position && ui) {
		Engine::Object &copy = world.Instantiate(*ui, position->Position(), Engine::Quat::Identity(), &position->GetObject());
		Engine::Transform &t = copy.GetTransform();
		// Starts at nothing and grows to WindowScale in a tenth of a second.
		t.SetLocalScale(Engine::Vec3{0, 0, 0});
		Engine::Tween::Scale(world, t, RunnerFacts::WindowScale, CopyGrow);
		characterCopy = copy;
		if (isNewCharacter)
			if (Engine::AnimationPlayer *player = copy.GetComponentInChildren<Engine::AnimationPlayer>(true))
				player->Play(UnlockedClip);
	}
	portrait = position ? position->GetObject().GetComponent<Engine::Image>() : nullptr;
	// A new character shows its first skin, a preview its mystery look, until a worn skin is shown.
	ChangeSkinUI(isNewCharacter || isCurrentCharacter ? 1 : 0);
	const RunnerFacts &facts = RunnerFacts::Of(world, charList->characterTemplate);
	if (Engine::Text *name = characterName.Get()) {
		name->text = facts.characterName;
		name->GetObject().SetActive(true);
	}
	if (Engine::Text *ability = abilityDescription.Get())
		ability->text = std::to_string(facts.maxProjectiles);
	if (!isCurrentCharacter)
		return;
	// Replaces the first skin set above with the worn one, so selected slot 2 shows look 3. With
	// no slot selected, look 1 stays.
	if (const std::vector<skinID> *slots = Slots(data, character))
		for (std::size_t k = 0; k < slots->size(); ++k)
			if ((*slots)[k].selected)
				ChangeSkinUI(static_cast<int>(k) + 1);
	SetSkins(*charList, character);
}

// Puts a look on the model and the portrait, each only if present. The portrait ignores a look
// outside the character's list and keeps its picture.
void CharacterInfoWindow::ChangeSkinUI(int look)
{
	if (Engine::Object *copy = characterCopy.Get())
		if (LookSource *visual = copy->GetComponentInChildren<LookSource>(true))
			visual->ShowLook(look);
	if (Engine::Image *picture = portrait.Get(); picture && charList) {
		const std::vector<Skin> &looks = RunnerFacts::Of(GetWorld(), charList->characterTemplate).looks;
		if (look >= 0 && look < static_cast<int>(looks.size()))
			picture->sprite = looks[static_cast<std::size_t>(look)].avatar.name;
	}
}

void CharacterInfoWindow::SetSkins(const Milestone &milestone, int character)
{
	Engine::World &world = GetWorld();
	Engine::Object *place = skinPlace.Get();
	if (!place || !skinSelector)
		return;
	DataController &data = DataController::Instance();
	const std::vector<Skin> &looks = RunnerFacts::Of(world, milestone.characterTemplate).looks;
	Engine::Handle<CharacterInfoWindow> self(*this);
	// Starts at 1 to leave out the mystery look, so a character with four looks gets three cells,
	// for slots 0 to 2.
	for (int k = 1; k < static_cast<int>(looks.size()); ++k) {
		const int slot = k - 1;
		Engine::Object &cell = world.Instantiate(*skinSelector, place);
		SkinButton *button = cell.GetComponent<SkinButton>();
		if (!button)
			continue;
		Engine::Toggle *toggle = button->toggle.Get();
		if (Engine::Image *avatar = button->avatar.Get())
			if (!looks[static_cast<std::size_t>(k)].avatar.name.empty())
				avatar->sprite = looks[static_cast<std::size_t>(k)].avatar.name;
		const std::vector<skinID> *slots = Slots(data, character);
		const bool selected = slots && slot < static_cast<int>(slots->size()) && (*slots)[static_cast<std::size_t>(slot)].selected;
		if (toggle) {
			// Set without notifying, since filling the list is not a choice by the player. The
			// listener is added further down for the same reason: it writes the selection and
			// changes the lobby's skin.
			toggle->SetIsOnWithoutNotify(selected);
			toggle->SetGroup(toggleGroup.Get());
		}
		button->CheckStatus();
		button->SetOwned(Owned(data, character, slot));
		if (!toggle)
			continue;
		Engine::Handle<SkinButton> cellHandle(*button);
		// The slots are looked up again on each change, because a pointer kept from now could
		// outlive the list it points into. The choice reaches the data and the lobby even if the
		// window has gone; only the window's own picture and the cell depend on their handles.
		toggle->onValueChanged.AddListener([self, cellHandle, character, slot, k](bool on) {
			CharacterInfoWindow *w = self.Get();
			DataController &hub = DataController::Instance();
			if (std::vector<skinID> *worn = Slots(hub, character); worn && slot < static_cast<int>(worn->size()))
				(*worn)[static_cast<std::size_t>(slot)].selected = on;
			if (LobbyView *lobby = LobbyView::Current())
				lobby->ChangeSkin(k);
			if (w)
				w->ChangeSkinUI(k);
			// Called after the flag is written, so that the update works from the new choice.
			hub.UpdateSkinSelection();
			if (SkinButton *b = cellHandle.Get()) {
				b->CheckStatus();
				// Only the newly chosen cell bounces; one being switched off just refreshes its
				// state.
				if (on)
					b->BounceSelector();
			}
		});
	}
}

}  // namespace Game
