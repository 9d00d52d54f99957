/*
 * Tests ShowMessageBox in two ways. With an observer installed, the call hands the caption, text
 * and icon to the observer. With the observer cleared, a real modal QMessageBox is shown. To
 * inspect that modal box, a zero-delay timer is queued before the call. It fires inside the box's
 * own event loop, records the box's title, icon, parent, button count and width, and closes the
 * box so the call returns.
 */
#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <vector>

#include "forms/message_box.h"

using namespace resotron;

class MessageBoxTest : public QObject {
    Q_OBJECT
private slots:
    void observerCapturesMessages();
};

void MessageBoxTest::observerCapturesMessages()
{
    struct Message {
        QString caption, text;
        QMessageBox::Icon icon;
    };
    std::vector<Message> seen;
    SetMessageBoxObserver([&](const QString& c, const QString& t, QMessageBox::Icon i) { seen.push_back({c, t, i}); });
    ShowMessageBox(nullptr, "Ошибка входных данных", "Неверно задана масса груза", QMessageBox::Critical);
    // The observer is cleared here so that the second half of the test runs with none installed.
    SetMessageBoxObserver(nullptr);
    QCOMPARE(seen.size(), std::size_t(1));
    QCOMPARE(seen[0].caption, QString("Ошибка входных данных"));
    QCOMPARE(seen[0].text, QString("Неверно задана масса груза"));
    QCOMPARE(seen[0].icon, QMessageBox::Critical);

    // Without an observer a real modal box appears, owned by the widget.
    QWidget owner;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QWidget* parent = nullptr;
    qsizetype buttons = 0;
    int width = 0;
    // This timer is queued before ShowMessageBox, so it only fires once the box's modal loop is
    // running; done(0) ends that loop and lets ShowMessageBox return.
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                title = box->windowTitle();
                icon = box->icon();
                parent = box->parentWidget();
                buttons = box->buttons().size();
                width = box->width();
                box->done(0);
            }
        }
    });
    ShowMessageBox(&owner, "Ошибка входных данных", "x", QMessageBox::Warning);
    QCOMPARE(title, QString("Ошибка входных данных"));
    QCOMPARE(icon, QMessageBox::Warning);
    QCOMPARE(parent, &owner);
    QCOMPARE(buttons, qsizetype(1));
    // Wide enough for the whole title beside the frame's buttons, however
    // short the message.
    const int titleWidth = QFontMetrics(QApplication::font("QWorkspaceTitleBar")).horizontalAdvance(title);
    // For example, a title 250 pixels wide in the title-bar font needs a box at least 350 pixels
    // wide.
    QVERIFY2(width >= titleWidth + 100, qPrintable(QStringLiteral("%1 for a title of %2").arg(width).arg(titleWidth)));
}

QTEST_MAIN(MessageBoxTest)
#include "message_box_test.moc"
