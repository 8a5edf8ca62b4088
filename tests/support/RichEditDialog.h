#pragma once

#include "ui/platform/Dialog.h"

// A dialog with a multi-line and a single-line rich-edit control, like the dump views.
inline DialogTemplate RichEditTemplate() {
  DialogTemplate t;
  t.id = 502;
  t.title = "rich edit";
  t.fontName = "ＭＳ ゴシック";
  t.pointSize = 11;
  t.width = 320;
  t.height = 160;
  t.controls = {
      {30, ControlKind::RichEdit, "", 5, 5, 300, 100,
       ControlStyle::Multiline | ControlStyle::VScroll | ControlStyle::Border |
           ControlStyle::WantReturn},
      {31, ControlKind::RichEdit, "", 5, 120, 200, 14, ControlStyle::Border},
  };
  return t;
}
