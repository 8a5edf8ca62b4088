#include "cli/ConsoleOutput.h"

#include <iostream>
#include <streambuf>
#include <string>
#include <vector>

#if defined(_WIN32)
#include <windows.h>
#endif

#if defined(_WIN32)

namespace {

// Collects UTF-8 bytes and writes whole characters to the console as UTF-16.
class ConsoleBuffer : public std::streambuf {
 public:
  explicit ConsoleBuffer(HANDLE console) : console_(console) {}

 protected:
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return sync() == 0 ? 0 : c;
    pending_ += traits_type::to_char_type(c);
    if (c == '\n') sync();
    return c;
  }

  std::streamsize xsputn(const char* s, std::streamsize n) override {
    pending_.append(s, static_cast<size_t>(n));
    if (pending_.find('\n') != std::string::npos) sync();
    return n;
  }

  int sync() override {
    const size_t whole = WholeCharacters();
    if (whole == 0) return 0;
    const int units =
        MultiByteToWideChar(CP_UTF8, 0, pending_.data(), static_cast<int>(whole), nullptr, 0);
    std::wstring wide(static_cast<size_t>(units), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, pending_.data(), static_cast<int>(whole), wide.data(), units);
    DWORD written = 0;
    const bool ok =
        WriteConsoleW(console_, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
    pending_.erase(0, whole);
    return ok ? 0 : -1;
  }

 private:
  // The length of the pending bytes up to the last character that is complete; a character
  // cut between two writes waits for its remaining bytes.
  size_t WholeCharacters() const {
    const size_t end = pending_.size();
    for (size_t back = 1; back <= 4 && back <= end; ++back) {
      const auto byte = static_cast<unsigned char>(pending_[end - back]);
      if ((byte & 0xC0) == 0x80) continue;  // a continuation byte
      const size_t length = byte < 0x80 ? 1 : byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : 2;
      return length > back ? end - back : end;
    }
    return end;
  }

  HANDLE console_;
  std::string pending_;
};

// The console behind a standard handle, or nullptr when it leads to a file or a pipe.
HANDLE ConsoleOf(DWORD standardHandle) {
  const HANDLE handle = GetStdHandle(standardHandle);
  DWORD mode = 0;
  return handle != INVALID_HANDLE_VALUE && handle != nullptr && GetConsoleMode(handle, &mode)
             ? handle
             : nullptr;
}

}  // namespace

struct ConsoleOutput::Streams {
  struct Redirected {
    std::ostream& stream;
    std::streambuf* original;
    std::unique_ptr<ConsoleBuffer> buffer;
  };
  std::vector<Redirected> redirected;
};

ConsoleOutput::ConsoleOutput() : streams_(std::make_unique<Streams>()) {
  const struct {
    std::ostream& stream;
    DWORD handle;
  } standard[] = {{std::cout, STD_OUTPUT_HANDLE}, {std::cerr, STD_ERROR_HANDLE}};
  for (const auto& s : standard) {
    const HANDLE console = ConsoleOf(s.handle);
    if (console == nullptr) continue;
    auto buffer = std::make_unique<ConsoleBuffer>(console);
    std::streambuf* original = s.stream.rdbuf(buffer.get());
    streams_->redirected.push_back({s.stream, original, std::move(buffer)});
  }
}

ConsoleOutput::~ConsoleOutput() {
  for (auto& r : streams_->redirected) {
    r.stream.flush();
    r.stream.rdbuf(r.original);
  }
}

#else

struct ConsoleOutput::Streams {};

ConsoleOutput::ConsoleOutput() = default;
ConsoleOutput::~ConsoleOutput() = default;

#endif
