/*
 * Turns resource names into files under the root folder and keeps templates by name. Text, JSON
 * and single sprites go through Find, which refuses unsafe paths before touching the disk;
 * LoadJson builds on LoadText, so a missing file is logged there and not a second time. Failures
 * are logged and come back as an empty result rather than an exception for the caller to handle.
 */
#include "engine/Resources.h"

#include "engine/FileBytes.h"
#include "engine/Log.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace Engine {

namespace {
bool IsImage(const std::filesystem::path &p)
{
	const auto ext = p.extension().string();
	return ext == ".png" || ext == ".bmp" || ext == ".svg" || ext == ".json";
}
}  // namespace

bool Resources::IsSafeRelative(const std::string &path)
{
	if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos)
		return false;
	// Compares whole path parts, so "a/../b" is refused while "a..b" passes.
	for (const auto &part : std::filesystem::path(path))
		if (part == "..")
			return false;
	return true;
}

std::optional<std::filesystem::path> Resources::Find(const std::string &path) const
{
	if (!IsSafeRelative(path))
		return std::nullopt;
	const std::filesystem::path wanted = root / path;
	std::error_code ec;
	// An exact file name, extension included, wins over the search by stem below.
	if (std::filesystem::is_regular_file(wanted, ec))
		return wanted;
	const auto folder = wanted.parent_path();
	// The full last part is compared with each file's stem, so "level.1" finds "level.1.json".
	const auto stem = wanted.filename().string();
	std::vector<std::filesystem::path> matches;
	for (const auto &entry : std::filesystem::directory_iterator(folder, ec))
		if (entry.is_regular_file(ec) && entry.path().stem().string() == stem)
			matches.push_back(entry.path());
	if (matches.empty())
		return std::nullopt;
	// Directory order is unspecified; sorting makes the choice repeatable. With "menu.json" and
	// "menu.txt" present, "menu" gives the JSON file.
	std::sort(matches.begin(), matches.end());
	return matches.front();
}

std::optional<std::string> Resources::LoadText(const std::string &path) const
{
	const auto file = Find(path);
	if (!file) {
		log.Error("Resource not found: " + path);
		return std::nullopt;
	}
	std::string error;
	std::optional<std::string> text = FileBytes::Read(*file, error);
	if (!text)
		log.Error("Resource could not be read: " + path + " (" + error + ")");
	return text;
}

std::optional<nlohmann::ordered_json> Resources::LoadJson(const std::string &path) const
{
	const auto text = LoadText(path);
	if (!text)
		return std::nullopt;
	// The false argument turns parse exceptions off; bad input yields a discarded value instead.
	auto json = nlohmann::ordered_json::parse(*text, nullptr, false);
	if (json.is_discarded()) {
		log.Error("Resource is not valid JSON: " + path);
		return std::nullopt;
	}
	return json;
}

std::optional<Sprite> Resources::LoadSprite(const std::string &path) const
{
	const auto file = Find(path);
	if (!file || !IsImage(*file)) {
		log.Error("Sprite not found: " + path);
		return std::nullopt;
	}
	return Sprite{file->stem().string(), *file};
}

std::vector<Sprite> Resources::LoadAllSprites(const std::string &folder) const
{
	std::vector<Sprite> sprites;
	if (!IsSafeRelative(folder)) {
		log.Error("Sprite folder not found: " + folder);
		return sprites;
	}
	std::error_code ec;
	for (const auto &entry : std::filesystem::directory_iterator(root / folder, ec))
		if (entry.is_regular_file(ec) && IsImage(entry.path()))
			sprites.push_back({entry.path().stem().string(), entry.path()});
	if (ec)
		log.Error("Sprite folder not found: " + folder);
	std::sort(sprites.begin(), sprites.end(), [](const Sprite &a, const Sprite &b) { return a.name < b.name; });
	return sprites;
}

void Resources::RegisterTemplate(TemplateRef templ)
{
	// A null template is ignored, and a later template of the same name replaces the earlier one.
	if (templ)
		templates[templ->Name()] = std::move(templ);
}

TemplateRef Resources::FindTemplate(const std::string &name) const
{
	auto it = templates.find(name);
	if (it == templates.end()) {
		log.Error("Template not found: " + name);
		return nullptr;
	}
	return it->second;
}

std::vector<std::string> Resources::TemplateNames() const
{
	std::vector<std::string> names;
	for (const auto &[name, templ] : templates)
		names.push_back(name);
	return names;
}

}  // namespace Engine
