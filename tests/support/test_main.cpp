#include "test_main.h"

#include "talvex_app.h"

#include <QApplication>
#include <QTest>
#include <memory>

std::vector<TestFactory> &RegisteredTests()
{
    static std::vector<TestFactory> tests;
    return tests;
}

int RunRegisteredTests(int argc, char *argv[])
{
    QApplication app(argc, argv);
    SetUpApplication(app);
    app.setQuitOnLastWindowClosed(false);
    int failures = 0;
    for (const TestFactory &factory : RegisteredTests()) {
        std::unique_ptr<QObject> test(factory());
        failures += QTest::qExec(test.get(), argc, argv);
    }
    return failures == 0 ? 0 : 1;
}
