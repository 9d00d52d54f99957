/*
 * Checks the parameter forms by their geometry. For the start prompt and each system, the test
 * builds the form against one shared RunController, shows it, and compares labels, units, field
 * names, box titles and tab order with a hand-written table of what the form should contain.
 * Faults walks a shown form and collects every clipped label, missing glyph, too-narrow field,
 * field outside a group box, widget outside the viewport and overlap, so a single failure lists
 * them all. Further tests cover scrolling in a small pane, an application style sheet,
 * FormatDouble's text for sample values and, when an image directory is set, saved screenshots.
 */
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QStyle>
#include <QTest>

#include "core/system_table.h"
#include "forms/start_prompt.h"
#include "forms/tests/form_fixture.h"

using namespace resotron;

namespace {

struct Row {
    const char* label;
    const char* unit;
    const char* objectName; // the value's file key
};
struct Box {
    const char* title;
    std::vector<Row> rows; // top to bottom
};
// The title is null only for the start prompt.
struct ExpectedForm {
    const char* title;
    std::vector<Box> boxes;
};

// What a student sees on each form, top to bottom.
const ExpectedForm& ExpectedFormOf(SystemType system)
{
    // These rows are shared by several forms; the damper box has its own rows, with the same
    // labels and units but different object names.
    const Row mass{"Масса груза", "кг", "mass"}, stiffness{"Жесткость пружины", "Н/м", "stiffness"},
        friction{"Коэффициент трения", "Н·с/м", "friction"}, position{"Начальное положение", "м", "initialPosition"},
        velocity{"Начальная скорость", "м/с", "initialVelocity"}, force{"Внешняя сила", "Н", "forceAmplitude"},
        frequency{"Частота воздействия", "рад/с", "driveFrequency"};
    // The table is indexed by the SystemType's numeric value, so its entries follow the enum: None
    // at 0 with one empty box, then the systems in order up to DynamicDamper at 5.
    static const std::vector<ExpectedForm> forms{
        {nullptr, {{"", {}}}},
        {"Автономный консервативный линейный осциллятор", {{"", {mass, stiffness, position, velocity}}}},
        {"Затухающий осциллятор", {{"", {mass, stiffness, friction, position, velocity}}}},
        {"Периодически возмущаемый консервативный осциллятор",
         {{"", {mass, stiffness, position, velocity, force, frequency}}}},
        {"Периодически возмущаемый затухающий осциллятор",
         {{"", {mass, stiffness, friction, position, velocity, force, frequency}}}},
        {"Линейный резонансный динамический демпфер",
         {{"Параметры груза", {mass, stiffness, friction, position, velocity, force, frequency}},
          {"Параметры демпфера",
           {{"Масса демпфера", "кг", "damperMass"},
            {"Жесткость пружины", "Н/м", "damperStiffness"},
            {"Коэффициент трения", "Н·с/м", "damperFriction"},
            {"Начальное положение", "м", "damperInitialPosition"},
            {"Начальная скорость", "м/с", "damperInitialVelocity"}}}}},
    };
    // Precondition: system is one of the six values listed above.
    return forms[static_cast<std::size_t>(system)];
}

// The rectangle of a widget in the coordinates of `root`.
QRect RectIn(const QWidget* widget, const QWidget* root)
{
    // mapTo gives the widget's top-left corner in root's coordinates, which requires root to be an
    // ancestor of the widget.
    return QRect(widget->mapTo(root, QPoint(0, 0)), widget->size());
}

// The label beside a field on the same row: left of it for `left`, right of
// it otherwise.
QLabel* Beside(const QWidget* field, bool left)
{
    // Searches every label of the field's window, not only the form canvas.
    QWidget* canvas = field->window();
    const QRect f = RectIn(field, canvas);
    QLabel* nearest = nullptr;
    // This starting gap is larger than any on-screen gap, so the first label that matches replaces
    // it.
    int nearestGap = 1 << 20;
    for (QLabel* label : canvas->findChildren<QLabel*>()) {
        const QRect l = RectIn(label, canvas);
        // Only labels that overlap the field vertically count as being on its row.
        if (l.bottom() < f.top() || l.top() > f.bottom())
            continue;
        // Example: for a field spanning x 120 to 220, a label ending at 110 gives a left gap of
        // 10, and one starting at 226 a right gap of 6; a label that touches or overlaps the field
        // gives a gap of zero or less and is skipped.
        const int gap = left ? f.left() - l.right() : l.left() - f.right();
        if (gap > 0 && gap < nearestGap) {
            nearest = label;
            nearestGap = gap;
        }
    }
    return nearest;
}

// Whatever a student would find cut off or hidden: text wider or taller than
// its label, a field too narrow for nine significant digits, anything
// outside the visible part of the pane or on top of another widget.
QStringList Faults(FormPane& form)
{
    QStringList faults;
    QWidget* canvas = form.Canvas();
    QWidget* root = &form;
    // Visibility and overlap are measured in the form's own coordinates, so every rectangle
    // compares directly with the scroll area's viewport.
    const QRect visible = RectIn(form.findChild<QScrollArea*>()->viewport(), root);
    std::vector<QWidget*> items;
    for (QLabel* label : canvas->findChildren<QLabel*>()) {
        const QFontMetrics metrics(label->font());
        // Each character must have a glyph in the label's own font.
        for (const QChar c : label->text())
            if (!metrics.inFont(c))
                faults << "no glyph in " + label->text();
        // Word-wrapped labels are measured with wrapping inside their contents rectangle, and
        // other labels as one line; text too wide, or a font taller than the label, is a fault.
        const int width = label->wordWrap() ? metrics.boundingRect(label->contentsRect(), Qt::TextWordWrap, label->text()).width()
                                            : metrics.horizontalAdvance(label->text());
        if (width > label->contentsRect().width() || metrics.height() > label->contentsRect().height())
            faults << "clipped " + label->text();
        items.push_back(label);
    }
    for (QLineEdit* field : canvas->findChildren<QLineEdit*>()) {
        const int frame = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, field);
        // The room for text is the contents width less the style's frame on both sides and 2 more
        // pixels per side; for example, with a frame of 1 and a contents width of 80, 74 pixels
        // must hold the sign, nine digits and the point.
        const int room = field->contentsRect().width() - 2 * frame - 2 * 2;
        if (field->fontMetrics().horizontalAdvance(QStringLiteral("-1.41421356")) > room ||
            field->fontMetrics().height() + 4 > field->height())
            faults << "too small " + field->objectName();
        bool inBox = false;
        // A field counts as inside when any group box's contents area holds it completely; every
        // box is tried, not only the field's parent.
        for (QGroupBox* box : canvas->findChildren<QGroupBox*>())
            inBox = inBox || box->contentsRect().translated(RectIn(box, root).topLeft()).contains(RectIn(field, root));
        if (!inBox)
            faults << "outside its box " + field->objectName();
        items.push_back(field);
    }
    // The slider, if there is one, joins the labels and fields in the visibility and overlap
    // checks.
    if (auto* slider = canvas->findChild<QSlider*>())
        items.push_back(slider);
    // Each pair of widgets is compared once, with j after i; a widget that is hidden or outside
    // the viewport is reported by object name and, for a label, by its text.
    for (std::size_t i = 0; i < items.size(); ++i) {
        const QRect a = RectIn(items[i], root);
        if (!items[i]->isVisible() || !visible.contains(a))
            faults << "not in view " + items[i]->objectName() + " " + (qobject_cast<QLabel*>(items[i]) ? qobject_cast<QLabel*>(items[i])->text() : QString());
        for (std::size_t j = i + 1; j < items.size(); ++j)
            if (a.intersects(RectIn(items[j], root)))
                faults << "overlap " + items[i]->objectName() + " " + items[j]->objectName();
    }
    return faults;
}

} // namespace

class LayoutTest : public QObject {
    Q_OBJECT
private slots:
    void rowsAsAStudentSeesThem_data();
    void rowsAsAStudentSeesThem();
    void wholeAtEveryPaneSize_data();
    void wholeAtEveryPaneSize();
    void tabGoesDownTheRows_data();
    void tabGoesDownTheRows();
    void fieldsFoundByTheirValue();
    void smallPaneScrolls();
    void labelsWholeUnderApplicationStyleSheet();
    void formatDouble_data();
    void formatDouble();
    void renderForms();

private:
    void addSystems();
    // Builds the form of a system the way the main window does.
    std::unique_ptr<FormPane> Build(SystemType system);

    // One controller serves every test in the class; each form is created against it and loads its
    // current parameters.
    RunController m_controller;
};

void LayoutTest::addSystems()
{
    // A start-prompt row comes first, then one row per system.
    QTest::addColumn<SystemType>("system");
    QTest::newRow("StartPrompt") << SystemType::None;
    for (const SystemDescription& description : Systems())
        QTest::newRow(description.name) << description.type;
}

std::unique_ptr<FormPane> LayoutTest::Build(SystemType system)
{
    std::unique_ptr<FormPane> form(CreateParameterForm(system, m_controller, nullptr));
    // Only parameter forms take values; the start prompt is returned as built.
    if (auto* parameters = qobject_cast<ParameterForm*>(form.get()))
        parameters->LoadParameters(m_controller.CurrentParameters());
    return form;
}

void LayoutTest::rowsAsAStudentSeesThem_data() { addSystems(); }

void LayoutTest::rowsAsAStudentSeesThem()
{
    QFETCH(SystemType, system);
    const ExpectedForm& expected = ExpectedFormOf(system);
    std::unique_ptr<FormPane> form = Build(system);
    // The form is shown at exactly its own size, so the positions compared are those of the
    // unscrolled form.
    form->resize(form->FormSize());
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QWidget* canvas = form->Canvas();

    if (system == SystemType::None) {
        QStringList texts;
        for (QLabel* label : canvas->findChildren<QLabel*>())
            texts << label->text();
        QCOMPARE(texts, QStringList({"Для начала работы с программой", "выберите тип системы"}));
        QCOMPARE(canvas->findChildren<QLineEdit*>().size(), 0);
        return;
    }
    // The title on top, centred over the form.
    QLabel* title = nullptr;
    // If several labels carry the title text, the last one found is used.
    for (QLabel* label : canvas->findChildren<QLabel*>())
        if (label->text() == QString::fromUtf8(expected.title))
            title = label;
    QVERIFY(title);
    QVERIFY(title->alignment() & Qt::AlignHCenter);
    const auto boxes = canvas->findChildren<QGroupBox*>();
    QCOMPARE(boxes.size(), qsizetype(expected.boxes.size()));
    QVERIFY(RectIn(title, canvas).bottom() < RectIn(boxes.front(), canvas).top());

    int fieldCount = 0;
    int lastTop = -1;
    for (std::size_t b = 0; b < expected.boxes.size(); ++b) {
        const Box& box = expected.boxes[b];
        QCOMPARE(boxes[qsizetype(b)]->title(), QString::fromUtf8(box.title));
        for (const Row& row : box.rows) {
            auto* field = canvas->findChild<QLineEdit*>(QString::fromLatin1(row.objectName));
            QVERIFY2(field, row.objectName);
            QVERIFY(boxes[qsizetype(b)]->isAncestorOf(field));
            // Field tops must strictly increase across all boxes, so a row placed beside or above
            // an earlier row fails.
            QVERIFY2(RectIn(field, canvas).top() > lastTop, row.objectName);
            lastTop = RectIn(field, canvas).top();
            QLabel* label = Beside(field, true);
            QVERIFY2(label, row.objectName);
            QCOMPARE(label->text(), QString::fromUtf8(row.label));
            // The buddy makes the label's mnemonic move focus to this field.
            QCOMPARE(label->buddy(), field);
            QLabel* unit = Beside(field, false);
            QVERIFY2(unit, row.objectName);
            QCOMPARE(unit->text(), QString::fromUtf8(row.unit));
            QVERIFY(field->hasFrame());
            QVERIFY(field->focusPolicy() & Qt::TabFocus);
            ++fieldCount;
        }
    }
    // The form may have no fields beyond the table's rows.
    QCOMPARE(canvas->findChildren<QLineEdit*>().size(), qsizetype(fieldCount));
    // All fields share one column, and so do their units.
    const auto fields = canvas->findChildren<QLineEdit*>();
    // Every field's left edge, and every unit's left edge, must equal the first field's.
    for (QLineEdit* field : fields) {
        QCOMPARE(RectIn(field, canvas).left(), RectIn(fields.front(), canvas).left());
        QCOMPARE(RectIn(Beside(field, false), canvas).left(), RectIn(Beside(fields.front(), false), canvas).left());
    }

    // A driven system's drive-frequency slider «ω:» runs under the fields.
    auto* parameters = qobject_cast<ParameterForm*>(form.get());
    QVERIFY(parameters);
    if (Describe(system).driven) {
        QSlider* slider = parameters->FrequencySlider();
        QVERIFY(slider);
        QVERIFY(RectIn(slider, canvas).top() > RectIn(boxes.back(), canvas).bottom());
        QLabel* omega = Beside(slider, true);
        QVERIFY(omega);
        QCOMPARE(omega->text(), QStringLiteral("ω:"));
        // The slider stays out of the tab chain, matching what tabGoesDownTheRows expects.
        QVERIFY(!(slider->focusPolicy() & Qt::TabFocus));
    } else {
        QVERIFY(!parameters->FrequencySlider());
    }
}

void LayoutTest::wholeAtEveryPaneSize_data()
{
    QTest::addColumn<SystemType>("system");
    QTest::addColumn<QSize>("pane");
    // The form pane of the window at 1024 × 700 gets no more than the form
    // asks for; at 1600 × 1000 it is larger in both directions.
    for (const QSize pane : {QSize(), QSize(560, 480)}) {
        // An invalid QSize stands for the form's own size, and the row name says so.
        const QString size = pane.isValid() ? QString("%1x%2").arg(pane.width()).arg(pane.height()) : "own size";
        QTest::addRow("start prompt, %s", qPrintable(size)) << SystemType::None << pane;
        for (const SystemDescription& d : Systems())
            QTest::addRow("%d, %s", int(d.type), qPrintable(size)) << d.type << pane;
    }
}

void LayoutTest::wholeAtEveryPaneSize()
{
    QFETCH(SystemType, system);
    QFETCH(QSize, pane);
    std::unique_ptr<FormPane> form = Build(system);
    // The pane the window gives the form: 360 × 350 or, for a larger form,
    // the form's own size (a taller pane for the damper's twelve fields).
    const QSize own = QSize(360, 350).expandedTo(form->FormSize());
    QCOMPARE(form->sizeHint(), form->FormSize());
    // The form pane is 360 × 350; the damper's twelve fields need a taller
    // one, which the main window gives its form at 1024 × 700.
    QVERIFY2(form->FormSize().width() <= 360, qPrintable(QString::number(form->FormSize().width())));
    // For example, a damper form 420 pixels tall passes, while any other form must fit within 350.
    QVERIFY2(form->FormSize().height() <= (system == SystemType::DynamicDamper ? 430 : 350),
             qPrintable(QString::number(form->FormSize().height())));
    // With no pane the form gets its own size; a given pane is grown to at least that size, so 560
    // × 480 against an own size of 360 × 430 stays 560 × 480.
    form->resize(pane.isValid() ? pane.expandedTo(own) : own);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    const QStringList faults = Faults(*form);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(" | ")));
    // At or above its own size, the form may show no scroll bar.
    for (QScrollBar* bar : form->findChildren<QScrollBar*>())
        QVERIFY(!bar->isVisible());
}

void LayoutTest::tabGoesDownTheRows_data()
{
    QTest::addColumn<SystemType>("system");
    for (const SystemDescription& description : Systems())
        QTest::newRow(description.name) << description.type;
}

void LayoutTest::tabGoesDownTheRows()
{
    QFETCH(SystemType, system);
    std::unique_ptr<FormPane> form = Build(system);
    // The expected order is the table's rows, box by box.
    QStringList order;
    for (const Box& box : ExpectedFormOf(system).boxes)
        for (const Row& row : box.rows)
            order << row.objectName;
    QWidget* first = form->Canvas()->findChild<QLineEdit*>(order.front());
    QStringList seen{order.front()};
    // The focus chain is circular: walking from the first field until it comes back visits each
    // widget once; fields are recorded, and any other widget must not take tab focus, with the
    // form itself exempt.
    for (QWidget* w = first->nextInFocusChain(); w != first; w = w->nextInFocusChain()) {
        if (auto* field = qobject_cast<QLineEdit*>(w))
            seen << field->objectName();
        else
            QVERIFY2(!(w->focusPolicy() & Qt::TabFocus) || w == form.get(), w->metaObject()->className());
    }
    QCOMPARE(seen, order);
}

void LayoutTest::fieldsFoundByTheirValue()
{
    // Every value of a form has its field, named by its file key; values
    // of other forms have none. The form's fields are in its order of checks.
    for (const SystemDescription& d : Systems()) {
        std::unique_ptr<ParameterForm> form = MakeForm(d.type, m_controller);
        std::vector<QLineEdit*> inOrder;
        // FormFields gives this system's rules in the form's order of checks.
        for (const FieldRule& rule : FormFields(d.type)) {
            QLineEdit* field = form->Field(rule.member);
            QVERIFY(field);
            QCOMPARE(field->objectName(), QString::fromLatin1(rule.entry->fileKey));
            inOrder.push_back(field);
        }
        // Fields() must return the same pointers in that same order.
        QVERIFY(form->Fields() == inOrder);
        // For every catalogue entry this system has no rule for, Field must return null.
        for (const ParameterEntry& entry : ParameterCatalogue())
            if (!FieldRuleOf(d.type, entry.member))
                QCOMPARE(form->Field(entry.member), nullptr);
    }
}

void LayoutTest::smallPaneScrolls()
{
    std::unique_ptr<FormPane> form = Build(SystemType::DrivenDamped);
    form->resize(200, 150);
    form->show();
    // qWait(0) delivers the pending show and layout events before any size is read.
    QTest::qWait(0);
    const QSize before = form->FormSize();
    QCOMPARE(form->Canvas()->size(), before); // not squeezed into the pane
    auto* scroll = form->findChild<QAbstractScrollArea*>();
    QVERIFY(scroll);
    QVERIFY(scroll->horizontalScrollBar()->isVisible());
    QVERIFY(scroll->verticalScrollBar()->isVisible());
    // Back at its own size, both scroll bars must disappear.
    form->resize(QSize(360, 350).expandedTo(before));
    QTest::qWait(0);
    QVERIFY(!scroll->horizontalScrollBar()->isVisible());
    QVERIFY(!scroll->verticalScrollBar()->isVisible());
}

void LayoutTest::labelsWholeUnderApplicationStyleSheet()
{
    // The interface styles install an application style sheet, which changes
    // how fonts reach the children: the labels must still show whole.
    qApp->setStyleSheet(QStringLiteral("QToolBar { padding: 1px; }"));
    std::unique_ptr<FormPane> form = Build(SystemType::DynamicDamper);
    form->resize(QSize(360, 350).expandedTo(form->FormSize()));
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    const QStringList faults = Faults(*form);
    // The sheet is cleared before the check, because a failing QVERIFY2 returns from the test and
    // would leave the sheet set for later tests.
    qApp->setStyleSheet(QString());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(" | ")));
}

void LayoutTest::formatDouble_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    // The expected texts use up to 15 significant digits with no trailing zeros, so 0.1 + 0.2
    // reads "0.3" and 1/3 shows fifteen threes; 1e20 and 1e-5 come out in exponent form with a
    // two-digit exponent.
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

void LayoutTest::formatDouble()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(FormatDouble(value), text);
}

void LayoutTest::renderForms()
{
    // Screenshots are taken only when the variable names a directory, which is created if it is
    // missing.
    const QString dir = qEnvironmentVariable("RESOTRON_TEST_IMAGES");
    if (dir.isEmpty())
        QSKIP("RESOTRON_TEST_IMAGES not set");
    QDir().mkpath(dir);
    // The pane as the window gives it at 1024 × 700 (the form's own size, at
    // least 360 × 350) and a larger one as at 1600 × 1000.
    const auto save = [&](FormPane& form, const QString& name) {
        // Each form is saved at both panes, each grown to the form's own size, with the pane width
        // in the file name, for example form_type0_360.png and form_type0_560.png.
        for (const QSize pane : {QSize(360, 350), QSize(560, 480)}) {
            form.resize(pane.expandedTo(form.FormSize()));
            form.show();
            // The wait gives the shown form time to lay out and paint before it is grabbed.
            QTest::qWait(20);
            QVERIFY(form.grab().save(QDir(dir).filePath(QString("%1_%2.png").arg(name).arg(pane.width()))));
        }
    };
    save(*Build(SystemType::None), "form_type0");
    // Nine significant digits and a sign in every field: they must show whole.
    {
        std::unique_ptr<FormPane> form = Build(SystemType::DynamicDamper);
        // Every field gets the longest value that Faults checks room for.
        for (QLineEdit* field : form->Canvas()->findChildren<QLineEdit*>())
            field->setText(QStringLiteral("-1.41421356"));
        save(*form, "form_type5_long_values");
    }
    for (const SystemDescription& description : Systems())
        save(*Build(description.type), QString("form_type%1").arg(static_cast<int>(description.type)));
    // A form during a playback.
    FormScene scene(SystemType::DrivenDamped);
    // Start must succeed; the form is grabbed while the run plays and only stopped afterwards.
    QVERIFY(scene.Start());
    save(*scene.form, "form_type4_locked");
    scene.controller.Stop();
}

// Returns a new test object owned by the caller; this file has no QTEST_MAIN of its own.
QObject* NewLayoutTest() { return new LayoutTest; }

#include "layout_test.moc"
