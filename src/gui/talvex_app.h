#pragma once

class QApplication;

// Right-to-left layout and a Persian font for the whole program.
void SetUpApplication(QApplication &app);
