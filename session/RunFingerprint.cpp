/*
 * Turns the content records and the settings file into 16-digit hexadecimal hashes that can be
 * stored and compared as text. The content hash runs one FNV-1a value through the records' names
 * and bytes in sorted order, while the saved data's hash starts afresh from the basis. Read
 * problems are dropped, so a caller gets a hash, bytes or nothing, but no reason.
 */
#include "session/RunFingerprint.h"

#include "data/SaveManager.h"
#include "engine/FileBytes.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

namespace Sim {

namespace {
// symlink_status does not follow links, so a link to a regular file counts as no file.
std::optional<std::string> ReadRegularFile(const std::filesystem::path &file, std::uintmax_t maxBytes)
{
	std::error_code error;
	const std::filesystem::file_status status = std::filesystem::symlink_status(file, error);
	if (error || !std::filesystem::is_regular_file(status))
		return std::nullopt;
	std::string problem;
	return Engine::FileBytes::Read(file, problem, maxBytes);
}
}  // namespace

std::uint64_t RunFingerprint::Hash(std::string_view bytes, std::uint64_t hash)
{
	for (const char c : bytes) {
		// The cast keeps bytes from 0x80 up from being sign-extended where char is signed, which
		// would make the hash differ between platforms.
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
	// Each record by its path under the folder, taken from the listing's own path (no look-up per file).
	std::vector<std::pair<std::filesystem::path, std::filesystem::path>> files;
	std::error_code error;
	for (auto it = std::filesystem::recursive_directory_iterator(assets, error); !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
		const std::string extension = it->path().extension().string();
		// The atlases' frame tables are the art's, drawn at build time (and a browser loads some later).
		if (it.depth() == 0 && it->path().filename() == "Atlas") {
			it.disable_recursion_pending();
			continue;
		}
		if ((extension == ".json" || extension == ".csv") && it->is_regular_file(error))
			files.emplace_back(it->path().lexically_relative(assets), it->path());
	}
	// Directory order is unspecified, so without the sort equal folders could hash differently.
	std::sort(files.begin(), files.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
	std::uint64_t hash = Basis;
	for (const auto &[relative, file] : files) {
		const std::string name = relative.generic_string();
		// The extra byte is the name's terminating null: name "a" with bytes "bc" and name "ab"
		// with bytes "c" hash differently.
		hash = Hash(std::string_view(name.c_str(), name.size() + 1), hash);
		std::string problem;
		hash = Hash(Engine::FileBytes::Read(file, problem, std::uintmax_t{64} << 20).value_or(std::string()), hash);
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
	// An empty file still gets a hash, that of the basis itself, and so differs from "none".
	return bytes ? Hex(Hash(*bytes)) : "none";
}

}  // namespace Sim
