#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

// Writes a failed listener call to the current world's log.
void ReportListenerFailure(const char *what);

// Identifies a listener of a UiEvent; removing through a stale id does nothing.
struct ListenerId {
	std::uint64_t id = 0;
	// Whether it names a listener.
	explicit operator bool() const { return id != 0; }
	bool operator==(const ListenerId &) const = default;
};

// A multicast callback of a widget (a click, a change, an end of edit). Listeners set up with the scene
// are persistent; listeners added at run time can be removed together without touching the scene's.
// Listeners may add or remove listeners while it is raised: added ones hear the next raise.
template <class... Args>
class UiEvent {
public:
	using Listener = std::function<void(Args...)>;

	// Adds a listener that is part of the scene's set-up; RemoveAllListeners keeps it.
	ListenerId AddPersistentListener(Listener listener) { return Add(std::move(listener), true); }
	// Adds a run-time listener.
	ListenerId AddListener(Listener listener) { return Add(std::move(listener), false); }
	// Removes one listener, persistent or not.
	void RemoveListener(ListenerId id)
	{
		Remove([&](const Entry &e) { return e.id == id.id; });
	}
	// Removes every run-time listener; the persistent ones stay.
	void RemoveAllListeners()
	{
		Remove([](const Entry &e) { return !e.persistent; });
	}
	// How many listeners are attached, and how many of them are persistent.
	int ListenerCount() const { return live; }
	int PersistentListenerCount() const
	{
		int n = 0;
		for (const auto &e : entries)
			n += e->persistent && !e->removed;
		return n;
	}
	// Calls every listener, persistent ones and run-time ones in the order they were added.
	// A listener that throws is reported to the log and the others still run.
	void Invoke(Args... args)
	{
		++depth;
		const std::size_t count = entries.size();
		for (std::size_t i = 0; i < count; ++i) {
			// Each entry stays where it is while the event is raised (added ones are appended, removed
			// ones only marked), so its function runs in place, even when it removes itself.
			const Entry &entry = *entries[i];
			if (entry.removed)
				continue;
			try {
				entry.fn(args...);
			} catch (const std::exception &e) {
				ReportListenerFailure(e.what());
			} catch (...) {
				ReportListenerFailure("unknown exception");
			}
		}
		if (--depth == 0 && dropped) {
			std::erase_if(entries, [](const auto &e) { return e->removed; });
			dropped = false;
		}
	}

private:
	struct Entry {
		std::uint64_t id;
		Listener fn;
		bool persistent;
		bool removed = false;
	};

	ListenerId Add(Listener listener, bool persistent)
	{
		if (!listener)
			return {};
		entries.push_back(std::make_unique<Entry>(Entry{++nextId, std::move(listener), persistent}));
		++live;
		return {nextId};
	}
	template <class Pred>
	void Remove(Pred pred)
	{
		for (auto &e : entries)
			if (!e->removed && pred(*e)) {
				e->removed = true;
				--live;
				dropped = true;
			}
		// While raised, entries only get marked; the raise compacts them when it ends.
		if (depth == 0 && dropped) {
			std::erase_if(entries, [](const auto &e) { return e->removed; });
			dropped = false;
		}
	}

	// Owned one by one, so that adding a listener while the event is raised moves no function.
	std::vector<std::unique_ptr<Entry>> entries;
	std::uint64_t nextId = 0;
	int live = 0;
	int depth = 0;
	bool dropped = false;
};

}  // namespace Engine
