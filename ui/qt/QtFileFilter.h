#pragma once

#include <QStringList>
#include <string>

// The file-dialog filter "Name|pattern|Name|pattern||" as the toolkit's name filters. The
// pattern *.* matches every file, with or without a dot, as it does on the platform.
QStringList QtNameFilters(const std::string& filter);
