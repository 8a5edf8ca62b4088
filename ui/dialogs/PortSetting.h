#pragma once

class Control;
class Dialog;
class PortAccess;

// The port settings button: runs "ポートの設定" over `owner` (the main window when null),
// selects the chosen port (closing and reopening it when it is the current one) and rewrites
// `label`. A dialog left with Escape changes nothing: the current port stays open.
void OnPortSetting(PortAccess& port, Control* label, Dialog* owner = nullptr);
