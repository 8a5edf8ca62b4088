/*
 * Runs the main window on a simulated chip and lets a test drive it. SetUp prepares a settings
 * file of the test's own, SetSetting and MakeBackend change the conditions, and Start then builds
 * the window from both. TearDown takes the window down before the backend whose port and clock it
 * was given.
 */
#include "tests/support/MainWindowFixture.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "ui/platform/Controls.h"

void MainWindowFixture::SetUp() {
  std::filesystem::copy_file(std::filesystem::path(TESVO_SOURCE_DIR) / "tesvo.ini",
                             Folder() / "tesvo.ini");
  ini = std::make_unique<IniFile>(Folder() / "tesvo.ini");
  SetSetting("port", "LPT1");
  SetSetting("selectDevice", std::to_string(k16F877A));
}

void MainWindowFixture::TearDown() {
  if (dlg) dlg->Destroy();
  dlg.reset();
  backend.reset();
}

void MainWindowFixture::OkNotingCaption() {
  // The caption is read when the callback runs, not when the reply is queued, so it is the one
  // shown at that moment.
  answerer.Reply({kIdOk, {}, {}, [this] { captions_.push_back(dlg ? dlg->WindowText() : ""); }});
}

void MainWindowFixture::SetSetting(const std::string& key, const std::string& value) {
  ASSERT_TRUE(ini->WriteString("setting", key, value));
}

void MainWindowFixture::MakeBackend(const std::string& part,
                                    std::function<void(SimulatorSettings&)> tweak) {
  SimulatorSettings settings;
  settings.simPart = part;
  settings.simPort = "LPT1";
  if (tweak) tweak(settings);
  PortBackendError error;
  backend = SimulatorBackend::Make(settings, error);
  ASSERT_NE(backend, nullptr) << error.text;
}

void MainWindowFixture::Start() {
  dlg.reset();  // one window at a time on the port
  // A backend made earlier is kept, so a second Start opens a new window on the same simulator.
  if (!backend) MakeBackend();
  dlg = std::make_unique<CMainDlg>(*ini, backend->Io(), backend->Time(), captionMark);
  if (!fileAtStart.empty()) dlg->OpenAtStart(fileAtStart);
  ASSERT_TRUE(dlg->Create(nullptr));
}

void MainWindowFixture::Click(int id) {
  Button* button = dlg->ButtonItem(id);
  ASSERT_NE(button, nullptr) << id;
  button->Click();
}

std::string MainWindowFixture::TextOf(int id) const {
  const Control* control = dlg->Item(id);
  return control ? control->Text() : "<no control " + std::to_string(id) + ">";
}

std::string MainWindowFixture::ReadSettingsFile() const {
  // Binary mode keeps the line ends as they are on disk.
  std::ifstream in(Folder() / "tesvo.ini", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string ScreenshotPrefix() {
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  if (!test) return "main";
  std::string name = std::string(test->test_suite_name()) + "." + test->name();
  // Typed and parameterised tests have slashes in their names, which a path would take for
  // folders: Suite/0.Case becomes Suite_0.Case.
  std::replace(name.begin(), name.end(), '/', '_');
  return name;
}

std::string FirstLine(const std::string& text) {
  return LineOf(text, 0);
}

std::string LineOf(const std::string& text, int n) {
  size_t start = 0;
  // For "a", CR LF, "b" and n = 1, start moves from 0 to 3 and "b" is returned; a line past the
  // end gives an empty string.
  for (int i = 0; i < n; ++i) {
    start = text.find("\r\n", start);
    if (start == std::string::npos) return {};
    start += 2;
  }
  const size_t end = text.find("\r\n", start);
  return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}
