#include "platform/gl/ImageFile.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <memory>

namespace Platform {

bool ReadPng(const std::filesystem::path &file, int &width, int &height, std::vector<std::uint8_t> &rgba, std::string &error)
{
	int channels = 0;
	std::unique_ptr<stbi_uc, void (*)(void *)> pixels(stbi_load(file.string().c_str(), &width, &height, &channels, 4), stbi_image_free);
	if (!pixels) {
		error = "cannot read image " + file.string() + " (" + (stbi_failure_reason() ? stbi_failure_reason() : "unknown") + ")";
		return false;
	}
	rgba.assign(pixels.get(), pixels.get() + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
	return true;
}

bool WritePng(const std::filesystem::path &file, int width, int height, const std::vector<std::uint8_t> &rgba)
{
	if (width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
		return false;
	return stbi_write_png(file.string().c_str(), width, height, 4, rgba.data(), width * 4) != 0;
}

}  // namespace Platform
