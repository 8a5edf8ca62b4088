#pragma once

#include <string>
#include <vector>

class Dialog;

// For tests: every text of a shown dialog that its control would not show whole, as
// "<what> \"<text>\": needs N px, has M px". Each control is measured in the rectangle its
// template gives (not a size it may have grown to), less the room its style keeps for frames
// and the indicator: labels and group titles line by line, button labels as wrapped, every
// item of a drop-down list (any of them can be the selected one), the lines of text boxes.
std::vector<std::string> CutTexts(const Dialog& dialog);

// The lines push button `id` draws its label on, at the width it shows with, as the toolkit
// breaks the label.
std::vector<std::string> ShownButtonLines(const Dialog& dialog, int id);
