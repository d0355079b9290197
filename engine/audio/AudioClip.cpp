#include "engine/audio/AudioClip.h"

#include "engine/FileBytes.h"
#include "engine/Log.h"
#include "engine/Resources.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <utility>

namespace Engine {

namespace {

std::uint32_t ReadLe(const unsigned char *p, int bytes)
{
	std::uint32_t v = 0;
	for (int i = bytes - 1; i >= 0; --i)
		v = (v << 8) | p[i];
	return v;
}

// A file opened with the C library's functions, closed when it goes.
struct CloseFile {
	void operator()(std::FILE *file) const { std::fclose(file); }
};
using CFile = std::unique_ptr<std::FILE, CloseFile>;

// The length in seconds of a PCM wave file, or a negative number when it cannot be read.
float WaveLength(const std::filesystem::path &file)
{
	const CFile in(std::fopen(file.c_str(), "rb"));
	const auto read = [&in](unsigned char *into, std::size_t bytes) { return in && std::fread(into, 1, bytes, in.get()) == bytes; };
	const auto skip = [&in](std::uint32_t bytes) { return ::fseeko(in.get(), static_cast<off_t>(bytes), SEEK_CUR) == 0; };
	unsigned char header[12];
	if (!read(header, 12) || std::string(reinterpret_cast<char *>(header), 4) != "RIFF" || std::string(reinterpret_cast<char *>(header + 8), 4) != "WAVE")
		return -1;
	std::uint32_t byteRate = 0;
	for (;;) {
		unsigned char chunk[8];
		if (!read(chunk, 8))
			return -1;
		const std::string id(reinterpret_cast<char *>(chunk), 4);
		const std::uint32_t size = ReadLe(chunk + 4, 4);
		if (id == "fmt ") {
			unsigned char fmt[16];
			if (size < 16 || !read(fmt, 16))
				return -1;
			byteRate = ReadLe(fmt + 8, 4);
			if (!skip(size - 16 + (size & 1)))
				return -1;
		} else if (id == "data") {
			return byteRate > 0 ? static_cast<float>(static_cast<double>(size) / byteRate) : -1;
		} else if (!skip(size + (size & 1))) {
			return -1;
		}
	}
}

// The length in seconds of an Ogg Vorbis file: the last page's granule position (samples per channel)
// over the sample rate of the identification header; a negative number when it cannot be read.
float OggVorbisLength(const std::filesystem::path &file)
{
	std::string error;
	const std::optional<std::string> read = FileBytes::Read(file, error);
	if (!read)
		return -1;
	const std::string &bytes = *read;
	const auto *data = reinterpret_cast<const unsigned char *>(bytes.data());
	// The first page holds only the identification header: a 27-byte page header, one segment size,
	// then "\x01vorbis", the version (4 bytes), the channel count (1) and the sample rate (4).
	constexpr std::size_t IdHeader = 28;
	if (bytes.size() < IdHeader + 16 || bytes.compare(0, 4, "OggS") != 0 || bytes.compare(IdHeader, 7, "\x01vorbis") != 0)
		return -1;
	const std::uint32_t rate = ReadLe(data + IdHeader + 12, 4);
	// Walk the pages (header, segment table, segments) to the last one.
	std::uint64_t samples = 0;
	std::size_t page = 0;
	while (page < bytes.size()) {
		if (page + 27 > bytes.size() || bytes.compare(page, 4, "OggS") != 0)
			return -1;
		const std::size_t segments = data[page + 26];
		if (page + 27 + segments > bytes.size())
			return -1;
		std::size_t body = 0;
		for (std::size_t i = 0; i < segments; ++i)
			body += data[page + 27 + i];
		samples = ReadLe(data + page + 6, 4) | static_cast<std::uint64_t>(ReadLe(data + page + 10, 4)) << 32;
		page += 27 + segments + body;
	}
	// A last page that runs past the end means a cut file.
	if (rate == 0 || page != bytes.size())
		return -1;
	return static_cast<float>(static_cast<double>(samples) / rate);
}

// The length in seconds of a {"length": seconds} description, or a negative number.
float DescribedLength(const std::filesystem::path &file)
{
	std::string error;
	const std::optional<std::string> text = FileBytes::Read(file, error);
	if (!text)
		return -1;
	const auto doc = nlohmann::json::parse(*text, nullptr, false);
	if (doc.is_discarded() || !doc.is_object() || !doc.contains("length") || !doc["length"].is_number())
		return -1;
	return doc["length"].get<float>();
}

}  // namespace

std::optional<AudioClip> AudioClip::Load(const Resources &resources, Log &log, const std::string &path)
{
	// The kinds of file a clip may be, in the order they are looked for.
	static constexpr std::pair<const char *, float (*)(const std::filesystem::path &)> Kinds[] = {{".wav", WaveLength}, {".ogg", OggVorbisLength},
		{".json", DescribedLength}};
	const std::filesystem::path base = resources.Root() / path;
	for (const auto &[extension, length] : Kinds) {
		std::filesystem::path file = base;
		if (!std::filesystem::exists(file.replace_extension(extension)))
			continue;
		const float seconds = length(file);
		if (seconds < 0) {
			log.Error("Unreadable audio clip " + path);
			return std::nullopt;
		}
		return AudioClip{base.filename().string(), file, seconds};
	}
	log.Error("Missing audio clip " + path);
	return std::nullopt;
}

}  // namespace Engine
