/*
 * Runs the three test objects in turn under one QApplication, deleting each after its run, and
 * returns their summed failure counts.
 */
#include <QApplication>
#include <QTest>

QObject* NewValidationTest();
QObject* NewBehaviourTest();
QObject* NewLayoutTest();

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int failures = 0;
    for (QObject* test : {NewValidationTest(), NewBehaviourTest(), NewLayoutTest()}) {
        failures += QTest::qExec(test, argc, argv);
        delete test;
    }
    return failures;
}
