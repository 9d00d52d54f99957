/*
 * Builds the main window's menu bar, main tool bar, style bar and two drop-down menus from one
 * Actions object, so the same QAction appears in several places and its checked or enabled state
 * shows in all of them. Each translatable menu gets an object name from kMenuTitles and its title
 * from Actions::tr of the source text stored with that name. RetranslateMenus later finds menus
 * under a widget by those object names and applies the titles again. For that reason every
 * translatable menu must be made through Named; a menu made any other way keeps its first title.
 */
#include "shell/command_bars.h"

#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include "shell/actions.h"

namespace resotron {

namespace {

// The menus' titles by the menus' names: set when made and again when the
// language changes.
constexpr std::pair<const char*, const char*> kMenuTitles[] = {
    {"fileMenu", QT_TRANSLATE_NOOP("resotron::Actions", "&Файл")},
    {"systemMenu", QT_TRANSLATE_NOOP("resotron::Actions", "&Тип системы")},
    {"stepMenu", QT_TRANSLATE_NOOP("resotron::Actions", "&Шаг интегрирования")},
    {"timeMenu", QT_TRANSLATE_NOOP("resotron::Actions", "&Время расчета")},
    {"diagramMenu", QT_TRANSLATE_NOOP("resotron::Actions", "&Диаграммы")},
    {"runMenu", QT_TRANSLATE_NOOP("resotron::Actions", "&Старт/Стоп")},
    {"speedMenu", QT_TRANSLATE_NOOP("resotron::Actions", "С&корость")},
    {"settingsMenu", QT_TRANSLATE_NOOP("resotron::Actions", "&Настройки")},
    {"helpMenu", QT_TRANSLATE_NOOP("resotron::Actions", "С&правка")},
    {"totalTimeDropDown", QT_TRANSLATE_NOOP("resotron::Actions", "Общее время расчета")},
    {"speedDropDown", QT_TRANSLATE_NOOP("resotron::Actions", "Скорость")},
};

// A linear search of the table. Names not in it, such as "languageMenu", give nullptr, and their
// menus are never retitled.
const char* SourceTitle(const QString& name)
{
    for (const auto& [menu, title] : kMenuTitles)
        if (name == QLatin1String(menu))
            return title;
    return nullptr;
}

// The object name is set first and the title is looked up by it, so creation and RetranslateMenus
// follow the same path.
QMenu* Named(QMenu* menu, const char* name)
{
    menu->setObjectName(QString::fromLatin1(name));
    if (const char* title = SourceTitle(menu->objectName()))
        menu->setTitle(Actions::tr(title));
    return menu;
}

// The menu is created with an empty title; Named fills it in.
QMenu* AddMenu(QMenuBar* bar, const char* name) { return Named(bar->addMenu(QString()), name); }
QMenu* AddMenu(QMenu* menu, const char* name) { return Named(menu->addMenu(QString()), name); }

} // namespace

void RetranslateMenus(const QWidget* root)
{
    // findChildren searches recursively, so nested menus such as speedMenu, and drop-downs
    // parented under root, are retitled too.
    for (QMenu* menu : root->findChildren<QMenu*>())
        if (const char* title = SourceTitle(menu->objectName()))
            menu->setTitle(Actions::tr(title));
}

void FillMainMenu(QMenuBar* bar, const Actions& actions)
{
    QMenu* file = AddMenu(bar, "fileMenu");
    file->addActions({actions.open, actions.saveParameters, actions.importMeasurement});
    file->addSeparator();
    file->addActions({actions.saveImage, actions.copy, actions.exportData});
    file->addSeparator();
    file->addActions({actions.report, actions.print});
    file->addSeparator();
    // All recent-file actions are added; the file commands hide the ones with no file behind them.
    for (QAction* recent : actions.recent)
        file->addAction(recent);
    file->addSeparator();
    file->addAction(actions.exit);

    QMenu* systems = AddMenu(bar, "systemMenu");
    // The group's actions are added in group order, so the menu and the tool bar list the systems
    // alike.
    systems->addActions(actions.systems->actions());
    systems->addSeparator();
    systems->addAction(actions.defaults);
    QMenu* steps = AddMenu(bar, "stepMenu");
    steps->addActions(actions.steps->actions());
    QMenu* times = AddMenu(bar, "timeMenu");
    times->addActions(actions.totalTimes->actions());
    // Puts a separator just above the "other" entry, between the fixed times and it.
    // totalTimeOther must already be in this menu for the separator to land there.
    times->insertSeparator(actions.totalTimeOther);

    QMenu* diagrams = AddMenu(bar, "diagramMenu");
    diagrams->addActions(actions.diagrams->actions());
    diagrams->addSeparator();
    diagrams->addAction(actions.sweep);
    diagrams->addSeparator();
    diagrams->addActions({actions.pin, actions.clearPins});
    diagrams->addSeparator();
    diagrams->addActions({actions.driveForce, actions.energyBars});

    QMenu* run = AddMenu(bar, "runMenu");
    run->addActions({actions.start, actions.experiment, actions.stop, actions.pause});
    run->addSeparator();
    run->addAction(actions.recordPoint);
    run->addSeparator();
    run->addActions({actions.frameBack, actions.frameForward});
    run->addSeparator();
    // A submenu of the run menu, made through Named so that RetranslateMenus still finds it.
    AddMenu(run, "speedMenu")->addActions(actions.speeds->actions());

    QMenu* settings = AddMenu(bar, "settingsMenu");
    // The styles one click from the menu, now that their bar starts hidden.
    settings->addActions(actions.styles->actions());
    settings->addSeparator();
    // Named the same in both languages, so it is found in either.
    QMenu* languages = settings->addMenu(QStringLiteral("Язык / &Language"));
    languages->setObjectName(QStringLiteral("languageMenu"));
    languages->addActions(actions.languages->actions());
    settings->addSeparator();
    // One toggle per bar; the list comes from Actions.
    for (QAction* toggle : actions.BarToggles())
        settings->addAction(toggle);
    settings->addSeparator();
    // The same exit action as in the file menu, so both entries close the window.
    settings->addAction(actions.exit);

    QMenu* help = AddMenu(bar, "helpMenu");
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
    // The characteristics only: the bar fills the smallest window beside the
    // style bar, and the menu has every diagram.
    for (QAction* action : actions.diagram) {
        const auto kind = static_cast<DiagramKind>(action->data().toInt());
        if (kind == DiagramKind::Amplitude || kind == DiagramKind::Phase || kind == DiagramKind::Nyquist)
            bar->addAction(action);
    }
    bar->addAction(actions.sweep);
    bar->addSeparator();
    bar->addActions({actions.start, actions.experiment, actions.stop, actions.pause, actions.speedButton});
    // The guide (F1) and «О программе» stay in their menu: the bar fills the
    // smallest window beside the style bar.
    bar->addAction(actions.recordPoint);
}

void FillStyleBar(QToolBar* bar, const Actions& actions)
{
    // Each style's name is shown next to its icon rather than as a tooltip.
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bar->addActions(actions.styles->actions());
}

QMenu* NewTotalTimeMenu(const Actions& actions, QWidget* parent)
{
    // Owned by `parent` through Qt's parent chain, and named so that RetranslateMenus retitles it.
    QMenu* menu = Named(new QMenu(parent), "totalTimeDropDown");
    menu->addActions(actions.totalTimes->actions());
    // The same separator as in the time menu, before the "other" entry.
    menu->insertSeparator(actions.totalTimeOther);
    return menu;
}

QMenu* NewSpeedMenu(const Actions& actions, QWidget* parent)
{
    QMenu* menu = Named(new QMenu(parent), "speedDropDown");
    menu->addActions(actions.speeds->actions());
    return menu;
}

} // namespace resotron
