#include "image/HexFile.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <sstream>
#include <string_view>

#include "file/FileRead.h"
#include "file/ReplaceFile.h"
#include "image/HexFileLayout.h"

namespace {

constexpr int kEnd = std::char_traits<char>::eof();
constexpr int kTypeEnd = 1;
constexpr int kTypeExtendedLinear = 4;
constexpr int kWordsPerRecord = 8;
constexpr uint16_t kMax14Bits = 0x3FFF;
constexpr std::string_view kEndRecord = ":00000001FF\r\n";
constexpr char kUpperDigits[] = "0123456789ABCDEF";

int DigitValue(int c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string Describe(int c) {
  if (c == '\r') return "a carriage return";
  if (c == '\n') return "a line feed";
  if (c >= 0x20 && c <= 0x7E) return std::string("'") + static_cast<char>(c) + "'";
  std::string code = "the byte 0x00";
  code[code.size() - 2] = kUpperDigits[(c >> 4) & 0xF];
  code[code.size() - 1] = kUpperDigits[c & 0xF];
  return code;
}

// Where a word of a record goes in the image, by the areas' order of precedence.
enum class Area { kProgram, kSkipped, kUserId, kConfig1, kConfig2, kData, kOutside };

Area AreaOf(int64_t w, int type, const MemoryImage& image) {
  const DeviceInfo& device = image.Current();
  if (w >= 0 && w < image.ProgramWords())
    return type == kTypeExtendedLinear ? Area::kSkipped : Area::kProgram;
  if (w >= device.userIdBase && w < int64_t{device.userIdBase} + MemoryImage::kUserIdCount)
    return Area::kUserId;
  if (w == device.configBase) return Area::kConfig1;
  if (image.ConfigWords() == 2 && w == int64_t{device.configBase} + 1) return Area::kConfig2;
  if (w >= device.dataBase && w < int64_t{device.dataBase} + image.DataBytes()) return Area::kData;
  return Area::kOutside;
}

// The 14-bit words a read stored into, so that only the file's own words are limited.
struct StoredWords {
  std::bitset<MemoryImage::kProgramCapacity> program;
  std::bitset<MemoryImage::kUserIdCount> userId;
  std::bitset<MemoryImage::kConfigCapacity> config;
  // High bytes of data words that held a value: unused, so lost unless the user is told.
  int droppedDataBytes = 0;
};

void PutHalf(uint16_t& word, bool high, uint8_t byte) {
  word = high ? static_cast<uint16_t>((word & 0x00FF) | (byte << 8))
              : static_cast<uint16_t>((word & 0xFF00) | byte);
}

// Stores the byte at `byteAddress` into its half of word byteAddress / 2; false when that word
// falls outside every area of the device.
bool Store(MemoryImage& image, int64_t byteAddress, int type, uint8_t byte, StoredWords& stored) {
  const DeviceInfo& device = image.Current();
  const int64_t w = byteAddress / 2;
  const bool high = byteAddress % 2 != 0;
  switch (AreaOf(w, type, image)) {
    case Area::kProgram:
      PutHalf(image.program[static_cast<size_t>(w)], high, byte);
      stored.program.set(static_cast<size_t>(w));
      return true;
    case Area::kSkipped:
      return true;
    case Area::kUserId:
      PutHalf(image.userId[static_cast<size_t>(w - device.userIdBase)], high, byte);
      stored.userId.set(static_cast<size_t>(w - device.userIdBase));
      return true;
    case Area::kConfig1:
      PutHalf(image.config[0], high, byte);
      stored.config.set(0);
      return true;
    case Area::kConfig2:
      PutHalf(image.config[1], high, byte);
      stored.config.set(1);
      return true;
    case Area::kData:
      if (!high) {
        image.data[static_cast<size_t>(w - device.dataBase)] = byte;
      } else if (byte != 0x00 && byte != 0xFF) {
        ++stored.droppedDataBytes;
      }
      return true;
    case Area::kOutside:
      break;
  }
  return false;
}

template <size_t N>
int LimitStored(std::array<uint16_t, N>& cells, const std::bitset<N>& stored) {
  int wide = 0;
  for (size_t i = 0; i < N; ++i) {
    if (!stored[i] || cells[i] <= kMax14Bits) continue;
    cells[i] &= kMax14Bits;
    ++wide;
  }
  return wide;
}

// Limits every stored word to 14 bits; returns how many held more.
int LimitTo14Bits(MemoryImage& image, const StoredWords& stored) {
  return LimitStored(image.program, stored.program) + LimitStored(image.userId, stored.userId) +
         LimitStored(image.config, stored.config);
}

bool IsLineEnd(int c) {
  return c == '\r' || c == '\n' || c == kEnd;
}

void PutByte(std::ostream& out, uint32_t byte, int32_t& sum) {
  const char digits[2] = {kUpperDigits[(byte >> 4) & 0xF], kUpperDigits[byte & 0xF]};
  out.write(digits, 2);
  sum += static_cast<int32_t>(byte & 0xFF);
}

}  // namespace

int HexFile::TakeChar(std::streambuf& in) {
  const int c = in.sbumpc();
  if (c != kEnd) ++column_;
  return c;
}

int HexFile::Stop(int result, int column, std::string reason) {
  stopLine_ = line_;
  stopColumn_ = column;
  stopReason_ = std::move(reason);
  return result;
}

uint8_t HexFile::ReadHexByte(std::istream& in) {
  std::stringbuf empty;
  return ReadByte(in.rdbuf() ? *in.rdbuf() : empty);
}

uint8_t HexFile::ReadByte(std::streambuf& in) {
  int digits[2] = {0, 0};
  for (int& digit : digits) {
    if (error_ != 0) break;
    const int c = TakeChar(in);
    if (c == kEnd) {
      error_ = HexResult::kEndInsideRecord;
      Stop(error_, 0, "the file ends inside the record");
      break;
    }
    digit = DigitValue(c);
    if (digit < 0) {
      digit = 0;
      error_ = HexResult::kNotHexDigit;
      faultChar_ = c;
      Stop(error_, column_,
           Describe(c) + " stands where an upper-case hexadecimal digit (0-9, A-F) belongs");
    } else {
      recordDigits_ += static_cast<char>(c);
    }
  }
  const auto byte = static_cast<uint8_t>(digits[0] * 16 + digits[1]);
  sum_ += byte;
  return byte;
}

int HexFile::ReadHex(std::istream& in, MemoryImage& image) {
  MemoryImage scratch = image;
  std::stringbuf empty;
  const int result = ReadRecords(in.rdbuf() ? *in.rdbuf() : empty, scratch);
  if (result == HexResult::kOk || result == HexResult::kOutsideDevice) {
    image = scratch;
  } else {
    wideWords_ = 0;
    droppedDataBytes_ = 0;
  }
  return result;
}

bool HexFile::DigitRunEndsTheLine(std::streambuf& in, int taken) {
  while (DigitValue(taken) >= 0) {
    recordDigits_ += static_cast<char>(taken);
    taken = TakeChar(in);
  }
  return IsLineEnd(taken);
}

int HexFile::StopForeignLayout(int line, int result) {
  const auto layout = ForeignRecordLayout(recordDigits_);
  if (!layout) return result;
  line_ = line;
  error_ = HexResult::kNotIntelHex;
  return Stop(error_, 0, *layout);
}

int HexFile::StopInsideRecord() {
  // A line end where a digit belongs: the line holds fewer digits than its count asks for.
  if (error_ == HexResult::kNotHexDigit && (faultChar_ == '\r' || faultChar_ == '\n'))
    return StopForeignLayout(line_, error_);
  return error_;
}

int HexFile::ReadRecords(std::streambuf& in, MemoryImage& image) {
  error_ = 0;
  line_ = 0;
  stopLine_ = 0;
  stopColumn_ = 0;
  stopReason_.clear();
  wideWords_ = 0;
  droppedDataBytes_ = 0;
  StoredWords stored;
  bool outside = false;
  int lineEnd = kEnd;  // what the previous record's line end took
  for (;;) {
    ++line_;
    column_ = 0;
    const int mark = TakeChar(in);
    if (mark == kEnd)
      return Stop(HexResult::kNoRecordMark, 0, "the file ends without an end record");
    if (mark != ':') {
      const std::string reason =
          "the line begins with " + Describe(mark) + " instead of the record mark ':'";
      // A digit was taken as the previous line's end: that line goes on past what its count
      // asks for.
      if (DigitValue(lineEnd) >= 0) {
        recordDigits_ += static_cast<char>(lineEnd);
        if (DigitRunEndsTheLine(in, mark) &&
            StopForeignLayout(line_ - 1, HexResult::kNoRecordMark) == HexResult::kNotIntelHex)
          return HexResult::kNotIntelHex;
      }
      return Stop(HexResult::kNoRecordMark, 1, reason);
    }
    recordDigits_.clear();
    sum_ = 0;
    const int count = ReadByte(in);
    if (error_ != 0) return StopInsideRecord();
    const int high = ReadByte(in);
    const int low = ReadByte(in);
    if (error_ != 0) return StopInsideRecord();
    const int64_t address = (high << 8) | low;
    const int type = ReadByte(in);
    if (error_ != 0) return StopInsideRecord();
    for (int i = 0; i < count; ++i) {
      const uint8_t byte = ReadByte(in);
      if (error_ != 0) return StopInsideRecord();
      if (!Store(image, address + i, type, byte, stored) && !outside) {
        outside = true;
        std::ostringstream where;
        where << "the word at word address 0x" << std::hex << std::uppercase << (address + i) / 2
              << " lies outside every area of the device";
        Stop(HexResult::kOutsideDevice, 0, where.str());
      }
    }
    const int checksumColumn = column_ + 1;
    ReadByte(in);
    if (error_ != 0) return StopInsideRecord();
    // The line end is taken unseen: a CR LF pair, or any one character.
    lineEnd = TakeChar(in);
    if (lineEnd == '\r' && in.sgetc() == '\n') TakeChar(in);
    if ((sum_ & 0xFF) != 0) {
      const int line = line_;
      const std::string reason = "the record's checksum does not match";
      if (DigitRunEndsTheLine(in, lineEnd) &&
          StopForeignLayout(line, HexResult::kBadChecksum) == HexResult::kNotIntelHex)
        return HexResult::kNotIntelHex;
      return Stop(HexResult::kBadChecksum, checksumColumn, reason);
    }
    if (type == kTypeEnd) {
      wideWords_ = LimitTo14Bits(image, stored);
      droppedDataBytes_ = stored.droppedDataBytes;
      return outside ? HexResult::kOutsideDevice : HexResult::kOk;
    }
  }
}

int HexFile::ReadHexFile(const std::filesystem::path& path, MemoryImage& image) {
  FileBytes file = ReadFileBytes(path);
  if (!file.ok()) {
    line_ = 0;
    return Stop(HexResult::kCannotOpen, 0, file.reason);
  }
  std::istringstream in(std::move(*file.bytes), std::ios::binary);
  return ReadHex(in, image);
}

void HexFile::WriteRecords(std::ostream& out, const uint16_t* cells, int wordAddress, int count) {
  auto address = static_cast<uint32_t>(wordAddress);
  for (int c = count; c > 0; c -= kWordsPerRecord, address += kWordsPerRecord) {
    sum_ = 0;
    out.put(':');
    const int n = std::min(c, kWordsPerRecord);
    PutByte(out, static_cast<uint32_t>(2 * n), sum_);
    const uint32_t byteAddress = (2 * address) & 0xFFFF;
    PutByte(out, byteAddress >> 8, sum_);
    PutByte(out, byteAddress, sum_);
    PutByte(out, 0, sum_);
    for (int i = 0; i < n; ++i) {
      PutByte(out, cells[i], sum_);
      PutByte(out, static_cast<uint32_t>(cells[i] >> 8), sum_);
    }
    int32_t ignored = 0;
    PutByte(out, static_cast<uint32_t>(0 - sum_), ignored);
    out.write("\r\n", 2);
    cells += n;
  }
}

void HexFile::WriteHex(std::ostream& out, const MemoryImage& image) {
  const DeviceInfo& device = image.Current();
  WriteRecords(out, image.program.data(), 0, image.ProgramWords());
  WriteRecords(out, image.data.data(), device.dataBase, image.DataBytes());
  WriteRecords(out, image.config.data(), device.configBase, image.ConfigWords());
  WriteRecords(out, image.userId.data(), device.userIdBase, MemoryImage::kUserIdCount);
  out.write(kEndRecord.data(), static_cast<std::streamsize>(kEndRecord.size()));
}

bool HexFile::WriteHexFile(const std::filesystem::path& path, const MemoryImage& image,
                           std::string* reason) {
  std::ostringstream text;
  WriteHex(text, image);
  return ReplaceFile(path, text.view(), reason);
}
