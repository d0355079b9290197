#pragma once

#include <filesystem>
#include <string>

namespace Platform {

// The desktop's own opener of addresses (its web browser, or whatever handles the scheme), reached
// through SDL: the address goes over as one argument, never through a shell.
class SystemBrowser {
public:
	// Hands the address to the system; whether it took it.
	static bool Open(const std::string &address);
	// The file: address of a local file (its absolute path percent-encoded), with "#fragment" when given.
	static std::string FileAddress(const std::filesystem::path &file, const std::string &fragment = {});
};

}  // namespace Platform
