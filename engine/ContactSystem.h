#pragma once

#include "engine/Handle.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Engine {

class CircleCollider;

// Finds overlapping trigger colliders each frame and reports contacts begun, lasting and ended.
class ContactSystem {
public:
	static constexpr int LayerCount = 32;

	ContactSystem();

	// Whether colliders on these two layers may touch (symmetric).
	void SetLayersTouch(int a, int b, bool touch);
	bool LayersTouch(int a, int b) const;

	// Called by colliders as they become enabled and active, or stop being so.
	void Register(CircleCollider &collider);
	void Unregister(CircleCollider &collider);

	// Finds this frame's overlaps on the current positions and delivers the calls.
	void Step();
	// How many contacts last.
	int ContactCount() const;

private:
	struct Contact {
		CircleCollider *a;
		CircleCollider *b;
		Handle<CircleCollider> ha;
		Handle<CircleCollider> hb;
		std::uint64_t serialA;
		std::uint64_t serialB;
		bool begun = false;
		bool ended = false;
	};
	struct Event {
		enum Kind { Enter, Stay, Exit } kind;
		Handle<CircleCollider> a;
		Handle<CircleCollider> b;
		std::size_t contact;
	};

	// A collider's circle in world space, found once per step, with its layer's bit and the bits of
	// the layers it touches (both 0 for a layer outside the table).
	struct Circle {
		float x, y, r;
		std::uint32_t bit;
		std::uint32_t touches;
	};

	static void Deliver(Event::Kind kind, CircleCollider &self, CircleCollider &other);

	std::array<std::uint32_t, LayerCount> touchMask;
	// Enabled colliders in creation order.
	std::vector<CircleCollider *> colliders;
	std::vector<Circle> circles;
	// This step's colliders (indexes into colliders, in order) by layer, and the layers that have any.
	std::array<std::vector<std::uint32_t>, LayerCount> byLayer;
	std::uint32_t usedLayers = 0;
	std::vector<Contact> contacts;
	std::vector<Contact> next;
	std::vector<Event> events;
};

}  // namespace Engine
