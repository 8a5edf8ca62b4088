#pragma once

inline constexpr const char* kStartupChildFlag = "--startup-child=";

// Runs one of the two timed programs in this process and returns its exit code:
// "main": the application's start-up (toolkit, settings, port backend, main window);
// "minimal": a bare Qt dialog with a label and a button. Each exits after its first paint.
int RunStartupChild(const char* which, int argc, char** argv);
