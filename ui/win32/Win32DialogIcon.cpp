#include "ui/win32/Win32DialogIcon.h"

namespace {
constexpr WORD kStockApplicationIcon = 32512;  // IDI_APPLICATION, named without the A/W macro
}  // namespace

HICON AppIcon(IconSize size) {
  const int width = GetSystemMetrics(size == IconSize::Large ? SM_CXICON : SM_CXSMICON);
  const int height = GetSystemMetrics(size == IconSize::Large ? SM_CYICON : SM_CYSMICON);
  auto* icon =
      static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(kAppIconResource),
                                    IMAGE_ICON, width, height, LR_SHARED));
  if (icon) return icon;
  return static_cast<HICON>(LoadImageW(nullptr, MAKEINTRESOURCEW(kStockApplicationIcon), IMAGE_ICON,
                                       width, height, LR_SHARED));
}
