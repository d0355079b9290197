/*
 * Stages the reveal of one skin and lets the player put it on. SetNewSkin stores the character and
 * slot, creates the chest and the character's copy, and lays out a timeline that ends at 2.2
 * seconds; UseNow later works from the stored pair. SetNewSkin therefore has to come first: until
 * then character is -1 and UseNow does nothing. Slots and looks are numbered one apart, so slot 0
 * is look 1.
 */
#include "progression/NewSkinPopup.h"

#include "data/CharacterList.h"
#include "data/DataController.h"
#include "data/LookSource.h"
#include "engine/AnimationPlayer.h"
#include "engine/Object.h"
#include "engine/Sequence.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/World.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/CharacterInfoWindow.h"
#include "progression/LobbyView.h"
#include "progression/RunnerFacts.h"

namespace Game {

namespace {
// The chest is an interface picture drawn at its own size.
constexpr float RevealChestScale = 1;
}  // namespace

void NewSkinPopup::SetNewSkin(int i, int j)
{
	// Stored before the range check, so Character() and Slot() report the request even when no
	// reveal is built.
	character = i;
	slot = j;
	DataController &data = DataController::Instance();
	Engine::World &world = GetWorld();
	if (Engine::AudioSource *sound = audioSource.Get())
		sound->Play();
	if (!data.milestones || i < 0 || i >= static_cast<int>(data.milestones->characters.size()))
		return;
	const Milestone &milestone = data.milestones->characters[static_cast<std::size_t>(i)];
	Engine::Transform *place = skinPlace.Get();
	Engine::Object *copy = nullptr;
	Engine::Object *box = nullptr;
	if (place) {
		// The interface template is preferred and the character's ordinary one is the fallback;
		// with neither, copy stays null and its steps are left out.
		const Engine::TemplateRef &ui = milestone.characterTemplateUI ? milestone.characterTemplateUI : milestone.characterTemplate;
		if (ui) {
			copy = &world.Instantiate(*ui, place->Position(), Engine::Quat::Identity(), &place->GetObject());
			if (LookSource *visual = copy->GetComponentInChildren<LookSource>(true))
				visual->ShowLook(j + 1);
		}
		if (chest)
			box = &world.Instantiate(*chest, place->Position(), Engine::Quat::Identity(), &place->GetObject());
	}
	// The name and looks come from the ordinary template, even when the copy was made from the
	// interface one.
	const RunnerFacts &facts = RunnerFacts::Of(world, milestone.characterTemplate);
	if (Engine::Text *name = characterName.Get())
		name->text = facts.characterName;
	// The interface shows the new look as its picture at the character's place.
	Engine::Image *portrait = place ? place->GetObject().GetComponent<Engine::Image>() : nullptr;
	// With four looks, slot 2 gives look 3 and passes; slot 3 would need look 4, so the picture
	// keeps its sprite.
	if (portrait && j + 1 < static_cast<int>(facts.looks.size()))
		portrait->sprite = facts.looks[static_cast<std::size_t>(j + 1)].avatar.name;

	// The reveal's timeline, in seconds from its start.
	Engine::Sequence sequence = Engine::Sequence::Create(world);
	auto zero = [](Engine::Object *object) {
		if (object)
			object->GetTransform().SetLocalScale(Engine::Vec3{0, 0, 0});
	};
	Engine::Object *titleObject = title.Get();
	Engine::Object *useNow = useNowButton ? &useNowButton->GetObject() : nullptr;
	Engine::Object *claim = claimButton ? &claimButton->GetObject() : nullptr;
	// Everything that grows in starts from zero scale; zero() skips null, so a window lacking some
	// of these parts still works.
	zero(copy);
	zero(portrait ? &portrait->GetObject() : nullptr);
	zero(titleObject);
	zero(useNow);
	zero(claim);
	if (box) {
		box->GetTransform().SetLocalScale(Engine::Vec3{0, 0, 0});
		sequence.Insert(0, Engine::Tween::Scale(world, box->GetTransform(), RevealChestScale, 0.1f));
		// The chest shrinks from 1.2 to 1.8 s, which is the moment the title and buttons begin to
		// grow.
		sequence.Insert(1.2f, Engine::Tween::Scale(world, box->GetTransform(), 0, 0.6f));
	}
	Engine::Handle<Engine::Object> copyHandle(copy);
	Engine::Handle<Engine::Object> boxHandle(box);
	Engine::Handle<NewSkinPopup> self(*this);
	sequence.InsertCallback(0.8f, [self, copyHandle, boxHandle] {
		NewSkinPopup *popup = self.Get();
		if (!popup)
			return;
		Engine::World &w = popup->GetWorld();
		if (Engine::Object *c = copyHandle.Get()) {
			if (Engine::AnimationPlayer *player = c->GetComponentInChildren<Engine::AnimationPlayer>(true))
				player->Play("Common_Chest_Jump");
			Engine::Transform &t = c->GetTransform();
			// The target height is worked out when the callback runs, from where the copy stands
			// then. This tween is started on its own rather than inserted, so it runs from 0.8 to
			// 1.1 s, overlapping the growth that begins at 0.9 s.
			Engine::Tween::MoveY(w, t, t.Position().y - 0.25f, 0.3f).SetEase(Engine::Ease::InQuad);
		}
		if (Engine::Image *back = popup->backImage.Get())
			Engine::Tween::Scale(w, back->GetObject().GetTransform(), 5, 0.2f);
		if (popup->chestOpenFx)
			if (Engine::Transform *at = popup->skinPlace.Get()) {
				// The burst appears at the chest, or at the place when there is no chest; its
				// parent is the place either way.
				const Engine::Vec3 where = boxHandle ? boxHandle->GetTransform().Position() : at->Position();
				w.Instantiate(*popup->chestOpenFx, where, Engine::Quat::Identity(), &at->GetObject());
			}
	});
	if (portrait)
		sequence.Insert(0.9f, Engine::Tween::Scale(world, portrait->GetObject().GetTransform(), 1.0f, 0.3f));
	if (copy) {
		sequence.Insert(0.9f, Engine::Tween::Scale(world, copy->GetTransform(), RunnerFacts::WindowScale * 0.8f, 0.3f));
		// Takes over from the jump animation started at 0.8 s.
		sequence.InsertCallback(1.6f, [copyHandle] {
			if (Engine::Object *c = copyHandle.Get())
				if (Engine::AnimationPlayer *player = c->GetComponentInChildren<Engine::AnimationPlayer>(true))
					player->Play("Common_Chest_Idle");
		});
	}
	for (Engine::Object *control : {useNow, claim, titleObject})
		if (control) {
			sequence.Insert(1.8f, Engine::Tween::Scale(world, control->GetTransform(), 1.3f, 0.2f));
			sequence.Insert(2.0f, Engine::Tween::Scale(world, control->GetTransform(), 1.0f, 0.2f));
		}
	sequence.SetTarget(GetObject());

	// A character still locked cannot wear the skin yet.
	if (data.charactersUnlocked < i)
		if (Engine::Button *button = useNowButton.Get()) {
			// charactersUnlocked acts as the highest unlocked index: at 2, characters 0 to 2 can
			// wear the skin and character 3 gets the grey button.
			button->interactable = false;
			if (Engine::Image *look = button->GetObject().GetComponent<Engine::Image>())
				look->sprite = greyButton;
		}
}

void NewSkinPopup::UseNow()
{
	DataController &data = DataController::Instance();
	// Repeats the lock test of SetNewSkin, so a call that does not come through the button is also
	// refused.
	if (character < 0 || data.charactersUnlocked < character)
		return;
	CharacterInfoWindow::WearSkin(character, slot);
	if (LobbyView *lobby = LobbyView::Current()) {
		// The turn comes first because ChangeSkin works on the front character. It takes a look
		// number, so slot 2 is passed as 3, while WearSkin above takes the slot itself.
		lobby->RollToCharacter(character);
		lobby->ChangeSkin(slot + 1);
	}
}

}  // namespace Game
