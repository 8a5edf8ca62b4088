// The direct backend on Linux, with the kernel's port grant (ioperm) refused through the grant
// seam of PortAccess.
#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <string>
#include <vector>

#include "app/Alert.h"
#include "backend/DirectPortIo.h"
#include "backend/OpenPortBackend.h"
#include "port/PortAccess.h"

namespace {

class RecordingAlert : public Alert {
 public:
  void Show(std::string_view text) override { messages.emplace_back(text); }
  std::vector<std::string> messages;
};

// The direct backend opens without asking for anything; the port layer asks for the grant
// and, refused, says so and touches no register.
TEST(DirectBackendWithoutItsGrantTest, FailsWithItsMessageAndClaimsNothing) {
  PortBackendSettings settings;
  settings.backend = "direct";
  PortBackendError error;
  std::unique_ptr<PortBackend> backend = OpenPortBackend(settings, &error);
  if (!DirectPortIo::kAvailable) {
    EXPECT_EQ(backend, nullptr);
    EXPECT_EQ(error.window, "直接ポートアクセス(portBackend=direct)にはx86プロセッサが必要です");
    GTEST_SKIP() << "no port instructions on this processor";
  }
  ASSERT_NE(backend, nullptr) << error.text;
  RecordingAlert alert;
  auto refuse = [](unsigned long, unsigned long, int) {
    errno = EPERM;
    return -1;
  };
  PortAccess port(backend->Io(), backend->Time(), alert, refuse);
  EXPECT_FALSE(port.Ready());
  ASSERT_EQ(alert.messages.size(), 1u);
  EXPECT_EQ(alert.messages[0].rfind("iogate.sysのインストールに失敗しました", 0), 0u);
  EXPECT_FALSE(port.SelectPortByName("LPT1"));
  EXPECT_FALSE(backend->Io().Claimed());
}

}  // namespace
