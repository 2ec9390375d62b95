#pragma once

#include <QApplication>
#include <QTest>

// Every widget test runs with the program's font substitutions and its accessible roles,
// as main() sets them.
void prepareTestApplication();

#define SKELVANE_TEST_MAIN(TestObject)                                                             \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        QApplication app(argc, argv);                                                              \
        prepareTestApplication();                                                                  \
        TestObject test;                                                                           \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
