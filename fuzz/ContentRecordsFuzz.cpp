// The content records and layouts as the game reads them at the start: one shipped record replaced by
// any bytes, then the content read and every layout built. A bad record must stop the start with a
// ContentError that names its file; nothing may crash.
//
// An input is the record's path under the assets folder on its first line, then the record's bytes
// ("Layouts/GiftChest.json\n{...}"); an input naming no shipped record is skipped.
#include "fuzz/FuzzWorld.h"

#include "content/ContentBehaviours.h"
#include "content/ContentLoader.h"
#include "engine/FileBytes.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/content/ContentError.h"

#include <cstdint>
#include <fstream>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

// A copy of the shipped content in this process's own assets folder, made once; the records one input
// may replace are the ones the content loader reads.
struct Assets {
	fs::path root = Fuzz::FuzzWorld::Dir().parent_path() / (Fuzz::FuzzWorld::Dir().filename().string() + "-assets");
	std::set<std::string> records;

	Assets()
	{
		std::error_code ec;
		fs::remove_all(root, ec);
		for (const char *folder : {"Content", "Layouts", "Sprites/Characters", "Localization", "records", "MockPlayerInfo"}) {
			fs::create_directories((root / folder).parent_path(), ec);
			fs::copy(fs::path(ORBIT_FUZZ_ASSETS_DIR) / folder, root / folder, fs::copy_options::recursive, ec);
		}
		for (const char *folder : {"Content", "Layouts", "Sprites/Characters"})
			for (const auto &entry : fs::directory_iterator(root / folder, ec))
				records.insert(fs::relative(entry.path(), root).generic_string());
	}
	~Assets()
	{
		std::error_code ec;
		fs::remove_all(root, ec);
	}
};

std::string Read(const fs::path &file)
{
	std::string error;
	return Engine::FileBytes::Read(file, error).value_or(std::string());
}

void Write(const fs::path &file, std::string_view bytes)
{
	std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Every behaviour name of a layout's tree, each adding nothing: the layout builds without the code that
// wires it, so its own reading and building is what runs.
void NoBehaviours(const Engine::Layout::Node &node, Game::ContentBehaviours::Set &out)
{
	for (const std::string &name : node.behaviours)
		out.emplace(name, [](Engine::Object &) {});
	for (const Engine::Layout::Node &child : node.children)
		NoBehaviours(child, out);
}

void ReadAndBuild(Engine::World &world)
{
	const Game::ContentLoader &content = Game::ContentLoader::Of(world);
	// Held: what is built never wakes.
	world.BeginBuild();
	for (const auto &[name, layout] : content.Layouts()) {
		Game::ContentBehaviours::Set behaviours;
		NoBehaviours(layout.root, behaviours);
		content.Build(world, name, nullptr, behaviours);
	}
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *bytes, std::size_t size)
{
	static const Assets assets;
	const std::string_view input(reinterpret_cast<const char *>(bytes), size);
	const std::size_t end = input.find('\n');
	if (end == std::string_view::npos || !assets.records.count(std::string(input.substr(0, end))))
		return 0;
	const fs::path file = assets.root / input.substr(0, end);
	const std::string shipped = Read(file);
	Write(file, input.substr(end + 1));

	Fuzz::FuzzWorld fuzz;
	{
		Engine::WorldOptions options;
		options.dataDir = Fuzz::FuzzWorld::Dir();
		options.assetsDir = assets.root;
		Engine::World world(options);
		world.GetLog().SetEcho(false);
		try {
			ReadAndBuild(world);
		} catch (const Engine::ContentError &error) {
			Fuzz::FuzzWorld::Require(std::string(error.what()).rfind("assets/", 0) == 0, "a content error names its file");
		}
	}
	Write(file, shipped);
	return 0;
}
