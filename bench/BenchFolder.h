#pragma once

#include <filesystem>
#include <string>

namespace Bench {

// A data folder of a benchmark's own under $ORBIT_BENCH_DATA_DIR (the temporary folder by default):
// empty at the start, removed at the end.
class BenchFolder {
public:
	// The folder "orbit-bench-<process>-<name>".
	explicit BenchFolder(const std::string &name);
	~BenchFolder();
	BenchFolder(const BenchFolder &) = delete;
	BenchFolder &operator=(const BenchFolder &) = delete;

	// Where the folder is.
	const std::filesystem::path &Path() const { return path; }

private:
	std::filesystem::path path;
};

}  // namespace Bench
