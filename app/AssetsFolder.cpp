/*
 * Finds folders on disk: the one the running executable sits in, and the assets folder to use with
 * it.
 */
#include "app/AssetsFolder.h"

#include <system_error>

namespace App {

namespace {
bool IsFolder(const std::filesystem::path &path)
{
	std::error_code ec;
	// The error_code overload answers false for a missing or unreadable path instead of throwing.
	return std::filesystem::is_directory(path, ec);
}
}  // namespace

std::filesystem::path AssetsFolder::ExecutableDir(const char *argv0)
{
	std::error_code ec;
	const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
	if (!ec && !self.empty())
		return self.parent_path();
	// Reached when the link gives nothing; with no argv0 either, the working directory stands in.
	if (!argv0 || !*argv0)
		return std::filesystem::current_path(ec);
	const std::filesystem::path absolute = std::filesystem::absolute(argv0, ec);
	return ec ? std::filesystem::path(argv0).parent_path() : absolute.parent_path();
}

std::filesystem::path AssetsFolder::Find(const std::filesystem::path &given, const std::filesystem::path &exeDir, std::string &error)
{
	if (!given.empty()) {
		if (IsFolder(given))
			return given;
		error = "the assets folder " + given.string() + " does not exist";
		return {};
	}
	const std::filesystem::path &dir = exeDir;
	// For exeDir /opt/game/bin, /opt/game/assets is tried before /opt/game/bin/assets. A trailing
	// slash on exeDir would make parent_path return the same folder.
	for (const std::filesystem::path &candidate : {dir.parent_path() / "assets", dir / "assets"})
		if (IsFolder(candidate))
			return candidate.lexically_normal();
	error = "no assets folder next to the executable (looked in " + (dir.parent_path() / "assets").lexically_normal().string() + " and " +
		(dir / "assets").lexically_normal().string() + "); pass --assets-dir DIR";
	return {};
}

}  // namespace App
