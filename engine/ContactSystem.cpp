/*
 * Keeps the list of touching collider pairs from step to step and turns the changes into enter,
 * stay and exit calls. Colliders are sorted by serial, so pairs are found in serial order and can
 * be merged with the last step's equally sorted contacts in one pass. Step first gathers events,
 * then swaps in the new contacts and only then calls components, because a hook may disable a
 * collider and so reach Unregister while delivery runs.
 */
#include "engine/ContactSystem.h"

#include "engine/CircleCollider.h"
#include "engine/Object.h"

#include <algorithm>
#include <bit>

namespace Engine {

namespace {
bool PairLess(std::uint64_t a1, std::uint64_t b1, std::uint64_t a2, std::uint64_t b2)
{
	return a1 < a2 || (a1 == a2 && b1 < b2);
}
}  // namespace

ContactSystem::ContactSystem()
{
	// All layers touch until told otherwise.
	touchMask.fill(~0u);
}

void ContactSystem::SetLayersTouch(int a, int b, bool touch)
{
	if (a < 0 || b < 0 || a >= LayerCount || b >= LayerCount)
		return;
	if (touch) {
		touchMask[a] |= 1u << b;
		touchMask[b] |= 1u << a;
	} else {
		touchMask[a] &= ~(1u << b);
		touchMask[b] &= ~(1u << a);
	}
}

bool ContactSystem::LayersTouch(int a, int b) const
{
	if (a < 0 || b < 0 || a >= LayerCount || b >= LayerCount)
		return false;
	return (touchMask[a] >> b) & 1u;
}

void ContactSystem::Register(CircleCollider &collider)
{
	const auto serial = collider.serial;
	auto at = std::lower_bound(colliders.begin(), colliders.end(), serial, [](const CircleCollider *c, std::uint64_t s) { return c->serial < s; });
	if (at != colliders.end() && *at == &collider)
		return;
	colliders.insert(at, &collider);
}

void ContactSystem::Unregister(CircleCollider &collider)
{
	std::erase(colliders, &collider);
	for (Contact &c : contacts) {
		if (c.ended || (c.a != &collider && c.b != &collider))
			continue;
		// Marked rather than erased, as Step may be reaching contacts by index.
		c.ended = true;
		// A pair whose Enter was not delivered yet gets no Exit.
		if (!c.begun)
			continue;
		// Both sides hear of the end, the one going away included.
		if (c.ha && c.hb) {
			Deliver(Event::Exit, *c.a, *c.b);
			// The first call may have destroyed either collider, so the handles are asked again.
			if (c.ha && c.hb)
				Deliver(Event::Exit, *c.b, *c.a);
		}
	}
}

void ContactSystem::Step()
{
	events.clear();
	next.clear();
	std::size_t p = 0;
	// Old pairs that sort before (sa, sb) were not found again, so they are over: with (1, 2) and
	// (1, 5) stored and (1, 5) found first, (1, 2) gets an Exit.
	auto flushBefore = [&](std::uint64_t sa, std::uint64_t sb) {
		while (p < contacts.size() && PairLess(contacts[p].serialA, contacts[p].serialB, sa, sb)) {
			// The old list is dropped after this step: its handles move on.
			if (!contacts[p].ended && contacts[p].begun)
				events.push_back({Event::Exit, std::move(contacts[p].ha), std::move(contacts[p].hb), 0});
			++p;
		}
	};

	const std::size_t n = colliders.size();
	circles.clear();
	// Each round clears the lowest set bit, so only layers filled last time are emptied: 1010 goes
	// to 1000, then 0.
	for (std::uint32_t layers = usedLayers; layers != 0; layers &= layers - 1)
		byLayer[std::countr_zero(layers)].clear();
	usedLayers = 0;
	for (std::size_t i = 0; i < n; ++i) {
		const CircleCollider *c = colliders[i];
		const Vec2 centre = c->WorldCenter();
		const int layer = c->GetObject().Layer();
		const bool inTable = layer >= 0 && layer < LayerCount;
		circles.push_back({centre.x, centre.y, c->WorldRadius(), inTable ? 1u << layer : 0u, inTable ? touchMask[layer] : 0u});
		if (inTable) {
			byLayer[layer].push_back(static_cast<std::uint32_t>(i));
			usedLayers |= 1u << layer;
		}
	}
	// Pairs (i, j), i before j, in that order: the order in which contacts begin and are delivered.
	auto overlap = [](const Circle &ca, const Circle &cb) {
		const float dx = ca.x - cb.x, dy = ca.y - cb.y, r = ca.r + cb.r;
		// Circles that only meet at the rim do not overlap: radii 1 and 1 at distance 2 fail 4 <
		// 4.
		return dx * dx + dy * dy < r * r;
	};
	auto record = [&](std::size_t i, std::size_t j) {
		CircleCollider *a = colliders[i];
		CircleCollider *b = colliders[j];
		flushBefore(a->serial, b->serial);
		const bool known =
			p < contacts.size() && contacts[p].a == a && contacts[p].b == b && !contacts[p].ended && contacts[p].serialA == a->serial && contacts[p].serialB == b->serial;
		if (known) {
			next.push_back({a, b, std::move(contacts[p].ha), std::move(contacts[p].hb), a->serial, b->serial, true, false});
			++p;
		} else {
			// The same pair ended in between, as when a collider was switched off and on, so the
			// old entry is skipped and the contact begins anew.
			if (p < contacts.size() && contacts[p].serialA == a->serial && contacts[p].serialB == b->serial)
				++p;
			next.push_back({a, b, Handle<CircleCollider>(a), Handle<CircleCollider>(b), a->serial, b->serial, false, false});
		}
		events.push_back({known ? Event::Stay : Event::Enter, {}, {}, next.size() - 1});
	};
	for (std::size_t i = 0; i < n; ++i) {
		const Circle ca = circles[i];
		const std::uint32_t touches = ca.touches & usedLayers;
		if (touches == 0)
			continue;
		if ((touches & (touches - 1)) == 0) {
			// One layer to look at: only its colliders after this one.
			const std::vector<std::uint32_t> &others = byLayer[std::countr_zero(touches)];
			// Indexes are ascending, so this starts at the first one past i and no pair is met
			// twice.
			for (auto at = std::upper_bound(others.begin(), others.end(), static_cast<std::uint32_t>(i)); at != others.end(); ++at)
				if (overlap(ca, circles[*at]))
					record(i, *at);
			continue;
		}
		for (std::size_t j = i + 1; j < n; ++j)
			if ((touches & circles[j].bit) && overlap(ca, circles[j]))
				record(i, j);
	}
	// The highest possible serials sort after the pairs left over, so those end too.
	flushBefore(~0ull, ~0ull);
	contacts.swap(next);

	for (const Event &e : events) {
		if (e.kind == Event::Exit) {
			if (e.a && e.b) {
				Deliver(Event::Exit, *e.a, *e.b);
				if (e.a && e.b)
					Deliver(Event::Exit, *e.b, *e.a);
			}
			continue;
		}
		Contact &c = contacts[e.contact];
		if (c.ended || !c.ha || !c.hb)
			continue;
		// Set before the call, so that a collider disabled inside OnTriggerEnter still gets its
		// Exit.
		c.begun = true;
		Deliver(e.kind, *c.a, *c.b);
		if (!c.ended && c.ha && c.hb)
			Deliver(e.kind, *c.b, *c.a);
	}
}

int ContactSystem::ContactCount() const
{
	int count = 0;
	for (const Contact &c : contacts)
		count += c.begun && !c.ended;
	return count;
}

void ContactSystem::Deliver(Event::Kind kind, CircleCollider &self, CircleCollider &other)
{
	Object &object = self.GetObject();
	const auto &components = object.Components();
	for (std::size_t i = 0; i < components.size(); ++i) {
		Component &c = *components[i];
		if (c.destroyed)
			continue;
		switch (kind) {
		case Event::Enter: c.OnTriggerEnter(other); break;
		case Event::Stay: c.OnTriggerStay(other); break;
		case Event::Exit: c.OnTriggerExit(other); break;
		}
	}
}

}  // namespace Engine
