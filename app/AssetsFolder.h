#pragma once

#include <filesystem>
#include <string>

namespace App {

// Where an executable finds the runtime assets folder that the build stages: the folder given, else
// <exe dir>/../assets, else <exe dir>/assets. Nothing of the source tree is compiled in, so a copied
// or installed build finds its own.
class AssetsFolder {
public:
	// The folder found for an executable in exeDir; empty, with error set to one line, when the given
	// one or none of the others is a folder.
	static std::filesystem::path Find(const std::filesystem::path &given, const std::filesystem::path &exeDir, std::string &error);
	// The running executable's folder (argv0's as a fallback).
	static std::filesystem::path ExecutableDir(const char *argv0);
};

}  // namespace App
