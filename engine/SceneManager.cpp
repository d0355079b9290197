/*
 * Swaps the running scene for one built by a registered function. Load and LoadAsync check the
 * name and fill the single pending slot; ProcessPending, called each frame, updates progress and
 * passes a ready, allowed request to LoadNow, which clears the old objects and runs the builder. A
 * newer request replaces one still waiting, and the replaced one never becomes done.
 */
#include "engine/SceneManager.h"

#include "engine/Log.h"
#include "engine/World.h"
#include "engine/ui/EventSystem.h"

namespace Engine {

void SceneManager::Register(const std::string &name, Builder builder)
{
	builders[name] = std::move(builder);
}

std::vector<std::string> SceneManager::Names() const
{
	std::vector<std::string> names;
	for (const auto &[name, builder] : builders)
		names.push_back(name);
	return names;
}

const SceneManager::Builder *SceneManager::FindBuilder(const std::string &name) const
{
	const auto it = builders.find(name);
	return it == builders.end() ? nullptr : &it->second;
}

void SceneManager::Load(const std::string &name)
{
	if (!Has(name)) {
		world.GetLog().Error("Unknown scene: " + name);
		return;
	}
	pending = std::make_shared<SceneLoad>();
	pending->scene = name;
	// A plain load is ready at once.
	pending->startedAt = world.GetTime().unscaledTime - loadTime;
}

std::shared_ptr<SceneLoad> SceneManager::LoadAsync(const std::string &name)
{
	if (!Has(name)) {
		world.GetLog().Error("Unknown scene: " + name);
		return nullptr;
	}
	pending = std::make_shared<SceneLoad>();
	pending->scene = name;
	pending->startedAt = world.GetTime().unscaledTime;
	return pending;
}

void SceneManager::ProcessPending()
{
	if (!pending)
		return;
	const double elapsed = world.GetTime().unscaledTime - pending->startedAt;
	// The slack absorbs rounding: Load backdates startedAt by loadTime, so the subtraction can
	// come out a hair under loadTime.
	const bool ready = elapsed + 1e-9 >= loadTime;
	pending->progress = ready ? 0.9f : static_cast<float>(0.9 * (loadTime > 0 ? elapsed / loadTime : 1.0));
	if (!ready || !pending->allowSceneActivation)
		return;
	// The slot is emptied before the build, so a Load made by the builder itself stays pending for
	// the next call.
	auto load = std::move(pending);
	pending.reset();
	LoadNow(load->scene);
	load->progress = 1;
	load->isDone = true;
}

void SceneManager::LoadNow(const std::string &name)
{
	auto it = builders.find(name);
	if (it == builders.end()) {
		world.GetLog().Error("Unknown scene: " + name);
		return;
	}
	world.DestroySceneObjects();
	world.GetEventSystem().ResetForScene();
	activeName = name;
	world.BeginBuild();
	it->second(world);
	world.EndBuild();
}

}  // namespace Engine
