#include "game/presentation/Scoreboard.h"

#include "common/LiveInstance.h"
#include "data/DataController.h"
#include "engine/Log.h"
#include "engine/Tween.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTween.h"
#include "game/match/ControllerPvE.h"

namespace Game {

namespace {
template <class T>
T *At(const std::vector<Engine::Handle<T>> &list, int index)
{
	return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)].Get() : nullptr;
}

// Hides the badge, ready for the next kill.
void ResetBadge(Engine::Image &badge)
{
	badge.GetTransform().SetLocalScale(Engine::Vec3{0, 0, 0});
	badge.color.a = 1;
}
}  // namespace

Scoreboard *Scoreboard::Instance()
{
	return LiveInstance<Scoreboard>();
}

void Scoreboard::Awake()
{
	GetWorld().SetInstance<Scoreboard>(this);
}

void Scoreboard::OnEnable()
{
	// The layout follows the match's runner count (a PvP match has five runners whatever the total
	// score); without a match, the total score tells which match the lobby starts.
	DataController &data = DataController::Instance();
	const ControllerPvE *match = ControllerPvE::Instance();
	const bool fiveRunners = match ? match->startEnemyCount >= 5 : data.TotalScore() >= data.Constants().allPlayersThreshold;
	if (fiveRunners)
		return;
	// A three-runner match: slots 3 and 4 go, the board narrows, and the three slots left move over
	// so that the middle one (slot 1) stands at the board's centre, under the kill badge.
	auto slotOf = [this](int slot) {
		Engine::Image *avatar = At(AvatarsArray, slot);
		return avatar ? avatar->GetObject().Parent() : nullptr;
	};
	for (int slot : {3, 4})
		if (Engine::Object *parent = slotOf(slot))
			parent->SetActive(false);
	Engine::RectTransform::Of(GetObject()).sizeDelta = {360, 0};
	if (Engine::Object *middle = slotOf(1)) {
		const float shift = Engine::RectTransform::Of(*middle).AnchoredPosition().x;
		for (int slot : {0, 1, 2})
			if (Engine::Object *parent = slotOf(slot)) {
				Engine::RectTransform &rect = Engine::RectTransform::Of(*parent);
				rect.SetAnchoredX(rect.AnchoredPosition().x - shift);
			}
	}
}

void Scoreboard::PlayerDeath(int index)
{
	Engine::RectTransform *grave = At(graves, index);
	Engine::Image *cross = At(crosses, index);
	if (!grave || !cross) {
		GetWorld().GetLog().Warning("Scoreboard has no death mark for runner " + std::to_string(index));
		return;
	}
	Engine::World &world = GetWorld();
	Engine::Transform &mark = grave->GetTransform();
	Engine::Sequence::Create(world)
		.Append(Engine::Tween::Scale(world, mark, 1.2f, 0.1f))
		.Append(Engine::Tween::Scale(world, mark, 1.0f, 0.05f))
		.Insert(0.01f, Engine::UiTween::Fade(world, *cross, 1, 0.01f))
		.Insert(0.5f, Engine::UiTween::Fade(world, *cross, 0, 1.2f))
		.SetTarget(grave->GetObject());
}

void Scoreboard::PlayerKill()
{
	Engine::Image *badge = announcer.Get();
	if (!badge)
		return;
	// A badge still running ends at once, so that the new one shows in full.
	if (seq.IsActive())
		seq.Complete();
	ResetBadge(*badge);

	if (sprites.empty()) {
		GetWorld().GetLog().Warning("Scoreboard has no kill badges");
	} else {
		if (anonIndex >= static_cast<int>(sprites.size()))
			GetWorld().GetLog().Warning("Scoreboard has no kill badge " + std::to_string(anonIndex + 1) + "; showing the last one");
		const std::size_t shown = std::min(static_cast<std::size_t>(anonIndex), sprites.size() - 1);
		badge->sprite = sprites[shown].name;
	}
	++anonIndex;

	Engine::World &world = GetWorld();
	Engine::Transform &transform = badge->GetTransform();
	Engine::Handle<Engine::Image> target(badge);
	seq = Engine::Sequence::Create(world);
	seq.Append(Engine::Tween::Scale(world, transform, 1.4f, 0.1f))
		.Append(Engine::Tween::Scale(world, transform, 1.0f, 0.1f))
		.AppendInterval(0.7f)
		.Append(Engine::UiTween::Fade(world, *badge, 0, 0.5f))
		.AppendCallback([target] {
			if (Engine::Image *image = target.Get())
				ResetBadge(*image);
		})
		.SetTarget(badge->GetObject());
}

}  // namespace Game
