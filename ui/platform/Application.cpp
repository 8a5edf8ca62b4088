#include "ui/platform/Application.h"

#include <utility>

namespace {
Application* g_instance = nullptr;
}  // namespace

Application::Application(std::string name) : name_(std::move(name)) {
  g_instance = this;
}

Application::~Application() {
  if (g_instance == this) g_instance = nullptr;
}

Application* Application::Instance() {
  return g_instance;
}
