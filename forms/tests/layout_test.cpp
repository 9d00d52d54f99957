#include <QDir>
#include <QGroupBox>
#include <QSlider>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTest>

#include "dialog_builder.h"
#include "dialog_units.h"
#include "form_fixture.h"
#include "system_table.h"

namespace {

struct Row {
    const char* label;
    int id;
};
struct Box {
    const char* title;
    int x, y, width, height;
    int labelX, fieldX, fieldWidth;
    std::vector<Row> rows;
};
struct Heading {
    const char* text;
    int x, y;
    bool centred;
};
struct ExpectedLayout {
    int width, height;
    std::vector<Heading> texts;
    std::vector<Box> boxes;
    std::vector<int> tabOrder;
};

// The dialog templates as the forms must show them.
const ExpectedLayout& ExpectedLayoutOf(SystemType system)
{
    static const std::vector<ExpectedLayout> layouts{
        {240, 200,
         {{"Для начала работы с программой", 63, 31, false}, {"выберите тип системы", 83, 44, false}},
         {{"", 4, 14, 231, 54, 0, 0, 0, {}}},
         {}},
        {240, 200,
         {{"Автономный консервативный линейный осциллятор", 30, 7, true}},
         {{"", 25, 26, 187, 86, 37, 148, 52,
           {{"Масса груза, кг", 1003}, {"Жесткость пружины, Н/м", 1004}, {"Начальное положение, м", 1005},
            {"Начальная скорость, м/с", 1006}}}},
         {1003, 1004, 1005, 1006}},
        {240, 200,
         {{"Затухающий осциллятор", 46, 7, true}},
         {{"", 25, 26, 187, 104, 37, 148, 52,
           {{"Масса груза, кг", 1013}, {"Жесткость пружины, Н/м", 1014}, {"Коэффициент трения, Н·с/м", 1017},
            {"Начальное положение, м", 1015}, {"Начальная скорость, м/с", 1016}}}},
         {1013, 1014, 1015, 1016, 1017}},
        {240, 200,
         {{"Периодически возмущаемый консервативный осциллятор", 21, 7, true}},
         {{"", 25, 26, 187, 128, 37, 148, 52,
           {{"Масса груза, кг", 1009}, {"Жесткость пружины, Н/м", 1010}, {"Начальное положение, м", 1011},
            {"Начальная скорость, м/с", 1012}, {"Внешняя сила, Н", 1007}, {"Частота воздействия, рад/с", 1008}}}},
         {1009, 1010, 1012, 1007, 1008, 1011}},
        {240, 212,
         {{"Периодически возмущаемый затухающий осциллятор", 27, 7, true}},
         {{"", 25, 26, 187, 144, 37, 148, 52,
           {{"Масса груза, кг", 1027}, {"Жесткость пружины, Н/м", 1028}, {"Коэффициент трения, Н·с/м", 1033},
            {"Начальное положение, м", 1029}, {"Начальная скорость, м/с", 1030}, {"Внешняя сила, Н", 1031},
            {"Частота воздействия, рад/с", 1032}}}},
         {1027, 1028, 1029, 1030, 1031, 1032, 1033}},
        {240, 228,
         {{"Линейный резонансный динамический демпфер", 58, 5, true}},
         {{"Параметры груза", 25, 16, 187, 117, 37, 148, 52,
           {{"Масса груза, кг", 1019}, {"Жесткость пружины, Н/м", 1020}, {"Коэффициент трения, Н·с/м", 1013},
            {"Начальное положение, м", 1021}, {"Начальная скорость, м/с", 1022}, {"Внешняя сила, Н", 1023},
            {"Частота воздействия, рад/с", 1024}}},
          {"Параметры демпфера", 25, 136, 187, 88, 37, 148, 52,
           {{"Масса демпфера, кг", 1025}, {"Жесткость пружины, Н/м", 1026}, {"Коэффициент трения, Н·с/м", 1038},
            {"Начальное положение, м", 1027}, {"Начальная скорость, м/с", 1028}}}},
         {1019, 1020, 1021, 1022, 1023, 1024, 1013, 1025, 1026, 1027, 1028, 1038}},
    };
    return layouts[static_cast<std::size_t>(system)];
}

// The label with this text whose top is at y and, unless x < 0, whose left is at x.
QLabel* FindLabel(const FormView& form, const QString& text, int y, int x = -1)
{
    for (QLabel* label : form.Canvas()->findChildren<QLabel*>())
        if (label->text() == text && label->y() == y && (x < 0 || label->x() == x))
            return label;
    return nullptr;
}

} // namespace

class LayoutTest : public QObject {
    Q_OBJECT
private slots:
    void placedFromTemplate_data();
    void placedFromTemplate();
    void nothingClippedOrOverlapping_data();
    void nothingClippedOrOverlapping();
    void tabOrderAsTemplate_data();
    void tabOrderAsTemplate();
    void smallPaneScrolls();
    void fontKeptUnderApplicationStyleSheet();
    void renderForms();

private:
    void addSystems();
    // Builds the form of a system the way the main window does.
    std::unique_ptr<FormView> Build(SystemType system);

    RunController m_controller;
};

void LayoutTest::addSystems()
{
    QTest::addColumn<SystemType>("system");
    QTest::newRow("StartPrompt") << SystemType::None;
    for (const SystemDescription& description : Systems())
        QTest::newRow(description.name) << description.type;
}

std::unique_ptr<FormView> LayoutTest::Build(SystemType system)
{
    std::unique_ptr<FormView> form(
        qobject_cast<FormView*>(CreateParameterForm(system, m_controller, nullptr, nullptr)));
    if (auto* parameters = qobject_cast<ParameterForm*>(form.get()))
        parameters->LoadParameters(m_controller.CurrentParameters());
    return form;
}

void LayoutTest::placedFromTemplate_data() { addSystems(); }

void LayoutTest::placedFromTemplate()
{
    QFETCH(SystemType, system);
    const ExpectedLayout& expected = ExpectedLayoutOf(system);
    std::unique_ptr<FormView> form = Build(system);
    const DialogUnits du(DialogFont());
    QCOMPARE(form->Canvas()->font(), DialogFont());
    // A driven system's drive-frequency slider runs under the template.
    QSize size = du.ToPixels(0, 0, expected.width, expected.height).size();
    auto* parameters = qobject_cast<ParameterForm*>(form.get());
    if (parameters && Describe(system).driven) {
        QVERIFY(parameters->FrequencySlider());
        QCOMPARE(parameters->FrequencySlider()->geometry().top(), size.height());
        QVERIFY(parameters->FrequencySlider()->geometry().right() < size.width());
        size.setHeight(size.height() + 30);
    } else if (parameters) {
        QVERIFY(!parameters->FrequencySlider());
    }
    QCOMPARE(form->FormSize(), size);

    const auto boxes = form->Canvas()->findChildren<QGroupBox*>();
    QCOMPARE(boxes.size(), qsizetype(expected.boxes.size()));
    int fieldCount = 0;
    for (std::size_t b = 0; b < expected.boxes.size(); ++b) {
        const Box& box = expected.boxes[b];
        QCOMPARE(boxes[qsizetype(b)]->title(), QString::fromUtf8(box.title));
        QCOMPARE(boxes[qsizetype(b)]->geometry(), du.ToPixels(box.x, box.y, box.width, box.height));
        for (const Row& row : box.rows) {
            auto* field = qobject_cast<QLineEdit*>(form->GetDlgItem(row.id));
            QVERIFY2(field, qPrintable(QString::number(row.id)));
            QCOMPARE(field->objectName(), QString("field%1").arg(row.id));
            const QRect g = field->geometry();
            QCOMPARE(g.left(), du.X(box.fieldX));
            QCOMPARE(g.width(), du.X(box.fieldWidth));
            QCOMPARE(g.height(), du.Y(14));
            QVERIFY(field->hasFrame());
            QVERIFY(field->focusPolicy() & Qt::TabFocus);
            QVERIFY2(FindLabel(*form, QString::fromUtf8(row.label), g.top(), du.X(box.labelX)), row.label);
            ++fieldCount;
        }
    }
    QCOMPARE(form->Canvas()->findChildren<QLineEdit*>().size(), qsizetype(fieldCount));

    for (const Heading& h : expected.texts) {
        QLabel* label = FindLabel(*form, QString::fromUtf8(h.text), du.Y(h.y));
        QVERIFY2(label, h.text);
        if (h.centred)
            QCOMPARE(label->geometry().center().x(), (du.X(expected.width) - 1) / 2);
        else
            QCOMPARE(label->geometry().left(), du.X(h.x));
    }
}

void LayoutTest::nothingClippedOrOverlapping_data() { addSystems(); }

void LayoutTest::nothingClippedOrOverlapping()
{
    QFETCH(SystemType, system);
    std::unique_ptr<FormView> form = Build(system);
    // The form pane is 360 × 350; the damper's twelve fields need a taller
    // one, which the main window gives its form.
    QVERIFY(form->FormSize().width() <= 360);
    QVERIFY(form->FormSize().height() <= (system == SystemType::DynamicDamper ? 380 : 350));
    const QRect canvas(QPoint(0, 0), form->FormSize());
    const auto labels = form->Canvas()->findChildren<QLabel*>();
    const auto fields = form->Canvas()->findChildren<QLineEdit*>();
    const auto boxes = form->Canvas()->findChildren<QGroupBox*>();

    std::vector<QWidget*> items;
    for (QLabel* label : labels) {
        const QFontMetrics metrics(label->font());
        for (const QChar c : label->text())
            QVERIFY2(metrics.inFont(c), qPrintable(label->text()));
        QVERIFY2(metrics.horizontalAdvance(label->text()) <= label->width(), qPrintable(label->text()));
        QVERIFY2(metrics.height() <= label->height(), qPrintable(label->text()));
        items.push_back(label);
    }
    for (QLineEdit* field : fields) {
        // A field shows a whole line of text, and nine significant digits
        // (√2 as the results give it) whole: within the frame and the
        // line edit's own margin of 2 pixels a side.
        QVERIFY(field->fontMetrics().height() + 4 <= field->height());
        const int frame = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, field);
        const int room = field->contentsRect().width() - 2 * frame - 2 * 2;
        QVERIFY2(field->fontMetrics().horizontalAdvance(QStringLiteral("1.41421356")) <= room,
                 qPrintable(field->objectName()));
        // Every field lies inside a box, below its title.
        bool inside = false;
        for (QGroupBox* box : boxes) {
            const int titleBottom = box->title().isEmpty() ? box->y() : box->y() + box->fontMetrics().height();
            inside = inside || (box->geometry().contains(field->geometry()) && field->y() > titleBottom);
        }
        QVERIFY2(inside, qPrintable(field->objectName()));
        items.push_back(field);
    }
    for (QGroupBox* box : boxes)
        QVERIFY(canvas.contains(box->geometry()));
    for (std::size_t i = 0; i < items.size(); ++i) {
        QVERIFY(canvas.contains(items[i]->geometry()));
        for (std::size_t j = i + 1; j < items.size(); ++j)
            QVERIFY2(!items[i]->geometry().intersects(items[j]->geometry()),
                     qPrintable(items[i]->objectName() + items[j]->objectName()));
    }
    // Labels left, fields right, on one row.
    for (QLineEdit* field : fields) {
        int beside = 0;
        for (QLabel* label : labels) {
            const int gap = field->x() - label->geometry().right();
            if (label->geometry().center().y() == field->geometry().center().y() && gap > 0 && gap <= 8)
                ++beside;
        }
        QCOMPARE(beside, 1);
    }
}

void LayoutTest::tabOrderAsTemplate_data() { addSystems(); }

void LayoutTest::tabOrderAsTemplate()
{
    QFETCH(SystemType, system);
    if (system == SystemType::None)
        return;
    const std::vector<int>& order = ExpectedLayoutOf(system).tabOrder;
    std::unique_ptr<FormView> form = Build(system);
    QWidget* first = form->GetDlgItem(order.front());
    std::vector<int> seen{order.front()};
    for (QWidget* w = first->nextInFocusChain(); w != first; w = w->nextInFocusChain()) {
        if (auto* field = qobject_cast<QLineEdit*>(w))
            seen.push_back(field->objectName().mid(5).toInt());
        else
            QVERIFY2(!(w->focusPolicy() & Qt::TabFocus) || w == form.get(), w->metaObject()->className());
    }
    QCOMPARE(seen, order);
}

void LayoutTest::fontKeptUnderApplicationStyleSheet()
{
    // The interface styles install an application style sheet, which stops
    // fonts from propagating to children: the labels must still fit.
    qApp->setStyleSheet(QStringLiteral("QToolBar { padding: 1px; }"));
    std::unique_ptr<FormView> form = Build(SystemType::DynamicDamper);
    form->resize(360, 350);
    form->show();
    QCoreApplication::processEvents();
    for (QWidget* child : form->Canvas()->findChildren<QWidget*>())
        QCOMPARE(child->font(), form->Canvas()->font());
    for (QLabel* label : form->Canvas()->findChildren<QLabel*>())
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(), qPrintable(label->text()));
    qApp->setStyleSheet(QString());
}

void LayoutTest::smallPaneScrolls()
{
    std::unique_ptr<FormView> form = Build(SystemType::DrivenDamped);
    form->resize(200, 150);
    form->show();
    QTest::qWait(0);
    const QSize before = form->FormSize();
    QCOMPARE(form->Canvas()->size(), before); // not squeezed into the pane
    auto* scroll = form->findChild<QAbstractScrollArea*>();
    QVERIFY(scroll);
    QVERIFY(scroll->horizontalScrollBar()->isVisible());
    QVERIFY(scroll->verticalScrollBar()->isVisible());
    form->resize(360, 350);
    QTest::qWait(0);
    QVERIFY(!scroll->horizontalScrollBar()->isVisible());
    QVERIFY(!scroll->verticalScrollBar()->isVisible());
}

void LayoutTest::renderForms()
{
    const QString dir = qEnvironmentVariable("RESOTRON_TEST_IMAGES");
    if (dir.isEmpty())
        QSKIP("RESOTRON_TEST_IMAGES not set");
    QDir().mkpath(dir);
    const auto save = [&](FormView& form, const QString& name) {
        form.resize(360, 350);
        QVERIFY(form.grab().save(QDir(dir).filePath(name)));
    };
    save(*Build(SystemType::None), "form_type0.png");
    // Nine significant digits in every field: they must show whole.
    {
        std::unique_ptr<FormView> form = Build(SystemType::DynamicDamper);
        for (QLineEdit* field : form->Canvas()->findChildren<QLineEdit*>())
            field->setText(QStringLiteral("1.41421356"));
        form->resize(form->FormSize());
        QVERIFY(form->grab().save(QDir(dir).filePath("form_type5_long_values.png")));
    }
    for (const SystemDescription& description : Systems())
        save(*Build(description.type), QString("form_type%1.png").arg(static_cast<int>(description.type)));
    // A form during a playback.
    FormScene scene(SystemType::DrivenDamped);
    QVERIFY(scene.Start());
    save(*scene.form, "form_type4_locked.png");
    scene.controller.Stop();
}

QObject* NewLayoutTest() { return new LayoutTest; }

#include "layout_test.moc"
