#include "progression/RunnerFacts.h"

#include "engine/Object.h"
#include "engine/World.h"
#include "game/match/PlayerController.h"
#include "game/match/VisualChanger.h"

#include <map>
#include <memory>

namespace Game {

namespace {
// The facts read in a world, by template; a world holds it as a component of a hidden object.
class RunnerFactsCache : public Engine::Component {
public:
	std::map<const Engine::Template *, std::pair<std::weak_ptr<const Engine::Template>, RunnerFacts>> byTemplate;
};
}  // namespace

const RunnerFacts &RunnerFacts::Of(Engine::World &world, const Engine::TemplateRef &runner)
{
	static const RunnerFacts none;
	if (!runner)
		return none;
	RunnerFactsCache *cache = world.GetInstance<RunnerFactsCache>();
	if (!cache || cache->GetObject().IsDestroyed()) {
		Engine::Object &holder = world.CreateObject("RunnerFacts");
		holder.DontDestroyOnLoad();
		cache = &holder.AddComponent<RunnerFactsCache>();
		world.SetInstance<RunnerFactsCache>(cache);
	}
	if (auto it = cache->byTemplate.find(runner.get()); it != cache->byTemplate.end() && !it->second.first.expired())
		return it->second.second;
	// An inactive copy, so that none of its components wake up, read and dropped.
	world.BeginBuild();
	Engine::Object &copy = runner->Build(world);
	copy.SetActive(false);
	world.EndBuild();
	RunnerFacts facts;
	if (const PlayerController *player = copy.GetComponentInChildren<PlayerController>(true)) {
		facts.characterName = player->characterName;
		facts.maxProjectiles = player->maxProjectiles;
	} else {
		facts.characterName = runner->Name();
	}
	if (const VisualChanger *visual = copy.GetComponentInChildren<VisualChanger>(true))
		facts.looks = visual->skins;
	world.Destroy(copy);
	auto &entry = cache->byTemplate[runner.get()];
	entry = {runner, std::move(facts)};
	return entry.second;
}

}  // namespace Game
