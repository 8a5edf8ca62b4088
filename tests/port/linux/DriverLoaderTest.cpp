// The Linux grant: the seven ports' register ranges asked of the kernel, all or nothing.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#if defined(__linux__) && (defined(__i386__) || defined(__x86_64__))
#include <sys/io.h>
#endif

#include "port/DriverLoader.h"

namespace {

struct GrantCall {
  unsigned long from;
  unsigned long count;
  int turnOn;
  bool operator==(const GrantCall&) const = default;
};

void PrintTo(const GrantCall& call, std::ostream* out) {
  *out << (call.turnOn ? "grant " : "drop ") << std::hex << call.from << "+" << call.count;
}

const std::vector<GrantCall> kGrants{{0x378, 3, 1}, {0x3BC, 3, 1}, {0x278, 3, 1}, {0x3F8, 8, 1},
                                     {0x2F8, 8, 1}, {0x3E8, 8, 1}, {0x2E8, 8, 1}};

std::vector<GrantCall> DropsOfFirst(size_t count) {
  std::vector<GrantCall> drops;
  for (size_t i = count; i-- > 0;) {
    drops.push_back({kGrants[i].from, kGrants[i].count, 0});
  }
  return drops;
}

// A kernel that records every request and refuses the chosen ones.
struct FakeKernel {
  std::vector<GrantCall> calls;
  int refuseGrantNumber = -1;  // the n-th grant request (from 0) is refused
  int refusal = EPERM;
  bool refuseDrops = false;
  int grantsSeen = 0;

  DriverLoader::PortRangeGrant Seam() {
    return [this](unsigned long from, unsigned long count, int turnOn) {
      calls.push_back({from, count, turnOn});
      const bool refused = turnOn ? grantsSeen++ == refuseGrantNumber : refuseDrops;
      if (refused) {
        errno = turnOn ? refusal : EINVAL;
        return -1;
      }
      return 0;
    };
  }
};

std::vector<GrantCall> Concat(std::vector<GrantCall> a, const std::vector<GrantCall>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(DriverLoaderLinuxTest, GrantsTheSevenPortsAndDropsThemAtRemoval) {
  FakeKernel kernel;
  DriverLoader loader(true, kernel.Seam());

  ASSERT_TRUE(loader.OpenDriver());
  EXPECT_EQ(kernel.calls, kGrants);

  kernel.calls.clear();
  EXPECT_TRUE(loader.RemoveDriver());
  EXPECT_EQ(kernel.calls, DropsOfFirst(7));

  kernel.calls.clear();
  EXPECT_TRUE(loader.RemoveDriver()) << "nothing left to drop";
  EXPECT_TRUE(kernel.calls.empty());
}

TEST(DriverLoaderLinuxTest, AsksForAMovedPortAtItsAddress) {
  FakeKernel kernel;
  PortAddresses addresses;
  ASSERT_TRUE(addresses.Move("COM1", 0xD000));
  DriverLoader loader(true, kernel.Seam(), addresses);
  ASSERT_TRUE(loader.OpenDriver());
  std::vector<GrantCall> grants = kGrants;
  grants[3].from = 0xD000;
  EXPECT_EQ(kernel.calls, grants);
  EXPECT_TRUE(loader.RemoveDriver());
}

TEST(DriverLoaderLinuxTest, BackendsWithoutPortInstructionsAreReadyWithoutAsking) {
  FakeKernel kernel;
  kernel.refuseGrantNumber = 0;
  DriverLoader loader(false, kernel.Seam());

  EXPECT_TRUE(loader.OpenDriver());
  EXPECT_TRUE(loader.RemoveDriver());
  EXPECT_TRUE(kernel.calls.empty());
}

struct Refusal {
  const char* name;
  int grantNumber;
  int error;
  const char* detail;  // part of the line after the common message
};

void PrintTo(const Refusal& c, std::ostream* out) {
  *out << c.name;
}

class DriverLoaderRefusedTest : public ::testing::TestWithParam<Refusal> {};

TEST_P(DriverLoaderRefusedTest, GrantsNothingAndSaysWhy) {
  const Refusal& refusal = GetParam();
  FakeKernel kernel;
  kernel.refuseGrantNumber = refusal.grantNumber;
  kernel.refusal = refusal.error;
  DriverLoader loader(true, kernel.Seam());

  EXPECT_FALSE(loader.OpenDriver());
  const size_t asked = static_cast<size_t>(refusal.grantNumber) + 1;
  EXPECT_EQ(kernel.calls,
            Concat({kGrants.begin(), kGrants.begin() + static_cast<std::ptrdiff_t>(asked)},
                   DropsOfFirst(asked - 1)))
      << "the ranges granted before the refusal are dropped again";

  const std::string message = loader.FailureMessage();
  EXPECT_EQ(message.rfind("iogate.sysのインストールに失敗しました\n", 0), 0u) << message;
  EXPECT_NE(message.find(refusal.detail), std::string::npos) << message;

  kernel.calls.clear();
  EXPECT_TRUE(loader.RemoveDriver());
  EXPECT_TRUE(kernel.calls.empty());
}

INSTANTIATE_TEST_SUITE_P(
    AtEachKindOfPort, DriverLoaderRefusedTest,
    ::testing::Values(Refusal{"NoIopermAtLpt1", 0, ENOSYS, std::strerror(ENOSYS)},
                      Refusal{"NotPermittedAtCom1", 3, EPERM, "CAP_SYS_RAWIO"},
                      Refusal{"NoAccessAtCom4", 6, EACCES, "CAP_SYS_RAWIO"},
                      Refusal{"InvalidAtLpt3", 2, EINVAL, std::strerror(EINVAL)}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return info.param.name; });

TEST(DriverLoaderLinuxTest, ARefusedDropIsReportedAfterTryingEveryRange) {
  FakeKernel kernel;
  DriverLoader loader(true, kernel.Seam());
  ASSERT_TRUE(loader.OpenDriver());
  kernel.calls.clear();
  kernel.refuseDrops = true;

  EXPECT_FALSE(loader.RemoveDriver());
  EXPECT_EQ(kernel.calls, DropsOfFirst(7));
}

TEST(DriverLoaderLinuxTest, AgreesWithTheRealKernel) {
  errno = 0;
#if defined(__linux__) && (defined(__i386__) || defined(__x86_64__))
  const bool kernelGrants = ioperm(0x378, 3, 1) == 0;
  const int kernelRefusal = errno;
  if (kernelGrants) {
    ioperm(0x378, 3, 0);
  }
#else
  const bool kernelGrants = false;
  const int kernelRefusal = ENOSYS;
#endif
  DriverLoader loader(true);
  ASSERT_EQ(loader.OpenDriver(), kernelGrants);
  if (kernelGrants) {
    EXPECT_TRUE(loader.RemoveDriver());
  } else {
    EXPECT_NE(loader.FailureMessage().find(kernelRefusal == EPERM ? "CAP_SYS_RAWIO"
                                                                  : std::strerror(kernelRefusal)),
              std::string::npos)
        << loader.FailureMessage();
  }
}

}  // namespace
