#pragma once

#include <string_view>

// Where the core's few user-facing messages go: a message box in the window (exclamation
// icon, OK), a line on stderr in tesvo-cli, a recorder in tests. Texts are UTF-8.
class Alert {
 public:
  virtual ~Alert() = default;
  virtual void Show(std::string_view text) = 0;
};
