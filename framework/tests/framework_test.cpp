#include <QApplication>
#include <QTimer>
#include <QLineEdit>
#include <QTest>
#include <memory>
#include <vector>

#include "dialog_units.h"
#include "view_list.h"
#include "form_view.h"
#include "message_box.h"

namespace {

// A bare view, to see the document's list.
class PlainView : public View {
public:
    using View::View;
};

// A form with one field registered under a control id.
class FieldForm : public FormView {
public:
    FieldForm() : FormView(nullptr), m_field(new QLineEdit(Canvas())) { RegisterControl(1003, m_field); }
    QLineEdit* m_field;
};

} // namespace

class FrameworkTest : public QObject {
    Q_OBJECT
private slots:
    void viewsLeaveTheListWhenDestroyed();
    void formatDouble_data();
    void formatDouble();
    void formFindsControlsById();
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

void FrameworkTest::formatDouble_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("0.5") << 0.5 << "0.5";
    QTest::newRow("1") << 1.0 << "1";
    QTest::newRow("5") << 5.0 << "5";
    QTest::newRow("3") << 3.0 << "3";
    QTest::newRow("0.3") << 0.3 << "0.3";
    QTest::newRow("0.1+0.2") << 0.1 + 0.2 << "0.3";
    QTest::newRow("1/3") << 1.0 / 3.0 << "0.333333333333333";
    QTest::newRow("-50") << -50.0 << "-50";
    QTest::newRow("0.01") << 0.01 << "0.01";
    QTest::newRow("15 digits") << 123456789.012345 << "123456789.012345";
    QTest::newRow("large") << 1e20 << "1e+20";
    QTest::newRow("small") << 1e-5 << "1e-05";
}

void FrameworkTest::formatDouble()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(FormatDouble(value), text);
}

void FrameworkTest::formFindsControlsById()
{
    FieldForm form;
    QCOMPARE(form.GetDlgItem(1003), form.m_field);
    QCOMPARE(form.GetDlgItem(1004), nullptr);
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
