#pragma once

#include <optional>
#include <string_view>

// Parts whose programming voltage on MCLR is 8–9 V: the programmer's 13 V is above what they
// stand, so no chip command may run on a device row that names one.

// The family `devName` belongs to ("16F72x", "16F720/721", "16F1xxx"), or none when the
// part is not one of them. Case and a leading "PIC" are ignored; 16LF parts count as 16F.
std::optional<std::string_view> OutOfReachFamily(std::string_view devName);
