#pragma once

// The faces the dialog templates were drawn for, by the names Windows knows them by: names of
// fonts, not texts, so the same in every language. ＭＳ ゴシック is fixed pitch (the dump
// views need it), ＭＳ Ｐゴシック proportional.
inline constexpr const char* kGothicFace = "ＭＳ ゴシック";
inline constexpr const char* kProportionalGothicFace = "ＭＳ Ｐゴシック";
