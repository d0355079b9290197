/*
 * Shows a runner's name and flag on a world-space label and keeps it beside the runner. The names,
 * country tags and flag sprites sit in one Shared state of the current world, filled on first
 * need, so labels draw on the same data. CreatePlayerInfo copies the registered template and hands
 * over to SetInfo, which writes the text and flag and either plays the appearance or starts the
 * wait. Follow then records the runner; until it has been called, Update leaves the label where it
 * is.
 */
#include "game/presentation/PlayerInfo.h"

#include "engine/AnimationPlayer.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/WorldLabel.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Game {

namespace {
// The player's own label: its name in gold on an opaque backing, where the others' are white on a
// see-through one.
constexpr Engine::Color PlayerName{1.0f, 0.84f, 0.25f, 1.0f};
constexpr Engine::Color PlayerBacking{0.2f, 0.12f, 0.35f, 1.0f};
// Half a label's width in the world, and how far its middle sits right of its point: a label near the
// screen's side is moved in so that it stays whole.
constexpr float LabelHalfWidth = 1.9f;
constexpr float LabelShift = 0.5f;
}  // namespace

PlayerInfo::Shared &PlayerInfo::State()
{
	return Engine::World::Current().GetState<Shared>();
}

std::vector<std::string> PlayerInfo::LoadTextInfo(const std::string &path)
{
	Engine::World &world = Engine::World::Current();
	std::vector<std::string> list;
	const auto json = world.GetResources().LoadJson(path);
	if (!json)
		return list;
	if (!json->is_array()) {
		world.GetLog().Error("Not a JSON array of strings: " + path);
		return list;
	}
	int skipped = 0;
	for (const auto &entry : *json) {
		if (entry.is_string())
			list.push_back(entry.get<std::string>());
		else
			++skipped;
	}
	if (skipped > 0)
		world.GetLog().Error(std::to_string(skipped) + " entries that are not strings skipped in " + path);
	return list;
}

void PlayerInfo::LoadMockPlayerInfo()
{
	Shared &state = State();
	// The optional being set, not its size, marks a list as loaded: a file that fails leaves an
	// empty list behind and is neither read nor logged again.
	if (!state.tags)
		state.tags = LoadTextInfo(countriesPath);
	if (!state.genericNames)
		state.genericNames = LoadTextInfo(namesPath);
}

PlayerData PlayerInfo::CreateRandomPlayerData()
{
	LoadMockPlayerInfo();
	Shared &state = State();
	Engine::Random &random = Engine::World::Current().GetRandom();
	PlayerData data;
	// An empty list leaves no index that passes the check below, so the tag stays empty instead of
	// reading past the end; the name is guarded the same way.
	const int country = random.Range(0, static_cast<int>(state.tags->size()));
	if (country < static_cast<int>(state.tags->size()))
		data.countryCountry = (*state.tags)[static_cast<std::size_t>(country)];
	const int name = random.Range(0, static_cast<int>(state.genericNames->size()));
	if (name < static_cast<int>(state.genericNames->size()))
		data.playerName = (*state.genericNames)[static_cast<std::size_t>(name)];
	return data;
}

void PlayerInfo::Init()
{
	Shared &state = State();
	if (!state.countryFlags) {
		// Created before the loop so that an empty folder still leaves a map to search; of two
		// sprites with one name, the later one stays.
		state.countryFlags.emplace();
		for (Engine::Sprite &sprite : Engine::World::Current().GetResources().LoadAllSprites(flagsFolder))
			(*state.countryFlags)[sprite.name] = std::move(sprite);
	}
	state.init = true;
}

Engine::Sprite PlayerInfo::GetFlag(const std::string &key)
{
	Shared &state = State();
	if (!state.init)
		Init();
	if (auto it = state.countryFlags->find(key); it != state.countryFlags->end())
		return it->second;
	if (auto it = state.countryFlags->find(defaultFlag); it != state.countryFlags->end())
		return it->second;
	return {};
}

PlayerInfo *PlayerInfo::CreatePlayerInfo(Engine::Transform &createAt, const std::string &playerName, const std::string &playerCountry, bool wait)
{
	Engine::World &world = Engine::World::Current();
	const Engine::TemplateRef label = world.GetResources().FindTemplate(labelTemplate);
	if (!label)
		return nullptr;
	Engine::Object &copy = world.Instantiate(*label, createAt.Position(), Engine::Quat::Identity());
	PlayerInfo *info = copy.GetComponent<PlayerInfo>();
	if (!info) {
		world.GetLog().Error("The name-label template has no PlayerInfo: " + labelTemplate);
		return nullptr;
	}
	info->SetInfo(playerName, playerCountry, wait);
	return info;
}

void PlayerInfo::Follow(Engine::Transform &runner, Engine::Vec3 offset)
{
	followed = Engine::Handle<Engine::Transform>(&runner);
	followOffset = offset;
	following = true;
	// Places the label at once, so it does not stand at its old point until the next update.
	Update();
}

void PlayerInfo::MarkAsPlayer()
{
	if (Engine::SpriteRenderer *pill = backing.Get())
		pill->color = PlayerBacking;
	if (Engine::WorldLabel *name = popupText.Get())
		name->color = PlayerName;
}

void PlayerInfo::Update()
{
	if (!following)
		return;
	if (Engine::Transform *runner = followed.Get(); runner && runner->GetObject().ActiveInHierarchy()) {
		Engine::Vec3 at = runner->TransformPoint(followOffset);
		if (const Engine::Camera *camera = Engine::Camera::Main(GetWorld())) {
			// With an orthographic size of 5 and an aspect of 0.6, half is 3 - 1.9 = 1.1. For a
			// camera at x 0 the point stays between -1.6 and 0.6, so the label's middle, 0.5
			// further right, reaches at most 1.1 and its edge 3.
			const float half = camera->orthographicSize * GetWorld().GetScreen().Aspect() - LabelHalfWidth;
			const float middle = camera->GetTransform().Position().x - LabelShift;
			// A view narrower than the label makes half negative, and std::clamp must not get a
			// lower bound above the upper one.
			if (half > 0)
				at.x = std::clamp(at.x, middle - half, middle + half);
		}
		GetTransform().SetPosition(at);
		return;
	}
	// A runner that turns active again does not bring its label back, since following has ended.
	following = false;
	GetObject().SetActive(false);
}

void PlayerInfo::SetInfo(const std::string &playerName, const std::string &countryTag, bool wait)
{
	Shared &state = State();
	if (!state.init)
		Init();
	// An empty tag keeps the flag shown before.
	if (!countryTag.empty()) {
		Engine::Sprite flag;
		if (auto it = state.countryFlags->find(countryTag); it != state.countryFlags->end()) {
			flag = it->second;
		} else {
			GetWorld().GetLog().Error("No flag for " + countryTag);
			flag = GetFlag(defaultFlag);
		}
		// Takes the found sprite's name, so after a miss ShownFlag reports the default flag, not
		// the tag asked for.
		shownFlag = flag.name;
		if (Engine::SpriteRenderer *renderer = spriteRenderer.Get())
			renderer->sprite = flag.name;
	}
	shownName = playerName;
	ShowName(playerName);
	Engine::AnimationPlayer *appearance = GetObject().GetComponent<Engine::AnimationPlayer>();
	if (!wait) {
		if (appearance && !appearance->defaultClip.empty())
			appearance->Play(appearance->defaultClip);
	} else {
		StartRoutine(WaitAndSettle());
	}
}

PlayerData PlayerInfo::SetRandomInfo()
{
	PlayerData data = CreateRandomPlayerData();
	SetInfo(data.playerName, data.countryCountry, false);
	return data;
}

Engine::Routine PlayerInfo::WaitAndSettle()
{
	co_await Engine::WaitSeconds(WaitTime);
	// With the player gone, no clip is left to write over the full scale set below.
	if (Engine::AnimationPlayer *appearance = GetObject().GetComponent<Engine::AnimationPlayer>())
		GetWorld().Destroy(*appearance);
	GetTransform().SetLocalScale({1, 1, 1});
}

void PlayerInfo::ShowName(const std::string &playerName)
{
	if (Engine::WorldLabel *label = popupText.Get())
		label->text = playerName;
}

}  // namespace Game
