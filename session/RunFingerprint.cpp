#include "session/RunFingerprint.h"

#include "data/SaveManager.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

namespace Sim {

namespace {
std::optional<std::string> ReadRegularFile(const std::filesystem::path &file, std::uintmax_t maxBytes)
{
	std::error_code error;
	const std::filesystem::file_status status = std::filesystem::symlink_status(file, error);
	if (error || !std::filesystem::is_regular_file(status))
		return std::nullopt;
	const std::uintmax_t size = std::filesystem::file_size(file, error);
	if (error || size > maxBytes)
		return std::nullopt;
	std::ifstream in(file, std::ios::binary);
	if (!in)
		return std::nullopt;
	std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
	return in.bad() ? std::nullopt : std::optional<std::string>(std::move(bytes));
}
}  // namespace

std::uint64_t RunFingerprint::Hash(std::string_view bytes, std::uint64_t hash)
{
	for (const char c : bytes) {
		hash ^= static_cast<unsigned char>(c);
		hash *= 1099511628211ull;
	}
	return hash;
}

std::string RunFingerprint::Hex(std::uint64_t hash)
{
	char text[17];
	std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
	return text;
}

std::string RunFingerprint::ContentHash(const std::filesystem::path &assets)
{
	std::vector<std::filesystem::path> files;
	std::error_code error;
	for (auto it = std::filesystem::recursive_directory_iterator(assets, error); !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
		const std::string extension = it->path().extension().string();
		// The atlases' frame tables are the art's, drawn at build time (and a browser loads some later).
		if (it.depth() == 0 && it->path().filename() == "Atlas") {
			it.disable_recursion_pending();
			continue;
		}
		if ((extension == ".json" || extension == ".csv") && it->is_regular_file(error))
			files.push_back(std::filesystem::relative(it->path(), assets, error));
	}
	std::sort(files.begin(), files.end());
	std::uint64_t hash = Basis;
	for (const std::filesystem::path &file : files) {
		const std::string name = file.generic_string();
		hash = Hash(std::string_view(name.c_str(), name.size() + 1), hash);
		hash = Hash(ReadRegularFile(assets / file, std::uintmax_t{64} << 20).value_or(std::string()), hash);
	}
	return Hex(hash);
}

std::optional<std::string> RunFingerprint::SavedData(const std::filesystem::path &dataDir)
{
	return ReadRegularFile(dataDir / Game::SaveManager::FileName, Game::SaveManager::MaxFileBytes);
}

std::string RunFingerprint::SavedDataHash(const std::filesystem::path &dataDir)
{
	const std::optional<std::string> bytes = SavedData(dataDir);
	return bytes ? Hex(Hash(*bytes)) : "none";
}

}  // namespace Sim
