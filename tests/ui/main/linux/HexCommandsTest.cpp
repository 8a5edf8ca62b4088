// What stands where a HEX file is expected on a POSIX system: FIFOs and sockets.
#include "tests/support/MainWindowFixture.h"
#include "tests/support/NonRegularFiles.h"
#include "ui/main/MainIds.h"

namespace {
using namespace main_ids;
using HexCommandsTest = MainWindowFixture;

TEST_F(HexCommandsTest, WhatIsNoRegularFileIsNeitherOpenedNorReplaced) {
  Start();
  const std::string shown = dlg->ProgramViewText();
  // (A directory never gets this far: the file dialog opens it.)
  MakeFifo(Folder() / "fifo.hex");
  const LocalSocket socket(Folder() / "socket.hex");
  for (const char* name : {"fifo.hex", "socket.hex"}) {
    answerer.ChooseFile((Folder() / name).string());
    answerer.Ok();
    Click(kHexOpen);
    EXPECT_EQ(Messages(), std::vector<std::string>{"ファイルを開けませんでした。"}) << name;
    EXPECT_EQ(dlg->ProgramViewText(), shown) << name;
    answerer.Clear();

    answerer.ChooseFile((Folder() / name).string());
    answerer.Ok();
    Click(kHexSave);
    EXPECT_EQ(Messages(), std::vector<std::string>{"失敗"}) << name;
    answerer.Clear();
  }
  EXPECT_TRUE(std::filesystem::is_fifo(Folder() / "fifo.hex"));
  EXPECT_TRUE(std::filesystem::is_socket(Folder() / "socket.hex"));
}
}  // namespace
