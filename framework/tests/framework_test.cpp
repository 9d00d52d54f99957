#include <QApplication>
#include <QTimer>
#include <QLineEdit>
#include <QTest>
#include <memory>
#include <vector>

#include "dialog_units.h"
#include "view.h"
#include "view_list.h"
#include "message_box.h"

namespace {

// A bare view, to see the document's list.
class PlainView : public View {
public:
    using View::View;
};

} // namespace

class FrameworkTest : public QObject {
    Q_OBJECT
private slots:
    void viewsLeaveTheListWhenDestroyed();
    void dialogUnitsScaleWithFont();
    void messageObserverCapturesMessages();
};

void FrameworkTest::viewsLeaveTheListWhenDestroyed()
{
    // Views are listed in creation order; a new view goes to the end, so a
    // replaced form becomes the last view.
    ViewList document;
    PlainView first(&document);
    auto form = std::make_unique<PlainView>(&document);
    PlainView third(&document);
    QCOMPARE(document.Views(), (std::vector<View*>{&first, form.get(), &third}));
    form.reset();
    PlainView newForm(&document);
    QCOMPARE(document.Views(), (std::vector<View*>{&first, &third, &newForm}));

    // A view that outlives its document stops referring to it.
    auto doc = std::make_unique<ViewList>();
    PlainView orphan(doc.get());
    doc.reset();
    QCOMPARE(orphan.List(), nullptr);
}

void FrameworkTest::dialogUnitsScaleWithFont()
{
    QFont small("Liberation Sans");
    small.setPixelSize(11);
    QFont large = small;
    large.setPixelSize(22);
    const DialogUnits s(small), l(large);
    const QFontMetrics m(small);
    // Four horizontal units make one average character, eight vertical one line.
    const int cx = s.X(4);
    QVERIFY(cx > 3 && cx < 9);
    QCOMPARE(s.Y(8), m.height());
    QCOMPARE(s.ToPixels(4, 8, 40, 14), QRect(s.X(4), s.Y(8), s.X(40), s.Y(14)));
    QVERIFY(l.X(240) > s.X(240) * 3 / 2);
    QVERIFY(l.Y(200) > s.Y(200) * 3 / 2);
}

void FrameworkTest::messageObserverCapturesMessages()
{
    struct Message {
        QString caption, text;
        QMessageBox::Icon icon;
    };
    std::vector<Message> seen;
    SetMessageBoxObserver([&](const QString& c, const QString& t, QMessageBox::Icon i) { seen.push_back({c, t, i}); });
    ShowMessageBox(nullptr, "Ошибка входных данных", "Неверно задана масса груза", QMessageBox::Critical);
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
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                title = box->windowTitle();
                icon = box->icon();
                parent = box->parentWidget();
                buttons = box->buttons().size();
                box->done(0);
            }
        }
    });
    ShowMessageBox(&owner, "Ошибка входных данных", "x", QMessageBox::Warning);
    QCOMPARE(title, QString("Ошибка входных данных"));
    QCOMPARE(icon, QMessageBox::Warning);
    QCOMPARE(parent, &owner);
    QCOMPARE(buttons, qsizetype(1));
}

QTEST_MAIN(FrameworkTest)
#include "framework_test.moc"
