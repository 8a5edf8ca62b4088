#include "backend/ftdi/FtdiSelector.h"

#include <charconv>
#include <cstdio>

namespace {

constexpr size_t kIdDigits = 4;

template <typename Number>
std::optional<Number> ParseNumber(std::string_view text, int base) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

bool AllDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// The index or serial that follows the IDs (or stands alone).
bool ParseWhich(std::string_view text, FtdiSelector& selector) {
  if (text.empty()) return false;
  if (AllDigits(text)) {
    const std::optional<int> index = ParseNumber<int>(text, 10);
    if (!index) return false;
    selector.index = *index;
    return true;
  }
  selector.serial = std::string(text);
  return true;
}

}  // namespace

std::optional<FtdiSelector> ParseFtdiPort(std::string_view portName) {
  if (!portName.starts_with(kFtdiPortPrefix)) return std::nullopt;
  std::string_view rest = portName.substr(kFtdiPortPrefix.size());
  FtdiSelector selector;
  const size_t colon = rest.find(':');
  if (colon == std::string_view::npos) {
    if (!ParseWhich(rest, selector)) return std::nullopt;
    return selector;
  }
  const std::string_view vendor = rest.substr(0, colon);
  rest.remove_prefix(colon + 1);
  const size_t second = rest.find(':');
  const std::string_view product = rest.substr(0, second);
  if (vendor.size() != kIdDigits || product.size() != kIdDigits) return std::nullopt;
  const std::optional<uint16_t> vendorId = ParseNumber<uint16_t>(vendor, 16);
  const std::optional<uint16_t> productId = ParseNumber<uint16_t>(product, 16);
  if (!vendorId || !productId) return std::nullopt;
  selector.vendor = *vendorId;
  selector.product = *productId;
  if (second != std::string_view::npos && !ParseWhich(rest.substr(second + 1), selector)) {
    return std::nullopt;
  }
  return selector;
}

std::string FtdiPortName(const FtdiSelector& selector) {
  std::string name(kFtdiPortPrefix);
  const std::string which =
      selector.serial.empty() ? std::to_string(selector.index) : selector.serial;
  if (selector.vendor == 0 && selector.product == 0) return name + which;
  char ids[16];
  std::snprintf(ids, sizeof ids, "%04x:%04x", selector.vendor, selector.product);
  name += ids;
  // The first adapter of those IDs is the one the IDs alone name.
  if (selector.serial.empty() && selector.index == 0) return name;
  return name + ":" + which;
}
