#include "forms/message_box.h"

#include <QCoreApplication>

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
    box.exec();
}

} // namespace resotron
