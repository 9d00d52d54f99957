#include "forms/message_box.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QSpacerItem>

namespace resotron {

namespace {

// The observer belongs to the application object and goes with it.
class ObserverHolder : public QObject {
public:
    explicit ObserverHolder(MessageBoxObserver observer) : observer(std::move(observer))
    {
        setObjectName(QStringLiteral("messageBoxObserver"));
    }
    MessageBoxObserver observer;
};

ObserverHolder* Holder()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return nullptr;
    return dynamic_cast<ObserverHolder*>(
        app->findChild<QObject*>(QStringLiteral("messageBoxObserver"), Qt::FindDirectChildrenOnly));
}

} // namespace

void SetMessageBoxObserver(MessageBoxObserver observer)
{
    delete Holder();
    if (observer && QCoreApplication::instance())
        (new ObserverHolder(std::move(observer)))->setParent(QCoreApplication::instance());
}

void ShowMessageBox(QWidget* owner, const QString& caption, const QString& text, QMessageBox::Icon icon)
{
    if (ObserverHolder* holder = Holder()) {
        // A copy: the observer may replace itself.
        const MessageBoxObserver observer = holder->observer;
        observer(caption, text, icon);
        return;
    }
    QMessageBox box(icon, caption, text, QMessageBox::Ok, owner);
    // A window manager cuts a title wider than its box (a short message under
    // «Ошибка входных данных»): the box is made wide enough for it and the
    // frame's buttons. QMessageBox minds no minimum width, only its layout.
    const int titleRoom = QFontMetrics(QApplication::font("QWorkspaceTitleBar")).horizontalAdvance(caption) * 5 / 4 + 120;
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(titleRoom, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                      grid->columnCount());
    box.exec();
}

} // namespace resotron
