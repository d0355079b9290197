#include "platform/gl/ImageFile.h"

#include "engine/FileBytes.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <limits>
#include <optional>

namespace Platform {

bool ReadPng(const std::filesystem::path &file, int &width, int &height, Pixels &rgba, std::string &error)
{
	// The decoder takes the file's bytes from memory (read in one call) and its pixel buffer is kept as
	// it is, so an atlas page is neither read in small pieces nor copied whole once more.
	const std::optional<std::string> bytes = Engine::FileBytes::Read(file, error, std::numeric_limits<int>::max());
	if (!bytes) {
		error = "cannot read image " + error;
		return false;
	}
	int channels = 0;
	stbi_uc *pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc *>(bytes->data()), static_cast<int>(bytes->size()), &width, &height, &channels, 4);
	if (!pixels) {
		error = "cannot read image " + file.string() + " (" + (stbi_failure_reason() ? stbi_failure_reason() : "unknown") + ")";
		return false;
	}
	rgba = Pixels(pixels, static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, stbi_image_free);
	return true;
}

bool WritePng(const std::filesystem::path &file, int width, int height, const std::vector<std::uint8_t> &rgba)
{
	if (width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
		return false;
	return stbi_write_png(file.string().c_str(), width, height, 4, rgba.data(), width * 4) != 0;
}

}  // namespace Platform
