#include "engine/audio/AudioClip.h"

#include "engine/Log.h"
#include "engine/Resources.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <fstream>

namespace Engine {

namespace {

std::uint32_t ReadLe(const unsigned char *p, int bytes)
{
	std::uint32_t v = 0;
	for (int i = bytes - 1; i >= 0; --i)
		v = (v << 8) | p[i];
	return v;
}

// The length in seconds of a PCM wave file, or a negative number when it cannot be read.
float WaveLength(const std::filesystem::path &file)
{
	std::ifstream in(file, std::ios::binary);
	unsigned char header[12];
	if (!in.read(reinterpret_cast<char *>(header), 12) || std::string(reinterpret_cast<char *>(header), 4) != "RIFF" ||
		std::string(reinterpret_cast<char *>(header + 8), 4) != "WAVE")
		return -1;
	std::uint32_t byteRate = 0;
	for (;;) {
		unsigned char chunk[8];
		if (!in.read(reinterpret_cast<char *>(chunk), 8))
			return -1;
		const std::string id(reinterpret_cast<char *>(chunk), 4);
		const std::uint32_t size = ReadLe(chunk + 4, 4);
		if (id == "fmt ") {
			unsigned char fmt[16];
			if (size < 16 || !in.read(reinterpret_cast<char *>(fmt), 16))
				return -1;
			byteRate = ReadLe(fmt + 8, 4);
			in.seekg(size - 16 + (size & 1), std::ios::cur);
		} else if (id == "data") {
			return byteRate > 0 ? static_cast<float>(static_cast<double>(size) / byteRate) : -1;
		} else {
			in.seekg(size + (size & 1), std::ios::cur);
		}
	}
}

}  // namespace

std::optional<AudioClip> AudioClip::Load(const Resources &resources, Log &log, const std::string &path)
{
	const std::filesystem::path base = resources.Root() / path;
	const std::string name = base.filename().string();
	if (std::filesystem::path wav = base; std::filesystem::exists(wav.replace_extension(".wav"))) {
		const float length = WaveLength(wav);
		if (length < 0) {
			log.Error("Unreadable audio clip " + path);
			return std::nullopt;
		}
		return AudioClip{name, wav, length};
	}
	if (std::filesystem::path json = base; std::filesystem::exists(json.replace_extension(".json"))) {
		std::ifstream in(json);
		const auto doc = nlohmann::json::parse(in, nullptr, false);
		if (doc.is_discarded() || !doc.is_object() || !doc.contains("length") || !doc["length"].is_number()) {
			log.Error("Unreadable audio clip " + path);
			return std::nullopt;
		}
		return AudioClip{name, json, doc["length"].get<float>()};
	}
	log.Error("Missing audio clip " + path);
	return std::nullopt;
}

}  // namespace Engine
