#pragma once

#include <string>
#include <vector>

class Dialog;

// For tests: every text a shown dialog puts before the user, as the toolkit holds it: the
// caption, the text of each control (a label, a button, a frame's title, every item of a
// drop-down list, the text of a box), each tooltip and each item the dialog added to its
// system menu. Empty texts are left out.
std::vector<std::string> ShownTexts(const Dialog& dialog);
