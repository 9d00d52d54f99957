/*
 * Data-driven Qt tests of the parameter forms of each system type: text is typed into the fields,
 * then ReadParameters must either return the whole Parameters or show exactly one message and
 * return nothing. kMembers maps each Var to its Parameters member, so rows name fields by Var and
 * exchange builds the expected result by overlaying Stored on the controller's values. FormScene
 * supplies a form and its controller, and MessageCapture collects what a read or load shows. Other
 * slots check the order of the checks, bad text in every field of every system, LoadParameters'
 * formatting, and values carried from one form to the next through the controller.
 */
#include <QTest>

#include "core/parameter_table.h"
#include "core/system_table.h"
#include "forms/tests/form_fixture.h"

using namespace resotron;

namespace {

// The parameters by position, for the table's stored values.
enum Var { Mass, Stiffness, Friction, Position, Velocity, Force, Frequency,
           DamperMass, DamperStiffness, DamperFriction, DamperPosition, DamperVelocity };
// Indexed by Var, so this array must list the members in the same order as the enum; Texts and
// Stored keys are Var values used as indices here.
constexpr double Parameters::* kMembers[] = {
    &Parameters::mass,           &Parameters::stiffness,       &Parameters::friction,
    &Parameters::initialPosition, &Parameters::initialVelocity, &Parameters::forceAmplitude,
    &Parameters::driveFrequency, &Parameters::damperMass,      &Parameters::damperStiffness,
    &Parameters::damperFriction, &Parameters::damperInitialPosition, &Parameters::damperInitialVelocity};

using Texts = QMap<int, QString>;
using Stored = QMap<int, double>; // Var → value; every other value stays as the controller holds it

// Every refusal must carry this caption, whatever the system or field; exchange compares it
// exactly.
const QString kCaption = "Ошибка входных данных";

// Types each text into the field of its Var. A failed QVERIFY2 returns from this helper only, so
// the calling test function keeps running.
void ApplyTexts(ParameterForm& form, const Texts& texts)
{
    for (auto it = texts.begin(); it != texts.end(); ++it) {
        // Field returns null when the form has no field for that member, for example a damper
        // member on form 1.
        QLineEdit* field = form.Field(kMembers[it.key()]);
        QVERIFY2(field, qPrintable(QString("no field %1").arg(it.key())));
        field->setText(it.value());
    }
}

// Valid for every form, and different from every default.
Parameters OtherThanDefaults()
{
    // Starts from default Parameters and sets all twelve members in kMembers, so a wrong
    // field-to-member mapping shows up as a value that differs from held.
    Parameters p;
    p.mass = 1.25;
    p.stiffness = 2.5;
    p.friction = 0.75;
    // Nonzero position and velocity keep the zero-state check of forms 1 and 2 from refusing these
    // values.
    p.initialPosition = -4;
    p.initialVelocity = 6;
    p.forceAmplitude = 7;
    p.driveFrequency = 1.5;
    p.damperMass = 3;
    p.damperStiffness = 0.8;
    // 0.2 fits the friction ranges seen in the rows, 0.01 ... 10 and 0 ... 10.
    p.damperFriction = 0.2;
    p.damperInitialPosition = -2;
    p.damperInitialVelocity = 0.5;
    return p;
}

} // namespace

// Qt test class whose private slots are run by QTest::qExec in declaration order; each slot ending
// in _data supplies the rows that the slot of the same name reads with QFETCH, and every row
// builds a fresh FormScene, so rows share no state.
class ValidationTest : public QObject {
    Q_OBJECT
private slots:
    void exchange_data();
    void exchange();
    void orderOfChecks_data();
    void orderOfChecks();
    void badInputGivesOneMessageAndStoresNothing();
    void readReplacesOnlyTheFormsValues_data();
    void readReplacesOnlyTheFormsValues();
    void loadWritesGeneralFormat();
    void loadShowsValuesWithoutChecks();
    void sharedValuesShowOnNextForm();
};

void ValidationTest::exchange_data()
{
    QTest::addColumn<SystemType>("system");
    QTest::addColumn<Texts>("texts");
    QTest::addColumn<QString>("message"); // empty: accepted
    QTest::addColumn<int>("icon");
    QTest::addColumn<Stored>("stored");
    // Icons are kept as int so they can go in the int column; ok (NoIcon) only fills the column
    // for accepted rows, since exchange checks the icon only when a message is expected.
    const int ok = QMessageBox::NoIcon, err = QMessageBox::Critical, warn = QMessageBox::Warning;
    // Shared by every row where both the load's position and velocity read as zero.
    const QString zero = "Начальное положение и скорость груза равны 0";

    // Row names start with the system's number: 1 Free, 2 Damped, 3 Driven, 4 DrivenDamped, 5
    // DynamicDamper. Stored holds only the values the read should change, so an empty map with an
    // empty message means the read returns the controller's values unchanged.
    QTest::newRow("1 defaults") << SystemType::Free << Texts{} << "" << ok << Stored{};
    // A trailing point and a leading plus are both accepted, while ".5" below is refused, so a
    // digit must come before the point.
    QTest::newRow("1 '5.' and '+5'") << SystemType::Free << Texts{{Mass, "5."}, {Stiffness, "+5"}} << "" << ok
                                      << Stored{{Mass, 5}, {Stiffness, 5}};
    // The exponent form parses: 1e1 gives 10, inside 0.1 ... 50.
    QTest::newRow("1 mass 1e1") << SystemType::Free << Texts{{Mass, "1e1"}} << "" << ok << Stored{{Mass, 10}};
    QTest::newRow("1 mass 0.1") << SystemType::Free << Texts{{Mass, "0.1"}} << "" << ok << Stored{{Mass, 0.1}};
    // 0.1 and 50 are the mass bounds, and both are accepted, so the range is inclusive at each
    // end.
    QTest::newRow("1 mass 50") << SystemType::Free << Texts{{Mass, "50"}} << "" << ok << Stored{{Mass, 50}};
    // 0.01 is form 1's lower stiffness bound; form 3 refuses even 0.05 (row "3 stiffness 0.05").
    QTest::newRow("1 stiffness 0.01") << SystemType::Free << Texts{{Stiffness, "0.01"}} << "" << ok << Stored{{Stiffness, 0.01}};
    QTest::newRow("1 stiffness 0.05") << SystemType::Free << Texts{{Stiffness, "0.05"}} << "" << ok << Stored{{Stiffness, 0.05}};
    QTest::newRow("1 position and velocity bounds") << SystemType::Free << Texts{{Position, "-50"}, {Velocity, "+50"}} << "" << ok
                                                     << Stored{{Position, -50}, {Velocity, 50}};
    // Velocity keeps its default, which is nonzero (it loads as "3" in loadWritesGeneralFormat),
    // so the state is not all zero.
    QTest::newRow("1 only position zero") << SystemType::Free << Texts{{Position, "0"}} << "" << ok << Stored{{Position, 0}};
    QTest::newRow("1 mass .5") << SystemType::Free << Texts{{Mass, ".5"}} << "Неверно задана масса груза" << err << Stored{};
    // Blanks are not trimmed: a leading or trailing space makes the text a syntax error.
    QTest::newRow("1 mass leading blank") << SystemType::Free << Texts{{Mass, " 5"}} << "Неверно задана масса груза" << err
                                           << Stored{};
    QTest::newRow("1 mass trailing blank") << SystemType::Free << Texts{{Mass, "5 "}} << "Неверно задана масса груза" << err
                                            << Stored{};
    // A decimal comma is a decimal point, once.
    QTest::newRow("1 mass 0,5") << SystemType::Free << Texts{{Mass, "0,5"}} << "" << ok << Stored{{Mass, 0.5}};
    QTest::newRow("1 velocity -1,25") << SystemType::Free << Texts{{Velocity, "-1,25"}} << "" << ok << Stored{{Velocity, -1.25}};
    // "5," becomes "5.", which is accepted like the row "5." above.
    QTest::newRow("1 mass 5,") << SystemType::Free << Texts{{Mass, "5,"}} << "" << ok << Stored{{Mass, 5}};
    // A second comma is not turned into a point, so "1,2,3" fails the syntax check.
    QTest::newRow("1 mass 1,2,3") << SystemType::Free << Texts{{Mass, "1,2,3"}} << "Неверно задана масса груза" << err << Stored{};
    // ",5" becomes ".5", refused for the same reason as "1 mass .5".
    QTest::newRow("1 mass ,5") << SystemType::Free << Texts{{Mass, ",5"}} << "Неверно задана масса груза" << err << Stored{};
    // The comma is turned into a point before the range check: 0,0999 parses as 0.0999 and gets
    // the range warning, not the syntax error.
    QTest::newRow("1 mass 0,0999") << SystemType::Free << Texts{{Mass, "0,0999"}}
                                   << "Масса груза должна быть в диапазоне 0.1 ... 50" << warn << Stored{};
    // A dangling exponent mark is a syntax error, not 1.
    QTest::newRow("1 mass 1e") << SystemType::Free << Texts{{Mass, "1e"}} << "Неверно задана масса груза" << err << Stored{};
    // Empty text is a syntax error, not a zero.
    QTest::newRow("1 mass empty") << SystemType::Free << Texts{{Mass, ""}} << "Неверно задана масса груза" << err << Stored{};
    // 1e2 parses to 100, above 50, so the range warning comes instead of a syntax error.
    QTest::newRow("1 mass 1e2") << SystemType::Free << Texts{{Mass, "1e2"}} << "Масса груза должна быть в диапазоне 0.1 ... 50"
                                << warn << Stored{};
    QTest::newRow("1 mass 0.0999") << SystemType::Free << Texts{{Mass, "0.0999"}}
                                   << "Масса груза должна быть в диапазоне 0.1 ... 50" << warn << Stored{};
    QTest::newRow("1 stiffness 0.009") << SystemType::Free << Texts{{Stiffness, "0.009"}}
                                       << "Жесткость пружины должна быть в диапазоне 0.01 ... 10" << warn << Stored{};
    QTest::newRow("1 stiffness syntax") << SystemType::Free << Texts{{Stiffness, "x"}} << "Неверно задана жесткость пружины" << err
                                        << Stored{};
    // Just past the inclusive -50 bound: -50.0001 is refused while -50 is accepted two rows up.
    QTest::newRow("1 position beyond -50") << SystemType::Free << Texts{{Position, "-50.0001"}}
                                           << "Начальное положение груза должно быть в диапазоне -50 ... +50" << warn
                                           << Stored{};
    QTest::newRow("1 position syntax") << SystemType::Free << Texts{{Position, "+"}} << "Неверно задано начальное положение груза"
                                       << err << Stored{};
    QTest::newRow("1 velocity syntax") << SystemType::Free << Texts{{Velocity, "3e"}} << "Неверно задана начальная скорость груза"
                                       << err << Stored{};
    QTest::newRow("1 velocity range") << SystemType::Free << Texts{{Velocity, "1e3"}}
                                      << "Начальная скорость груза должна быть в диапазоне -50 ... +50" << warn
                                      << Stored{};
    // "-0" compares equal to 0, so it counts as zero for the zero-state check.
    QTest::newRow("1 zero: 0 and -0") << SystemType::Free << Texts{{Position, "0"}, {Velocity, "-0"}} << zero << warn << Stored{};
    QTest::newRow("1 zero: 0.0e5") << SystemType::Free << Texts{{Position, "0.0e5"}, {Velocity, "0"}} << zero << warn << Stored{};
    // 1e-400 underflows to 0 when parsed, so it is refused as a zero state, not as a syntax or
    // range error.
    QTest::newRow("1 zero: underflow") << SystemType::Free << Texts{{Position, "1e-400"}, {Velocity, "0"}} << zero << warn << Stored{};
    // Both mass and stiffness are bad and the state is zero, yet only the mass message appears:
    // mass is checked first and the read stops at the first failure.
    QTest::newRow("1 first failure only") << SystemType::Free << Texts{{Mass, "a"}, {Stiffness, "b"}, {Position, "0"}, {Velocity, "0"}}
                                          << "Неверно задана масса груза" << err << Stored{};
    // Mass 7 passes, but the row stores nothing: a refused read returns no Parameters at all.
    QTest::newRow("1 later field after earlier pass")
        << SystemType::Free << Texts{{Mass, "7"}, {Velocity, "x"}} << "Неверно задана начальная скорость груза" << err << Stored{};

    // 0.01 is the friction's lower bound and is accepted.
    QTest::newRow("2 all stored") << SystemType::Damped
                                  << Texts{{Mass, "1"}, {Stiffness, "2"}, {Friction, "0.01"}, {Position, "-1"}, {Velocity, "4"}}
                                  << "" << ok
                                  << Stored{{Mass, 1}, {Stiffness, 2}, {Friction, 0.01}, {Position, -1}, {Velocity, 4}};
    QTest::newRow("2 friction syntax") << SystemType::Damped << Texts{{Friction, "abc"}} << "Неверно задан коэффициент трения" << err
                                       << Stored{};
    // 0 is below the friction's 0.01 bound, so form 2 gives the range warning.
    QTest::newRow("2 friction range") << SystemType::Damped << Texts{{Friction, "0"}}
                                      << "Коэффициент трения должен быть в диапазоне 0.01 ... 10" << warn << Stored{};

    // Form 3's stiffness range starts at 0.1, unlike form 1's 0.01.
    QTest::newRow("3 stiffness 0.05") << SystemType::Driven << Texts{{Stiffness, "0.05"}}
                                      << "Жесткость пружины должна быть в диапазоне 0.1 ... 10" << warn << Stored{};
    QTest::newRow("3 stiffness 0.1") << SystemType::Driven << Texts{{Stiffness, "0.1"}} << "" << ok << Stored{{Stiffness, 0.1}};
    QTest::newRow("3 force range") << SystemType::Driven << Texts{{Force, "0.05"}} << "Внешняя сила должна быть в диапазоне 0.1 ... 50"
                                   << warn << Stored{};
    QTest::newRow("3 force syntax") << SystemType::Driven << Texts{{Force, "F"}} << "Неверно задана внешняя сила" << err << Stored{};
    // Two points make a syntax error.
    QTest::newRow("3 frequency syntax") << SystemType::Driven << Texts{{Frequency, "1.5.0"}} << "Неверно задана частота воздействия" << err
                                        << Stored{};
    // The comma rule holds on form 3's frequency field too: 1,5 gives 1.5.
    QTest::newRow("3 frequency 1,5") << SystemType::Driven << Texts{{Frequency, "1,5"}} << "" << ok << Stored{{Frequency, 1.5}};
    // A driven load may start at rest; the next check still runs.
    QTest::newRow("3 at rest, force checked") << SystemType::Driven << Texts{{Position, "0"}, {Velocity, "0"}, {Force, "x"}}
                                              << "Неверно задана внешняя сила" << err << Stored{};
    // Form 3 has no zero-state check: position 0 and velocity -0 are stored as 0 and 0.
    QTest::newRow("3 at rest") << SystemType::Driven << Texts{{Position, "0"}, {Velocity, "-0"}} << "" << ok
                               << Stored{{Position, 0}, {Velocity, 0}};
    QTest::newRow("3 all stored") << SystemType::Driven << Texts{{Force, "50"}, {Frequency, "0.1"}, {Position, "2"}} << "" << ok
                                  << Stored{{Force, 50}, {Frequency, 0.1}, {Position, 2}};

    // 50.5 is above the frequency's upper bound of 50.
    QTest::newRow("4 frequency range") << SystemType::DrivenDamped << Texts{{Frequency, "50.5"}}
                                       << "Частота воздействия должна быть в диапазоне 0.1 ... 50" << warn << Stored{};
    QTest::newRow("4 at rest") << SystemType::DrivenDamped << Texts{{Position, "0"}, {Velocity, "0"}} << "" << ok
                               << Stored{{Position, 0}, {Velocity, 0}};
    // Every upper bound, and the frequency's lower bound 0.1, accepted together on form 4.
    QTest::newRow("4 all bounds")
        << SystemType::DrivenDamped
        << Texts{{Mass, "50"}, {Stiffness, "10"}, {Friction, "10"}, {Position, "50"}, {Velocity, "-50"}, {Force, "50"}, {Frequency, "0.1"}}
        << "" << ok
        << Stored{{Mass, 50}, {Stiffness, 10}, {Friction, 10}, {Position, 50}, {Velocity, -50}, {Force, 50},
                  {Frequency, 0.1}};

    // Form 5 has no zero-state check either.
    QTest::newRow("5 zero state accepted") << SystemType::DynamicDamper << Texts{{Position, "0"}, {Velocity, "-0"}} << "" << ok
                                           << Stored{{Position, 0}, {Velocity, 0}};
    // On form 5 the Friction field has its own messages (rows "5 friction ..."), yet it reads into
    // the same friction member used by forms 2 and 4.
    QTest::newRow("5 field Friction is the friction") << SystemType::DynamicDamper << Texts{{Friction, "2"}, {DamperPosition, "-3"}, {DamperVelocity, "4"}} << "" << ok
                                                   << Stored{{Friction, 2}, {DamperPosition, -3}, {DamperVelocity, 4}};
    // Damper friction 0 is accepted because its range starts at 0, unlike the friction's 0.01; 0.1
    // and 0.01 are the damper mass and stiffness lower bounds.
    QTest::newRow("5 damper fields stored")
        << SystemType::DynamicDamper << Texts{{DamperMass, "0.1"}, {DamperStiffness, "0.01"}, {DamperFriction, "0"}, {Frequency, "3"}} << "" << ok
        << Stored{{DamperMass, 0.1}, {DamperStiffness, 0.01}, {DamperFriction, 0}, {Frequency, 3}};
    // Form 5 words the stiffness messages differently from form 1 but keeps the 0.01 ... 10 range;
    // 11 is above it.
    QTest::newRow("5 stiffness syntax") << SystemType::DynamicDamper << Texts{{Stiffness, "k"}} << "Неверно задана жесткость пружины груза" << err
                                        << Stored{};
    QTest::newRow("5 stiffness range") << SystemType::DynamicDamper << Texts{{Stiffness, "11"}}
                                       << "Жесткость пружины груза должна быть в диапазоне 0.01 ... 10" << warn
                                       << Stored{};
    // An empty friction field is a syntax error on form 5 as well.
    QTest::newRow("5 friction syntax") << SystemType::DynamicDamper << Texts{{Friction, ""}} << "Неверно задан коэффициент трения пружины груза"
                                       << err << Stored{};
    QTest::newRow("5 friction range") << SystemType::DynamicDamper << Texts{{Friction, "0"}}
                                      << "Коэффициент трения пружины груза должен быть в диапазоне 0.01 ... 10" << warn
                                      << Stored{};
    QTest::newRow("5 damper mass range") << SystemType::DynamicDamper << Texts{{DamperMass, "0.09"}}
                                         << "Масса демпфера должна быть в диапазоне 0.1 ... 50" << warn << Stored{};
    QTest::newRow("5 damper mass syntax") << SystemType::DynamicDamper << Texts{{DamperMass, "two"}} << "Неверно задана масса демпфера" << err
                                          << Stored{};
    QTest::newRow("5 damper stiffness range") << SystemType::DynamicDamper << Texts{{DamperStiffness, "1e-3"}}
                                              << "Жесткость пружины демпфера должна быть в диапазоне 0.01 ... 10"
                                              << warn << Stored{};
    QTest::newRow("5 damper position range") << SystemType::DynamicDamper << Texts{{DamperPosition, "51"}}
                                             << "Начальное положение демпфера должно быть в диапазоне -50 ... +50"
                                             << warn << Stored{};
    QTest::newRow("5 damper position syntax") << SystemType::DynamicDamper << Texts{{DamperPosition, "1.0.0"}}
                                              << "Неверно задано начальное положение демпфера" << err << Stored{};
    QTest::newRow("5 damper velocity syntax") << SystemType::DynamicDamper << Texts{{DamperVelocity, "+-1"}}
                                              << "Неверно задана начальная скорость демпфера" << err << Stored{};
    QTest::newRow("5 damper velocity range") << SystemType::DynamicDamper << Texts{{DamperVelocity, "-51"}}
                                             << "Начальная скорость демпфера должна быть в диапазоне -50 ... +50"
                                             << warn << Stored{};
    // -0.001 is just below damper friction's lower bound of 0.
    QTest::newRow("5 damper friction range") << SystemType::DynamicDamper << Texts{{DamperFriction, "-0.001"}}
                                             << "Коэффициент трения пружины демпфера должен быть в диапазоне 0 ... 10"
                                             << warn << Stored{};
    QTest::newRow("5 damper friction syntax") << SystemType::DynamicDamper << Texts{{DamperFriction, "0,1,"}}
                                              << "Неверно задан коэффициент трения пружины демпфера" << err << Stored{};
    // Both fields are bad and the frequency message wins, so form 5 checks the frequency before
    // the damper mass.
    QTest::newRow("5 frequency before damper") << SystemType::DynamicDamper << Texts{{DamperMass, "x"}, {Frequency, "x"}}
                                               << "Неверно задана частота воздействия" << err << Stored{};
    // Damper velocity is checked before damper friction, as the row's name says.
    QTest::newRow("5 damper friction last") << SystemType::DynamicDamper << Texts{{DamperFriction, "x"}, {DamperVelocity, "x"}}
                                            << "Неверно задана начальная скорость демпфера" << err << Stored{};
}

// Applies the row's texts to a fresh form, reads it once, then checks either the returned
// Parameters or the single captured message and its icon.
void ValidationTest::exchange()
{
    QFETCH(SystemType, system);
    QFETCH(Texts, texts);
    QFETCH(QString, message);
    QFETCH(int, icon);
    QFETCH(Stored, stored);

    FormScene scene(system);
    ApplyTexts(*scene.form, texts);
    // Snapshot taken after the texts are typed; typing into fields alone must not change the
    // controller.
    const Parameters before = scene.controller.CurrentParameters();
    Parameters expected = before;
    // Each Stored entry overwrites one member through kMembers; every other member keeps its value
    // from before.
    for (auto it = stored.begin(); it != stored.end(); ++it)
        expected.*kMembers[it.key()] = it.value();

    // Created just before the read, so capture.messages holds only what the read shows.
    MessageCapture capture;
    const std::optional<Parameters> read = scene.form->ReadParameters();
    // Reading never stores: the caller does.
    QCOMPARE(scene.controller.CurrentParameters(), before);
    // An empty message column means the row expects acceptance.
    if (message.isEmpty()) {
        QVERIFY(read);
        QCOMPARE(*read, expected);
        QCOMPARE(capture.messages.size(), std::size_t(0));
    } else {
        QVERIFY(!read);
        // Exactly one message, even when several fields are bad.
        QCOMPARE(capture.messages.size(), std::size_t(1));
        QCOMPARE(capture.messages[0].caption, kCaption);
        QCOMPARE(capture.messages[0].text, message);
        QCOMPARE(int(capture.messages[0].icon), icon);
        // The texts stay as typed.
        for (auto it = texts.begin(); it != texts.end(); ++it)
            QCOMPARE(scene.form->Field(kMembers[it.key()])->text(), it.value());
    }
}

// Rows with a bad friction and a zero state, run on forms 2 and 4, to show which check each form
// runs first.
void ValidationTest::orderOfChecks_data()
{
    QTest::addColumn<SystemType>("system");
    QTest::addColumn<Texts>("texts");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("icon");
    // Type 2 checks the zero state before the friction; type 4 has none.
    QTest::newRow("type 2") << SystemType::Damped << Texts{{Friction, "abc"}, {Position, "0"}, {Velocity, "0"}}
                            << "Начальное положение и скорость груза равны 0" << int(QMessageBox::Warning);
    QTest::newRow("type 4") << SystemType::DrivenDamped << Texts{{Friction, "abc"}, {Position, "0"}, {Velocity, "0"}}
                            << "Неверно задан коэффициент трения" << int(QMessageBox::Critical);
    // Out of range rather than bad syntax, form 2 still reports the zero state first.
    QTest::newRow("type 2, friction out of range")
        << SystemType::Damped << Texts{{Friction, "20"}, {Position, "0"}, {Velocity, "0"}} << "Начальное положение и скорость груза равны 0"
        << int(QMessageBox::Warning);
    // Form 4 has no zero-state check, so the friction's range warning is the one message.
    QTest::newRow("type 4, friction out of range")
        << SystemType::DrivenDamped << Texts{{Friction, "20"}, {Position, "0"}, {Velocity, "0"}}
        << "Коэффициент трения должен быть в диапазоне 0.01 ... 10" << int(QMessageBox::Warning);
}

// Same read as in exchange, but only the single message, its icon and the untouched controller are
// checked.
void ValidationTest::orderOfChecks()
{
    QFETCH(SystemType, system);
    QFETCH(Texts, texts);
    QFETCH(QString, message);
    QFETCH(int, icon);
    FormScene scene(system);
    ApplyTexts(*scene.form, texts);
    MessageCapture capture;
    QVERIFY(!scene.form->ReadParameters());
    QCOMPARE(capture.messages.size(), std::size_t(1));
    QCOMPARE(capture.messages[0].text, message);
    QCOMPARE(int(capture.messages[0].icon), icon);
    // The controller still holds default Parameters: neither FormScene nor the refused read
    // changed it.
    QCOMPARE(scene.controller.CurrentParameters(), Parameters{});
}

// Tries each bad text in each field of each system's form, one field at a time, expecting one
// message of the right kind and nothing stored.
void ValidationTest::badInputGivesOneMessageAndStoresNothing()
{
    struct Bad {
        const char* name;
        QString text;
        // Syntax cases expect the rule's syntax message with a Critical icon; the others expect
        // its range message with a Warning icon.
        bool syntax; // else a range message, for fields whose range excludes it
    };
    // "1" followed by 999 zeros parses as a valid number too large for a double, so it is refused
    // as out of range, like "1e400".
    const QString thousandDigits = "1" + QString(999, '0');
    const std::vector<Bad> bad{
        {"empty", "", true},
        {"blank", " ", true},
        {"blanks inside", "1 5", true},
        {"tab", "5\t", true},
        {"two commas", "0,5,", true},
        {"comma first", ",5", true},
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
    // Systems() lists every system, and FormFields gives the rules of the fields that system's
    // form shows.
    for (const SystemDescription& description : Systems()) {
        FormScene scene(description.type);
        for (const FieldRule& rule : FormFields(description.type)) {
            for (const Bad& b : bad) {
                const QString where = QString("system %1, field %2, %3")
                                          .arg(int(description.type))
                                          .arg(QString::fromLatin1(rule.entry->fileKey))
                                          .arg(b.name);
                // "-0" lies inside the ranges that reach down to 0 or below.
                if (b.text == "-0" && rule.minimum <= 0)
                    continue;
                // Reloads the controller's values before each case, so the previous bad text is
                // gone and only one field is bad.
                scene.form->LoadParameters(scene.controller.CurrentParameters());
                scene.form->Field(rule.member)->setText(b.text);
                MessageCapture capture;
                const std::optional<Parameters> read = scene.form->ReadParameters();
                QVERIFY2(!read, qPrintable(where));
                QVERIFY2(capture.messages.size() == 1, qPrintable(where));
                const CapturedMessage& m = capture.messages[0];
                // The expected text comes from the field's own rule, as UTF-8, so each field's
                // message is checked against its own wording.
                QVERIFY2(m.text == QString::fromUtf8(b.syntax ? rule.syntaxMessage : rule.rangeMessage),
                         qPrintable(where + ": " + m.text));
                QVERIFY2(m.icon == (b.syntax ? QMessageBox::Critical : QMessageBox::Warning), qPrintable(where));
                // The controller stays at its defaults through every refused read.
                QVERIFY2(scene.controller.CurrentParameters() == Parameters{}, qPrintable(where));
            }
        }
    }
}

// One row per system, named by its description.
void ValidationTest::readReplacesOnlyTheFormsValues_data()
{
    QTest::addColumn<SystemType>("system");
    for (const SystemDescription& description : Systems())
        QTest::newRow(description.name) << description.type;
}

void ValidationTest::readReplacesOnlyTheFormsValues()
{
    // The values of the other systems' fields come from the controller, not
    // from the defaults; each field lands in its own value.
    QFETCH(SystemType, system);
    // FormScene's controller and form are set to held below, so each field starts from a
    // non-default value.
    FormScene scene(system);
    const Parameters held = OtherThanDefaults();
    scene.controller.SetParameters(held);
    scene.form->LoadParameters(held);
    MessageCapture capture;
    // With no edits every loaded text must read back to exactly the same double, member for
    // member.
    const std::optional<Parameters> unchanged = scene.form->ReadParameters();
    QVERIFY(unchanged);
    QCOMPARE(*unchanged, held);
    for (const FieldRule& rule : FormFields(system)) {
        const QString where = QString("field %1").arg(QString::fromLatin1(rule.entry->fileKey));
        // Reloads held before each field, so only one field differs at a time.
        scene.form->LoadParameters(held);
        // Each rule's maximum lies inside its range, so the read must accept it and give back the
        // same double.
        scene.form->Field(rule.member)->setText(FormatDouble(rule.maximum));
        Parameters expected = held;
        // Expected differs from held in this member only; a field that wrote into another member
        // would break the comparison.
        expected.*rule.member = rule.maximum;
        const std::optional<Parameters> read = scene.form->ReadParameters();
        QVERIFY2(read && *read == expected, qPrintable(where));
    }
    // No read in this test may show a message.
    QVERIFY(capture.messages.empty());
    // Reads return values but leave the controller unchanged.
    QCOMPARE(scene.controller.CurrentParameters(), held);
}

// Loads values that cannot print exactly and checks that the fields show them with 15 significant
// digits.
void ValidationTest::loadWritesGeneralFormat()
{
    FormScene scene(SystemType::DynamicDamper);
    Parameters p = scene.controller.CurrentParameters();
    // 0.1 + 0.2 is not exactly 0.3 as a double, yet it must show as "0.3"; 1/3 must show as
    // "0.333333333333333".
    p.damperFriction = 0.1 + 0.2;
    p.mass = 1.0 / 3.0;
    scene.controller.SetParameters(p);
    MessageCapture capture;
    scene.form->LoadParameters(scene.controller.CurrentParameters());
    QVERIFY(capture.messages.empty());
    // Apart from mass and damper friction, these are the default values shown as text on form 5.
    const QMap<int, QString> expected{{Mass, "0.333333333333333"}, {Stiffness, "1"}, {Friction, "0.3"}, {Position, "5"},
                                      {Velocity, "3"},  {Force, "3"}, {Frequency, "1"}, {DamperMass, "2"},
                                      {DamperStiffness, "0.4"}, {DamperPosition, "1"}, {DamperVelocity, "1"}, {DamperFriction, "0.3"}};
    for (auto it = expected.begin(); it != expected.end(); ++it)
        QCOMPARE(scene.form->Field(kMembers[it.key()])->text(), it.value());
}

void ValidationTest::loadShowsValuesWithoutChecks()
{
    // Loading replaces whatever the fields hold, a bad text included, and
    // neither checks nor reports anything; what it shows reads back as is.
    FormScene scene(SystemType::Free);
    // A bad text placed before loading; the load must overwrite it without a message.
    scene.form->Field(kMembers[Mass])->setText("abc");
    Parameters p = scene.controller.CurrentParameters();
    p.mass = 7;
    p.initialPosition = 0;
    p.initialVelocity = 0; // a zero state the checks would refuse
    MessageCapture capture;
    scene.form->LoadParameters(p);
    QVERIFY(capture.messages.empty());
    QCOMPARE(scene.form->Field(kMembers[Mass])->text(), QString("7"));
    QCOMPARE(scene.form->Field(kMembers[Position])->text(), QString("0"));

    // Position becomes 1 so the zero-state check passes; every other field must read back exactly
    // what the load wrote.
    scene.form->Field(kMembers[Position])->setText("1");
    p.initialPosition = 1;
    const std::optional<Parameters> read = scene.form->ReadParameters();
    QVERIFY(read);
    QCOMPARE(*read, p);
    QVERIFY(capture.messages.empty());
}

// Stores a successful read in the controller, then rebuilds the form for another system and checks
// the values it loads.
void ValidationTest::sharedValuesShowOnNextForm()
{
    // What the main window does: a successful read is stored, a system
    // change shows the stored values on the next form.
    RunController controller;
    controller.ChooseSystem(SystemType::Free);
    // MakeForm returns an owning pointer; reset destroys the form before the next one is made.
    auto freeForm = MakeForm(SystemType::Free, controller);
    freeForm->LoadParameters(controller.CurrentParameters());
    freeForm->Field(kMembers[Mass])->setText("2");
    std::optional<Parameters> read = freeForm->ReadParameters();
    QVERIFY(read);
    controller.SetParameters(*read);
    // Typed but never read or stored, so the next form shows the default stiffness "1", not 9.
    freeForm->Field(kMembers[Stiffness])->setText("9"); // typed, never read
    freeForm.reset();

    controller.ChooseSystem(SystemType::DrivenDamped);
    auto drivenDamped = MakeForm(SystemType::DrivenDamped, controller);
    drivenDamped->LoadParameters(controller.CurrentParameters());
    QCOMPARE(drivenDamped->Field(kMembers[Mass])->text(), QString("2"));
    QCOMPARE(drivenDamped->Field(kMembers[Stiffness])->text(), QString("1"));
    // Friction and frequency are not on form 1; form 4 shows their defaults 0.3 and 1.
    QCOMPARE(drivenDamped->Field(kMembers[Friction])->text(), QString("0.3"));
    QCOMPARE(drivenDamped->Field(kMembers[Frequency])->text(), QString("1"));

    // The friction stored from form 4 shows on form 5, under its own field id.
    drivenDamped->Field(kMembers[Friction])->setText("0.7");
    read = drivenDamped->ReadParameters();
    QVERIFY(read);
    controller.SetParameters(*read);
    drivenDamped.reset();
    controller.ChooseSystem(SystemType::DynamicDamper);
    auto damper = MakeForm(SystemType::DynamicDamper, controller);
    damper->LoadParameters(controller.CurrentParameters());
    // The 0.7 stored from form 4 shows on form 5, and the mass 2 stored from form 1 survives both
    // changes of system.
    QCOMPARE(damper->Field(kMembers[Friction])->text(), QString("0.7"));
    QCOMPARE(damper->Field(kMembers[Mass])->text(), QString("2"));
}

// Returns a new test object that main runs through QTest::qExec and then deletes.
QObject* NewValidationTest() { return new ValidationTest; }

#include "validation_test.moc"
