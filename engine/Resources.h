#pragma once

#include "engine/Sprite.h"
#include "engine/Template.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

class Log;

// The game's data: files under the assets folder addressed by path without extension, and templates by name.
// A missing resource is logged with its path and yields nothing.
class Resources {
public:
	Resources(std::filesystem::path root, Log &log) : root(std::move(root)), log(log) {}

	const std::filesystem::path &Root() const { return root; }
	// Whether a resource path from outside stays inside the assets folder (relative, no "..", no "\\").
	static bool IsSafeRelative(const std::string &path);
	// The text of "Folder/Name" (any extension).
	std::optional<std::string> LoadText(const std::string &path) const;
	// The JSON of a text resource.
	std::optional<nlohmann::ordered_json> LoadJson(const std::string &path) const;
	// The sprite at "Folder/Name".
	std::optional<Sprite> LoadSprite(const std::string &path) const;
	// Every sprite of a folder, ordered by name.
	std::vector<Sprite> LoadAllSprites(const std::string &folder) const;

	// Makes a template reachable by name.
	void RegisterTemplate(TemplateRef templ);
	// The template of a name, or null (logged).
	TemplateRef FindTemplate(const std::string &name) const;
	// The names of every registered template, in name order.
	std::vector<std::string> TemplateNames() const;

private:
	std::optional<std::filesystem::path> Find(const std::string &path) const;

	std::filesystem::path root;
	Log &log;
	std::map<std::string, TemplateRef, std::less<>> templates;
};

}  // namespace Engine
