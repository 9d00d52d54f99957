#include <QTest>

#include "form_fixture.h"
#include "parameter_table.h"

namespace {

// Positions in ModelValues.
enum Var { Mass, Stiffness, Friction, Position, Velocity, Force, Frequency,
           DamperMass, DamperStiffness, DamperFriction, DamperPosition, DamperVelocity };

using Texts = QMap<int, QString>;
using Stored = QMap<int, double>; // Var → value; every other variable keeps its default

const QString kCaption = "Ошибка входных данных";

void ApplyTexts(CParameterForm& form, const Texts& texts)
{
    for (auto it = texts.begin(); it != texts.end(); ++it) {
        QLineEdit* field = form.Field(it.key());
        QVERIFY2(field, qPrintable(QString("no field %1").arg(it.key())));
        field->setText(it.value());
    }
}

} // namespace

class ValidationTest : public QObject {
    Q_OBJECT
private slots:
    void init() { ResetModel(); }
    void exchange_data();
    void exchange();
    void orderOfChecks_data();
    void orderOfChecks();
    void badInputGivesOneMessageAndStoresNothing();
    void loadWritesGeneralFormat();
    void loadWithoutSkipStillValidates();
    void sharedValuesShowOnNextForm();
};

void ValidationTest::exchange_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<Texts>("texts");
    QTest::addColumn<QString>("message"); // empty: accepted
    QTest::addColumn<int>("icon");
    QTest::addColumn<Stored>("stored");
    const int ok = QMessageBox::NoIcon, err = QMessageBox::Critical, warn = QMessageBox::Warning;
    const QString zero = "Начальное положение и скорость груза равны 0";

    QTest::newRow("1 defaults") << 1 << Texts{} << "" << ok << Stored{};
    QTest::newRow("1 '5.' and '+5'") << 1 << Texts{{1003, "5."}, {1004, "+5"}} << "" << ok
                                      << Stored{{Mass, 5}, {Stiffness, 5}};
    QTest::newRow("1 mass 1e1") << 1 << Texts{{1003, "1e1"}} << "" << ok << Stored{{Mass, 10}};
    QTest::newRow("1 mass 0.1") << 1 << Texts{{1003, "0.1"}} << "" << ok << Stored{{Mass, 0.1}};
    QTest::newRow("1 mass 50") << 1 << Texts{{1003, "50"}} << "" << ok << Stored{{Mass, 50}};
    QTest::newRow("1 stiffness 0.01") << 1 << Texts{{1004, "0.01"}} << "" << ok << Stored{{Stiffness, 0.01}};
    QTest::newRow("1 stiffness 0.05") << 1 << Texts{{1004, "0.05"}} << "" << ok << Stored{{Stiffness, 0.05}};
    QTest::newRow("1 position and velocity bounds") << 1 << Texts{{1005, "-50"}, {1006, "+50"}} << "" << ok
                                                     << Stored{{Position, -50}, {Velocity, 50}};
    QTest::newRow("1 only position zero") << 1 << Texts{{1005, "0"}} << "" << ok << Stored{{Position, 0}};
    QTest::newRow("1 mass .5") << 1 << Texts{{1003, ".5"}} << "Неверно задана масса груза" << err << Stored{};
    QTest::newRow("1 mass leading blank") << 1 << Texts{{1003, " 5"}} << "Неверно задана масса груза" << err
                                           << Stored{};
    QTest::newRow("1 mass trailing blank") << 1 << Texts{{1003, "5 "}} << "Неверно задана масса груза" << err
                                            << Stored{};
    QTest::newRow("1 mass comma") << 1 << Texts{{1003, "5,5"}} << "Неверно задана масса груза" << err << Stored{};
    QTest::newRow("1 mass 1e") << 1 << Texts{{1003, "1e"}} << "Неверно задана масса груза" << err << Stored{};
    QTest::newRow("1 mass empty") << 1 << Texts{{1003, ""}} << "Неверно задана масса груза" << err << Stored{};
    QTest::newRow("1 mass 1e2") << 1 << Texts{{1003, "1e2"}} << "Масса груза должна быть в диапазоне 0.1 ... 50"
                                << warn << Stored{};
    QTest::newRow("1 mass 0.0999") << 1 << Texts{{1003, "0.0999"}}
                                   << "Масса груза должна быть в диапазоне 0.1 ... 50" << warn << Stored{};
    QTest::newRow("1 stiffness 0.009") << 1 << Texts{{1004, "0.009"}}
                                       << "Жесткость пружины должна быть в диапазоне 0.01 ... 10" << warn << Stored{};
    QTest::newRow("1 stiffness syntax") << 1 << Texts{{1004, "x"}} << "Неверно задана жесткость пружины" << err
                                        << Stored{};
    QTest::newRow("1 position beyond -50") << 1 << Texts{{1005, "-50.0001"}}
                                           << "Начальное положение груза должно быть в диапазоне -50 ... +50" << warn
                                           << Stored{};
    QTest::newRow("1 position syntax") << 1 << Texts{{1005, "+"}} << "Неверно задано начальное положение груза"
                                       << err << Stored{};
    QTest::newRow("1 velocity syntax") << 1 << Texts{{1006, "3e"}} << "Неверно задана начальная скорость груза"
                                       << err << Stored{};
    QTest::newRow("1 velocity range") << 1 << Texts{{1006, "1e3"}}
                                      << "Начальная скорость груза должна быть в диапазоне -50 ... +50" << warn
                                      << Stored{};
    QTest::newRow("1 zero: 0 and -0") << 1 << Texts{{1005, "0"}, {1006, "-0"}} << zero << warn << Stored{};
    QTest::newRow("1 zero: 0.0e5") << 1 << Texts{{1005, "0.0e5"}, {1006, "0"}} << zero << warn << Stored{};
    QTest::newRow("1 zero: underflow") << 1 << Texts{{1005, "1e-400"}, {1006, "0"}} << zero << warn << Stored{};
    QTest::newRow("1 first failure only") << 1 << Texts{{1003, "a"}, {1004, "b"}, {1005, "0"}, {1006, "0"}}
                                          << "Неверно задана масса груза" << err << Stored{};
    QTest::newRow("1 later field after earlier pass")
        << 1 << Texts{{1003, "7"}, {1006, "x"}} << "Неверно задана начальная скорость груза" << err << Stored{};

    QTest::newRow("2 all stored") << 2
                                  << Texts{{1013, "1"}, {1014, "2"}, {1017, "0.01"}, {1015, "-1"}, {1016, "4"}}
                                  << "" << ok
                                  << Stored{{Mass, 1}, {Stiffness, 2}, {Friction, 0.01}, {Position, -1}, {Velocity, 4}};
    QTest::newRow("2 friction syntax") << 2 << Texts{{1017, "abc"}} << "Неверно задан коэффициент трения" << err
                                       << Stored{};
    QTest::newRow("2 friction range") << 2 << Texts{{1017, "0"}}
                                      << "Коэффициент трения должен быть в диапазоне 0.01 ... 10" << warn << Stored{};

    QTest::newRow("3 stiffness 0.05") << 3 << Texts{{1010, "0.05"}}
                                      << "Жесткость пружины должна быть в диапазоне 0.1 ... 10" << warn << Stored{};
    QTest::newRow("3 stiffness 0.1") << 3 << Texts{{1010, "0.1"}} << "" << ok << Stored{{Stiffness, 0.1}};
    QTest::newRow("3 force range") << 3 << Texts{{1007, "0.05"}} << "Внешняя сила должна быть в диапазоне 0.1 ... 50"
                                   << warn << Stored{};
    QTest::newRow("3 force syntax") << 3 << Texts{{1007, "F"}} << "Неверно задана внешняя сила" << err << Stored{};
    QTest::newRow("3 frequency syntax") << 3 << Texts{{1008, "1,5"}} << "Неверно задана частота воздействия" << err
                                        << Stored{};
    QTest::newRow("3 zero before force") << 3 << Texts{{1011, "0"}, {1012, "0"}, {1007, "x"}} << zero << warn
                                         << Stored{};
    QTest::newRow("3 all stored") << 3 << Texts{{1007, "50"}, {1008, "0.1"}, {1011, "2"}} << "" << ok
                                  << Stored{{Force, 50}, {Frequency, 0.1}, {Position, 2}};

    QTest::newRow("4 frequency range") << 4 << Texts{{1032, "50.5"}}
                                       << "Частота воздействия должна быть в диапазоне 0.1 ... 50" << warn << Stored{};
    QTest::newRow("4 zero") << 4 << Texts{{1029, "0"}, {1030, "0"}} << zero << warn << Stored{};
    QTest::newRow("4 all bounds")
        << 4
        << Texts{{1027, "50"}, {1028, "10"}, {1033, "10"}, {1029, "50"}, {1030, "-50"}, {1031, "50"}, {1032, "0.1"}}
        << "" << ok
        << Stored{{Mass, 50}, {Stiffness, 10}, {Friction, 10}, {Position, 50}, {Velocity, -50}, {Force, 50},
                  {Frequency, 0.1}};

    QTest::newRow("5 zero state accepted") << 5 << Texts{{1021, "0"}, {1022, "-0"}} << "" << ok
                                           << Stored{{Position, 0}, {Velocity, 0}};
    QTest::newRow("5 field 1013 is the friction") << 5 << Texts{{1013, "2"}, {1027, "-3"}, {1028, "4"}} << "" << ok
                                                   << Stored{{Friction, 2}, {DamperPosition, -3}, {DamperVelocity, 4}};
    QTest::newRow("5 damper fields stored")
        << 5 << Texts{{1025, "0.1"}, {1026, "0.01"}, {1038, "0"}, {1024, "3"}} << "" << ok
        << Stored{{DamperMass, 0.1}, {DamperStiffness, 0.01}, {DamperFriction, 0}, {Frequency, 3}};
    QTest::newRow("5 stiffness syntax") << 5 << Texts{{1020, "k"}} << "Неверно задана жесткость пружины груза" << err
                                        << Stored{};
    QTest::newRow("5 stiffness range") << 5 << Texts{{1020, "11"}}
                                       << "Жесткость пружины груза должна быть в диапазоне 0.01 ... 10" << warn
                                       << Stored{};
    QTest::newRow("5 friction syntax") << 5 << Texts{{1013, ""}} << "Неверно задан коэффициент трения пружины груза"
                                       << err << Stored{};
    QTest::newRow("5 friction range") << 5 << Texts{{1013, "0"}}
                                      << "Коэффициент трения пружины груза должен быть в диапазоне 0.01 ... 10" << warn
                                      << Stored{};
    QTest::newRow("5 damper mass range") << 5 << Texts{{1025, "0.09"}}
                                         << "Масса демпфера должна быть в диапазоне 0.1 ... 50" << warn << Stored{};
    QTest::newRow("5 damper mass syntax") << 5 << Texts{{1025, "two"}} << "Неверно задана масса демпфера" << err
                                          << Stored{};
    QTest::newRow("5 damper stiffness range") << 5 << Texts{{1026, "1e-3"}}
                                              << "Жесткость пружины демпфера должна быть в диапазоне 0.01 ... 10"
                                              << warn << Stored{};
    QTest::newRow("5 damper position range") << 5 << Texts{{1027, "51"}}
                                             << "Начальное положение демпфера должно быть в диапазоне -50 ... +50"
                                             << warn << Stored{};
    QTest::newRow("5 damper position syntax") << 5 << Texts{{1027, "1.0.0"}}
                                              << "Неверно задано начальное положение демпфера" << err << Stored{};
    QTest::newRow("5 damper velocity syntax") << 5 << Texts{{1028, "+-1"}}
                                              << "Неверно задана начальная скорость демпфера" << err << Stored{};
    QTest::newRow("5 damper velocity range") << 5 << Texts{{1028, "-51"}}
                                             << "Начальная скорость демпфера должна быть в диапазоне -50 ... +50"
                                             << warn << Stored{};
    QTest::newRow("5 damper friction range") << 5 << Texts{{1038, "-0.001"}}
                                             << "Коэффициент трения пружины демпфера должен быть в диапазоне 0 ... 10"
                                             << warn << Stored{};
    QTest::newRow("5 damper friction syntax") << 5 << Texts{{1038, "0,1"}}
                                              << "Неверно задан коэффициент трения пружины демпфера" << err << Stored{};
    QTest::newRow("5 frequency before damper") << 5 << Texts{{1025, "x"}, {1024, "x"}}
                                               << "Неверно задана частота воздействия" << err << Stored{};
    QTest::newRow("5 damper friction last") << 5 << Texts{{1038, "x"}, {1028, "x"}}
                                            << "Неверно задана начальная скорость демпфера" << err << Stored{};
}

void ValidationTest::exchange()
{
    QFETCH(int, type);
    QFETCH(Texts, texts);
    QFETCH(QString, message);
    QFETCH(int, icon);
    QFETCH(Stored, stored);

    auto form = MakeForm(type);
    LoadForm(*form);
    ApplyTexts(*form, texts);
    ModelValues expected = CurrentModelValues();
    for (auto it = stored.begin(); it != stored.end(); ++it)
        expected[std::size_t(it.key())] = it.value();

    MessageCapture capture;
    const bool exchanged = form->UpdateData(true);
    QCOMPARE(CurrentModelValues(), expected);
    if (message.isEmpty()) {
        QVERIFY(exchanged);
        QVERIFY(g_paramsValid);
        QCOMPARE(capture.messages.size(), std::size_t(0));
    } else {
        QVERIFY(!exchanged);
        QVERIFY(!g_paramsValid);
        QCOMPARE(capture.messages.size(), std::size_t(1));
        QCOMPARE(capture.messages[0].caption, kCaption);
        QCOMPARE(capture.messages[0].text, message);
        QCOMPARE(int(capture.messages[0].icon), icon);
        // The texts stay as typed.
        for (auto it = texts.begin(); it != texts.end(); ++it)
            QCOMPARE(form->Field(it.key())->text(), it.value());
    }
}

void ValidationTest::orderOfChecks_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<Texts>("texts");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("icon");
    // Type 2 checks the zero state before the friction, type 4 after it.
    QTest::newRow("type 2") << 2 << Texts{{1017, "abc"}, {1015, "0"}, {1016, "0"}}
                            << "Начальное положение и скорость груза равны 0" << int(QMessageBox::Warning);
    QTest::newRow("type 4") << 4 << Texts{{1033, "abc"}, {1029, "0"}, {1030, "0"}}
                            << "Неверно задан коэффициент трения" << int(QMessageBox::Critical);
    QTest::newRow("type 2, friction out of range")
        << 2 << Texts{{1017, "20"}, {1015, "0"}, {1016, "0"}} << "Начальное положение и скорость груза равны 0"
        << int(QMessageBox::Warning);
    QTest::newRow("type 4, friction out of range")
        << 4 << Texts{{1033, "20"}, {1029, "0"}, {1030, "0"}}
        << "Коэффициент трения должен быть в диапазоне 0.01 ... 10" << int(QMessageBox::Warning);
}

void ValidationTest::orderOfChecks()
{
    QFETCH(int, type);
    QFETCH(Texts, texts);
    QFETCH(QString, message);
    QFETCH(int, icon);
    auto form = MakeForm(type);
    LoadForm(*form);
    ApplyTexts(*form, texts);
    const ModelValues before = CurrentModelValues();
    MessageCapture capture;
    form->UpdateData(true);
    QCOMPARE(capture.messages.size(), std::size_t(1));
    QCOMPARE(capture.messages[0].text, message);
    QCOMPARE(int(capture.messages[0].icon), icon);
    QCOMPARE(CurrentModelValues(), before);
}

void ValidationTest::badInputGivesOneMessageAndStoresNothing()
{
    struct Bad {
        const char* name;
        QString text;
        bool syntax; // else a range message, for fields whose range excludes it
    };
    const QString thousandDigits = "1" + QString(999, '0');
    const std::vector<Bad> bad{
        {"empty", "", true},
        {"blank", " ", true},
        {"blanks inside", "1 5", true},
        {"tab", "5\t", true},
        {"comma", "0,5", true},
        {"1e", "1e", true},
        {"1e+", "1e+", true},
        {"two signs", "--5", true},
        {"point only", ".", true},
        {"two exponents", "5e5e5", true},
        {"cyrillic", "пять", true},
        {"cyrillic e", "5е1", true}, // Cyrillic "е" that looks like the exponent mark
        {"control character", QString("5") + QChar(1), true},
        {"nul inside", QString("5") + QChar(0) + "5", true},
        {"newline", "5\n", true},
        {"infinity word", "inf", true},
        {"hex", "0x10", true},
        {"1e400", "1e400", false},
        {"-1e400", "-1e400", false},
        {"a thousand digits", thousandDigits, false},
        {"-0", "-0", false},
    };
    for (int type = 1; type <= 5; ++type) {
        for (const FieldRule& rule : FormFields(type)) {
            for (const Bad& b : bad) {
                const QString where = QString("type %1, field %2, %3").arg(type).arg(rule.controlId).arg(b.name);
                // "-0" lies inside the ranges that reach down to 0 or below.
                if (b.text == "-0" && rule.minimum <= 0)
                    continue;
                ResetModel();
                auto form = MakeForm(type);
                LoadForm(*form);
                form->Field(rule.controlId)->setText(b.text);
                const ModelValues before = CurrentModelValues();
                MessageCapture capture;
                form->UpdateData(true);
                QVERIFY2(capture.messages.size() == 1, qPrintable(where));
                const CapturedMessage& m = capture.messages[0];
                QVERIFY2(m.text == QString::fromUtf8(b.syntax ? rule.syntaxMessage : rule.rangeMessage),
                         qPrintable(where + ": " + m.text));
                QVERIFY2(m.icon == (b.syntax ? QMessageBox::Critical : QMessageBox::Warning), qPrintable(where));
                QVERIFY2(CurrentModelValues() == before, qPrintable(where));
                QVERIFY2(!g_paramsValid, qPrintable(where));
            }
        }
    }
}

void ValidationTest::loadWritesGeneralFormat()
{
    auto form = MakeForm(5);
    g_damperFriction = 0.1 + 0.2;
    g_mass = 1.0 / 3.0;
    LoadForm(*form);
    QVERIFY(g_paramsValid);
    const QMap<int, QString> expected{{1019, "0.333333333333333"}, {1020, "1"}, {1013, "0.3"}, {1021, "5"},
                                      {1022, "3"},  {1023, "3"}, {1024, "1"}, {1025, "2"},
                                      {1026, "0.4"}, {1027, "1"}, {1028, "1"}, {1038, "0.3"}};
    for (auto it = expected.begin(); it != expected.end(); ++it)
        QCOMPARE(form->Field(it.key())->text(), it.value());
}

void ValidationTest::loadWithoutSkipStillValidates()
{
    // The checks ignore the direction: loading without the skip flag
    // validates the texts on screen and leaves them when they fail.
    auto form = MakeForm(1);
    LoadForm(*form);
    form->Field(1003)->setText("abc");
    g_mass = 7;
    MessageCapture capture;
    QVERIFY(!form->UpdateData(false));
    QCOMPARE(capture.messages.size(), std::size_t(1));
    QCOMPARE(form->Field(1003)->text(), QString("abc"));

    form->Field(1003)->setText("1");
    QVERIFY(form->UpdateData(false));
    QCOMPARE(form->Field(1003)->text(), QString("7"));
    QCOMPARE(g_mass, 7.0);
}

void ValidationTest::sharedValuesShowOnNextForm()
{
    auto type1 = MakeForm(1);
    LoadForm(*type1);
    type1->Field(1003)->setText("2");
    QVERIFY(type1->UpdateData(true));
    type1->Field(1004)->setText("9"); // typed, never validated
    type1.reset();

    auto type4 = MakeForm(4);
    LoadForm(*type4);
    QCOMPARE(type4->Field(1027)->text(), QString("2"));
    QCOMPARE(type4->Field(1028)->text(), QString("1"));
    QCOMPARE(type4->Field(1033)->text(), QString("0.3"));
    QCOMPARE(type4->Field(1032)->text(), QString("1"));

    // The friction stored on form 4 shows on form 5, under its own field id.
    type4->Field(1033)->setText("0.7");
    QVERIFY(type4->UpdateData(true));
    type4.reset();
    auto type5 = MakeForm(5);
    LoadForm(*type5);
    QCOMPARE(type5->Field(1013)->text(), QString("0.7"));
    QCOMPARE(type5->Field(1019)->text(), QString("2"));
}

QObject* NewValidationTest() { return new ValidationTest; }

#include "validation_test.moc"
