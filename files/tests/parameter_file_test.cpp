/*
 * Tests how parameter files are saved and loaded. It covers a round trip for every system, the
 * hand-taken points with their theory worked out again, the 64 KiB size limit, a table of broken
 * files, unreadable and unwritable paths, and the English translation of the messages. SampleSet
 * and Elsewhere give two sets whose values all differ, so a value loaded from the wrong source
 * shows. ValidObject builds one loadable JSON object, and Changed, WithParameter,
 * WithParameterText and Padded each derive a bad file from it by a single change. The test files
 * are written into the fixture's temporary folder `m_dir`.
 */
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>

#include "core/parameter_catalogue.h"
#include "core/parameter_table.h"
#include "core/system_table.h"
#include "files/parameter_file.h"
#include "translations/interface_language.h"

using namespace resotron;

// Lets QFETCH carry SystemType in roundTrip's data column.
Q_DECLARE_METATYPE(SystemType)

namespace {

// A set that differs from the defaults in every value the form holds, so
// that a value taken from the wrong field or left out shows.
ParameterSet SampleSet(SystemType system)
{
    ParameterSet set;
    // Each kind a file can name, and the phase portrait it names by silence.
    constexpr DiagramKind kDiagrams[] = {DiagramKind::Energy, DiagramKind::PhasePortrait, DiagramKind::Power,
                                         DiagramKind::Nyquist, DiagramKind::Amplitude};
    // The system's number, counted from 1, picks its entry in kDiagrams. Step 0.01 and time 150
    // differ from Elsewhere's 0.1 and 40, so settings taken from the wrong set show.
    set.settings = {system, 0.01, 150.0, kDiagrams[static_cast<int>(system) - 1]};
    // Each form field gets its minimum plus an offset that grows by 0.25: the first gets minimum +
    // 0.125, the second minimum + 0.375, and so on. No two fields share an offset, and none lies
    // on its minimum.
    double shift = 0.125;
    for (const FieldRule& field : FormFields(system)) {
        set.parameters.*field.member = field.minimum + shift;
        shift += 0.25;
    }
    return set;
}

// Every value of `p` differs from the sample's, so that a value the file
// must not touch shows when it is overwritten.
ParameterSet Elsewhere()
{
    ParameterSet current;
    // Every catalogue entry gets 7.75, including those on no form, so a value the file has no
    // right to change stays visible.
    for (const ParameterEntry& name : ParameterCatalogue())
        current.parameters.*name.member = 7.75;
    current.settings = {SystemType::Damped, 0.1, 40.0, DiagramKind::Phase};
    return current;
}

QJsonObject ValidObject(SystemType system = SystemType::DrivenDamped)
{
    QJsonObject values;
    for (const FieldRule& field : FormFields(system))
        values.insert(QLatin1String(field.entry->fileKey), field.minimum + 0.5);
    QJsonObject root{{"format", "resotron-parameters"}, {"version", 1},   {"system", static_cast<int>(system)},
                     {"parameters", values},            {"step", 0.05}, {"totalTime", 20}};
    // The diagram key is written only for systems that offer diagrams. The "no diagram" row shows
    // that leaving it out is refused for the driven damped system.
    if (!Describe(system).diagrams.empty())
        root.insert("diagram", "amplitude");
    return root;
}

// The keys a point has in a parameter file.
QJsonObject PointObject(double omega, double amplitude, double lag, bool settled, double time)
{
    return {{"omega", omega}, {"amplitude", amplitude}, {"phase_lag", lag}, {"settled", settled}, {"time", time}};
}

QByteArray Json(const QJsonObject& root) { return QJsonDocument(root).toJson(); }

// The change is made on a copy of the one valid object, so each bad-file row differs from a
// loadable file only by that change.
QByteArray Changed(const std::function<void(QJsonObject&)>& change, SystemType system = SystemType::DrivenDamped)
{
    QJsonObject root = ValidObject(system);
    change(root);
    return Json(root);
}

QByteArray WithParameter(const char* name, const QJsonValue& value, SystemType system = SystemType::DrivenDamped)
{
    return Changed(
        [&](QJsonObject& root) {
            QJsonObject values = root["parameters"].toObject();
            // Overwrites the value if the key exists, or adds a new key.
            values[name] = value;
            root["parameters"] = values;
        },
        system);
}

// Replaces the text of one parameter's value in the written JSON, for
// numbers that JSON cannot carry.
QByteArray WithParameterText(const char* name, const char* text)
{
    // 123456 is written by QJsonDocument as the text "123456", which the replace then swaps for
    // text that JSON cannot hold, such as NaN or 1e999.
    QByteArray bytes = WithParameter(name, 123456.0);
    bytes.replace("123456", text);
    return bytes;
}

QByteArray Padded(qint64 size)
{
    QByteArray bytes = Json(ValidObject());
    // Pads with trailing spaces to exactly `size` bytes, which keeps the JSON valid. Padded(65536)
    // must still load and Padded(65537) must be refused. `size` must be no smaller than the JSON
    // itself.
    bytes.append(QByteArray(size - bytes.size(), ' '));
    return bytes;
}

} // namespace

class ParameterFileTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString Write(const QString& name, const QByteArray& bytes)
    {
        // qFatal stops the whole run, since a row whose file was never written would test nothing.
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write the test file");
        return path;
    }

private slots:
    void roundTrip_data()
    {
        QTest::addColumn<SystemType>("system");
        // One row per system, named by the system's name.
        for (const SystemDescription& d : Systems())
            QTest::newRow(d.name) << d.type;
    }

    void roundTrip()
    {
        QFETCH(SystemType, system);
        const ParameterSet saved = SampleSet(system);
        const QString path = m_dir.filePath(QStringLiteral("set.resotron"));
        // An empty optional means the save gave no error message.
        QCOMPARE(SaveParameterFile(path, saved), std::nullopt);

        const ParameterSet current = Elsewhere();
        const ParameterFileLoad loaded = LoadParameterFile(path, current);
        QVERIFY2(loaded.set.has_value(), qPrintable(loaded.message));
        const std::vector<FieldRule> fields = FormFields(system);
        // Each catalogue value must come from the file when it is on this system's form, and from
        // `current` otherwise.
        for (const ParameterEntry& name : ParameterCatalogue()) {
            const bool onForm = std::any_of(fields.begin(), fields.end(),
                                            [&](const FieldRule& f) { return f.member == name.member; });
            const Parameters& expected = onForm ? saved.parameters : current.parameters;
            QCOMPARE(loaded.set->parameters.*name.member, expected.*name.member);
        }
        // The system, step, time and diagram are compared as one.
        QVERIFY(loaded.set->settings == saved.settings);

        // Only the form's own values are written.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonObject written = QJsonDocument::fromJson(file.readAll()).object()["parameters"].toObject();
        // Only as many parameters are written as the form has fields.
        QCOMPARE(written.size(), static_cast<qsizetype>(fields.size()));
    }

    // The points go with the values and come back measured as they were,
    // with the theory computed again from the file's values.
    void pointsRoundTrip()
    {
        ParameterSet saved = SampleSet(SystemType::DrivenDamped);
        const Parameters& p = saved.parameters;
        const auto point = [](double w, double a, double lag, bool settled, double time) {
            LivePoint live;
            live.frequency = w;
            live.amplitude = a;
            live.phaseLag = lag;
            live.settled = settled;
            live.time = time;
            // Not written: the file's values give the theory anew.
            live.theoryAmplitude = live.theoryPhaseLag = -1.0;
            return live;
        };
        // 0.1/3 and 2/7 have no short decimal form, so exact comparison shows that full double
        // precision survives. The rows also cover a tiny and a zero amplitude, a negative lag and
        // time zero.
        saved.points = {point(0.1 / 3.0, 2.0 / 7.0, 0.1, true, 40.05), point(1.75, 1e-9, 3.0, false, 1e5),
                        point(0.9, 0.0, -0.25, true, 0.0)};
        const QString path = m_dir.filePath(QStringLiteral("points.resotron"));
        QCOMPARE(SaveParameterFile(path, saved), std::nullopt);

        ParameterSet current = Elsewhere();
        // `current` has a point of its own; the loaded set must hold only the file's three.
        current.points = {point(5, 5, 5, true, 5)};
        const ParameterFileLoad loaded = LoadParameterFile(path, current);
        QVERIFY2(loaded.set.has_value(), qPrintable(loaded.message));
        QCOMPARE(loaded.set->points.size(), saved.points.size());
        // The theory used here has h = F/m, ω₀ = √(k/m) and δ = c/(2m). The amplitude is
        // h/√((ω₀²−ω²)² + (2δω)²) and the lag is atan2(2δω, ω₀²−ω²). Both are checked to within
        // 1e-12, relative for the amplitude.
        const double h = p.forceAmplitude / p.mass;
        const double w0 = std::sqrt(p.stiffness / p.mass);
        const double delta = p.friction / (2.0 * p.mass);
        for (std::size_t i = 0; i < saved.points.size(); ++i) {
            const LivePoint& in = saved.points[i];
            const LivePoint& out = loaded.set->points[i];
            QCOMPARE(out.frequency, in.frequency);
            QCOMPARE(out.amplitude, in.amplitude);
            QCOMPARE(out.phaseLag, in.phaseLag);
            QCOMPARE(out.settled, in.settled);
            QCOMPARE(out.time, in.time);
            const double w = in.frequency;
            const double detuning = w0 * w0 - w * w;
            QVERIFY(std::fabs(out.theoryAmplitude - h / std::hypot(detuning, 2.0 * delta * w)) <= 1e-12 * out.theoryAmplitude);
            QVERIFY(std::fabs(out.theoryPhaseLag - std::atan2(2.0 * delta * w, detuning)) <= 1e-12);
        }

        // A file without points takes none, whatever was there before, and
        // a set without points writes no field for them.
        saved.points.clear();
        const QByteArray plain = EncodeParameterFile(saved);
        QVERIFY(!QJsonDocument::fromJson(plain).object().contains("points"));
        // `current` still holds its point, yet nothing is loaded from it.
        const ParameterFileLoad none = DecodeParameterFile(plain, current);
        QVERIFY2(none.set.has_value(), qPrintable(none.message));
        QVERIFY(none.set->points.empty());
        // The undamped load's theory at ω₀ has no steady amplitude.
        ParameterSet driven = SampleSet(SystemType::Driven);
        // At ω = √(k/m) the detuning is zero. With no friction on this form, the amplitude formula
        // divides by zero and the expected theory amplitude is infinity.
        driven.points = {point(std::sqrt(driven.parameters.stiffness / driven.parameters.mass), 1.0, 1.5, false, 3.0)};
        const ParameterFileLoad resonance = DecodeParameterFile(EncodeParameterFile(driven), current);
        QVERIFY2(resonance.set.has_value(), qPrintable(resonance.message));
        QCOMPARE(resonance.set->points.front().theoryAmplitude, std::numeric_limits<double>::infinity());
    }

    void exactlyTheSizeLimitStillLoads()
    {
        // 64 × 1024 = 65536 bytes, exactly the limit.
        const ParameterFileLoad loaded = LoadParameterFile(Write("limit.resotron", Padded(64 * 1024)), Elsewhere());
        QVERIFY2(loaded.set.has_value(), qPrintable(loaded.message));
    }

    void badFile_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("problem");
        // Each row gives a name, the file's bytes and a piece of text the message must contain.
        const auto row = [](const char* name, const QByteArray& contents, const char* problem) {
            QTest::newRow(name) << contents << QString::fromUtf8(problem);
        };
        const QByteArray valid = Json(ValidObject());
        row("empty", "", "файл пуст");
        row("blank", "  \n\t ", "файл пуст");
        row("not JSON", "mass = 0.5\nstiffness = 1\n", "содержимое не JSON");
        row("binary", QByteArray("\x89PNG\r\n\x1a\n\0\0", 10), "содержимое не JSON");
        // The three cuts stop before a key, inside a number and inside a string. The second keeps
        // `"step": 0.0`, eleven characters, a number that could still go on.
        row("truncated", valid.left(valid.indexOf("\"step\"")), "файл обрывается");
        row("truncated after a number", valid.left(valid.indexOf("\"step\": 0.05") + 11), "файл обрывается");
        row("truncated in a string", valid.left(valid.indexOf("resotron-parameters") + 4), "файл обрывается");
        row("larger than 64 KiB", Padded(64 * 1024 + 1), "больше 64 КБ");
        row("a JSON array", "[1, 2, 3]", "это не файл параметров Resotron");
        row("another format", Changed([](QJsonObject& r) { r["format"] = "spreadsheet"; }),
            "это не файл параметров Resotron");
        row("no format", Changed([](QJsonObject& r) { r.remove("format"); }), "это не файл параметров Resotron");
        // Version 2 is reported as coming from a newer program, version 0 as invalid.
        row("newer version", Changed([](QJsonObject& r) { r["version"] = 2; }), "более новой версией программы");
        row("version zero", Changed([](QJsonObject& r) { r["version"] = 0; }), "неверная версия формата 0");
        row("version as text", Changed([](QJsonObject& r) { r["version"] = "1"; }),
            "поле «version» должно быть целым числом");
        row("no step", Changed([](QJsonObject& r) { r.remove("step"); }), "нет поля «step»");
        row("no parameters", Changed([](QJsonObject& r) { r.remove("parameters"); }), "нет поля «parameters»");
        row("parameters as a list", Changed([](QJsonObject& r) { r["parameters"] = QJsonArray{1, 2}; }),
            "поле «parameters» должно быть объектом");
        row("a parameter missing", Changed([](QJsonObject& r) {
                QJsonObject v = r["parameters"].toObject();
                v.remove("friction");
                r["parameters"] = v;
            }),
            "нет параметра «friction»");
        // ValidObject describes the driven damped system, whose form has no damperMass.
        row("a parameter of another form", WithParameter("damperMass", 1.0), "параметр «damperMass» не относится к системе");
        row("an unknown parameter", WithParameter("colour", 1.0), "параметр «colour» не относится к системе");
        // 50.5 lies just above the top of the 0.1 ... 50 range.
        row("mass out of range", WithParameter("mass", 50.5), "Масса груза должна быть в диапазоне 0.1 ... 50");
        row("negative friction", WithParameter("friction", -1), "Коэффициент трения должен быть в диапазоне 0.01 ... 10");
        // The driven conservative form has a range of its own.
        row("stiffness below the driven form's range", WithParameter("stiffness", 0.05, SystemType::Driven),
            "Жесткость пружины должна быть в диапазоне 0.1 ... 10");
        // For the free system, zero position and zero velocity together are refused with the
        // form's own zero-state message.
        row("load at rest in the centre", Changed([](QJsonObject& r) {
                QJsonObject v = r["parameters"].toObject();
                v["initialPosition"] = 0;
                v["initialVelocity"] = 0;
                r["parameters"] = v;
            }, SystemType::Free),
            kZeroStateMessage);
        row("a value as text", WithParameter("mass", "0.5"), "параметр «mass» должен быть числом");
        row("a value null", WithParameter("mass", QJsonValue::Null), "параметр «mass» должен быть числом");
        // These two pass through WithParameterText, since QJsonDocument cannot write them itself.
        row("NaN", WithParameterText("mass", "NaN"), "содержимое не JSON");
        row("1e999", WithParameterText("mass", "1e999"), "содержимое не JSON");
        row("unknown system", Changed([](QJsonObject& r) { r["system"] = 7; }), "неизвестная система 7");
        row("system zero", Changed([](QJsonObject& r) { r["system"] = 0; }), "неизвестная система 0");
        // 3.3e40 and −1e300 are too large for any integer type, and the load reports this rather
        // than converting them.
        row("a system number past any whole number type", Changed([](QJsonObject& r) { r["system"] = 3.3e40; }),
            "значение поля «system» слишком велико");
        row("a version number past any whole number type", Changed([](QJsonObject& r) { r["version"] = -1e300; }),
            "значение поля «version» слишком велико");
        row("system as text", Changed([](QJsonObject& r) { r["system"] = "4"; }),
            "поле «system» должно быть целым числом");
        // The driven conservative system does not offer the phase response diagram.
        row("a diagram the system does not offer",
            Changed([](QJsonObject& r) { r["diagram"] = "phase"; }, SystemType::Driven),
            "система «Периодически возмущаемый консервативный осциллятор» не показывает ФЧХ");
        row("a diagram for the phase portrait",
            Changed([](QJsonObject& r) { r["diagram"] = "amplitude"; }, SystemType::Damped),
            "система «Затухающий осциллятор» не показывает АЧХ");
        row("an unknown diagram", Changed([](QJsonObject& r) { r["diagram"] = "bode"; }), "неизвестная диаграмма «bode»");
        // What the file names is shown on one line and cut short.
        row("a diagram name over lines", Changed([](QJsonObject& r) { r["diagram"] = "amp\n  ued\u2028x"; }),
            "неизвестная диаграмма «amp?  ued?x»");
        // The 5000-character name is shown cut short, ending in an ellipsis.
        row("a very long parameter name", WithParameter(QByteArray(5000, 'm').constData(), 1.0),
            "параметр «mmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm…» не относится");
        row("no diagram", Changed([](QJsonObject& r) { r.remove("diagram"); }), "нет поля «diagram»");
        // 0.02 is not among the offered steps, while ValidObject's 0.05 is.
        row("a step not offered", Changed([](QJsonObject& r) { r["step"] = 0.02; }), "шаг 0.02 программа не предлагает");
        row("a step as text", Changed([](QJsonObject& r) { r["step"] = "0.05"; }), "поле «step» должно быть числом");
        // Whole seconds from 20 upward are accepted, but 4, 401 and the fractional 20.5 are
        // refused.
        row("too long a time", Changed([](QJsonObject& r) { r["totalTime"] = 401; }), "общее время расчета 401 с");
        row("too short a time", Changed([](QJsonObject& r) { r["totalTime"] = 4; }), "общее время расчета 4 с");
        row("a fractional time", Changed([](QJsonObject& r) { r["totalTime"] = 20.5; }), "общее время расчета 20.5 с");
        // The hand-taken points: the whole entry or nothing, and the first problem named with its point.
        const auto withPoints = [](QJsonArray points, SystemType system = SystemType::DrivenDamped) {
            // A valid first point means the broken one is reported as point 2, since points are
            // counted from 1.
            points.prepend(PointObject(1.0, 0.5, 0.2, true, 30.0));
            return Changed(
                [&](QJsonObject& r) {
                    r["points"] = points;
                    // The diagram key is dropped where amplitude is not offered, so the points are
                    // the row's only problem.
                    if (!Describe(system).Offers(DiagramKind::Amplitude))
                        r.remove("diagram");
                },
                system);
        };
        // A point that lacks only the named key.
        const auto without = [](const char* key) {
            QJsonObject point = PointObject(1.5, 0.5, 0.2, true, 30.0);
            point.remove(key);
            return QJsonArray{point};
        };
        row("points as an object", Changed([](QJsonObject& r) { r["points"] = QJsonObject{{"omega", 1}}; }),
            "поле «points» должно быть списком точек");
        row("a point as a number", withPoints({2.5}), "точка 2 поля «points»: должна быть объектом");
        row("a point without omega", withPoints(without("omega")), "точка 2 поля «points»: нет поля «omega»");
        row("a point without its lag", withPoints(without("phase_lag")), "точка 2 поля «points»: нет поля «phase_lag»");
        row("a point without settled", withPoints(without("settled")), "точка 2 поля «points»: нет поля «settled»");
        row("a point without time", withPoints(without("time")), "точка 2 поля «points»: нет поля «time»");
        row("omega zero", withPoints({PointObject(0.0, 0.5, 0.2, true, 1.0)}),
            "точка 2 поля «points»: значение поля «omega» должно быть больше 0");
        row("negative amplitude", withPoints({PointObject(1.0, -0.5, 0.2, true, 1.0)}),
            "точка 2 поля «points»: значение поля «amplitude» не может быть отрицательным");
        row("negative time", withPoints({PointObject(1.0, 0.5, 0.2, true, -1.0)}),
            "точка 2 поля «points»: значение поля «time» не может быть отрицательным");
        row("amplitude as text", withPoints({QJsonObject{{"omega", 1}, {"amplitude", "0.5"}, {"phase_lag", 0}, {"settled", true}, {"time", 1}}}),
            "точка 2 поля «points»: поле «amplitude» должно быть числом");
        row("settled as a number", withPoints({QJsonObject{{"omega", 1}, {"amplitude", 0.5}, {"phase_lag", 0}, {"settled", 1}, {"time", 1}}}),
            "точка 2 поля «points»: поле «settled» должно быть true или false");
        // The damped oscillator has no external force, so any points at all are refused, even the
        // valid first one.
        row("points on a system without a drive", withPoints({}, SystemType::Damped),
            "точки резонансной кривой есть только у систем с внешней силой, а в файле система «Затухающий осциллятор»");
    }

    void badFile()
    {
        QFETCH(QByteArray, contents);
        QFETCH(QString, problem);
        // The Cyrillic file name checks that the name appears in the message as written.
        const ParameterFileLoad loaded = LoadParameterFile(Write("лаба.resotron", contents), Elsewhere());
        QVERIFY(!loaded.set.has_value());
        // Every refusal begins the same way and names the file by its name alone.
        QVERIFY2(loaded.message.startsWith(QStringLiteral("Файл «лаба.resotron» не открыт: ")), qPrintable(loaded.message));
        QVERIFY2(loaded.message.contains(problem), qPrintable(loaded.message));
        // One message: one sentence.
        QCOMPARE(loaded.message.count(QLatin1Char('\n')), 0);
    }

    void unreadableFile()
    {
        const ParameterFileLoad missing = LoadParameterFile(m_dir.filePath("missing.resotron"), Elsewhere());
        QVERIFY(!missing.set.has_value());
        // The reason for a missing file is the system's, in the interface's words, in brackets.
        QCOMPARE(missing.message, QStringLiteral("Файл «missing.resotron» не открыт: его не удаётся прочитать "
                                                 "(нет такого файла или папки)."));
        const ParameterFileLoad folder = LoadParameterFile(m_dir.path(), Elsewhere());
        QVERIFY(!folder.set.has_value());
        QVERIFY2(folder.message.endsWith(QStringLiteral(": это папка, а не файл.")), qPrintable(folder.message));
    }

    void unwritablePath()
    {
        // The parent folder does not exist, so the save must fail and create nothing.
        const QString path = m_dir.filePath("no such folder/set.resotron");
        const std::optional<QString> message = SaveParameterFile(path, SampleSet(SystemType::Free));
        QVERIFY(message.has_value());
        QVERIFY2(message->startsWith(QStringLiteral("Файл «set.resotron» не сохранён: ")), qPrintable(*message));
        QVERIFY(!QFile::exists(path));
    }

    // Under the English translation every part of a message is English: the
    // file's own words, the names of systems and diagrams, the form's checks.
    void englishMessages_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << QByteArray("  \n") << "The file “bad.resotron” was not opened: the file is empty.";
        QTest::newRow("form's range") << WithParameter("mass", 0.05)
                                      << "The file “bad.resotron” was not opened: "
                                         "Load mass must be in the range 0.1 ... 50.";
        // 1e300 is refused with the form's own range message, given in English.
        QTest::newRow("form's syntax") << WithParameter("damperInitialPosition", 1e300, SystemType::DynamicDamper)
                                       << "The file “bad.resotron” was not opened: "
                                          "Damper initial position must be in the range -50 ... +50.";
        // The free system offers no diagrams, so adding one to its object is refused.
        QTest::newRow("no diagram here")
            << Changed([](QJsonObject& root) { root.insert("diagram", "amplitude"); }, SystemType::Free)
            << "The file “bad.resotron” was not opened: the system “Autonomous Conservative Linear Oscillator” "
               "does not show the amplitude response.";
        QTest::newRow("diagram not shown")
            << Changed([](QJsonObject& root) { root["diagram"] = "phase"; }, SystemType::Driven)
            << "The file “bad.resotron” was not opened: the system “Periodically Forced Conservative Oscillator” "
               "does not show the phase response.";
        QTest::newRow("foreign parameter") << WithParameter("damperMass", 1.0)
                                           << "The file “bad.resotron” was not opened: the parameter “damperMass” "
                                              "does not belong to the system “Periodically Forced Damped Oscillator”.";
    }

    void englishMessages()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        const QString path = Write(QStringLiteral("bad.resotron"), bytes);
        {
            // The translation holds only inside this block. The check after it shows that the
            // Russian messages return once it ends.
            InstalledTranslation english;
            QVERIFY(english.Install(InterfaceLanguage::English));
            const ParameterFileLoad load = LoadParameterFile(path, Elsewhere());
            QVERIFY(!load.set);
            QCOMPARE(load.message, message);
        }
        // Without it, the Russian the program has always shown.
        QVERIFY(LoadParameterFile(path, Elsewhere()).message.startsWith(QStringLiteral("Файл «bad.resotron» не открыт: ")));
    }
};

QObject* NewParameterFileTest() { return new ParameterFileTest; }

#include "parameter_file_test.moc"
