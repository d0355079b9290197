#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class World;

// A scene load running in the background; it activates once ready and allowed.
struct SceneLoad {
	std::string scene;
	// While false the load stays ready but held.
	bool allowSceneActivation = true;
	// Loading progress, 0 to 0.9 while loading; 1 once activated.
	float progress = 0;
	bool isDone = false;
	double startedAt = 0;
};

// Scenes registered by name with a builder; loads them, at once or in the background.
class SceneManager {
public:
	using Builder = std::function<void(World &)>;

	explicit SceneManager(World &world) : world(world) {}

	// Registers a scene builder under a name.
	void Register(const std::string &name, Builder builder);
	bool Has(const std::string &name) const { return builders.count(name) != 0; }
	// The names of every registered scene, in name order.
	std::vector<std::string> Names() const;
	// The builder of a scene, or null.
	const Builder *FindBuilder(const std::string &name) const;
	// Loads a scene at the start of the next frame: what does not survive is destroyed, the new scene built.
	void Load(const std::string &name);
	// Loads the active scene again.
	void Reload() { Load(activeName); }
	// Starts a background load; null (logged) for an unknown name.
	std::shared_ptr<SceneLoad> LoadAsync(const std::string &name);
	// How long a background load takes before it is ready, in real seconds.
	void SetLoadTime(double seconds) { loadTime = seconds; }
	double LoadTime() const { return loadTime; }
	const std::string &ActiveName() const { return activeName; }

	// Activates a pending load that is ready and allowed (the frame's first step).
	void ProcessPending();
	// Builds a scene at once (start-up, tests).
	void LoadNow(const std::string &name);

private:
	World &world;
	std::map<std::string, Builder, std::less<>> builders;
	std::shared_ptr<SceneLoad> pending;
	double loadTime = 0.1;
	std::string activeName;
};

}  // namespace Engine
