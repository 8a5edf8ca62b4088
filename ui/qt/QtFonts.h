#pragma once

#include <QFont>
#include <string>

#include "ui/platform/DialogUnits.h"

// The faces the templates name, mapped to the installed faces of the same design.
QString MapFontFamily(const std::string& templateFace);
QFont DialogFont(const std::string& templateFace, int pointSize);
// The dialog base units of a font, measured the way the platform measures them.
DialogBaseUnits BaseUnitsOf(const QFont& font);
