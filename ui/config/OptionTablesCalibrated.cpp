#include "ui/config/OptionTables.h"

// The editors of the parts with factory calibration. FOSC2:0 sit together in bits 2-0 here,
// WDTE and PWRTE one bit higher than on the older parts. The 12F629 family's band-gap bits
// 13-12 have no row: they belong to the chip and every rebuild keeps them as opened.

namespace {

using Items = std::vector<std::string>;

const Items kOffOn = {"無効(0)", "有効(1)"};
const Items kOnOff = {"有効(0)", "無効(1)"};
const Items kProtectOnOff = {"オン(0)", "オフ(1)"};
const Items kOscillator3 = {"LP(000)",     "XT(001)",         "HS(010)",
                            "EC(011)",     "INTOSC I/O(100)", "INTOSC CLKOUT(101)",
                            "RC I/O(110)", "RC CLKOUT(111)"};
const Items kBrownOut2 = {"無効(00)", "SBOREN(01)", "スリープ中無効(10)", "有効(11)"};

const std::string kOscillator = "オシレータ";
const std::string kWatchdog = "ウォッチドック ";
const std::string kPowerUpTimer = "Power Up Timer";
const std::string kMasterClear = "Master Clear Enable";
const std::string kBrownOut = "Brown Out Detect";
const std::string kLowVoltage = "Low Voltage Program";
const std::string kFlashWrite = "Flash Program Write";
const std::string kDataProtect = "データプロテクト";
const std::string kCodeProtect = "コードプロテクト";

// The rows the 12F683/16F690 family and the 16F88x share in configuration word 1.
std::vector<OptionRow> Word1Rows() {
  return {
      {kOscillator, 1027, kOscillator3, OptionBits::Field(0, 3), 7},
      {kWatchdog, 1026, kOffOn, OptionBits::Bit(3), 26},
      {kPowerUpTimer, 1025, kOnOff, OptionBits::Bit(4), 45},
      {kMasterClear, 1024, kOffOn, OptionBits::Bit(5), 64},
      {kBrownOut, 1023, kBrownOut2, OptionBits::Field(8, 2), 83},
      {kDataProtect, 1021, kProtectOnOff, OptionBits::Bit(7), 102},
      {kCodeProtect, 1020, kProtectOnOff, OptionBits::Bit(6), 121},
      {"IE Switch", 1031, kOffOn, OptionBits::Bit(10), 7, 0, 1},
      {"Fail Safe Clock Monitor", 1032, kOffOn, OptionBits::Bit(11), 26, 0, 1},
  };
}

OptionEditorTable TwoColumns(int templateId, std::vector<OptionRow> rows) {
  return {
      templateId, 343, 204, 95, std::move(rows), {{1019, "バイナリ:", 271, 155, 32, 13, 308, 155}},
      150,        183};
}

}  // namespace

const OptionEditorTable& Conf629Table() {
  static const OptionEditorTable table{
      140,
      183,
      184,
      95,
      {
          {kOscillator, 1027, kOscillator3, OptionBits::Field(0, 3), 7},
          {kWatchdog, 1026, kOffOn, OptionBits::Bit(3), 26},
          {kPowerUpTimer, 1025, kOnOff, OptionBits::Bit(4), 45},
          {kMasterClear, 1024, kOffOn, OptionBits::Bit(5), 64},
          {kBrownOut, 1023, kOffOn, OptionBits::Bit(6), 83},
          {kDataProtect, 1021, kProtectOnOff, OptionBits::Bit(8), 102},
          {kCodeProtect, 1020, kProtectOnOff, OptionBits::Bit(7), 121},
      },
      {{1019, "バイナリ:", 117, 142, 29, 13, 149, 142}},
      65,
      160};
  return table;
}

const OptionEditorTable& Conf690Table() {
  static const OptionEditorTable table = TwoColumns(141, Word1Rows());
  return table;
}

const OptionEditorTable& Conf635Table() {
  static const OptionEditorTable table = [] {
    std::vector<OptionRow> rows = Word1Rows();
    rows.push_back({"Wake-up Reset", 1033, kOnOff, OptionBits::Bit(12), 45, 0, 1});
    return TwoColumns(142, std::move(rows));
  }();
  return table;
}

const OptionEditorTable& Conf88xTable() {
  static const OptionEditorTable table = [] {
    std::vector<OptionRow> rows = Word1Rows();
    rows.push_back({kLowVoltage, 1022, kOffOn, OptionBits::Bit(12), 140});
    rows.push_back({"Debugger Mode", 1029, kOnOff, OptionBits::Bit(13), 45, 0, 1});
    rows.push_back({kFlashWrite,
                    1016,
                    {"半分(00)", "1/4(01)", "FFまで(10)", "無効(11)"},
                    OptionBits::Field(9, 2),
                    64,
                    1,
                    1});
    rows.push_back({"BOR電圧", 1030, {"2.1V(0)", "4.0V(1)"}, OptionBits::Bit(8), 83, 1, 1});
    OptionEditorTable table = TwoColumns(143, std::move(rows));
    table.displays = {{1019, "コンフィグ1:", 271, 155, 32, 13, 308, 155},
                      {1028, "コンフィグ2:", 271, 171, 32, 13, 308, 171}};
    return table;
  }();
  return table;
}
