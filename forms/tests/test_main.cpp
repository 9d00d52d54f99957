#include <QApplication>
#include <QTest>

#include "form_fixture.h"
#include "form_factory.h"

QObject* NewValidationTest();
QObject* NewBehaviourTest();
QObject* NewLayoutTest();

std::unique_ptr<CParameterForm> MakeForm(int systemType, CDocument* document)
{
    return std::unique_ptr<CParameterForm>(
        static_cast<CParameterForm*>(CreateParameterForm(systemType, document, nullptr)));
}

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
