#include "command_bars.h"

#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include "actions.h"

void FillMainMenu(QMenuBar* bar, const Actions& actions)
{
    QMenu* file = bar->addMenu(Actions::tr("&Файл"));
    file->addActions({actions.open, actions.saveParameters});
    file->addSeparator();
    file->addActions({actions.saveImage, actions.copy, actions.exportData});
    file->addSeparator();
    file->addActions({actions.report, actions.print});
    file->addSeparator();
    for (QAction* recent : actions.recent)
        file->addAction(recent);
    file->addSeparator();
    file->addAction(actions.exit);

    QMenu* systems = bar->addMenu(Actions::tr("&Тип системы"));
    systems->addActions(actions.systems->actions());
    QMenu* steps = bar->addMenu(Actions::tr("&Шаг интегрирования"));
    steps->addActions(actions.steps->actions());
    QMenu* times = bar->addMenu(Actions::tr("&Время расчета"));
    times->addActions(actions.totalTimes->actions());
    times->insertSeparator(actions.totalTimeOther);

    QMenu* diagrams = bar->addMenu(Actions::tr("&Диаграммы"));
    diagrams->addActions(actions.diagrams->actions());
    diagrams->addSeparator();
    diagrams->addAction(actions.sweep);
    diagrams->addSeparator();
    diagrams->addActions({actions.pin, actions.clearPins});
    diagrams->addSeparator();
    diagrams->addAction(actions.driveForce);

    QMenu* run = bar->addMenu(Actions::tr("&Старт/Стоп"));
    run->addActions({actions.start, actions.stop, actions.pause});
    run->addSeparator();
    run->addActions({actions.frameBack, actions.frameForward});
    run->addSeparator();
    run->addMenu(Actions::tr("С&корость"))->addActions(actions.speeds->actions());

    QMenu* settings = bar->addMenu(Actions::tr("&Настройки"));
    settings->addMenu(Actions::tr("&Стиль интерфейса"))->addActions(actions.styles->actions());
    settings->addSeparator();
    for (QAction* toggle : actions.BarToggles())
        settings->addAction(toggle);
    settings->addSeparator();
    settings->addAction(actions.exit);

    QMenu* help = bar->addMenu(Actions::tr("С&правка"));
    help->addAction(actions.helpContents);
    help->addSeparator();
    help->addAction(actions.about);
}

void FillMainToolBar(QToolBar* bar, const Actions& actions)
{
    bar->addActions(actions.systems->actions());
    bar->addSeparator();
    bar->addActions(actions.steps->actions());
    bar->addSeparator();
    bar->addAction(actions.totalTimeButton);
    bar->addSeparator();
    bar->addActions(actions.diagrams->actions());
    bar->addAction(actions.sweep);
    bar->addSeparator();
    bar->addActions({actions.start, actions.stop, actions.pause, actions.speedButton});
    bar->addSeparator();
    bar->addActions({actions.helpContents, actions.about});
}

void FillStyleBar(QToolBar* bar, const Actions& actions)
{
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bar->addActions(actions.styles->actions());
}

QMenu* NewTotalTimeMenu(const Actions& actions, QWidget* parent)
{
    auto* menu = new QMenu(Actions::tr("Общее время расчета"), parent);
    menu->addActions(actions.totalTimes->actions());
    menu->insertSeparator(actions.totalTimeOther);
    return menu;
}

QMenu* NewSpeedMenu(const Actions& actions, QWidget* parent)
{
    auto* menu = new QMenu(Actions::tr("Скорость"), parent);
    menu->addActions(actions.speeds->actions());
    return menu;
}
