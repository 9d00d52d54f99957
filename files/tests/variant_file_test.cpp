/*
 * Checks the variant file format end to end. A damped driven parameter set with three hidden
 * parameters and two questions is encoded with a fixed salt. The tests decode it back, search its
 * text for any readable form of the hidden numbers, and confirm that plain parameter files still
 * load through the variant reader. They also feed the reader JSON damaged one field at a time,
 * where each row names a fragment the refusal message must contain. The answer-file tests follow
 * the same pattern, with a round trip through a temporary folder and a table of bad answer
 * documents.
 */
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <functional>

#include "core/number_format.h"
#include "core/parameter_catalogue.h"
#include "core/variant.h"
#include "files/answer_file.h"
#include "files/parameter_file.h"
#include "files/variant_file.h"

using namespace resotron;

namespace {

// A damped driven variant with three hidden values that no other value of
// the file or the sheet shares.
ParameterSet VariantSet()
{
    ParameterSet set;
    // readsBackWhatItWrote expects these settings back exactly, compared as one value.
    set.settings = {SystemType::DrivenDamped, 0.05, 60.0, DiagramKind::Amplitude};
    set.parameters.mass = 0.35;
    set.parameters.stiffness = 2.17;
    set.parameters.friction = 0.0482;
    return set;
}

VariantSheet Sheet()
{
    // The expected answers are computed from the full parameters before hiding, so they depend on
    // the hidden values.
    const TheoryQuantities theory = ComputeTheory(VariantSet().parameters, SystemType::DrivenDamped);
    VariantSheet sheet;
    sheet.label = "07";
    sheet.hidden = {ParameterByFileKey("mass"), ParameterByFileKey("stiffness"), ParameterByFileKey("friction")};
    // Each question is key, expected value and tolerance in percent; hiddenValuesAreNotReadable
    // also searches the file for these two expected values.
    sheet.questions = {{"naturalFrequency", theory.naturalFrequency, 2.0}, {"qualityFactor", theory.qualityFactor, 5.0}};
    sheet.attempts = 3;
    return sheet;
}

// A fixed salt makes the encoding repeatable, so the tests can call this again and compare bytes.
QByteArray Encoded() { return EncodeVariantFile(VariantSet(), Sheet(), "0123456789abcdef"); }

// Every way a person or a program would write the value as text.
QStringList Writings(double value)
{
    QStringList texts;
    const QString exact = QString::fromStdString(ExactNumber(value));
    texts << exact << QString(exact).replace('.', ',');
    // For 0.35 these include 3.50e-01, 0.350 and 0.35; each form is also tried with a decimal
    // comma.
    for (const char* format : {"%.2e", "%.1e", "%.3e", "%.3g", "%.4g", "%.6g", "%.15g", "%.17g", "%.3f", "%.4f"}) {
        char text[64];
        std::snprintf(text, sizeof text, format, value);
        const QString written = QString::fromLatin1(text);
        texts << written << QString(written).replace('.', ',');
        // 3.5e-1 as well as 3.5e-01.
        texts << QString(written).replace(QStringLiteral("e-0"), QStringLiteral("e-"))
                     .replace(QStringLiteral("e+0"), QStringLiteral("e"));
    }
    // Texts without a point, a comma or an exponent (a whole number) could
    // stand anywhere; none of the values here is whole.
    QStringList plausible;
    for (const QString& text : texts)
        if (text.contains('.') || text.contains(',') || text.contains('e'))
            plausible << text;
    // Several formats give the same text, for 0.35 both %.3g and %.4g write 0.35, so each writing
    // is checked and reported once.
    plausible.removeDuplicates();
    return plausible;
}

QByteArray ChangedVariant(const std::function<void(QJsonObject& root, QJsonObject& variant)>& change)
{
    // Starts from the sealed file and lets the change edit the root, the variant or both; the
    // variant is written back only if the root still holds an object there, so a row that replaces
    // it with a number keeps that number.
    QJsonObject root = QJsonDocument::fromJson(Encoded()).object();
    QJsonObject variant = root["variant"].toObject();
    change(root, variant);
    if (root["variant"].isObject())
        root["variant"] = variant;
    return QJsonDocument(root).toJson();
}

QByteArray AnswerJson(const std::function<void(QJsonObject&)>& change)
{
    // A valid answer file; each bad-answer row changes one thing in it.
    QJsonObject root{{"format", "resotron-answers"},
                     {"version", 1},
                     {"variant", "07"},
                     {"answers", QJsonObject{{"naturalFrequency", 2.49}, {"qualityFactor", 18.0}}},
                     {"attempts", 2}};
    change(root);
    return QJsonDocument(root).toJson();
}

} // namespace

class VariantFileTest : public QObject {
    Q_OBJECT

private slots:
    void readsBackWhatItWrote()
    {
        ParameterSet current;
        // current carries a damper mass the file does not set; the check below expects it to
        // survive, while forceAmplitude comes back at the Parameters default.
        current.parameters.damperMass = 9.5;
        const VariantFileLoad load = DecodeVariantFile(Encoded(), current);
        QVERIFY2(load.set && load.variant, qPrintable(load.message));
        QVERIFY(load.set->parameters.mass == 0.35 && load.set->parameters.stiffness == 2.17 &&
                load.set->parameters.friction == 0.0482);
        QCOMPARE(load.set->parameters.forceAmplitude, Parameters{}.forceAmplitude);
        QCOMPARE(load.set->parameters.damperMass, 9.5);
        QVERIFY(load.set->settings == VariantSet().settings);
        const VariantSheet expected = Sheet();
        QCOMPARE(load.variant->label, expected.label);
        // Hidden entries are compared as catalogue pointers, in order.
        QVERIFY(load.variant->hidden == expected.hidden);
        QCOMPARE(load.variant->attempts, 3);
        QCOMPARE(load.variant->questions.size(), expected.questions.size());
        // Each question's expected value exists only in the sealed block, so a match here shows
        // the seal opened with the stored salt.
        for (std::size_t i = 0; i < expected.questions.size(); ++i) {
            QCOMPARE(load.variant->questions[i].key, expected.questions[i].key);
            QCOMPARE(load.variant->questions[i].expected, expected.questions[i].expected);
            QCOMPARE(load.variant->questions[i].tolerancePercent, expected.questions[i].tolerancePercent);
        }
        // The same salt writes the same bytes; another salt seals differently.
        QCOMPARE(Encoded(), EncodeVariantFile(VariantSet(), Sheet(), "0123456789abcdef"));
        QVERIFY(Encoded() != EncodeVariantFile(VariantSet(), Sheet(), "fedcba9876543210"));
    }

    void hiddenValuesAreNotReadable()
    {
        // The whole encoded file is searched as text for every writing of the three hidden values
        // and both expected answers.
        const QString text = QString::fromUtf8(Encoded());
        std::vector<double> hidden{0.35, 2.17, 0.0482};
        for (const Question& question : Sheet().questions)
            hidden.push_back(question.expected);
        for (const double value : hidden)
            for (const QString& writing : Writings(value))
                QVERIFY2(!text.contains(writing), qPrintable(writing + " is readable in\n" + text));
        // The visible values are still there to read.
        QVERIFY(text.contains(QStringLiteral("\"forceAmplitude\": 3")));
        QVERIFY(text.contains(QStringLiteral("\"mass\"")));
    }

    void plainParameterFilesReadAsBefore()
    {
        ParameterSet set = VariantSet();
        // A file with no variant object at all.
        const QByteArray plain = EncodeParameterFile(set);
        const VariantFileLoad load = DecodeVariantFile(plain, ParameterSet{});
        QVERIFY2(load.set, qPrintable(load.message));
        QVERIFY(!load.variant);
        // Both readers must give the same parameters from the same plain bytes.
        QVERIFY(load.set->parameters == DecodeParameterFile(plain, ParameterSet{}).set->parameters);
        // The plain reader refuses a variant rather than show its values unlocked.
        const ParameterFileLoad asPlain = DecodeParameterFile(Encoded(), ParameterSet{});
        QVERIFY(!asPlain.set);
        // The expected fragment names the file as a variant file.
        QVERIFY2(asPlain.message.contains(QStringLiteral("файл варианта")), qPrintable(asPlain.message));
        // A damaged plain file keeps its own message.
        QByteArray damaged = plain;
        // 77 replaces the mass in the plain text; the test expects both readers to refuse it with
        // one and the same message.
        damaged.replace("\"mass\": 0.35", "\"mass\": 77");
        QCOMPARE(DecodeVariantFile(damaged, ParameterSet{}).message, DecodeParameterFile(damaged, ParameterSet{}).message);
    }

    void damagedVariantIsRefused_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("problem");
        // Each row is a variant file changed by one edit, plus a fragment of the refusal it must
        // produce; fragments are matched with contains, so the full message may say more.
        const auto row = [](const char* name, const QByteArray& bytes, const char* problem) {
            QTest::newRow(name) << bytes << QString::fromUtf8(problem);
        };
        using V = QJsonObject;
        // Replaces the whole variant object with a number, which ChangedVariant then leaves in
        // place.
        row("not an object", ChangedVariant([](V& root, V&) { root["variant"] = 7; }), "поле варианта повреждено");
        row("no label", ChangedVariant([](V&, V& v) { v.remove("label"); }), "номер варианта");
        row("label of letters", ChangedVariant([](V&, V& v) { v["label"] = "seven"; }), "номер варианта");
        row("no salt", ChangedVariant([](V&, V& v) { v.remove("salt"); }), "нет соли");
        // One changed character of the salt changes the keystream; the check expects the unsealed
        // bytes then to fail as JSON.
        row("another salt", ChangedVariant([](V&, V& v) { v["salt"] = "0123456789abcdee"; }), "скрытые значения не читаются");
        // Twenty base64 characters decode to only the start of the sealed JSON, which cannot parse
        // as a whole object.
        row("sealed cut", ChangedVariant([](V&, V& v) { v["sealed"] = v["sealed"].toString().left(20); }),
            "скрытые значения не читаются");
        row("sealed not base64", ChangedVariant([](V&, V& v) { v["sealed"] = "@@@@"; }), "скрытые значения не читаются");
        row("sealed a number", ChangedVariant([](V&, V& v) { v["sealed"] = 5; }), "скрытые значения не читаются");
        row("unknown hidden", ChangedVariant([](V&, V& v) { v["hidden"] = QJsonArray{"mass", "colour", "friction"}; }),
            "скрытый параметр «colour»");
        row("hidden twice", ChangedVariant([](V&, V& v) { v["hidden"] = QJsonArray{"mass", "mass", "friction"}; }),
            "повторный скрытый параметр");
        // The sealed block still holds three values, so two hidden names do not match its count.
        row("a hidden one fewer", ChangedVariant([](V&, V& v) { v["hidden"] = QJsonArray{"mass", "stiffness"}; }),
            "не сходятся");
        // Puts mass back among the visible parameters while it is still listed as hidden.
        row("hidden and shown", ChangedVariant([](V& root, V&) {
                QJsonObject p = root["parameters"].toObject();
                p["mass"] = 1.0;
                root["parameters"] = p;
            }),
            "не скрыт");
        row("no questions", ChangedVariant([](V&, V& v) { v["questions"] = QJsonArray{}; }), "нет вопросов");
        row("unknown question", ChangedVariant([](V&, V& v) {
                v["questions"] = QJsonArray{V{{"key", "speed"}, {"tolerance", 2}}, V{{"key", "qualityFactor"}, {"tolerance", 5}}};
            }),
            "неизвестный или повторный вопрос «speed»");
        row("a question the system lacks", ChangedVariant([](V&, V& v) {
                v["questions"] = QJsonArray{V{{"key", "tuningFrequency"}, {"tolerance", 2}}, V{{"key", "qualityFactor"}, {"tolerance", 5}}};
            }),
            "нет величины «tuningFrequency»");
        row("zero tolerance", ChangedVariant([](V&, V& v) {
                v["questions"] = QJsonArray{V{{"key", "naturalFrequency"}, {"tolerance", 0}}, V{{"key", "qualityFactor"}, {"tolerance", 5}}};
            }),
            "допуск вопроса «naturalFrequency»");
        row("attempts negative", ChangedVariant([](V&, V& v) { v["attempts"] = -1; }), "число попыток");
        row("attempts a fraction", ChangedVariant([](V&, V& v) { v["attempts"] = 1.5; }), "число попыток");
        row("an extra field", ChangedVariant([](V&, V& v) { v["answers"] = 1; }), "лишнее поле «answers»");
        // The hidden parameters must be on the form of the file's system; with another system
        // value the check expects at least one of them not to be.
        row("another system", ChangedVariant([](V& root, V&) { root["system"] = 1; }), "не скрыт или не относится");
        // Without a system the decoder hands the file to the parameter reader, and the expected
        // fragment is that reader's complaint about the missing field.
        row("no system", ChangedVariant([](V& root, V&) { root.remove("system"); }), "нет поля «system»");
    }

    void damagedVariantIsRefused()
    {
        QFETCH(QByteArray, contents);
        QFETCH(QString, problem);
        const VariantFileLoad load = DecodeVariantFile(contents, ParameterSet{});
        // A refusal returns neither the set nor the sheet, and its message must be a single line.
        QVERIFY(!load.set && !load.variant);
        QVERIFY2(load.message.contains(problem), qPrintable(load.message));
        QVERIFY(!load.message.contains('\n'));
    }

    void loadNamesTheFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(VariantFileName("07"));
        // For label 07 the file name is variant-07.resotron.
        QCOMPARE(path.section('/', -1), QStringLiteral("variant-07.resotron"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A one-letter salt passes the salt check but does not unseal to the sealed JSON.
        file.write(ChangedVariant([](QJsonObject&, QJsonObject& v) { v["salt"] = "x"; }));
        file.close();
        const VariantFileLoad load = LoadVariantFile(path, ParameterSet{});
        QVERIFY(!load.set);
        // Load failures name the file and then give the decoder's reason.
        QVERIFY2(load.message.startsWith(QStringLiteral("Файл «variant-07.resotron» не открыт: ")), qPrintable(load.message));
        // A directory in place of a file must also fail.
        QVERIFY(!LoadVariantFile(dir.path(), ParameterSet{}).set);
    }

    void answerFileRoundTrip()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(AnswerFileName("07"));
        // A negative fractional answer checks that signs and fractions survive the file.
        const AnswerFile answers{"07", {{"naturalFrequency", 2.49}, {"qualityFactor", -0.125}}, 2};
        // nullopt means saved; a message in the optional means failure, as the missing folder
        // below shows.
        QCOMPARE(SaveAnswerFile(path, answers), std::nullopt);
        const AnswerFileLoad load = LoadAnswerFile(path);
        QVERIFY2(load.answers, qPrintable(load.message));
        QCOMPARE(load.answers->variant, answers.variant);
        QCOMPARE(load.answers->attempts, 2);
        QVERIFY(load.answers->answers == answers.answers);
        QCOMPARE(QJsonDocument::fromJson(EncodeAnswerFile(answers)).object()["format"].toString(),
                 QStringLiteral("resotron-answers"));
        QVERIFY(SaveAnswerFile(dir.filePath("missing/folder/a.json"), answers).has_value());
    }

    void badAnswerFile_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("problem");
        const auto row = [](const char* name, const QByteArray& bytes, const char* problem) {
            QTest::newRow(name) << bytes << QString::fromUtf8(problem);
        };
        using O = QJsonObject;
        // Empty bytes and a document cut to 40 bytes are both refused as not being JSON objects.
        row("empty", "", "не объект JSON");
        row("truncated", AnswerJson([](O&) {}).left(40), "не объект JSON");
        // The format field is what tells answer files from parameter files.
        row("a parameter file", "{\"format\": \"resotron-parameters\", \"version\": 1}", "это не файл ответов");
        row("newer version", AnswerJson([](O& r) { r["version"] = 2; }), "версия формата должна быть 1");
        row("variant a number", AnswerJson([](O& r) { r["variant"] = 7; }), "номер варианта");
        row("variant empty", AnswerJson([](O& r) { r["variant"] = ""; }), "номер варианта");
        // An array where the answers object belongs is reported as a missing field.
        row("answers a list", AnswerJson([](O& r) { r["answers"] = QJsonArray{1}; }), "нет поля «answers»");
        row("unknown key", AnswerJson([](O& r) { r["answers"] = O{{"speed", 1}}; }), "неизвестная величина «speed»");
        // A number written as text with a decimal comma is refused rather than converted.
        row("answer as text", AnswerJson([](O& r) { r["answers"] = O{{"qualityFactor", "18,0"}}; }),
            "ответ «qualityFactor» должен быть числом");
        row("no attempts", AnswerJson([](O& r) { r.remove("attempts"); }), "attempts");
        // 101 attempts must be refused, so the accepted count has an upper bound below it.
        row("attempts too many", AnswerJson([](O& r) { r["attempts"] = 101; }), "attempts");
        row("extra field", AnswerJson([](O& r) { r["name"] = "Иванов"; }), "лишнее поле «name»");
    }

    void badAnswerFile()
    {
        QFETCH(QByteArray, contents);
        QFETCH(QString, problem);
        const AnswerFileLoad load = DecodeAnswerFile(contents);
        // DecodeAnswerFile works on bytes alone, so these rows need no files.
        QVERIFY(!load.answers);
        QVERIFY2(load.message.contains(problem), qPrintable(load.message));
    }
};

QObject* NewVariantFileTest() { return new VariantFileTest; }

#include "variant_file_test.moc"
