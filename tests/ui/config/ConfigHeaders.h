/*
 * Reads the configuration constants out of a gputils header for the tests that compare option
 * names with them; a file that cannot be opened gives an empty map.
 */
#pragma once

#include <cstdint>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

// The configuration constants of a gputils processor header: "_NAME EQU H'3FFF'" lines.
inline std::map<std::string, uint16_t> ReadConfigConstants(const std::string& path) {
  std::map<std::string, uint16_t> constants;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string name, equ, value;
    if (!(fields >> name >> equ >> value)) continue;
    if (name.size() < 2 || name[0] != '_' || equ != "EQU") continue;
    if (value.size() < 4 || value.rfind("H'", 0) != 0) continue;
    // Conversion stops at the closing quote, so H'3FF1' gives 0x3FF1.
    constants[name] = static_cast<uint16_t>(std::stoul(value.substr(2), nullptr, 16));
  }
  return constants;
}
