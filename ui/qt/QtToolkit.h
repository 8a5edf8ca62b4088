#pragma once

#include <QIcon>

class QApplication;

// Sets the application up the way every window of the program expects: the toolkit's own
// texts (standard buttons, file dialogs) in the program's language.
void SetUpToolkit(QApplication& app);
// The application icon (icon 128 of the program).
QIcon AppIcon();
