#include "ui/config/OptionTables.h"

namespace {

using Items = std::vector<std::string>;

const Items kOffOn = {"無効(0)", "有効(1)"};
const Items kOnOff = {"有効(0)", "無効(1)"};
const Items kProtectOnOff = {"オン(0)", "オフ(1)"};
const Items kOscillator2 = {"LP(00)", "XT(01)", "HS(10)", "RC(11)"};

const std::string kOscillator = "オシレータ";
const std::string kWatchdog = "ウォッチドック ";
const std::string kPowerUpTimer = "Power Up Timer";
const std::string kMasterClear = "Master Clear Enable";
const std::string kBrownOut = "Brown Out Detect";
const std::string kLowVoltage = "Low Voltage Program";
const std::string kFlashWrite = "Flash Program Write";
const std::string kDataProtect = "データプロテクト";
const std::string kCodeProtect = "コードプロテクト";

WordDisplay Binary(int labelX, int labelY, int x, int y) {
  return {1019, "バイナリ:", labelX, labelY, 29, 13, x, y};
}

}  // namespace

const OptionEditorTable& Conf84Table() {
  static const OptionEditorTable table{
      130,
      179,
      123,
      80,
      {
          {kOscillator, 1027, kOscillator2, OptionBits::Field(0, 2), 7},
          {kWatchdog, 1026, kOffOn, OptionBits::Bit(2), 26},
          {kPowerUpTimer, 1025, kOnOff, OptionBits::Bit(3), 45},
          {kCodeProtect, 1020, kProtectOnOff, OptionBits::Spread(4, 4, 13), 64},
      },
      {Binary(109, 87, 144, 87)},
      52,
      102};
  return table;
}

const OptionEditorTable& Conf628Table() {
  static const OptionEditorTable table{
      131,
      183,
      203,
      95,
      {
          {kOscillator,
           1027,
           {"LP(000)", "XT(001)", "HS(010)", "EC (011)", "INTOSC(RC) I/O(100)",
            "INTOSC(RC) CLKOUT(101)", "RC(ER) I./O(110)", "RC(ER) CLKOUT(111)"},
           OptionBits::SplitOscillator(),
           7},
          {kWatchdog, 1026, kOffOn, OptionBits::Bit(2), 26},
          {kPowerUpTimer, 1025, kOnOff, OptionBits::Bit(3), 45},
          {kMasterClear, 1024, kOffOn, OptionBits::Bit(5), 64},
          {kBrownOut, 1023, kOffOn, OptionBits::Bit(6), 83},
          {kLowVoltage, 1022, kOffOn, OptionBits::Bit(7), 102},
          {kDataProtect, 1021, kProtectOnOff, OptionBits::Bit(8), 121},
          {kCodeProtect, kCodeProtectListId, kProtectOnOff, OptionBits::Bit(13), 140},
      },
      {Binary(117, 161, 149, 161)},
      65,
      179};
  return table;
}

const OptionRow& Conf628CodeProtectPairs() {
  static const OptionRow row{
      kCodeProtect,
      kCodeProtectListId,
      {"オン(00)", "0200H-07FFH(627:03FFH)(01)", "0400H-07FFH(627:オフ)(10)", "オフ(11)"},
      OptionBits::Replicated(10, 2, 12),
      140};
  return row;
}

const OptionEditorTable& Conf8XXTable() {
  static const OptionEditorTable table{
      132,
      179,
      209,
      80,
      {
          {kOscillator, 1027, kOscillator2, OptionBits::Field(0, 2), 7},
          {kWatchdog, 1026, kOffOn, OptionBits::Bit(2), 26},
          {kPowerUpTimer, 1025, kOnOff, OptionBits::Bit(3), 45},
          {kBrownOut, 1023, kOffOn, OptionBits::Bit(6), 64},
          {kLowVoltage, 1022, kOffOn, OptionBits::Bit(7), 83},
          {kFlashWrite, 1016, kOffOn, OptionBits::Bit(9), 102},
          {kDataProtect, 1021, kProtectOnOff, OptionBits::Bit(8), 121},
          {kCodeProtect,
           1020,
           {"オン(00)", "Not supported(01)", "Not supported(10)", "オフ(11)"},
           OptionBits::Replicated(4, 2, 12),
           140},
      },
      {Binary(110, 165, 144, 166)},
      62,
      188};
  return table;
}

// The in-circuit debugger is on while bit 11 is clear, so index 0 reads "enabled".
const OptionEditorTable& Conf8XXATable() {
  static const OptionEditorTable table{
      139,
      179,
      230,
      80,
      {
          {kOscillator, 1027, kOscillator2, OptionBits::Field(0, 2), 7},
          {kWatchdog, 1026, kOffOn, OptionBits::Bit(2), 26},
          {kPowerUpTimer, 1025, kOnOff, OptionBits::Bit(3), 45},
          {kBrownOut, 1023, kOffOn, OptionBits::Bit(6), 64},
          {kLowVoltage, 1022, kOffOn, OptionBits::Bit(7), 83},
          {kFlashWrite,
           1016,
           {"有効(0)", "半分(1)", "FFまで(10)", "無効(11)"},
           OptionBits::Field(9, 2),
           102},
          {"Debbuger Mode", 1029, kOnOff, OptionBits::Bit(11), 119},
          {kDataProtect, 1021, kProtectOnOff, OptionBits::Bit(8), 138},
          {kCodeProtect, 1020, kProtectOnOff, OptionBits::Bit(13), 157},
      },
      {Binary(110, 182, 144, 183)},
      62,
      209};
  return table;
}

const OptionEditorTable& Conf8788Table() {
  static const OptionEditorTable table{
      138,
      343,
      204,
      95,
      {
          {kOscillator,
           1027,
           {"LP(000)", "XT(001)", "HS(010)", "EXTCLK (011)", "INTRC I/O(100)", "INTRC CLKO(101)",
            "EXTRC I./O(110)", "EXTRC CLKO(111)"},
           OptionBits::SplitOscillator(),
           7},
          {kWatchdog, 1026, kOffOn, OptionBits::Bit(2), 26},
          {kPowerUpTimer, 1025, kOnOff, OptionBits::Bit(3), 45},
          {kMasterClear, 1024, kOffOn, OptionBits::Bit(5), 64},
          {kBrownOut, 1023, kOffOn, OptionBits::Bit(6), 83},
          {kLowVoltage, 1022, kOffOn, OptionBits::Bit(7), 102},
          {kDataProtect, 1021, kProtectOnOff, OptionBits::Bit(8), 121},
          {kCodeProtect, 1020, kProtectOnOff, OptionBits::Bit(13), 140},
          {kFlashWrite,
           1016,
           {"全て有効(00)", "7FFまで(01)", "FFまで(10)", "無効(11)"},
           OptionBits::Field(9, 2),
           7,
           0,
           1},
          {"Debugger Mode", 1029, kOnOff, OptionBits::Bit(11), 26, 0, 1},
          {"CCP Max Mode",
           1030,
           {"CCP1 function on RB3(0)", "CCP1 function on RB0(1)"},
           OptionBits::Bit(12),
           45,
           0,
           1},
          {"IE Switch", 1031, kOffOn, OptionBits::Bit(1), 64, 1, 1},
          {"Fail Safe Clock Monitor", 1032, kOffOn, OptionBits::Bit(0), 83, 1, 1},
      },
      {{1019, "コンフィグ1:", 271, 155, 32, 13, 308, 155},
       {1028, "コンフィグ2:", 271, 171, 32, 13, 308, 171}},
      150,
      183};
  return table;
}
