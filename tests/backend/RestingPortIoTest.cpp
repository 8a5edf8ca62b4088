#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <stdexcept>
#include <string>

#include "backend/PortStop.h"
#include "backend/RestingPortIo.h"
#include "port/PortHardware.h"
#include "port/VirtualClock.h"
#include "sim/SimPortIo.h"

namespace {

// The registers as a chip command leaves them in a frame: VPP and VDD on.
void DriveProgrammingLines(PortIo& io, const StandardPort& port) {
  if (port.kind == kParallelPort) {
    io.Out(port.base, 0x09);
  } else {
    io.Out(port.base + 3, 0x43);  // break: VPP on
    io.Out(port.base + 4, 0x0B);  // DTR and RTS high
  }
}

void ExpectAtRest(const SimPortIo& sim, const StandardPort& port) {
  if (port.kind == kParallelPort) {
    EXPECT_EQ(sim.Peek(port.base), 0x34) << "VDD off, MCLR at ground";
  } else {
    EXPECT_EQ(sim.Peek(port.base + 3) & 0x40, 0) << "no VPP";
    EXPECT_EQ(sim.Peek(port.base + 3) & 0x3F, 0x03) << "the other line-control bits kept";
    EXPECT_EQ(sim.Peek(port.base + 4), 0x08) << "DTR and RTS low";
  }
}

struct WayOut {
  const char* name;
  std::function<void(SimPortIo& sim, const StandardPort& port)> run;
};

const WayOut kWaysOut[] = {
    {"release",
     [](SimPortIo& sim, const StandardPort& port) {
       RestingPortIo io(sim);
       ASSERT_TRUE(io.Claim(port.name, port.base));
       DriveProgrammingLines(io, port);
       io.Release();
       EXPECT_FALSE(sim.Claimed());
     }},
    {"the end of the object",
     [](SimPortIo& sim, const StandardPort& port) {
       RestingPortIo io(sim);
       ASSERT_TRUE(io.Claim(port.name, port.base));
       DriveProgrammingLines(io, port);
     }},
    {"an exception",
     [](SimPortIo& sim, const StandardPort& port) {
       EXPECT_THROW(
           {
             RestingPortIo io(sim);
             ASSERT_TRUE(io.Claim(port.name, port.base));
             DriveProgrammingLines(io, port);
             throw std::runtime_error("out of the command");
           },
           std::runtime_error);
     }},
    {"a claim of another port",
     [](SimPortIo& sim, const StandardPort& port) {
       RestingPortIo io(sim);
       ASSERT_TRUE(io.Claim(port.name, port.base));
       DriveProgrammingLines(io, port);
       ASSERT_TRUE(io.Claim("LPT3", 0x278));
       EXPECT_EQ(sim.Peek(0x278), 0) << "the new port is not touched";
     }},
};

TEST(RestingPortIoTest, EveryWayOutLeavesTheLinesAtRest) {
  for (const char* name : {"LPT1", "COM2"}) {
    const StandardPort& port = *FindStandardPort(name);
    for (const WayOut& way : kWaysOut) {
      SCOPED_TRACE(std::string(name) + ", " + way.name);
      VirtualClock clock;
      SimPortIo sim(clock);
      way.run(sim, port);
      ExpectAtRest(sim, port);
    }
  }
}

// A stop request: the next write puts the lines at rest instead and throws; nothing written
// after it reaches the port, armed or not, until the request is cleared.
TEST(RestingPortIoTest, AStopRequestRestsTheLinesAtTheNextWrite) {
  for (const char* name : {"LPT2", "COM1"}) {
    for (const bool armed : {true, false}) {
      SCOPED_TRACE(std::string(name) + (armed ? ", armed" : ", disarmed"));
      const StandardPort& port = *FindStandardPort(name);
      VirtualClock clock;
      SimPortIo sim(clock);
      RestingPortIo io(sim);
      ASSERT_TRUE(io.Claim(port.name, port.base));
      DriveProgrammingLines(io, port);
      if (!armed) io.Disarm();
      RequestPortStop(SIGTERM);
      RequestPortStop(SIGINT);  // the first request counts
      if (armed) {
        try {
          io.Out(port.base, 0x0A);
          ADD_FAILURE() << "no PortStopped";
        } catch (const PortStopped& stop) {
          EXPECT_EQ(stop.Signal(), SIGTERM);
        }
      } else {
        io.Out(port.base, 0x0A);
      }
      EXPECT_TRUE(io.Stopped());
      ExpectAtRest(sim, port);
      DriveProgrammingLines(io, port);
      ExpectAtRest(sim, port);
      // Cleared for the next command: the writes reach the port again.
      ClearPortStop();
      EXPECT_FALSE(io.Stopped());
      DriveProgrammingLines(io, port);
      EXPECT_EQ(sim.Peek(port.kind == kParallelPort ? port.base : port.base + 4),
                port.kind == kParallelPort ? 0x09 : 0x0B);
    }
  }
}

}  // namespace
