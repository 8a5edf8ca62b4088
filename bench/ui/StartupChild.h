#pragma once

inline constexpr const char* kStartupChildFlag = "--startup-child=";

// Runs one of the two timed programs in this process and returns its exit code:
// "main": the application's start-up (toolkit, settings, port backend, main window);
// "floor": a plain Qt dialog of 50 controls whose text view holds the same 8192-word program
// dump. Each prints the steady clock's count at its first paint on a line of its own, and
// exits.
int RunStartupChild(const char* which, int argc, char** argv);
