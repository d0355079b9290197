/*
 * Checks the two whole-file readers by writing files into a temporary folder and comparing what
 * comes back. One test covers reads that succeed, byte for byte; the other sends a table of
 * failing cases through both readers and compares the exact error text, which is the path, a colon
 * and the reason.
 */
#include "engine/FileBytes.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

void WriteBytes(const std::filesystem::path &file, const std::string &bytes)
{
	// The unnamed stream closes at the end of the statement, so the bytes are on file before a
	// test reads them. Binary mode stops line ends from being translated.
	std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

TEST(FileBytes, ReadsAWholeFileAsItIs)
{
	const TestSupport::TempFolder folder("files");
	// Every byte value, a NUL and a lone carriage return among them, and a file that is empty.
	std::string bytes;
	// 768 bytes, each of the 256 values three times, since the cast keeps only the low byte of i.
	for (int i = 0; i < 3 * 256; ++i)
		bytes.push_back(static_cast<char>(i));
	WriteBytes(folder.path / "all.bin", bytes);
	WriteBytes(folder.path / "empty.txt", "");
	std::string error;
	EXPECT_EQ(Engine::FileBytes::Read(folder.path / "all.bin", error), bytes);
	const auto binary = Engine::FileBytes::ReadBinary(folder.path / "all.bin", error);
	ASSERT_TRUE(binary);
	EXPECT_EQ(std::string(binary->begin(), binary->end()), bytes);
	// An empty file gives an empty string, which differs from the empty result that marks a
	// failure.
	EXPECT_EQ(Engine::FileBytes::Read(folder.path / "empty.txt", error), std::string());
	// A limit the file just meets still reads it.
	EXPECT_EQ(Engine::FileBytes::Read(folder.path / "all.bin", error, bytes.size()), bytes);
	EXPECT_EQ(error, "");
}

TEST(FileBytes, WhatCannotBeReadWholeYieldsNothingAndSaysWhy)
{
	const TestSupport::TempFolder folder("files");
	WriteBytes(folder.path / "five.txt", "12345");
	// 1048577 bytes, one more than the limit of 1048576 it is read with below.
	WriteBytes(folder.path / "big.bin", std::string((std::size_t{1} << 20) + 1, 'x'));
	std::filesystem::create_directories(folder.path / "folder.txt");
	const struct {
		std::filesystem::path file;
		std::uintmax_t limit;
		std::string reason;
	} cases[] = {
		{folder.path / "missing.txt", Engine::FileBytes::NoLimit, "there is no such file"},
		{folder.path / "folder.txt", Engine::FileBytes::NoLimit, "it is a folder"},
		{folder.path / "five.txt", 4, "it is larger than 4 bytes"},
		{folder.path / "big.bin", std::uintmax_t{1} << 20, "it is larger than 1 MB"},
		{"/dev/null", Engine::FileBytes::NoLimit, "it is not a regular file"},
	};
	for (const auto &c : cases) {
		std::string error;
		EXPECT_FALSE(Engine::FileBytes::Read(c.file, error, c.limit)) << c.file;
		EXPECT_EQ(error, c.file.string() + ": " + c.reason);
		// Cleared so that the second check cannot pass on the text the first reader left.
		error.clear();
		EXPECT_FALSE(Engine::FileBytes::ReadBinary(c.file, error, c.limit)) << c.file;
		EXPECT_EQ(error, c.file.string() + ": " + c.reason);
	}
}
