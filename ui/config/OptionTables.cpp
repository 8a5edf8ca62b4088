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
  return {.staticId = 1019,
          .label = "バイナリ:",
          .labelX = labelX,
          .labelY = labelY,
          .labelWidth = 29,
          .labelHeight = 13,
          .x = x,
          .y = y};
}

}  // namespace

const OptionEditorTable& Conf84Table() {
  static const OptionEditorTable table{
      .templateId = 130,
      .width = 179,
      .height = 123,
      .listWidth = 80,
      .rows =
          {
              {.label = kOscillator,
               .listId = 1027,
               .items = kOscillator2,
               .bits = OptionBits::Field(0, 2),
               .y = 7},
              {.label = kWatchdog,
               .listId = 1026,
               .items = kOffOn,
               .bits = OptionBits::Bit(2),
               .y = 26},
              {.label = kPowerUpTimer,
               .listId = 1025,
               .items = kOnOff,
               .bits = OptionBits::Bit(3),
               .y = 45},
              {.label = kCodeProtect,
               .listId = 1020,
               .items = kProtectOnOff,
               .bits = OptionBits::Spread(4, 4, 13),
               .y = 64},
          },
      .displays = {Binary(109, 87, 144, 87)},
      .buttonX = 52,
      .buttonY = 102,
  };
  return table;
}

const OptionEditorTable& Conf628Table() {
  static const OptionEditorTable table{
      .templateId = 131,
      .width = 183,
      .height = 203,
      .listWidth = 95,
      .rows =
          {
              {.label = kOscillator,
               .listId = 1027,
               .items = {"LP(000)", "XT(001)", "HS(010)", "EC (011)", "INTOSC(RC) I/O(100)",
                         "INTOSC(RC) CLKOUT(101)", "RC(ER) I./O(110)", "RC(ER) CLKOUT(111)"},
               .bits = OptionBits::SplitOscillator(),
               .y = 7},
              {.label = kWatchdog,
               .listId = 1026,
               .items = kOffOn,
               .bits = OptionBits::Bit(2),
               .y = 26},
              {.label = kPowerUpTimer,
               .listId = 1025,
               .items = kOnOff,
               .bits = OptionBits::Bit(3),
               .y = 45},
              {.label = kMasterClear,
               .listId = 1024,
               .items = kOffOn,
               .bits = OptionBits::Bit(5),
               .y = 64},
              {.label = kBrownOut,
               .listId = 1023,
               .items = kOffOn,
               .bits = OptionBits::Bit(6),
               .y = 83},
              {.label = kLowVoltage,
               .listId = 1022,
               .items = kOffOn,
               .bits = OptionBits::Bit(7),
               .y = 102},
              {.label = kDataProtect,
               .listId = 1021,
               .items = kProtectOnOff,
               .bits = OptionBits::Bit(8),
               .y = 121},
              {.label = kCodeProtect,
               .listId = kCodeProtectListId,
               .items = kProtectOnOff,
               .bits = OptionBits::Bit(13),
               .y = 140},
          },
      .displays = {Binary(117, 161, 149, 161)},
      .buttonX = 65,
      .buttonY = 179,
  };
  return table;
}

const OptionRow& Conf628CodeProtectPairs() {
  static const OptionRow row{
      .label = kCodeProtect,
      .listId = kCodeProtectListId,
      .items = {"オン(00)", "0200H-07FFH(627:03FFH)(01)", "0400H-07FFH(627:オフ)(10)", "オフ(11)"},
      .bits = OptionBits::Replicated(10, 2, 12),
      .y = 140};
  return row;
}

const OptionEditorTable& Conf8XXTable() {
  static const OptionEditorTable table{
      .templateId = 132,
      .width = 179,
      .height = 209,
      .listWidth = 80,
      .rows =
          {
              {.label = kOscillator,
               .listId = 1027,
               .items = kOscillator2,
               .bits = OptionBits::Field(0, 2),
               .y = 7},
              {.label = kWatchdog,
               .listId = 1026,
               .items = kOffOn,
               .bits = OptionBits::Bit(2),
               .y = 26},
              {.label = kPowerUpTimer,
               .listId = 1025,
               .items = kOnOff,
               .bits = OptionBits::Bit(3),
               .y = 45},
              {.label = kBrownOut,
               .listId = 1023,
               .items = kOffOn,
               .bits = OptionBits::Bit(6),
               .y = 64},
              {.label = kLowVoltage,
               .listId = 1022,
               .items = kOffOn,
               .bits = OptionBits::Bit(7),
               .y = 83},
              {.label = kFlashWrite,
               .listId = 1016,
               .items = kOffOn,
               .bits = OptionBits::Bit(9),
               .y = 102},
              {.label = kDataProtect,
               .listId = 1021,
               .items = kProtectOnOff,
               .bits = OptionBits::Bit(8),
               .y = 121},
              {.label = kCodeProtect,
               .listId = 1020,
               .items = {"オン(00)", "Not supported(01)", "Not supported(10)", "オフ(11)"},
               .bits = OptionBits::Replicated(4, 2, 12),
               .y = 140},
          },
      .displays = {Binary(110, 165, 144, 166)},
      .buttonX = 62,
      .buttonY = 188,
  };
  return table;
}

// The in-circuit debugger is on while bit 11 is clear, so index 0 reads "enabled".
const OptionEditorTable& Conf8XXATable() {
  static const OptionEditorTable table{
      .templateId = 139,
      .width = 179,
      .height = 230,
      .listWidth = 80,
      .rows =
          {
              {.label = kOscillator,
               .listId = 1027,
               .items = kOscillator2,
               .bits = OptionBits::Field(0, 2),
               .y = 7},
              {.label = kWatchdog,
               .listId = 1026,
               .items = kOffOn,
               .bits = OptionBits::Bit(2),
               .y = 26},
              {.label = kPowerUpTimer,
               .listId = 1025,
               .items = kOnOff,
               .bits = OptionBits::Bit(3),
               .y = 45},
              {.label = kBrownOut,
               .listId = 1023,
               .items = kOffOn,
               .bits = OptionBits::Bit(6),
               .y = 64},
              {.label = kLowVoltage,
               .listId = 1022,
               .items = kOffOn,
               .bits = OptionBits::Bit(7),
               .y = 83},
              {.label = kFlashWrite,
               .listId = 1016,
               .items = {"有効(0)", "半分(1)", "FFまで(10)", "無効(11)"},
               .bits = OptionBits::Field(9, 2),
               .y = 102},
              {.label = "Debbuger Mode",
               .listId = 1029,
               .items = kOnOff,
               .bits = OptionBits::Bit(11),
               .y = 119},
              {.label = kDataProtect,
               .listId = 1021,
               .items = kProtectOnOff,
               .bits = OptionBits::Bit(8),
               .y = 138},
              {.label = kCodeProtect,
               .listId = 1020,
               .items = kProtectOnOff,
               .bits = OptionBits::Bit(13),
               .y = 157},
          },
      .displays = {Binary(110, 182, 144, 183)},
      .buttonX = 62,
      .buttonY = 209,
  };
  return table;
}

const OptionEditorTable& Conf8788Table() {
  static const OptionEditorTable table{
      .templateId = 138,
      .width = 343,
      .height = 204,
      .listWidth = 95,
      .rows =
          {
              {.label = kOscillator,
               .listId = 1027,
               .items = {"LP(000)", "XT(001)", "HS(010)", "EXTCLK (011)", "INTRC I/O(100)",
                         "INTRC CLKO(101)", "EXTRC I./O(110)", "EXTRC CLKO(111)"},
               .bits = OptionBits::SplitOscillator(),
               .y = 7},
              {.label = kWatchdog,
               .listId = 1026,
               .items = kOffOn,
               .bits = OptionBits::Bit(2),
               .y = 26},
              {.label = kPowerUpTimer,
               .listId = 1025,
               .items = kOnOff,
               .bits = OptionBits::Bit(3),
               .y = 45},
              {.label = kMasterClear,
               .listId = 1024,
               .items = kOffOn,
               .bits = OptionBits::Bit(5),
               .y = 64},
              {.label = kBrownOut,
               .listId = 1023,
               .items = kOffOn,
               .bits = OptionBits::Bit(6),
               .y = 83},
              {.label = kLowVoltage,
               .listId = 1022,
               .items = kOffOn,
               .bits = OptionBits::Bit(7),
               .y = 102},
              {.label = kDataProtect,
               .listId = 1021,
               .items = kProtectOnOff,
               .bits = OptionBits::Bit(8),
               .y = 121},
              {.label = kCodeProtect,
               .listId = 1020,
               .items = kProtectOnOff,
               .bits = OptionBits::Bit(13),
               .y = 140},
              {.label = kFlashWrite,
               .listId = 1016,
               .items = {"全て有効(00)", "7FFまで(01)", "FFまで(10)", "無効(11)"},
               .bits = OptionBits::Field(9, 2),
               .y = 7,
               .word = 0,
               .column = 1},
              {.label = "Debugger Mode",
               .listId = 1029,
               .items = kOnOff,
               .bits = OptionBits::Bit(11),
               .y = 26,
               .word = 0,
               .column = 1},
              {.label = "CCP Max Mode",
               .listId = 1030,
               .items = {"CCP1 function on RB3(0)", "CCP1 function on RB0(1)"},
               .bits = OptionBits::Bit(12),
               .y = 45,
               .word = 0,
               .column = 1},
              {.label = "IE Switch",
               .listId = 1031,
               .items = kOffOn,
               .bits = OptionBits::Bit(1),
               .y = 64,
               .word = 1,
               .column = 1},
              {.label = "Fail Safe Clock Monitor",
               .listId = 1032,
               .items = kOffOn,
               .bits = OptionBits::Bit(0),
               .y = 83,
               .word = 1,
               .column = 1},
          },
      .displays = {{.staticId = 1019,
                    .label = "コンフィグ1:",
                    .labelX = 271,
                    .labelY = 155,
                    .labelWidth = 32,
                    .labelHeight = 13,
                    .x = 308,
                    .y = 155},
                   {.staticId = 1028,
                    .label = "コンフィグ2:",
                    .labelX = 271,
                    .labelY = 171,
                    .labelWidth = 32,
                    .labelHeight = 13,
                    .x = 308,
                    .y = 171}},
      .buttonX = 150,
      .buttonY = 183,
  };
  return table;
}
