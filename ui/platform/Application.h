#pragma once

#include <memory>
#include <string>
#include <vector>

class Dialog;

// The application object. Run sets up the toolkit (fonts, translations) unless it is set up
// already, then calls InitInstance; when that returns, ExitInstance gives the exit code.
// There is no message loop of its own: the program lives inside the modal run of its main
// window. While Run runs, SIGTERM and SIGHUP (the desktop's session end) close the main window
// as its close box does, at the next turn of the event loop, after closing the message boxes
// and dialogs that are up, over it or before it exists.
class Application {
 public:
  explicit Application(std::string name);
  virtual ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  int Run(int argc, char** argv);
  // What the program was started with, after its own name and the toolkit's options (UTF-8);
  // set by Run before InitInstance.
  const std::vector<std::string>& Arguments() const { return arguments_; }

  const std::string& Name() const { return name_; }
  // The directory of the running program, ending with a separator; empty when unknown.
  static std::string ProgramDirectory();

  // The window that message boxes and modal dialogs without an owner are modal to.
  void SetMainWindow(Dialog* window) { mainWindow_ = window; }
  Dialog* MainWindow() const { return mainWindow_; }

  static Application* Instance();

 protected:
  virtual bool InitInstance() = 0;
  virtual int ExitInstance() { return 0; }

 private:
  std::string name_;
  std::vector<std::string> arguments_;
  Dialog* mainWindow_ = nullptr;
};
