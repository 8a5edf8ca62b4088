#pragma once

#include <any>
#include <map>
#include <typeindex>
#include <typeinfo>

// What each backend read from tesvo.ini for itself, kept by the type of its settings: only
// the backend's own reader and its open function know that type, so the settings of the run
// carry them without knowing any backend. A type nothing was read for gives its defaults.
class BackendOwnSettings {
 public:
  template <class Settings>
  const Settings& Get() const {
    const auto found = values_.find(std::type_index(typeid(Settings)));
    if (found == values_.end()) {
      static const Settings kDefaults{};
      return kDefaults;
    }
    return std::any_cast<const Settings&>(found->second);
  }

  // The kept settings of that type, made with their defaults where none are kept yet.
  template <class Settings>
  Settings& Edit() {
    std::any& value = values_[std::type_index(typeid(Settings))];
    if (!value.has_value()) value = Settings{};
    return std::any_cast<Settings&>(value);
  }

 private:
  std::map<std::type_index, std::any> values_;
};
