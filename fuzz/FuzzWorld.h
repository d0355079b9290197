#pragma once

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/World.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <unistd.h>

namespace Fuzz {

// A quiet world over the shipped assets and a data folder of this process's own, emptied for every
// input, with a fixed clock.
class FuzzWorld {
public:
	FuzzWorld()
	{
		std::error_code ec;
		std::filesystem::remove_all(Dir(), ec);
		std::filesystem::create_directories(Dir(), ec);
	}

	// Every store write is flushed to disk: a memory-backed folder keeps the runs fast where there is one.
	// It is removed when the fuzzer ends.
	static const std::filesystem::path &Dir()
	{
		struct Folder {
			std::filesystem::path path;
			~Folder()
			{
				std::error_code ignored;
				std::filesystem::remove_all(path, ignored);
			}
		};
		static const Folder folder{[] {
			std::error_code ec;
			const std::filesystem::path shm = "/dev/shm";
			const std::filesystem::path base = std::filesystem::is_directory(shm, ec) ? shm : std::filesystem::temp_directory_path();
			return base / ("orbit-fuzz-" + std::to_string(::getpid()));
		}()};
		return folder.path;
	}

	// Writes the settings file as the given bytes.
	static void WriteSettings(std::string_view bytes)
	{
		std::ofstream(Dir() / "SettingsData.json", std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
	}

	// A new run over the folder (the previous one ends first).
	Engine::World &Start()
	{
		world.reset();
		Engine::WorldOptions options;
		options.dataDir = Dir();
		options.assetsDir = ORBIT_FUZZ_ASSETS_DIR;
		world = std::make_unique<Engine::World>(options);
		world->GetLog().SetEcho(false);
		world->GetClock().SetFixed(Engine::LocalDateTime{639336141021234567, 60});
		return *world;
	}

	// Stops the fuzzer with a message when a property of the code does not hold.
	static void Require(bool holds, const char *what)
	{
		if (!holds) {
			std::fprintf(stderr, "property broken: %s\n", what);
			std::abort();
		}
	}

private:
	std::unique_ptr<Engine::World> world;
};

}  // namespace Fuzz
