#pragma once

#include "engine/Handle.h"
#include "engine/render/Rect.h"
#include "engine/ui/UiNode.h"

#include <cstdint>
#include <vector>

namespace Engine {

class Canvas;
class Object;
class World;

// Lays out every canvas of the world: places each rectangle inside its parent, runs the layouts, applies
// group alphas and scroll clips, and keeps the flat list of placed elements in drawing order (canvases by
// sorting order, then hierarchy order) for hit tests and the draw list. The list is rebuilt each frame
// and whenever the interface tree changed since it was built.
class UiLayout {
public:
	// A layout for the canvases of a world.
	explicit UiLayout(World &world) : world(world) {}

	// Canvases announce themselves as they are enabled and disabled.
	void Register(Canvas &canvas);
	void Unregister(Canvas &canvas);
	// Marks the list out of date (an element was turned on or off, or the frame ended).
	void Invalidate() { valid = false; }
	// Lays everything out now.
	void Update();
	// The placed elements, laid out first if the list is out of date.
	const std::vector<UiNode> &Nodes();
	// Layout groups announce themselves as they are enabled and disabled: while any is on, the
	// frame lays out eagerly, since a group's placing of its children is read back through fields.
	void CountLayoutGroup(int delta) { layoutGroups += delta; }
	bool HasLayoutGroups() const { return layoutGroups > 0; }
	// How many layouts ran (for tests and benchmarks).
	std::uint64_t Updates() const { return updates; }

private:
	void LayOutCanvas(Canvas &canvas, int order);
	void Visit(Object &object, const UiNode &parent, int order);
	// The safe part of a placed parent's rectangle, in its own space.
	Rect SafeFrame(const UiNode &parent) const;

	World &world;
	std::vector<Handle<Canvas>> canvases;
	std::vector<Canvas *> sorted;
	std::vector<UiNode> nodes;
	std::uint64_t updates = 0;
	int layoutGroups = 0;
	bool valid = false;
	bool updating = false;
};

}  // namespace Engine
