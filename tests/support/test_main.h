#pragma once

#include <QObject>
#include <functional>
#include <vector>

class QCoreApplication;

// Runs several test classes in one test program: each test file registers its
// class with TALVEX_REGISTER_TEST, and the program's main runs them all. Test
// functions named on the command line go to the class that has them.
using TestFactory = std::function<QObject *()>;
std::vector<TestFactory> &RegisteredTests();

// Runs the registered classes under an application made by the caller's main.
int RunRegisteredTests(const QCoreApplication &app);

struct TestRegistration {
    explicit TestRegistration(TestFactory factory) { RegisteredTests().push_back(std::move(factory)); }
};

#define TALVEX_REGISTER_TEST(Class) \
    static const TestRegistration registration_##Class([] { return static_cast<QObject *>(new Class); })
