#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace TestSupport {

// An empty folder per test (a data folder, or assets of the test's own), removed afterwards.
class TempFolder {
public:
	explicit TempFolder(const std::string &what = "data")
	{
		const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
		std::string name = std::string(info->test_suite_name()) + "_" + info->name() + "_" + what;
		for (char &c : name)
			if (c == '/')
				c = '_';
		path = std::filesystem::temp_directory_path() / ("orbit-test-" + std::to_string(::getpid()) + "-" + name);
		std::filesystem::remove_all(path);
		std::filesystem::create_directories(path);
	}
	~TempFolder() { std::filesystem::remove_all(path); }
	TempFolder(const TempFolder &) = delete;
	TempFolder &operator=(const TempFolder &) = delete;

	std::filesystem::path path;
};

}  // namespace TestSupport
