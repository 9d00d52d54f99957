/*
 * Checks the session store against real INI files in a temporary folder. A session written with
 * WriteSavedSession must read back unchanged through ReadSavedSession. A missing or damaged file
 * must give the defaults, and each bad value must fall back on its own while good values beside it
 * are kept. Every test case gets a fresh file name from init(), so no case sees another case's
 * writes. The recent-file list is tested the same way, both through its list helpers and through
 * the store.
 */
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "core/parameter_catalogue.h"
#include "files/recent_files.h"
#include "files/saved_session.h"

using namespace resotron;

namespace {

// Number of playback speeds the reader is told to accept; the rows expect 6 and -1 to fall back,
// while 4 and the remembered 5 are kept.
constexpr int kSpeedCount = 6;

// The fallback handed to the reader; each damaged row builds its expected session from this, and
// its lambda changes only what the file may keep.
SavedSession Defaults()
{
    SavedSession defaults;
    defaults.settings.system = SystemType::None;
    defaults.playbackSpeed = 2;
    return defaults;
}

// A session unlike the defaults in every value.
SavedSession Remembered()
{
    SavedSession session;
    // Sets every catalogue parameter through its member pointer, so a parameter added to the
    // catalogue is covered without changing this test; the next two lines then give two of them
    // other values.
    for (const ParameterEntry& name : ParameterCatalogue())
        session.parameters.*name.member = 0.75;
    session.parameters.initialPosition = -12.5;
    session.parameters.damperFriction = 0.0;
    session.settings = {SystemType::DrivenDamped, 0.1, 75.0, DiagramKind::Nyquist};
    session.playbackSpeed = 5;
    return session;
}

// Compares only the three parts the store round-trips; any other member of SavedSession is left
// out of the comparison.
bool SameSession(const SavedSession& a, const SavedSession& b)
{
    return a.parameters == b.parameters && a.settings == b.settings && a.playbackSpeed == b.playbackSpeed;
}

} // namespace

class SavedSessionTest : public QObject {
    Q_OBJECT

private:
    // Removed with its contents when the test object is deleted, so the INI files do not outlive
    // the run.
    QTemporaryDir m_dir;
    // QSettings keeps what it read of a file and may miss a rewrite within
    // the same second: every case has a file of its own.
    int m_case = 0;

    // For case 3 this gives resotron-3.ini inside the temporary folder.
    QString IniPath() const { return m_dir.filePath(QStringLiteral("resotron-%1.ini").arg(m_case)); }

    // What a second start reads from the file as it is on disk.
    SavedSession ReadBack() const
    {
        const QSettings store(IniPath(), QSettings::IniFormat);
        // Defaults() and kSpeedCount are the same ones each expected session is built from, so a
        // fallback shows up as an exact match.
        return ReadSavedSession(store, Defaults(), kSpeedCount);
    }

    void WriteIni(const QByteArray& text) const
    {
        QFile file(IniPath());
        // Truncate clears any earlier contents; a failed open or a short write ends the whole run
        // through qFatal, since every later check would read the wrong file.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size())
            qFatal("cannot write the settings file");
    }

private slots:
    // Qt Test calls init before each test function and before each data row, so each row of
    // damagedValuesFallBack also gets its own file.
    void init() { ++m_case; }

    void restoredOnASecondStart()
    {
        {
            // The inner scope destroys the writer before reading, and QSettings writes its changes
            // out by then, so ReadBack sees the file on disk.
            QSettings store(IniPath(), QSettings::IniFormat);
            WriteSavedSession(store, Remembered());
        }
        QVERIFY(SameSession(ReadBack(), Remembered()));
    }

    // No file exists yet for this case number, so every value must come from Defaults().
    void nothingRememberedGivesTheDefaults() { QVERIFY(SameSession(ReadBack(), Defaults())); }

    void damagedValuesFallBack_data()
    {
        // Each row holds raw INI text and a change that turns Defaults() into what the reader must
        // return; an empty lambda means nothing in the file may be kept.
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<std::function<void(SavedSession&)>>("expect");
        using Expect = std::function<void(SavedSession&)>;
        const auto row = [](const char* name, const char* ini, Expect expect) {
            QTest::newRow(name) << QByteArray(ini) << expect;
        };
        row("unknown system", "[session]\nsystem=9\n", [](SavedSession&) {});
        row("system as words", "[session]\nsystem=four\n", [](SavedSession&) {});
        row("system as a list", "[session]\nsystem=4, 5\n", [](SavedSession&) {});
        row("step not offered", "[session]\nstep=0.02\n", [](SavedSession&) {});
        row("step with a comma", "[session]\nstep=\"0,05\"\n", [](SavedSession&) {});
        row("time too long", "[session]\ntotalTime=1000\n", [](SavedSession&) {});
        row("time fractional", "[session]\ntotalTime=20.5\n", [](SavedSession&) {});
        row("unknown diagram", "[session]\ndiagram=7\n", [](SavedSession&) {});
        row("speed out of range", "[session]\nplaybackSpeed=6\n", [](SavedSession&) {});
        row("speed negative", "[session]\nplaybackSpeed=-1\n", [](SavedSession&) {});
        // Text, a word and an exponent too large for a double are each dropped, while the system,
        // step, speed and mass beside them are kept.
        row("good values kept beside bad ones",
            "[session]\nsystem=3\nstep=0.01\ntotalTime=abc\nplaybackSpeed=4\nparameters\\mass=2.5\n"
            "parameters\\stiffness=heavy\nparameters\\friction=1e999\n",
            [](SavedSession& s) {
                s.settings.system = SystemType::Driven;
                s.settings.step = 0.01;
                s.playbackSpeed = 4;
                s.parameters.mass = 2.5;
            });
        row("a diagram the system does not offer", "[session]\nsystem=3\ndiagram=2\n",
            [](SavedSession& s) { s.settings.system = SystemType::Driven; });
        row("a free system shows its phase portrait", "[session]\nsystem=1\ndiagram=3\n", [](SavedSession& s) {
            s.settings.system = SystemType::Free;
            s.settings.diagram = DiagramKind::PhasePortrait;
        });
        row("the energy of a free system", "[session]\nsystem=2\ndiagram=5\n", [](SavedSession& s) {
            s.settings.system = SystemType::Damped;
            s.settings.diagram = DiagramKind::Energy;
        });
        row("a value no form accepts", "[session]\nparameters\\mass=0\nparameters\\damperFriction=-1\n",
            [](SavedSession&) {});
        // 0.05 suits the free form but not the driven one, which is remembered.
        row("a value the remembered form refuses", "[session]\nsystem=3\nparameters\\stiffness=0.05\n",
            [](SavedSession& s) { s.settings.system = SystemType::Driven; });
        // Differs from the row before it only in the system, which pins down that the stiffness
        // check depends on the remembered system.
        row("the same value with a form that accepts it", "[session]\nsystem=1\nparameters\\stiffness=0.05\n",
            [](SavedSession& s) {
                s.settings.system = SystemType::Free;
                s.settings.diagram = DiagramKind::PhasePortrait;
                s.parameters.stiffness = 0.05;
            });
        // The expected session changes only the system and diagram, so the starting position and
        // velocity must read back as in Defaults().
        row("the load at rest in the centre",
            "[session]\nsystem=2\nparameters\\initialPosition=0\nparameters\\initialVelocity=0\n",
            [](SavedSession& s) {
                s.settings.system = SystemType::Damped;
                s.settings.diagram = DiagramKind::PhasePortrait;
            });
        // Broken sections, a broken key and stray bytes must not stop the reader; the plain
        // defaults are expected.
        row("binary garbage", "\x01\x02[[[=\xff\xfe\n=\n[session\nsystem", [](SavedSession&) {});
    }

    void damagedValuesFallBack()
    {
        QFETCH(QByteArray, ini);
        QFETCH(std::function<void(SavedSession&)>, expect);
        // Writes the row's bytes as they are, not through QSettings, so the reader meets text a
        // QSettings writer would not produce.
        WriteIni(ini);
        SavedSession expected = Defaults();
        // Applying the row's change to a fresh default gives the session the reader must produce.
        expect(expected);
        const SavedSession read = ReadBack();
        QVERIFY(SameSession(read, expected));
    }

    void recentFilesNewestFirstWithoutRepeats()
    {
        QStringList files;
        // Adds a to f one at a time, each becoming the newest, so f ends up first and a, the
        // oldest, is pushed out by the kRecentFileCount cap.
        for (const char* name : {"a", "b", "c", "d", "e", "f"})
            files = WithRecentFile(files, m_dir.filePath(QString::fromLatin1(name) + ".resotron"));
        QCOMPARE(files.size(), kRecentFileCount);
        QCOMPARE(files.front(), m_dir.filePath("f.resotron"));
        QVERIFY(!files.contains(m_dir.filePath("a.resotron")));

        // Opening one again moves it up, by its absolute path.
        files = WithRecentFile(files, m_dir.filePath("sub/../c.resotron"));
        // The sub/.. path must be stored as the plain absolute path, so it matches the existing c
        // and moves it instead of adding a second entry.
        QCOMPARE(files.front(), m_dir.filePath("c.resotron"));
        QCOMPARE(files.count(m_dir.filePath("c.resotron")), 1);
        QCOMPARE(files.size(), kRecentFileCount);
        // Removing c by the same absolute path shortens the full list by one.
        QCOMPARE(WithoutRecentFile(files, m_dir.filePath("c.resotron")).size(), kRecentFileCount - 1);

        {
            // Written and closed in its own scope, then read by a second QSettings, as a later
            // start would read it.
            QSettings store(IniPath(), QSettings::IniFormat);
            WriteRecentFiles(store, files);
        }
        const QSettings store(IniPath(), QSettings::IniFormat);
        QCOMPARE(ReadRecentFiles(store), files);
    }

    void damagedRecentFilesAreCleanedUp()
    {
        // QSettings reads the comma-separated value as a list; the reader must drop the empty item
        // and the second a, keep first-seen order and cut to the cap, so f falls off.
        WriteIni("[General]\nrecentFiles=/x/a.resotron, , /x/a.resotron, /x/b.resotron, /x/c.resotron, "
                 "/x/d.resotron, /x/e.resotron, /x/f.resotron\n");
        const QSettings store(IniPath(), QSettings::IniFormat);
        QCOMPARE(ReadRecentFiles(store), (QStringList{"/x/a.resotron", "/x/b.resotron", "/x/c.resotron",
                                                      "/x/d.resotron", "/x/e.resotron"}));
    }
};

// Handed to test_main, which runs and deletes it; the moc include below supplies the Q_OBJECT code
// for a class declared in a .cpp file.
QObject* NewSavedSessionTest() { return new SavedSessionTest; }

#include "saved_session_test.moc"
