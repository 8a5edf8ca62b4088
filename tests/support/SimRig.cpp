/*
 * Supplies the data and the steps for tests that run a programmer against a simulated chip. Device
 * rows come from the source tree's tesvo.ini, a seed fills an image, and that image is written,
 * verified or set against a fresh read-back. FillPattern and WriteAll work on the image's current
 * device, so one must be set first.
 */
#include "tests/support/SimRig.h"

#include "app/DeviceDatabase.h"
#include "app/IniFile.h"

const DeviceList& ShippedRows() {
  static const DeviceList rows = ReadDeviceRows(IniFile(TESVO_SOURCE_DIR "/tesvo.ini"));
  return rows;
}

DeviceInfo ShippedRow(std::string_view devName) {
  for (const DeviceInfo& row : ShippedRows()) {
    if (row.devName == devName) return row;
  }
  // The failure is non-fatal: the test is marked failed but runs on with a default row.
  ADD_FAILURE() << "no row " << devName << " in tesvo.ini";
  return {};
}

void FillPattern(MemoryImage& image, uint16_t seed) {
  uint32_t state = seed * 2654435761u + 1;
  auto next = [&state] {
    // The arithmetic wraps at 32 bits, and the weak low 12 bits are dropped. Seed 0 starts at
    // state 1, steps to 1103527590 and gives 0x1C67 as the first program word.
    state = state * 1103515245u + 12345u;
    return static_cast<uint16_t>(state >> 12);
  };
  for (int i = 0; i < image.ProgramWords(); ++i) {
    image.program[static_cast<size_t>(i)] = next() & 0x3FFF;
  }
  for (int i = 0; i < image.DataBytes(); ++i) image.data[static_cast<size_t>(i)] = next() & 0xFF;
  for (auto& id : image.userId) id = next() & 0x3FFF;
  // Protection off (every CP bit of every family is 1), power-up timer and watchdog off: bits
  // that exist on every part, and the bits a part lacks read back as 1.
  image.config[0] = 0x3FF3;
  image.config[1] = image.ConfigWords() == 2 ? 0x3FFC : MemoryImage::kBlankConfig;
}

bool WriteAll(CProgrammer& programmer, const MemoryImage& image) {
  const DeviceInfo& row = image.Current();
  bool ok = programmer.EraseDevice(row);
  // The call stands left of "&& ok" so that it runs even when an earlier step failed; the other
  // way round, the first failure would skip the remaining areas.
  ok = programmer.WriteVerifyProgram(kWriteAfterErase, image) && ok;
  ok = programmer.WriteVerifyData(kWriteAfterErase, image) && ok;
  return programmer.WriteVerifyConfig(kWriteAfterErase, image) && ok;
}

void ExpectVerifies(CProgrammer& programmer, const MemoryImage& image) {
  EXPECT_TRUE(programmer.WriteVerifyProgram(kVerifyOnly, image)) << "program";
  EXPECT_TRUE(programmer.WriteVerifyData(kVerifyOnly, image)) << "data";
  EXPECT_TRUE(programmer.WriteVerifyConfig(kVerifyOnly, image)) << "config";
}

MemoryImage ReadBack(CProgrammer& programmer, const DeviceInfo& row) {
  MemoryImage back;
  back.AddDevice(row);
  back.SetCurrentDevice(0);
  programmer.ReadProgram(back);
  programmer.ReadData(back);
  programmer.ReadConfig(back);
  return back;
}
