/*
 * Runs the four file test classes one after another in one process and exits with the sum of their
 * failure counts; all four objects are built before the first runs, and each is deleted right
 * after its run.
 */
#include <QCoreApplication>
#include <QTest>

QObject* NewParameterFileTest();
QObject* NewSavedSessionTest();
QObject* NewFileAccessTest();
QObject* NewVariantFileTest();

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int failures = 0;
    for (QObject* test : {NewParameterFileTest(), NewSavedSessionTest(), NewFileAccessTest(), NewVariantFileTest()}) {
        failures += QTest::qExec(test, argc, argv);
        delete test;
    }
    return failures;
}
