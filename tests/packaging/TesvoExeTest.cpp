#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "backend/SimulatorMark.h"
#include "tests/support/ScratchFolder.h"
#include "ui/main/MainTexts.h"
#include "ui/win32/Win32Text.h"

namespace {
namespace fs = std::filesystem;

const fs::path kPackage = fs::path(Widen(TESVO_PACKAGE_FOLDER));
const fs::path kProgram = kPackage / L"tesvo.exe";

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

LPCWSTR Id(int id) {
  return reinterpret_cast<LPCWSTR>(static_cast<ULONG_PTR>(static_cast<WORD>(id)));
}

// The program's file as data, for its resources.
class ResourceModule {
 public:
  explicit ResourceModule(const fs::path& path)
      : module_(LoadLibraryExW(path.c_str(), nullptr,
                               LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE)) {}
  ~ResourceModule() {
    if (module_) FreeLibrary(module_);
  }
  ResourceModule(const ResourceModule&) = delete;
  ResourceModule& operator=(const ResourceModule&) = delete;

  HMODULE Handle() const { return module_; }
  std::string Bytes(LPCWSTR type, LPCWSTR name) const {
    HRSRC found = FindResourceW(module_, name, type);
    if (!found) return {};
    const void* data = LockResource(LoadResource(module_, found));
    return {static_cast<const char*>(data), SizeofResource(module_, found)};
  }

 private:
  HMODULE module_;
};

std::string VersionString(const fs::path& program, const std::wstring& name) {
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeW(program.c_str(), &ignored);
  if (size == 0) return {};
  std::vector<char> block(size);
  if (!GetFileVersionInfoW(program.c_str(), 0, size, block.data())) return {};
  void* value = nullptr;
  UINT length = 0;
  const std::wstring query = L"\\StringFileInfo\\040904B0\\" + name;
  if (!VerQueryValueW(block.data(), query.c_str(), &value, &length) || length == 0) return {};
  return Narrow(static_cast<const wchar_t*>(value));
}

TEST(TesvoExeTest, IsAStrippedWindowsProgram) {
  const std::string image = ReadFile(kProgram);
  ASSERT_GT(image.size(), 0x400u) << kProgram;
  IMAGE_DOS_HEADER dos;
  std::memcpy(&dos, image.data(), sizeof(dos));
  IMAGE_NT_HEADERS32 nt;
  ASSERT_LT(static_cast<size_t>(dos.e_lfanew) + sizeof(nt), image.size());
  std::memcpy(&nt, image.data() + dos.e_lfanew, sizeof(nt));
  EXPECT_EQ(nt.OptionalHeader.Subsystem, IMAGE_SUBSYSTEM_WINDOWS_GUI) << "no console window";
  const size_t sections = dos.e_lfanew + offsetof(IMAGE_NT_HEADERS32, OptionalHeader) +
                          nt.FileHeader.SizeOfOptionalHeader;
  for (unsigned i = 0; i < nt.FileHeader.NumberOfSections; ++i) {
    IMAGE_SECTION_HEADER section;
    ASSERT_LE(sections + (i + 1) * sizeof(section), image.size());
    std::memcpy(&section, image.data() + sections + i * sizeof(section), sizeof(section));
    std::string name(reinterpret_cast<const char*>(section.Name),
                     strnlen(reinterpret_cast<const char*>(section.Name), 8));
    // A longer name is "/" and its offset in the string table after the symbols.
    if (name.starts_with("/")) {
      const size_t at = nt.FileHeader.PointerToSymbolTable +
                        nt.FileHeader.NumberOfSymbols * size_t{18} + std::stoul(name.substr(1));
      ASSERT_LT(at, image.size()) << name;
      name = image.c_str() + at;
    }
    EXPECT_FALSE(name.starts_with(".debug")) << name;
  }
}

TEST(TesvoExeTest, CarriesItsIconVersionMenuTextAndManifest) {
  const ResourceModule program(kProgram);
  ASSERT_NE(program.Handle(), nullptr) << kProgram;

  const std::string manifest = program.Bytes(Id(24), Id(1));
  EXPECT_NE(manifest.find("name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\""),
            std::string::npos)
      << manifest;
  EXPECT_NE(manifest.find("processorArchitecture=\"x86\""), std::string::npos);
  EXPECT_NE(manifest.find("level=\"requireAdministrator\""), std::string::npos);
  EXPECT_EQ(manifest.find("dpiAware"), std::string::npos) << "the system scales the dialogs";

  // The icon group: a 6-byte header, then 14 bytes for each image, its width first.
  const std::string icons = program.Bytes(Id(14), Id(128));
  ASSERT_GE(icons.size(), 6u);
  std::vector<int> widths;
  for (size_t at = 6; at + 14 <= icons.size(); at += 14) {
    widths.push_back(static_cast<unsigned char>(icons[at]));
  }
  EXPECT_EQ(widths, (std::vector<int>{16, 32, 48, 64}));

  wchar_t item[256] = {};
  ASSERT_GT(LoadStringW(program.Handle(), 101, item, static_cast<int>(std::size(item))), 0);
  EXPECT_EQ(Narrow(item), "Tesvo のﾊﾞｰｼﾞｮﾝ情報(&A)...")
      << "the system menu item of the Japanese window";

  EXPECT_EQ(VersionString(kProgram, L"ProductName"), "Tesvo");
  EXPECT_EQ(VersionString(kProgram, L"ProductVersion"), TESVO_VERSION);
  EXPECT_EQ(VersionString(kProgram, L"OriginalFilename"), "tesvo.exe");
  EXPECT_FALSE(VersionString(kProgram, L"FileDescription").empty());
}

// The README the version box points to, as a text Notepad shows: the byte-order mark and
// CR LF line ends throughout.
TEST(TesvoExeTest, ComesWithItsReadmeAsAWindowsText) {
  const std::string readme = ReadFile(kPackage / L"README.txt");
  ASSERT_GT(readme.size(), 3u) << "no README.txt beside tesvo.exe";
  EXPECT_EQ(readme.substr(0, 10), "\xEF\xBB\xBF# Tesvo");
  size_t lineEnds = 0;
  for (size_t at = readme.find('\n'); at != std::string::npos; at = readme.find('\n', at + 1)) {
    ++lineEnds;
    ASSERT_TRUE(at > 0 && readme[at - 1] == '\r')
        << "a bare LF after: " << readme.substr(at > 40 ? at - 40 : 0, 40);
  }
  EXPECT_GT(lineEnds, 10u);
}

struct WindowSearch {
  DWORD process;
  HWND main = nullptr;
  HWND messageBox = nullptr;
};

BOOL CALLBACK FindProgramWindows(HWND window, LPARAM search) {
  auto* found = reinterpret_cast<WindowSearch*>(search);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  if (process != found->process || !IsWindowVisible(window)) return TRUE;
  wchar_t text[256] = {};
  GetWindowTextW(window, text, static_cast<int>(std::size(text)));
  wchar_t kind[64] = {};
  GetClassNameW(window, kind, static_cast<int>(std::size(kind)));
  // The program runs on the simulator here, and its caption says so.
  if (Narrow(text) == std::string(main_texts::kTitle) + " " + std::string(SimulatorMark())) {
    found->main = window;
  } else if (std::wstring(kind) == L"#32770") {
    found->messageBox = window;
  }
  return TRUE;
}

std::string MessageOf(HWND box) {
  wchar_t text[1024] = {};
  GetDlgItemTextW(box, 0xFFFF, text, static_cast<int>(std::size(text)));
  return Narrow(text);
}

// The program started in its own folder, ended by the test if it is still running.
class RunningProgram {
 public:
  explicit RunningProgram(const fs::path& program) {
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    std::wstring commandLine = L"\"" + program.wstring() + L"\"";
    const std::wstring folder = program.parent_path().wstring();
    started_ = CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0,
                              nullptr, folder.c_str(), &startup, &process_);
  }
  ~RunningProgram() {
    if (!started_) return;
    if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
      TerminateProcess(process_.hProcess, 99);
    }
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
  }
  RunningProgram(const RunningProgram&) = delete;
  RunningProgram& operator=(const RunningProgram&) = delete;

  bool Started() const { return started_; }
  DWORD Id() const { return process_.dwProcessId; }
  // The exit status, or nullopt when the program has not ended within `milliseconds`.
  std::optional<DWORD> Wait(DWORD milliseconds) const {
    if (WaitForSingleObject(process_.hProcess, milliseconds) != WAIT_OBJECT_0) return {};
    DWORD status = 0;
    GetExitCodeProcess(process_.hProcess, &status);
    return status;
  }

 private:
  PROCESS_INFORMATION process_{};
  bool started_ = false;
};

TEST(TesvoExeTest, StartsOnTheSimulatorShowsItsWindowAndSavesTheSettingsOnClosing) {
  ScratchFolder temp;
  const fs::path folder = temp.Path() / L"書き込み";
  fs::copy(kPackage, folder, fs::copy_options::recursive);
  std::string ini = ReadFile(folder / L"tesvo.ini");
  // A device index beyond the list selects the first device, which closing writes back.
  const std::regex backend("\nportBackend=direct\r\n");
  const std::regex device("\nselectDevice=[0-9]+\r\n");
  ASSERT_TRUE(std::regex_search(ini, backend));
  ASSERT_TRUE(std::regex_search(ini, device));
  ini = std::regex_replace(ini, backend, "\nportBackend=simulator\r\n");
  ini = std::regex_replace(ini, device, "\nselectDevice=9999\r\n");
  // The caption in Japanese, whatever language Wine gives the user.
  ini += "\r\n[option]\r\nlanguage=ja\r\n";
  WriteFile(folder / L"tesvo.ini", ini);

  const RunningProgram program(folder / L"tesvo.exe");
  ASSERT_TRUE(program.Started()) << "CreateProcessW failed: " << GetLastError();
  // Five minutes only end a program that hangs: no busy machine comes near them.
  constexpr DWORD kHangMs = 300'000;
  WindowSearch search{.process = program.Id()};
  const ULONGLONG start = GetTickCount64();
  while (!search.main && !search.messageBox && GetTickCount64() - start < kHangMs) {
    ASSERT_FALSE(program.Wait(20)) << "the program ended before showing its window";
    EnumWindows(FindProgramWindows, reinterpret_cast<LPARAM>(&search));
  }
  ASSERT_EQ(search.messageBox, nullptr) << "it said: " << MessageOf(search.messageBox);
  ASSERT_NE(search.main, nullptr) << "no window \"" << main_texts::kTitle << " " << SimulatorMark()
                                  << "\" within " << kHangMs / 1000 << " s";

  PostMessageW(search.main, WM_CLOSE, 0, 0);
  const std::optional<DWORD> status = program.Wait(kHangMs);
  ASSERT_TRUE(status) << "the program did not end within " << kHangMs / 1000 << " s of WM_CLOSE";
  EXPECT_EQ(*status, 0u);
  const std::string saved = ReadFile(folder / L"tesvo.ini");
  EXPECT_NE(saved.find("\r\nselectDevice=0\r\n"), std::string::npos);
  EXPECT_NE(saved.find("[setting]\r\nport=LPT1\r\n"), std::string::npos);
  EXPECT_EQ(saved.find("selectDevice=9999"), std::string::npos);
}
}  // namespace
