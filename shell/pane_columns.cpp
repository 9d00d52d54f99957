#include "shell/pane_columns.h"

#include <QEvent>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>

#include "forms/form_pane.h"

namespace resotron {

namespace {
QSplitter* NewColumn(const QString& name, QWidget* parent)
{
    auto* column = new QSplitter(Qt::Vertical, parent);
    column->setObjectName(name);
    column->setChildrenCollapsible(false);
    return column;
}

// A plot keeps a size in which its axes and a row of legend still fit.
constexpr int kLeastPaneWidth = 200;
constexpr int kLeastPaneHeight = 150;
constexpr QSize kLeastFormPane(360, 350);
} // namespace

PaneColumns::PaneColumns(QWidget* parent)
    : QSplitter(Qt::Horizontal, parent), m_left(NewColumn(QStringLiteral("leftColumn"), this)),
      m_right(NewColumn(QStringLiteral("rightColumn"), this)), m_sceneTabs(new QTabWidget(m_right))
{
    setChildrenCollapsible(false);
    addWidget(m_left);
    addWidget(m_right);
    // The window's extra width goes to the scene and the oscillogram.
    setStretchFactor(0, 0);
    setStretchFactor(1, 1);
    m_sceneTabs->setObjectName(QStringLiteral("sceneTabs"));
    m_sceneTabs->setDocumentMode(true);
    // A lone scene shows no tab; the bar appears once the results join it.
    m_sceneTabs->setTabBarAutoHide(true);
    m_right->addWidget(m_sceneTabs);
    // Sizes the student dragged stay until the next form.
    for (QSplitter* splitter : {static_cast<QSplitter*>(this), m_left, m_right})
        connect(splitter, &QSplitter::splitterMoved, this, [this] { m_dragged = true; });
}

QWidget* PaneColumns::Pane(int row, int column) const
{
    if (row == 0 && column == 1)
        return m_sceneTabs->widget(0);
    const QSplitter* splitter = Column(column);
    return row < splitter->count() ? splitter->widget(row) : nullptr;
}

void PaneColumns::SetPane(int row, int column, QWidget* widget)
{
    Q_ASSERT(!(row == 0 && column == 0));
    widget->setMinimumSize(kLeastPaneWidth, kLeastPaneHeight);
    if (row == 0 && column == 1) {
        m_sceneTabs->insertTab(0, widget, QString());
        Retranslate();
        return;
    }
    Column(column)->insertWidget(row, widget);
    Column(column)->setStretchFactor(row, 1);
}

void PaneColumns::SetForm(QWidget* form)
{
    // The old form goes first and at once, so that a field of it that has the
    // focus never checks its text on the way out.
    if (m_left->count() > 1)
        delete m_left->widget(0);
    m_left->insertWidget(0, form);
    m_left->setStretchFactor(0, 0);
    m_left->setStretchFactor(1, 1);
    m_dragged = false;
    ArrangeSizes();
}

void PaneColumns::Arrange()
{
    if (!m_dragged)
        ArrangeSizes();
}

void PaneColumns::ArrangeSizes()
{
    // What the bars leave; setSizes would scale sizes that do not sum to it.
    const int total = std::max(width() - handleWidth(), 2 * kLeastPaneWidth);
    const auto* formPane = qobject_cast<const FormPane*>(Pane(0, 0));
    const QSize ideal = kLeastFormPane.expandedTo(formPane ? formPane->FormSize() : QSize());
    const int left = std::min(ideal.width(), total - kLeastPaneWidth);
    setSizes({left, total - left});

    const int leftHeight = std::max(m_left->height() - m_left->handleWidth(), 2 * kLeastPaneHeight);
    const int formShown = std::min(ideal.height(), leftHeight - kLeastPaneHeight);
    m_left->setSizes({formShown, leftHeight - formShown});

    // The scene gets the larger half while the oscillogram keeps its readable
    // height; a short window gives the oscillogram what the scene can spare,
    // its tab bar included.
    const int tabBar = m_sceneTabs->count() > 1 ? m_sceneTabs->tabBar()->sizeHint().height() : 0;
    const int rightHeight = std::max(m_right->height() - m_right->handleWidth(), 2 * kLeastPaneHeight + tabBar);
    const int plot = std::clamp(kReadablePlotHeight, rightHeight / 2, rightHeight - kLeastPaneHeight - tabBar);
    m_right->setSizes({rightHeight - plot, plot});
}

void PaneColumns::resizeEvent(QResizeEvent* event)
{
    QSplitter::resizeEvent(event);
    Arrange();
}

void PaneColumns::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    QSplitter::changeEvent(event);
}

void PaneColumns::Retranslate() { m_sceneTabs->setTabText(0, tr("Модель")); }

} // namespace resotron
