/*
 * Picks a per-process folder path and clears it before and after use, without creating it.
 */
#include "BenchFolder.h"

#include <cstdlib>
#include <system_error>

#include <unistd.h>

namespace Bench {

BenchFolder::BenchFolder(const std::string &name)
{
	const char *root = std::getenv("ORBIT_BENCH_DATA_DIR");
	path = (root && *root ? std::filesystem::path(root) : std::filesystem::temp_directory_path()) / ("orbit-bench-" + std::to_string(::getpid()) + "-" + name);
	std::filesystem::remove_all(path);
}

BenchFolder::~BenchFolder()
{
	// With an error code, a failed removal doesn't throw, which would terminate the program from
	// this destructor.
	std::error_code ignored;
	std::filesystem::remove_all(path, ignored);
}

}  // namespace Bench
