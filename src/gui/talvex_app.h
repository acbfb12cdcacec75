#pragma once

class QApplication;

// Right-to-left layout, a Persian font and Qt's own Persian translation (for the
// platform's dialogs) for the whole program.
void SetUpApplication(QApplication &app);
