#pragma once

#include <filesystem>
#include <string>

namespace Engine {

// A picture known by name; backends load the file behind it.
struct Sprite {
	std::string name;
	std::filesystem::path file;
	bool operator==(const Sprite &) const = default;
};

}  // namespace Engine
