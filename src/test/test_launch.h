#pragma once

class Frm1;

// "اجراي تست" of the main window: asks for the subject code, narrows the test
// window's answer and identity sources to that subject and shows it modally. The
// test window is unloaded when it closes, so every launch opens it anew.
void LaunchTestRun(Frm1 &frm);
