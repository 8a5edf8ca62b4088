#pragma once

#include <string>
#include <string_view>
#include <vector>

// The lines of a two-line button label. The labels join a Latin word and a Japanese one
// ("Prog書き込み", "HEX 開く"); a break the toolkit chooses by width alone can fall inside
// either word ("Prog書 / き込み", "HEX 開 / く"). So the label breaks where its Latin part meets
// its Japanese part, dropping the blanks there; a label without such a place (all Latin, all
// Japanese) is one line, for the toolkit to break at its blanks if it must.
std::vector<std::string> ButtonLabelLines(std::string_view label);
