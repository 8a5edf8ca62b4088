#pragma once

#include <string_view>

#include "image/DeviceInfo.h"
#include "image/MemoryImage.h"

// The row of the shipped tesvo.ini that names `devName`; an empty row when none does.
DeviceInfo ShippedRow(std::string_view devName);

// A full image no word of which is blank, so that a write programs every location.
void FillPattern(MemoryImage& image);
