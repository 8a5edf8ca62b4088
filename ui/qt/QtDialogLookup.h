#pragma once

class Dialog;
class QWidget;

// The Dialog whose window holds `widget`, or nullptr for a window the layer did not build.
Dialog* DialogOfWidget(const QWidget* widget);
// The window of a dialog, or nullptr while it has none.
QWidget* WidgetOfDialog(const Dialog& dialog);

// The property each control's widget carries: the index of its control in the template.
inline constexpr const char* kTemplateIndexProperty = "tesvo.templateIndex";
