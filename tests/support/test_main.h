#pragma once

#include <QObject>
#include <functional>
#include <vector>

// Runs several test classes in one test program: each test file registers its
// class with TALVEX_REGISTER_TEST, and the program's main runs them all.
using TestFactory = std::function<QObject *()>;
std::vector<TestFactory> &RegisteredTests();
int RunRegisteredTests(int argc, char *argv[]);

struct TestRegistration {
    explicit TestRegistration(TestFactory factory) { RegisteredTests().push_back(std::move(factory)); }
};

#define TALVEX_REGISTER_TEST(Class) \
    static const TestRegistration registration_##Class([] { return static_cast<QObject *>(new Class); })
