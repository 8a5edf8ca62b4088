#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "image/DeviceInfo.h"

// Where a row of the device list comes from. A program whose settings are the user's own copy
// (SettingsPath) takes its device rows from the shipped file beside it, so that the rows an
// update brings reach the user, and from the user's copy what the user changed there.
enum class RowSource {
  kSettingsFile,  // the one settings file of a program that has no user's copy
  kShipped,       // the shipped file; the user's copy holds no other row of that devName
  kUserEdited,    // the user's row of a devName the shipped file has too, which it replaces
  kUserAdded,     // the user's row of a devName the shipped file does not have
};

struct SourcedRow {
  DeviceInfo row;
  RowSource source = RowSource::kSettingsFile;
};

// The merged list: the shipped rows in their order, each replaced in its place by a user's
// row of the same devName (compared exactly) that differs from it; then the user's rows of
// other devNames in their order. A user's row that equals the shipped one counts as shipped.
// Without shipped rows (no shipped file, or one without rows) the user's rows stand alone.
std::vector<SourcedRow> MergeDeviceRows(const DeviceList& shipped, const DeviceList& user);

// The text of a new user's copy of the shipped settings file `shipped`: the same without its
// device sections (and the comment lines right above each), since those come from the shipped
// file, with a closing comment that says how rows added to the copy count. The file's line
// ends are kept.
std::string UserCopyText(std::string_view shipped);

// The word `tesvo-cli devices` shows a source with: "settings", "shipped", "user (edited)",
// "user (added)".
std::string_view RowSourceName(RowSource source);
