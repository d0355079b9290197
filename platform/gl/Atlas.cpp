/*
 * Turns JSON page descriptions and their PNG images into pixel pages held in memory and a lookup
 * from sprite name to rectangle. Loading a folder passes each description to the file-reading
 * AddPage, which checks it and hands the result to the in-memory AddPage, where pages and frames
 * are stored. Frames refer to their page by index, so pages are only ever appended. Unusable input
 * is logged and costs one frame or one page, not the rest of the folder.
 */
#include "platform/gl/Atlas.h"

#include "engine/FileBytes.h"
#include "engine/Log.h"
#include "platform/gl/ImageFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace Platform {

Atlas Atlas::LoadFolder(const std::filesystem::path &folder, Engine::Log &log)
{
	Atlas atlas;
	// With an error_code, a folder that is missing or cannot be opened gives false or an empty
	// listing instead of an exception.
	std::error_code error;
	if (!std::filesystem::is_directory(folder, error))
		return atlas;
	std::vector<std::filesystem::path> descriptions;
	for (const auto &entry : std::filesystem::directory_iterator(folder, error))
		if (entry.path().extension() == ".json")
			descriptions.push_back(entry.path());
	// Sorted, so a sprite found on two pages always comes from the same one.
	std::sort(descriptions.begin(), descriptions.end());
	for (const auto &json : descriptions)
		atlas.AddPage(json, log);
	return atlas;
}

bool Atlas::AddPage(const std::filesystem::path &json, Engine::Log &log)
{
	const std::string where = "Atlas page " + json.string();
	std::string readError;
	const std::optional<std::string> text = Engine::FileBytes::Read(json, readError);
	if (!text) {
		log.Error(where + ": not readable JSON (" + readError + ")");
		return false;
	}
	nlohmann::json doc;
	try {
		doc = nlohmann::json::parse(*text);
	} catch (const nlohmann::json::exception &e) {
		log.Error(where + ": not readable JSON (" + e.what() + ")");
		return false;
	}
	if (!doc.is_object() || !doc.contains("image") || !doc["image"].is_string() || !doc.contains("frames") || !doc["frames"].is_object()) {
		log.Error(where + ": needs an \"image\" name and a \"frames\" object");
		return false;
	}
	const std::string imageName = doc["image"].get<std::string>();
	// The image must sit beside its description: a name with folders in it is refused.
	if (std::filesystem::path(imageName).filename().string() != imageName) {
		log.Error(where + ": image \"" + imageName + "\" is not a file name in the same folder");
		return false;
	}
	// Page and frames are gathered in locals and stored at the very end, so a failed image leaves
	// the atlas as it was.
	Page page;
	page.name = json.stem().string();
	std::string error;
	if (!ReadPng(json.parent_path() / imageName, page.width, page.height, page.rgba, error)) {
		log.Error(where + ": " + error);
		return false;
	}
	std::unordered_map<std::string, Frame> found;
	for (const auto &[name, f] : doc["frames"].items()) {
		Frame frame;
		// at() and get() throw on a missing key or a wrong type; catching inside the loop loses
		// this frame alone.
		try {
			frame.x = f.at("x").get<int>();
			frame.y = f.at("y").get<int>();
			frame.width = f.at("w").get<int>();
			frame.height = f.at("h").get<int>();
			if (f.contains("border")) {
				const auto &b = f["border"];
				if (!b.is_array() || b.size() != 4)
					throw std::runtime_error("border is not four numbers");
				for (int i = 0; i < 4; ++i)
					frame.border[i] = std::max(0.0f, b[static_cast<std::size_t>(i)].get<float>());
				frame.sliced = true;
			}
		} catch (const std::exception &e) {
			log.Warning(where + ": frame \"" + name + "\" skipped (" + e.what() + ")");
			continue;
		}
		// Touching the page's edge is allowed: on a page 320 wide, x 256 with width 64 fits, x 257
		// does not.
		if (frame.x < 0 || frame.y < 0 || frame.width <= 0 || frame.height <= 0 || frame.x + frame.width > page.width || frame.y + frame.height > page.height) {
			log.Warning(where + ": frame \"" + name + "\" lies outside its page; skipped");
			continue;
		}
		found.emplace(name, frame);
	}
	AddPage(std::move(page), found);
	return true;
}

int Atlas::AddPage(Page page, const std::unordered_map<std::string, Frame> &pageFrames)
{
	const int index = static_cast<int>(pages.size());
	pages.push_back(std::move(page));
	// Each frame is copied so its page can be set here, whatever the caller put in it. emplace
	// keeps a name that is already there, so the page added first wins.
	for (auto [name, frame] : pageFrames) {
		frame.page = index;
		frames.emplace(name, frame);
	}
	return index;
}

void Atlas::AddShapes()
{
	// The disc gets its width only at the end of this method, so a second call adds nothing.
	if (disc.width > 0)
		return;
	// A large disc for world sprites (smooth edges even on a planet) and a small one for panels (its
	// quarters are the corners of a rounded rectangle).
	constexpr int large = 256, small = 64;
	Page page;
	page.name = "shapes";
	page.width = large + small;
	page.height = large;
	// White throughout, 320 by 256 pixels; draw changes alpha only, so filtering at the edges
	// blends no dark colour in.
	page.rgba = Pixels(static_cast<std::size_t>(page.width * page.height * 4), 255);
	auto draw = [&page](int left, int size) {
		const float radius = static_cast<float>(size) / 2;
		for (int y = 0; y < page.height; ++y)
			for (int x = 0; x < size; ++x) {
				// Coverage of the pixel by the disc, smoothed over one pixel at the edge.
				const float dx = static_cast<float>(x) + 0.5f - radius, dy = static_cast<float>(y) + 0.5f - radius;
				// For size 64, the pixel at x 0, y 32 has its centre about 31.5 from the middle:
				// coverage 0.496, alpha 126. Rows below the small disc become transparent.
				const float coverage = y < size ? std::clamp(radius - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f) : 0.0f;
				page.rgba[static_cast<std::size_t>((y * page.width + left + x) * 4 + 3)] = static_cast<std::uint8_t>(std::lround(coverage * 255.0f));
			}
	};
	draw(0, large);
	draw(large, small);
	// No names are passed, so Find never returns these shapes; Disc and Panel do.
	const int index = AddPage(std::move(page), {});
	disc = {index, 0, 0, large, large, false, {0, 0, 0, 0}};
	panel = {index, large, 0, small, small, true, {small / 2.0f, small / 2.0f, small / 2.0f, small / 2.0f}};
}

// The pointer stays valid while further pages are added, as an unordered_map does not move its
// elements when it grows.
const Atlas::Frame *Atlas::Find(const std::string &sprite) const
{
	if (sprite.empty())
		return nullptr;
	auto it = frames.find(sprite);
	return it == frames.end() ? nullptr : &it->second;
}

std::vector<std::string> Atlas::SpriteNames() const
{
	std::vector<std::string> names;
	names.reserve(frames.size());
	for (const auto &entry : frames)
		names.push_back(entry.first);
	std::sort(names.begin(), names.end());
	return names;
}

}  // namespace Platform
