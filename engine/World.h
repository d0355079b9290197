#pragma once

#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Template.h"
#include "engine/Time.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class AudioSystem;
class Clock;
class ContactSystem;
class DrawList;
class EventSystem;
class FrameTap;
class DelayedCalls;
class Input;
class Log;
class Random;
class Renderer;
class Resources;
class RoutineScheduler;
class SceneManager;
class Screen;
class TextMetrics;
class TweenManager;
class UiLayout;

// How a world is set up: where its data lives and how its random source is seeded.
struct WorldOptions {
	std::uint64_t seed = 1;
	// The application's data files; empty: "assets" in the working folder.
	std::filesystem::path assetsDir;
	// The player's persistent data; empty: the per-user default for appName (or the environment override).
	std::filesystem::path dataDir;
	// The application's name, which names its per-user data folder.
	std::string appName = "engine-app";
	// The environment variable that overrides the default data folder (empty: none).
	std::string dataDirVariable;
};

// One engine instance: every scene, object, routine, tween and service of a run.
// Tests make a fresh one per test; game-wide instance accessors are cleared with it.
class World {
public:
	explicit World(WorldOptions options = {});
	~World();
	World(const World &) = delete;
	World &operator=(const World &) = delete;

	// The world of this run (the most recently made one still alive).
	static World &Current();
	static bool HasCurrent();

	// Makes an empty object, under parent if given.
	Object &CreateObject(std::string name, Object *parent = nullptr);
	// A copy of a template under parent, keeping the template's local placement.
	Object &Instantiate(const Template &templ, Object *parent = nullptr);
	// A copy of a template under parent, placed at a world position and rotation.
	Object &Instantiate(const Template &templ, Vec3 position, Quat rotation, Object *parent = nullptr);
	// Destroys an object and its children at the end of this frame, or after a delay in game seconds.
	void Destroy(Object &object, float delay = 0);
	// Removes a component at the end of this frame.
	void Destroy(Component &component);

	// Holds lifecycle calls of objects made until the matching EndBuild, then runs them in creation order.
	void BeginBuild();
	void EndBuild();

	// Runs one frame of the given real seconds.
	void Step(float realSeconds);

	Time &GetTime() { return time; }
	const Time &GetTime() const { return time; }
	// Objects in creation order.
	const std::vector<std::unique_ptr<Object>> &Objects() const { return objects; }
	// The first object with the tag that is active in the hierarchy, or null.
	Object *FindWithTag(const std::string &tag) const;
	// The first component of type T in creation order (on active objects unless told otherwise).
	template <class T>
	T *FindObjectOfType(bool includeInactive = false) const
	{
		for (const auto &object : objects)
			if (!object->dead && (includeInactive || object->ActiveInHierarchy()))
				if (T *t = object->GetComponent<T>())
					return t;
		return nullptr;
	}

	// A class-wide instance registered under T, or null when none or gone.
	template <class T>
	T *GetInstance() const
	{
		const std::size_t slot = TypeSlot<T>();
		return slot < instances.size() ? static_cast<T *>(instances[slot].Get()) : nullptr;
	}
	// Registers (or clears, with null) the class-wide instance of T.
	template <class T>
	void SetInstance(T *instance)
	{
		const std::size_t slot = TypeSlot<T>();
		if (slot >= instances.size())
			instances.resize(slot + 1);
		instances[slot] = Handle<Component>(instance);
	}

	// Sets what sees each frame begin (a recorder or a replay; null: nothing). The tap must outlive its use.
	void SetFrameTap(FrameTap *tap) { frameTap = tap; }

	// Delivers the application pause (true) or resume (false) to every live component.
	void SetPaused(bool paused);
	// Delivers the quit call to every live component and asks the run to end.
	void Quit();
	bool QuitRequested() const { return quitRequested; }
	// Whether the world is being torn down (what is made now is dropped with it).
	bool IsTearingDown() const { return tearingDown; }

	Log &GetLog() { return *log; }
	Random &GetRandom() { return *random; }
	Clock &GetClock() { return *clock; }
	Resources &GetResources() { return *resources; }
	SceneManager &Scenes() { return *scenes; }
	RoutineScheduler &Routines() { return *routines; }
	DelayedCalls &Delayed() { return *delayed; }
	ContactSystem &Contacts() { return *contacts; }
	TweenManager &Tweens() { return *tweens; }
	Input &GetInput() { return *input; }
	// The screen's size, density and safe area.
	Screen &GetScreen() { return *screen; }
	const Screen &GetScreen() const { return *screen; }
	// The interface layout of every canvas.
	UiLayout &GetUi() { return *ui; }
	// Sends the pointer to the interface and world objects each frame.
	EventSystem &GetEventSystem() { return *eventSystem; }
	// The mixer and the sound output.
	AudioSystem &GetAudio() { return *audio; }
	// Attaches a drawing backend: from then on every frame ends by listing and presenting what draws.
	Renderer &AttachRenderer(std::unique_ptr<Renderer> renderer);
	// Removes the drawing backend (one that must go before its window does).
	void DetachRenderer();
	// The attached drawing backend, or null.
	Renderer *GetRenderer() const { return renderer.get(); }
	// Lists what draws now (also without a renderer) and returns the list.
	const DrawList &BuildDrawList();
	// The list of the last build (empty before the first).
	const DrawList &GetDrawList() const { return *drawList; }
	// Sets how wide text is (a frontend's font); null goes back to the fixed widths every world starts with.
	void SetTextMetrics(std::shared_ptr<const TextMetrics> metrics);
	// The metrics that interface layout and hit tests measure text with.
	const TextMetrics &GetTextMetrics() const { return *textMetrics; }
	// The persistent-data folder of the player.
	const std::filesystem::path &DataDir() const { return dataDir; }
	// The state of a class-wide facility for this world (made on first use, dropped with the world),
	// so static stores and tables start fresh in every world.
	template <class T>
	T &GetState()
	{
		const std::size_t index = TypeSlot<T>();
		if (index >= states.size())
			states.resize(index + 1);
		std::shared_ptr<void> &slot = states[index];
		if (!slot)
			slot = std::make_shared<T>();
		return *static_cast<T *>(slot.get());
	}

	// Destroys at once every root object that does not survive scene loads (used by scene loads).
	void DestroySceneObjects();

private:
	friend class Object;
	friend class Component;

	// A small number of its own for each type asked about, the same in every world: instances and
	// states are found by it in a frame's many lookups without hashing the type's name.
	static std::size_t NextTypeSlot();
	template <class T>
	static std::size_t TypeSlot()
	{
		static const std::size_t slot = NextTypeSlot();
		return slot;
	}

	void Register(Component &component);
	void ActivateComponent(Component &component);
	void DeactivateComponent(Component &component);
	void PropagateActivation(Object &object, bool active);
	void Detach(Object &object);
	void RunStartAndUpdate();
	void ProcessDestroys();
	void DestroyNow(Object &object);
	void RemoveNow(Component &component);
	void Compact();
	template <class F>
	void ForEachLiveComponent(F f);

	Time time;
	std::filesystem::path dataDir;
	// By type slot.
	std::vector<std::shared_ptr<void>> states;
	FrameTap *frameTap = nullptr;
	std::unique_ptr<Log> log;
	std::unique_ptr<Random> random;
	std::unique_ptr<Clock> clock;
	std::unique_ptr<Resources> resources;
	std::unique_ptr<RoutineScheduler> routines;
	std::unique_ptr<DelayedCalls> delayed;
	std::unique_ptr<ContactSystem> contacts;
	std::unique_ptr<TweenManager> tweens;
	std::unique_ptr<Input> input;
	std::unique_ptr<SceneManager> scenes;
	std::unique_ptr<Screen> screen;
	std::unique_ptr<UiLayout> ui;
	std::unique_ptr<EventSystem> eventSystem;
	std::unique_ptr<AudioSystem> audio;
	std::unique_ptr<DrawList> drawList;
	std::unique_ptr<Renderer> renderer;
	std::shared_ptr<const TextMetrics> textMetrics;

	std::vector<std::unique_ptr<Object>> objects;
	// Components in creation order, for updates.
	std::vector<Component *> components;
	std::vector<Object *> building;
	std::vector<Handle<Object>> pendingDestroy;
	std::vector<Handle<Object>> destroyBatch;
	struct TimedDestroy {
		Handle<Object> object;
		double at;
	};
	std::vector<TimedDestroy> timedDestroys;
	std::vector<Handle<Component>> pendingRemovals;
	// By type slot.
	std::vector<Handle<Component>> instances;
	std::uint64_t nextSerial = 1;
	int buildDepth = 0;
	bool needsCompact = false;
	bool quitRequested = false;
	bool tearingDown = false;
	World *previous = nullptr;
};

}  // namespace Engine
