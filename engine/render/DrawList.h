#pragma once

#include "engine/render/DrawItem.h"

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <span>
#include <string>
#include <vector>

namespace Engine {

class World;

// Everything that draws this frame, in drawing order: world sprites by sorting order (creation order
// among equals), world-space labels, then every canvas (by its sorting order) in hierarchy order.
// Rebuilding reuses the items' storage, so a frame in which nothing changed allocates nothing.
class DrawList {
public:
	// Lists what the world draws now.
	void Build(World &world);

	// The items of the last build, in drawing order.
	std::span<const DrawItem> Items() const { return {items.data(), used}; }
	// How many items the last build listed.
	std::size_t Size() const { return used; }
	// How many builds ran.
	std::uint64_t Builds() const { return builds; }
	// The first item drawn for an object of this name, or null.
	const DrawItem *Find(const std::string &objectName) const;
	// Writes one line per item, for logs and tests.
	void Print(std::ostream &out) const;

	// Starts a build: forgets the items but keeps their storage (used by the builder).
	void Clear() { used = 0; }
	// A fresh item at the end (used by the builder); its strings keep their storage.
	DrawItem &Add();

private:
	std::vector<DrawItem> items;
	std::size_t used = 0;
	std::uint64_t builds = 0;
};

}  // namespace Engine
