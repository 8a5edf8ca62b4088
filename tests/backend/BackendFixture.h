#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/IniFile.h"
#include "backend/OpenPortBackend.h"

// Two device rows, so that the settings name chips the simulator knows.
inline constexpr const char* kDevices =
    "[device0]\ndevName=PIC16F84A\n[device1]\ndevName=PIC16F877A\n";

// A settings file of its own for each test and the backend it names. The folder carries the
// process id as well, since other builds of the project may run the same tests at the same
// time under the same temporary folder.
class BackendFixture : public testing::Test {
 protected:
  void SetUp() override {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    dir = std::filesystem::path(testing::TempDir()) /
          ("backend_" + std::string(test->test_suite_name()) + "_" + test->name() + "_" +
           std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  IniFile Ini(const std::string& text) {
    const std::filesystem::path path = dir / "tesvo.ini";
    std::ofstream(path) << text;
    return IniFile(path);
  }

  std::unique_ptr<PortBackend> Open(const std::string& text, PortBackendOverrides overrides = {}) {
    error = {};
    return OpenPortBackend(Ini(text), overrides, &error);
  }

  std::filesystem::path dir;
  PortBackendError error;
};
