// Reading, writing, building the views of and taking back images of growing size, up to the
// full 16F877A (8192 program words, 256 data bytes). Each figure is per word of the image, and
// the complexity fit shows that every operation grows linearly with the size.
#include <benchmark/benchmark.h>

#include <random>
#include <sstream>
#include <string>

#include "image/DumpViews.h"
#include "image/HexFile.h"

namespace {

MemoryImage ImageOfSize(int64_t programWords) {
  DeviceInfo device;
  device.devName = "PIC16F877A";
  device.progSize = static_cast<int32_t>(programWords);
  device.dataSize = static_cast<int32_t>(programWords / 32);
  device.userIdBase = 0x2000;
  device.configBase = 0x2007;
  device.dataBase = 0x2100;
  MemoryImage image;
  image.AddDevice(device);
  image.SetCurrentDevice(0);
  std::mt19937 random(7);
  for (auto& word : image.program) word = static_cast<uint16_t>(random() & 0x3FFF);
  for (auto& byte : image.data) byte = static_cast<uint16_t>(random() & 0xFF);
  return image;
}

int64_t Words(const MemoryImage& image) {
  return image.ProgramWords() + image.DataBytes();
}

void Report(benchmark::State& state, const MemoryImage& image) {
  const int64_t words = Words(image);
  state.SetComplexityN(words);
  // A rate of words per second, inverted: the time per word.
  state.counters["time_per_word"] =
      benchmark::Counter(static_cast<double>(words), benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}

std::string HexText(const MemoryImage& image) {
  std::ostringstream out(std::ios::binary);
  HexFile hex;
  hex.WriteHex(out, image);
  return out.str();
}

void ReadHex(benchmark::State& state) {
  MemoryImage image = ImageOfSize(state.range(0));
  const std::string text = HexText(image);
  HexFile hex;
  for (auto _ : state) {
    std::istringstream in(text, std::ios::binary);
    benchmark::DoNotOptimize(hex.ReadHex(in, image));
  }
  Report(state, image);
}

void WriteHex(benchmark::State& state) {
  const MemoryImage image = ImageOfSize(state.range(0));
  HexFile hex;
  for (auto _ : state) {
    std::ostringstream out(std::ios::binary);
    hex.WriteHex(out, image);
    benchmark::DoNotOptimize(out.tellp());
  }
  Report(state, image);
}

void BuildViews(benchmark::State& state) {
  const MemoryImage image = ImageOfSize(state.range(0));
  for (auto _ : state) {
    benchmark::DoNotOptimize(BuildProgramView(image));
    benchmark::DoNotOptimize(BuildDataView(image));
    benchmark::DoNotOptimize(BuildUserIdView(image));
    benchmark::DoNotOptimize(BuildConfigDisplay(image));
  }
  Report(state, image);
}

void TakeBackViews(benchmark::State& state) {
  MemoryImage image = ImageOfSize(state.range(0));
  const std::string program = BuildProgramView(image);
  const std::string data = BuildDataView(image);
  const std::string userId = BuildUserIdView(image);
  for (auto _ : state) {
    benchmark::DoNotOptimize(TakeBackProgramView(program, image));
    benchmark::DoNotOptimize(TakeBackDataView(data, image));
    benchmark::DoNotOptimize(TakeBackUserIdView(userId, image));
  }
  Report(state, image);
}

}  // namespace

BENCHMARK(ReadHex)->RangeMultiplier(2)->Range(512, 8192)->Complexity(benchmark::oN);
BENCHMARK(WriteHex)->RangeMultiplier(2)->Range(512, 8192)->Complexity(benchmark::oN);
BENCHMARK(BuildViews)->RangeMultiplier(2)->Range(512, 8192)->Complexity(benchmark::oN);
BENCHMARK(TakeBackViews)->RangeMultiplier(2)->Range(512, 8192)->Complexity(benchmark::oN);
