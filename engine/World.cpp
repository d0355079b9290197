/*
 * Runs the frame loop of one engine instance and carries its objects and components from creation
 * to freeing. CreateObject and Instantiate fill the object list, ActivateComponent delivers Awake
 * and OnEnable, and Step moves time on, runs updates, routines and tweens, then carries out the
 * queued destroys. Destroying an object goes in stages: Destroy marks and queues it, DestroyNow
 * runs the callbacks and ends lifetimes, and Compact frees the memory. Callbacks may add to the
 * lists being walked, so the loops that run them go by index or over a list of their own.
 */
#include "engine/World.h"

#include "engine/Clock.h"
#include "engine/Component.h"
#include "engine/ContactSystem.h"
#include "engine/DataFolder.h"
#include "engine/DelayedCalls.h"
#include "engine/FrameTap.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/RoutineScheduler.h"
#include "engine/SceneManager.h"
#include "engine/TweenManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FixedTextMetrics.h"
#include "engine/ui/UiLayout.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

namespace Engine {

namespace {
World *current = nullptr;
}  // namespace

World::World(WorldOptions options)
	: dataDir(options.dataDir.empty() ? DataFolder::Default(options.appName, options.dataDirVariable) : options.dataDir),
	  log(std::make_unique<Log>()),
	  random(std::make_unique<Random>(options.seed)),
	  clock(std::make_unique<Clock>()),
	  resources(std::make_unique<Resources>(options.assetsDir.empty() ? std::filesystem::path("assets") : options.assetsDir, *log)),
	  routines(std::make_unique<RoutineScheduler>(time)),
	  delayed(std::make_unique<DelayedCalls>(time)),
	  contacts(std::make_unique<ContactSystem>()),
	  tweens(std::make_unique<TweenManager>(time, *log)),
	  input(std::make_unique<Input>()),
	  scenes(std::make_unique<SceneManager>(*this)),
	  screen(std::make_unique<Screen>()),
	  ui(std::make_unique<UiLayout>(*this)),
	  eventSystem(std::make_unique<EventSystem>(*this)),
	  audio(std::make_unique<AudioSystem>(*log)),
	  drawList(std::make_unique<DrawList>()),
	  textMetrics(std::make_shared<FixedTextMetrics>()),
	  previous(current)
{
	// The initialiser list has already saved the old value in previous, which the destructor puts
	// back.
	current = this;
}

World::~World()
{
	tearingDown = true;
	// Every live component hears OnDisable and OnDestroy, as on quitting; what they make now is dropped.
	const std::size_t count = objects.size();
	// Only roots are visited, since DestroyNow takes their children along. Objects that callbacks
	// add lie past count and get no calls.
	for (std::size_t i = 0; i < count; ++i)
		if (!objects[i]->dead && !objects[i]->parent)
			DestroyNow(*objects[i]);
	routines->StopEverything();
	tweens->KillAll();
	components.clear();
	objects.clear();
	instances.clear();
	if (current == this)
		current = previous;
}

void World::SetTextMetrics(std::shared_ptr<const TextMetrics> metrics)
{
	textMetrics = metrics ? std::move(metrics) : std::make_shared<FixedTextMetrics>();
}

World &World::Current()
{
	if (!current)
		throw std::logic_error("no world exists");
	return *current;
}

bool World::HasCurrent()
{
	return current != nullptr;
}

std::size_t World::NextTypeSlot()
{
	static std::atomic<std::size_t> count{0};
	// One counter serves all worlds, so a type keeps its slot from world to world, and a new
	// world's shorter vectors must be bounds-checked or grown.
	return count.fetch_add(1);
}

Object &World::CreateObject(std::string name, Object *parent)
{
	objects.push_back(std::make_unique<Object>(*this, std::move(name), nextSerial++));
	Object &object = *objects.back();
	if (parent)
		object.SetParent(parent, false);
	// While a build is open the object stays not live, which makes ActivateComponent return early;
	// EndBuild makes up for it.
	if (buildDepth > 0)
		building.push_back(&object);
	else
		object.live = true;
	return object;
}

void World::BeginBuild()
{
	++buildDepth;
}

void World::EndBuild()
{
	// Only the outermost EndBuild goes on, so an Instantiate inside another build holds its calls
	// until the whole is complete.
	if (buildDepth == 0 || --buildDepth > 0)
		return;
	std::vector<Object *> built;
	// Emptying the shared list first lets an Awake below open and close a build of its own without
	// running these objects again.
	built.swap(building);
	// Everything built turns live before the first Awake, so a callback can already activate
	// objects later in the list.
	for (Object *object : built)
		object->live = true;
	for (Object *object : built) {
		if (object->dead || !object->ActiveInHierarchy())
			continue;
		for (std::size_t i = 0; i < object->components.size(); ++i)
			ActivateComponent(*object->components[i]);
	}
}

Object &World::Instantiate(const Template &templ, Object *parent)
{
	BeginBuild();
	Object &root = templ.Build(*this);
	if (parent)
		root.SetParent(parent, false);
	EndBuild();
	return root;
}

Object &World::Instantiate(const Template &templ, Vec3 position, Quat rotation, Object *parent)
{
	BeginBuild();
	Object &root = templ.Build(*this);
	if (parent)
		root.SetParent(parent, false);
	// Placed after parenting, so that the position and rotation hold in the world, and before
	// EndBuild, so that Awake already sees them.
	root.GetTransform().SetPosition(position);
	root.GetTransform().SetRotation(rotation);
	EndBuild();
	return root;
}

void World::Destroy(Object &object, float delay)
{
	if (object.dead)
		return;
	if (delay > 0) {
		// Due in game time, which timeScale stretches: a delay of 2 asked for at time 10 falls due
		// at 12. The object is not marked until then, so an immediate Destroy can still come
		// first.
		timedDestroys.push_back({Handle<Object>(object), time.time + delay});
		return;
	}
	if (object.destroyRequested)
		return;
	std::vector<Object *> stack{&object};
	// The whole subtree is marked but only its top is queued; a later Destroy of a child then
	// returns early, as the child goes with its parent.
	while (!stack.empty()) {
		Object *o = stack.back();
		stack.pop_back();
		o->destroyRequested = true;
		stack.insert(stack.end(), o->children.begin(), o->children.end());
	}
	pendingDestroy.push_back(Handle<Object>(object));
}

void World::Destroy(Component &component)
{
	if (component.removeRequested || component.destroyed)
		return;
	component.removeRequested = true;
	pendingRemovals.push_back(Handle<Component>(component));
}

void World::Register(Component &component)
{
	component.serial = nextSerial++;
	components.push_back(&component);
}

void World::ActivateComponent(Component &c)
{
	Object &object = *c.object;
	if (!object.live || c.destroyed || !object.ActiveInHierarchy())
		return;
	if (!c.awoken) {
		c.awoken = true;
		c.activatedPhase = time.phase;
		c.Awake();
	}
	// Awake may have disabled, destroyed or deactivated this component, or already enabled it, so
	// everything is checked again.
	if (c.enabled && !c.enableCalled && !c.destroyed && object.ActiveInHierarchy()) {
		c.enableCalled = true;
		c.activatedPhase = time.phase;
		c.OnEnable();
	}
}

void World::DeactivateComponent(Component &c)
{
	if (!c.enableCalled)
		return;
	// Cleared before the call, so that an OnDisable that deactivates again does not get a second
	// one.
	c.enableCalled = false;
	c.OnDisable();
}

void World::PropagateActivation(Object &object, bool active)
{
	for (std::size_t i = 0; i < object.components.size(); ++i) {
		Component &c = *object.components[i];
		if (active) {
			ActivateComponent(c);
		} else {
			DeactivateComponent(c);
			// Routines end with their object's deactivation; delayed calls do not.
			routines->StopAll(c);
		}
	}
	// Callbacks may move children about, so a copy is walked, and a child that has left this
	// parent by its turn is skipped.
	const std::vector<Object *> children = object.children;
	for (Object *child : children)
		if (!child->dead && child->parent == &object && child->activeSelf)
			PropagateActivation(*child, active);
}

void World::Detach(Object &object)
{
	if (object.parent)
		std::erase(object.parent->children, &object);
	object.parent = nullptr;
}

void World::Step(float realSeconds)
{
	// The tap runs before time moves and before the input's BeginFrame, hence the frame number
	// plus one.
	if (frameTap)
		frameTap->BeginFrame(*this, time.frameCount + 1, realSeconds, input->Queued());
	time.unscaledDeltaTime = realSeconds;
	time.deltaTime = realSeconds * time.timeScale;
	time.unscaledTime += realSeconds;
	time.time += time.deltaTime;
	++time.frameCount;

	scenes->ProcessPending();
	input->BeginFrame();
	eventSystem->Process();
	contacts->Step();
	// The phase rises three times a frame and decides when Start may run. A component activated by
	// scene loading in phase 3 starts in the pass of phase 4; one activated during that pass
	// carries 4 and waits for the next frame's pass, phase 7.
	++time.phase;
	RunStartAndUpdate();
	++time.phase;
	routines->ResumeWaiting();
	delayed->RunDue();
	tweens->Update(time.deltaTime);
	++time.phase;
	routines->ResumeEndOfFrame();
	// Destroys come after updates, routines and tweens, so what was destroyed earlier in the frame
	// stays in memory until here.
	ProcessDestroys();
	// What was laid out may be gone now; the next look at the interface lays it out again.
	ui->Invalidate();
	if (renderer)
		renderer->Present(BuildDrawList(), *screen);
}

Renderer &World::AttachRenderer(std::unique_ptr<Renderer> value)
{
	renderer = std::move(value);
	return *renderer;
}

void World::DetachRenderer()
{
	renderer.reset();
}

const DrawList &World::BuildDrawList()
{
	drawList->Build(*this);
	return *drawList;
}

void World::RunStartAndUpdate()
{
	const std::uint64_t phase = time.phase;
	// Components registered during the pass lie past count and get their first Start and Update in
	// a later frame.
	const std::size_t count = components.size();
	for (std::size_t i = 0; i < count; ++i) {
		Component &c = *components[i];
		if (!c.started && c.enableCalled && !c.destroyed && c.activatedPhase < phase) {
			c.started = true;
			c.Start();
		}
	}
	// A second loop, so that every Start of this pass has run before the first Update.
	for (std::size_t i = 0; i < count; ++i) {
		Component &c = *components[i];
		if (c.started && c.enableCalled && !c.destroyed)
			c.Update();
	}
}

void World::ProcessDestroys()
{
	for (std::size_t i = 0; i < timedDestroys.size();) {
		if (!timedDestroys[i].object) {
			timedDestroys.erase(timedDestroys.begin() + static_cast<std::ptrdiff_t>(i));
		} else if (time.time + 1e-6 >= timedDestroys[i].at) {
			// The tolerance covers rounding in the summed time: an object due at 12 goes when the
			// clock reads 11.9999995.
			Object &o = *timedDestroys[i].object;
			timedDestroys.erase(timedDestroys.begin() + static_cast<std::ptrdiff_t>(i));
			Destroy(o);
		} else
			++i;
	}
	// OnDestroy may destroy more; go on until nothing is left.
	while (!pendingDestroy.empty() || !pendingRemovals.empty()) {
		destroyBatch.clear();
		// Requests made by OnDestroy land in the emptied pendingDestroy and are taken up by the
		// next round.
		destroyBatch.swap(pendingDestroy);
		for (Handle<Object> &h : destroyBatch)
			if (Object *o = h.Get(); o && !o->dead)
				DestroyNow(*o);
		std::vector<Handle<Component>> removals;
		removals.swap(pendingRemovals);
		for (Handle<Component> &h : removals)
			if (Component *c = h.Get(); c && !c->destroyed)
				RemoveNow(*c);
	}
	if (needsCompact)
		Compact();
}

void World::DestroyNow(Object &object)
{
	// Lists the tree parents first. Children are pushed in reverse because the stack pops the last
	// one first: for A and B, B is pushed before A, so A comes out first.
	std::vector<Object *> tree;
	std::vector<Object *> stack{&object};
	while (!stack.empty()) {
		Object *o = stack.back();
		stack.pop_back();
		if (o->dead)
			continue;
		tree.push_back(o);
		o->destroyRequested = true;
		for (auto it = o->children.rbegin(); it != o->children.rend(); ++it)
			stack.push_back(*it);
	}
	// The whole tree hears OnDisable before any OnDestroy, so no component is disabled after a
	// neighbour's OnDestroy.
	for (Object *o : tree)
		for (std::size_t i = 0; i < o->components.size(); ++i)
			DeactivateComponent(*o->components[i]);
	for (Object *o : tree) {
		for (std::size_t i = 0; i < o->components.size(); ++i) {
			Component &c = *o->components[i];
			if (c.destroyed)
				continue;
			routines->StopAll(c);
			delayed->CancelAll(c);
			// Set before the call, so that a nested destroy skips this component. One that never
			// awoke gets no OnDestroy.
			c.destroyed = true;
			if (c.awoken)
				c.OnDestroy();
		}
	}
	Detach(object);
	// Lifetimes end only once every OnDestroy of the tree has run. The memory stays until Compact,
	// so loops further up the call can still read the dead flags.
	for (Object *o : tree) {
		o->dead = true;
		o->lifetime.End();
		for (auto &c : o->components)
			c->lifetime.End();
	}
	needsCompact = true;
}

void World::RemoveNow(Component &c)
{
	DeactivateComponent(c);
	routines->StopAll(c);
	delayed->CancelAll(c);
	c.destroyed = true;
	if (c.awoken)
		c.OnDestroy();
	c.lifetime.End();
	// The update list holds plain pointers and must drop this one before the object's list, which
	// owns the component, lets it go.
	std::erase(components, &c);
	auto &list = c.object->components;
	list.erase(std::remove_if(list.begin(), list.end(), [&](const auto &p) { return p.get() == &c; }), list.end());
}

void World::Compact()
{
	needsCompact = false;
	// Components go first: the test reads each one through a plain pointer, and erasing the
	// objects frees them.
	std::erase_if(components, [](const Component *c) { return c->destroyed; });
	std::erase_if(objects, [](const std::unique_ptr<Object> &o) { return o->dead; });
}

void World::DestroySceneObjects()
{
	const std::size_t count = objects.size();
	for (std::size_t i = 0; i < count; ++i) {
		Object &o = *objects[i];
		// Only a root's own survivesLoad counts; a child goes with its root whatever its flag
		// says.
		if (!o.dead && !o.parent && !o.survivesLoad)
			DestroyNow(o);
	}
	Compact();
}

Object *World::FindWithTag(const std::string &tag) const
{
	for (const auto &object : objects)
		if (!object->dead && object->tag == tag && object->ActiveInHierarchy())
			return object.get();
	return nullptr;
}

template <class F>
void World::ForEachLiveComponent(F f)
{
	// The size is read anew each time, so components added by these calls are reached too, once
	// awoken.
	for (std::size_t i = 0; i < components.size(); ++i) {
		Component &c = *components[i];
		if (c.awoken && !c.destroyed)
			f(c);
	}
}

void World::SetPaused(bool paused)
{
	ForEachLiveComponent([&](Component &c) { c.OnApplicationPause(paused); });
}

void World::Quit()
{
	if (quitRequested)
		return;
	// Set before the calls, so that an OnApplicationQuit that calls Quit again does not start a
	// second round.
	quitRequested = true;
	ForEachLiveComponent([](Component &c) { c.OnApplicationQuit(); });
}

}  // namespace Engine
