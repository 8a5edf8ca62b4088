#pragma once

#include <string>
#include <string_view>

// The layer's texts are UTF-8; Win32's wide calls take UTF-16. Invalid UTF-8 becomes U+FFFD
// rather than an empty text, so a damaged label still shows what it can.
std::wstring Widen(std::string_view text);
std::string Narrow(std::wstring_view text);
