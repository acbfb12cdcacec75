#pragma once

#include "fakes.h"
#include "gui/app_context.h"
#include "test_folder.h"

#include <memory>

// A fresh program folder with fake seams and the context every window receives.
class TestProgram : public TestFolder {
public:
    TestProgram();
    ~TestProgram() override;

    FakeDialogs dialogs;
    FakeClock clock;
    FakeShell shell;
    FakeBusyPointer busyPointer;
    AppContext &ctx() { return *m_ctx; }

private:
    std::unique_ptr<AppContext> m_ctx;
};
