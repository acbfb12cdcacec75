/*
 * Runs several test classes inside one test program, while letting command-line test function
 * names reach only the class that declares them. Each class is stored as a factory in a
 * function-local static vector. Registrations made during static initialisation add to that vector
 * before main runs. RunRegisteredTests splits the arguments into options and function names,
 * builds each class in turn, and runs it with the options plus the names it owns. The failures of
 * all classes are folded into one exit code.
 */
#include "test_main.h"

#include <QCoreApplication>
#include <QMetaMethod>
#include <QStringList>
#include <QTest>
#include <memory>

std::vector<TestFactory> &RegisteredTests()
{
    static std::vector<TestFactory> tests;
    return tests;
}

namespace {

// Matches on the part before the first colon, so "navigation:next" (function plus data tag) is
// found as "navigation". The search starts at methodOffset, so only methods declared by the class
// itself count, not those inherited from QObject.
bool HasTestFunction(const QObject &test, const QString &name)
{
    const QString function = name.section(QLatin1Char(':'), 0, 0);
    const QMetaObject *meta = test.metaObject();
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        if (QString::fromLatin1(meta->method(i).name()) == function)
            return true;
    }
    return false;
}

}  // namespace

int RunRegisteredTests(const QCoreApplication &)
{
    // Test functions named on the command line go to the class that has them, so
    // one function of one class can be run alone; options go to every class.
    const QStringList args = QCoreApplication::arguments();
    // The program name stays first because qExec treats its first argument as the program name.
    // Example: "prog -o out.txt,txt navigation" gives options {prog, -o, out.txt,txt} and names
    // {navigation}.
    QStringList options{args.first()};
    QStringList names;
    for (int i = 1; i < args.size(); ++i) {
        if (args[i].startsWith(QLatin1Char('-'))) {
            options << args[i];
            if (i + 1 < args.size() && !args[i + 1].startsWith(QLatin1Char('-')) &&
                QStringList{"-o", "-maxwarnings", "-eventdelay", "-keydelay", "-mousedelay", "-iterations",
                            "-minimumvalue", "-minimumtotal", "-median", "-platform"}
                    .contains(args[i]))
                options << args[++i];
        } else {
            names << args[i];
        }
    }

    int failures = 0;
    for (const TestFactory &factory : RegisteredTests()) {
        std::unique_ptr<QObject> test(factory());
        QStringList run = options;
        for (const QString &name : std::as_const(names)) {
            if (HasTestFunction(*test, name))
                run << name;
        }
        // Names were given but this class has none of them, so it is skipped rather than run in
        // full.
        if (!names.isEmpty() && run.size() == options.size())
            continue;
        // qExec returns the number of failed test functions, so failures sum across classes; the
        // process exits with 0 or 1.
        failures += QTest::qExec(test.get(), run);
    }
    return failures == 0 ? 0 : 1;
}
