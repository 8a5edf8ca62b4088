#pragma once

#include <cstdint>
#include <filesystem>
#include <istream>
#include <ostream>
#include <streambuf>
#include <string>

#include "image/MemoryImage.h"

// Result codes of reading a HEX file.
namespace HexResult {
inline constexpr int kOk = 0;                // end record reached, every word inside the device
inline constexpr int kOutsideDevice = 1;     // end record reached, some words fell outside
inline constexpr int kEndInsideRecord = -1;  // the file ended inside a record
inline constexpr int kNotHexDigit = -2;  // a character that is not 0-9 or A-F where a digit belongs
inline constexpr int kNoRecordMark = -3;  // a record did not begin with ":" (or no end record)
inline constexpr int kBadChecksum = -4;   // a record's checksum did not match
inline constexpr int kCannotOpen = -5;    // ReadHexFile only: no regular file that could be read
// A record of digits only whose count does not fit its line, INHX16's layout among them.
inline constexpr int kNotIntelHex = -6;
}  // namespace HexResult

// Reads and writes Intel HEX files for 14-bit-word parts: 16-bit byte addresses, words low byte
// first, upper-case digits, the user-ID, configuration and data areas at the word addresses of
// the image's current device. One object serves one read or write at a time.
//
// A record may hold any number of bytes at any byte address: the byte at an even address is the
// low byte of word address / 2, the byte at an odd address its high byte. A data EEPROM cell
// takes the low byte of its word; the high byte is not used.
class HexFile {
 public:
  HexFile() = default;
  virtual ~HexFile() = default;
  HexFile(const HexFile&) = default;
  HexFile& operator=(const HexFile&) = default;

  // Reads a whole HEX file from `in` (opened in binary mode; CR LF, LF and CR line ends are all
  // accepted) and returns a HexResult code. The image changes only when the result is kOk or
  // kOutsideDevice, and then only in the cells the file names: a file that fails part-way leaves
  // every cell as it was, so its earlier records never reach a later write. A program, user-ID
  // or configuration word above 14 bits is stored as its low 14 bits, and counted in
  // WideWords.
  int ReadHex(std::istream& in, MemoryImage& image);

  // One byte from two digits of `in`, added to the running sum. Once a fault is recorded every
  // further call returns 0 and takes no character.
  uint8_t ReadHexByte(std::istream& in);

  // Reads the regular file at `path` with ReadHex. kCannotOpen, with the image untouched and the
  // reason in StopReason, when it cannot be read: missing, unreadable, or not a regular file (a
  // directory, FIFO, socket or device, which is never read, so nothing can hang on it).
  int ReadHexFile(const std::filesystem::path& path, MemoryImage& image);

  // Writes the areas of the current device: program, data, configuration, user ID, then the end
  // record; CR LF line ends.
  void WriteHex(std::ostream& out, const MemoryImage& image);

  // Data records of at most 8 words for `count` cells starting at word address `wordAddress`.
  void WriteRecords(std::ostream& out, const uint16_t* cells, int wordAddress, int count);

  // Writes the image to `path` through ReplaceFile: the target is replaced only once the new
  // contents are completely written and synced, never a non-regular file, and through a link.
  // Returns false on any failure, with the reason in `reason` when given, and then the file
  // that was at `path` stays as it was.
  bool WriteHexFile(const std::filesystem::path& path, const MemoryImage& image,
                    std::string* reason = nullptr);

  // How many program, user-ID and configuration words of the last read held more than 14 bits
  // and were stored as their 14 bits; 0 after a read that failed.
  int WideWords() const { return wideWords_; }
  // How many high bytes of data EEPROM words in the last read held a value other than 00 or
  // FF: a data cell takes only its word's low byte, so these were not loaded (a byte written
  // at an odd address, say); 0 after a read that failed.
  int DroppedDataBytes() const { return droppedDataBytes_; }

  int32_t Sum() const { return sum_; }
  int32_t Error() const { return error_; }

  // Where and why the last read stopped, for every result other than kOk: the 1-based line
  // (record) number, the 1-based column of the offending character (0 when it does not apply)
  // and a plain-words reason. For kOutsideDevice they name the first word that was dropped.
  int StopLine() const { return stopLine_; }
  int StopColumn() const { return stopColumn_; }
  const std::string& StopReason() const { return stopReason_; }

 private:
  int ReadRecords(std::streambuf& in, MemoryImage& image);
  uint8_t ReadByte(std::streambuf& in);
  int TakeChar(std::streambuf& in);
  int Stop(int result, int column, std::string reason);
  int StopInsideRecord();
  bool DigitRunEndsTheLine(std::streambuf& in, int taken);
  int StopForeignLayout(int line, int result);

  int32_t sum_ = 0;
  int32_t error_ = 0;

  int wideWords_ = 0;
  int droppedDataBytes_ = 0;
  // The digits taken since the current record's mark, to tell a foreign layout when it fails.
  std::string recordDigits_;
  int faultChar_ = 0;

  int line_ = 0;
  int column_ = 0;
  int stopLine_ = 0;
  int stopColumn_ = 0;
  std::string stopReason_;
};
