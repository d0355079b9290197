#include "data/Records.h"

#include "data/RecordReader.h"
#include "engine/World.h"
#include "engine/content/ContentError.h"
#include "engine/content/ContentNode.h"

#include <map>
#include <utility>

namespace Game {

namespace {
// What the world has read: each record once by type and name, and why those that gave nothing did.
struct RecordCache {
	std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>> loaded;
	std::map<std::string, std::string> problems;
};
}  // namespace

std::shared_ptr<const void> Records::Find(std::type_index type, const std::string &name, Reader read)
{
	Engine::World &world = Engine::World::Current();
	RecordCache &cache = world.GetState<RecordCache>();
	const auto key = std::make_pair(type, name);
	if (auto it = cache.loaded.find(key); it != cache.loaded.end())
		return it->second;
	// A missing or broken record is logged once; later loads give nothing quietly.
	std::shared_ptr<const void> &slot = cache.loaded[key];
	try {
		RecordReader reader(Engine::ContentNode::Load(world.GetResources(), world.GetLog(), "records/" + name + ".json"), world.GetResources());
		slot = read(reader);
	} catch (const Engine::ContentError &error) {
		cache.problems[name] = error.what();
	}
	return slot;
}

std::string Records::Problem(const std::string &name)
{
	const RecordCache &cache = Engine::World::Current().GetState<RecordCache>();
	const auto it = cache.problems.find(name);
	return it == cache.problems.end() ? std::string() : it->second;
}

}  // namespace Game
