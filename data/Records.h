#pragma once

#include "data/RecordReader.h"
#include "engine/Log.h"
#include "engine/World.h"

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>

namespace Game {

// The configuration records of the running world, loaded by name from the records folder on first
// use and then shared read-only. Code that changes a record works on its own copy.
class Records {
public:
	// The shared record of a name, or null (logged) when there is no such record. T needs a
	// static `T Read(RecordReader &)`.
	template <class T>
	static std::shared_ptr<const T> Load(const std::string &name)
	{
		Engine::World &world = Engine::World::Current();
		Cache &cache = world.GetState<Cache>();
		const auto key = std::make_pair(std::type_index(typeid(T)), name);
		if (auto it = cache.loaded.find(key); it != cache.loaded.end())
			return std::static_pointer_cast<const T>(it->second);
		// A missing or broken record is logged once; later loads give nothing quietly.
		std::shared_ptr<const void> &slot = cache.loaded[key];
		const auto json = world.GetResources().LoadRecord(name);
		if (!json)
			return nullptr;
		if (!json->is_object()) {
			world.GetLog().Error("Record is not a JSON object: " + name);
			return nullptr;
		}
		RecordReader reader(*json, name, world.GetResources(), world.GetLog());
		auto record = std::make_shared<const T>(T::Read(reader));
		slot = record;
		return record;
	}

private:
	struct Cache {
		std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>> loaded;
	};
};

}  // namespace Game
