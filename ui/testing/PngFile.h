#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

// For the test helpers' screenshots where the toolkit writes no image files: an RGB image,
// 8 bits a channel, rows from the top, as a PNG file (stored, not compressed). False when the
// file cannot be written or the pixels do not match the size.
bool WritePngFile(const std::filesystem::path& path, int width, int height,
                  const std::vector<uint8_t>& rgb);
