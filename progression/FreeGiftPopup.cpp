/*
 * Pays the coin gift first and animates it afterwards, so the coins do not depend on the show
 * playing to its end. ShowCoins adds the gift, saves, refreshes the lobby if there is one, and
 * then lays out one sequence whose steps sit at fixed times between 0 and 3.4 seconds. Its
 * callbacks hold handles and check them, because they run after ShowCoins has returned, when the
 * window or its parts may be gone. GetCoins grants nothing.
 */
#include "progression/FreeGiftPopup.h"

#include "data/DataController.h"
#include "data/Saturating.h"
#include "engine/Object.h"
#include "engine/Sequence.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/World.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/LobbyView.h"

#include <cmath>
#include <string>

namespace Game {

namespace {
// The chest is an interface picture drawn at its own size; it grows a little past it.
constexpr float GiftChestScale = 1.5f;
const Engine::Vec3 BurstAngles{-12, 0, 0};
}  // namespace

void FreeGiftPopup::ShowCoins()
{
	DataController &data = DataController::Instance();
	data.SetCurrentCoins(Saturating::Add(data.CurrentCoins(), coinsGiftCount));
	// The gift and the mark that it was had reach the settings file together.
	data.haveFreeGift = true;
	data.SaveProgress();
	if (LobbyView *lobby = LobbyView::Current())
		lobby->RepaintCollection();
	if (Engine::AudioSource *sound = audioSource.Get())
		sound->Play();

	Engine::World &world = GetWorld();
	Engine::Transform *place = chestPos.Get();
	// Without a place or a chest template box stays null, and the show goes on with the same times
	// but no chest.
	Engine::Object *box = place && chest ? &world.Instantiate(*chest, place->Position(), Engine::Quat::Identity(), &place->GetObject()) : nullptr;

	Engine::Sequence sequence = Engine::Sequence::Create(world);
	// Scaled to zero before their tweens are laid out, so they stay unseen until their turn: the
	// coins until 1.7 s, the title and button until 3.0 s.
	for (Engine::Object *object : {coinsBlock.Get(), title.Get(), button.Get()})
		if (object)
			object->GetTransform().SetLocalScale(Engine::Vec3{0, 0, 0});
	if (box) {
		box->GetTransform().SetLocalScale(Engine::Vec3{0, 0, 0});
		sequence.Insert(0, Engine::Tween::Scale(world, box->GetTransform(), GiftChestScale, 0.1f));
	}
	Engine::Handle<FreeGiftPopup> self(*this);
	sequence.InsertCallback(0.8f, [self] {
		FreeGiftPopup *popup = self.Get();
		Engine::Transform *at = popup ? popup->chestPos.Get() : nullptr;
		if (!at || !popup->rewardFX)
			return;
		Engine::Object &burst =
			popup->GetWorld().Instantiate(*popup->rewardFX, at->Position(), Engine::Quat::Euler(BurstAngles.x, BurstAngles.y, BurstAngles.z), &at->GetObject());
		(void)burst;
	});
	if (Engine::Image *light = glow.Get())
		sequence.Insert(1.6f, Engine::Tween::Scale(world, light->GetObject().GetTransform(), 5, 0.2f));
	if (Engine::Object *block = coinsBlock.Get()) {
		Engine::Handle<Engine::Object> blockHandle(block);
		sequence.InsertCallback(1.7f, [blockHandle] {
			if (Engine::Object *b = blockHandle.Get())
				b->SetActive(true);
		});
		// Overshoots to 1.5 and settles at 1.0; the second tween starts at 1.7 + 0.2 = 1.9 s, just
		// as the first ends.
		sequence.Insert(1.7f, Engine::Tween::Scale(world, block->GetTransform(), 1.5f, 0.2f));
		sequence.Insert(1.9f, Engine::Tween::Scale(world, block->GetTransform(), 1.0f, 0.2f));
	}
	if (Engine::Text *counter = coinsText.Get()) {
		Engine::Handle<Engine::Text> text(*counter);
		counter->text = "0";
		sequence.Insert(2.2f, Engine::Tween::Value(world, counter->GetObject().GetTransform(), 0, static_cast<float>(coinsGiftCount), 0.6f, [text](float value) {
			// Rounding up keeps the counter whole, so 12.3 shows as 13, and the run ends on the
			// gift itself at 2.8 s.
			if (Engine::Text *t = text.Get())
				t->text = std::to_string(static_cast<long long>(std::ceil(value)));
		}));
	}
	for (Engine::Object *control : {button.Get(), title.Get()})
		if (control) {
			sequence.Insert(3.0f, Engine::Tween::Scale(world, control->GetTransform(), 1.3f, 0.2f));
			sequence.Insert(3.2f, Engine::Tween::Scale(world, control->GetTransform(), 1.0f, 0.2f));
		}
	sequence.SetTarget(GetObject());
}

void FreeGiftPopup::GetCoins()
{
	Close();
}

}  // namespace Game
