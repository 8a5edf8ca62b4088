// The window as it shows on the screen, copied from its window DC into a 24-bit DIB and written
// as PNG.
#include "ui/testing/Screenshot.h"

#include <windows.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "ui/testing/PngFile.h"
#include "ui/win32/Win32DialogLookup.h"
#include "ui/win32/Win32Text.h"

namespace {
// The folder as the test's environment names it; under Wine a Unix path is one on the drive
// that maps the Unix root.
std::filesystem::path FolderOf(const std::string& folder) {
  if (!folder.empty() && folder[0] == '/') return std::filesystem::path(Widen("Z:" + folder));
  return std::filesystem::path(Widen(folder));
}

bool Capture(HWND window, int width, int height, std::vector<uint8_t>& rgb) {
  HDC source = GetWindowDC(window);
  if (!source) return false;
  HDC memory = CreateCompatibleDC(source);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // rows from the top
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  bool copied = false;
  if (bitmap && bits) {
    HGDIOBJ old = SelectObject(memory, bitmap);
    copied = BitBlt(memory, 0, 0, width, height, source, 0, 0, SRCCOPY) != 0;
    GdiFlush();
    SelectObject(memory, old);
  }
  if (copied) {
    const size_t stride = (static_cast<size_t>(width) * 3 + 3) & ~size_t{3};
    const auto* dib = static_cast<const uint8_t*>(bits);
    rgb.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 3);
    for (size_t y = 0; y < static_cast<size_t>(height); ++y) {
      for (size_t x = 0; x < static_cast<size_t>(width); ++x) {
        const uint8_t* bgr = dib + y * stride + x * 3;
        uint8_t* out = &rgb[(y * static_cast<size_t>(width) + x) * 3];
        out[0] = bgr[2];
        out[1] = bgr[1];
        out[2] = bgr[0];
      }
    }
  }
  if (bitmap) DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(window, source);
  return copied;
}
}  // namespace

bool SaveWindowScreenshotIfAsked(void* nativeWindow, const std::string& name) {
  const char* folder = std::getenv("TESVO_SCREENSHOTS");
  auto* window = static_cast<HWND>(nativeWindow);
  if (!folder || !*folder || !window) return false;
  RECT frame{};
  GetWindowRect(window, &frame);
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  if (width <= 0 || height <= 0) return false;
  // Painted now, so that the copy is what the user sees rather than what is still to come.
  RedrawWindow(window, nullptr, nullptr,
               RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
  std::vector<uint8_t> rgb;
  if (!Capture(window, width, height, rgb)) return false;
  std::error_code error;
  const std::filesystem::path directory = FolderOf(folder);
  std::filesystem::create_directories(directory, error);
  return WritePngFile(directory / Widen(name + ".png"), width, height, rgb);
}

bool SaveScreenshotIfAsked(const Dialog& dialog, const std::string& name) {
  return SaveWindowScreenshotIfAsked(WindowOfDialog(dialog), name);
}
