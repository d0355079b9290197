#pragma once

#include "platform/gl/Pixels.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Platform {

// Reads a PNG as straight-alpha RGBA, rows from the top; false with a reason when it cannot.
bool ReadPng(const std::filesystem::path &file, int &width, int &height, Pixels &rgba, std::string &error);
// Writes RGBA pixels (rows from the top) as a PNG; false when the file cannot be written.
bool WritePng(const std::filesystem::path &file, int width, int height, const std::vector<std::uint8_t> &rgba);

}  // namespace Platform
