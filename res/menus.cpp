/*
 * Builds the three menu resources as flat sequences of MenuEntry lines, where nesting comes only
 * from order: each kPopup opens a popup and the next unmatched kEnd closes it. Helpers append
 * fixed runs of entries to a vector. The total-time and speed popups are written once and appended
 * both inside the main menu and as standalone menus, so both places offer the same commands. Each
 * public accessor builds its vector on first call into a function-local static and returns a span
 * over it.
 */
#include "menus.h"

#include <initializer_list>
#include <vector>

#include "resource_ids.h"
#include "total_times.h"

namespace {

using E = MenuEntry;

// Copies the listed entries onto the end of the menu in order and adds no kEnd of its own, so one
// call may open a popup that a later call closes.
void Append(std::vector<MenuEntry>& menu, std::initializer_list<MenuEntry> entries)
{
    menu.insert(menu.end(), entries);
}

// A popup with the preset total times, a separator and "Другое...".
void AppendTotalTimePopup(std::vector<MenuEntry>& menu, const char* title)
{
    // A popup line carries no command, hence id 0. The items follow the order of the presets
    // table, which runs from "5 сек" to "400 сек".
    menu.push_back({E::kPopup, title, 0});
    for (const TotalTimePreset& preset : TotalTimePresets())
        menu.push_back({E::kItem, preset.text, preset.id});
    // The final kEnd closes this popup. In the main menu it sits at top level, so the whole popup
    // is a top-level one there.
    Append(menu, {{E::kSeparator, nullptr, 0}, {E::kItem, "&Другое...", ID_TOTAL_TIME_OTHER}, {E::kEnd, nullptr, 0}});
}

// A popup with the playback speeds.
void AppendSpeedPopup(std::vector<MenuEntry>& menu, const char* title)
{
    // Opens and closes its popup in one call, so wherever it is appended it forms one complete
    // popup, nested inside any popup still open at that point.
    Append(menu, {
        {E::kPopup, title, 0},
        {E::kItem, "×0.25", ID_SPEED_QUARTER},
        {E::kItem, "×0.5", ID_SPEED_HALF},
        {E::kItem, "×1", ID_SPEED_TIMES1},
        {E::kItem, "×2", ID_SPEED_TIMES2},
        {E::kItem, "×4", ID_SPEED_TIMES4},
        {E::kItem, "Реальное время", ID_SPEED_REAL_TIME},
        {E::kEnd, nullptr, 0},
    });
}

// Entries must stay balanced: each kPopup needs exactly one later kEnd, or every following popup
// ends up nested in the wrong place.
std::vector<MenuEntry> MakeMainMenu()
{
    std::vector<MenuEntry> menu;
    Append(menu, {
        {E::kPopup, "&Файл", 0},
        {E::kItem, "&Открыть...", ID_FILE_OPEN},
        {E::kItem, "&Сохранить параметры...", ID_FILE_SAVE_PARAMETERS},
        {E::kSeparator, nullptr, 0},
        {E::kItem, "Сохранить &изображение...", ID_FILE_SAVE_IMAGE},
        {E::kItem, "&Копировать", ID_EDIT_COPY},
        {E::kItem, "&Экспорт данных...", ID_FILE_EXPORT},
        {E::kSeparator, nullptr, 0},
        {E::kItem, "Отч&ёт...", ID_FILE_REPORT},
        {E::kItem, "&Печать...", ID_FILE_PRINT},
        {E::kSeparator, nullptr, 0},
        // The file names replace these texts while the program runs.
        {E::kItem, "&1 Недавний файл", ID_FILE_MRU_FILE1},
        {E::kItem, "&2 Недавний файл", ID_FILE_MRU_FILE2},
        {E::kItem, "&3 Недавний файл", ID_FILE_MRU_FILE3},
        {E::kItem, "&4 Недавний файл", ID_FILE_MRU_FILE4},
        {E::kItem, "&5 Недавний файл", ID_FILE_MRU_FILE5},
        {E::kSeparator, nullptr, 0},
        {E::kItem, "В&ыход", ID_APP_EXIT},
        {E::kEnd, nullptr, 0},

        {E::kPopup, "&Тип системы", 0},
        {E::kItem, "&Автономный консервативный линейный осциллятор", ID_SYSTEM_TYPE1},
        {E::kItem, "&Затухающий осциллятор", ID_SYSTEM_TYPE2},
        {E::kItem, "Периодически возмущаемый &консервативный осциллятор", ID_SYSTEM_TYPE3},
        {E::kItem, "Периодически возмущаемый за&тухающий осциллятор", ID_SYSTEM_TYPE4},
        {E::kItem, "&Линейный резонансный динамический демпфер", ID_SYSTEM_TYPE5},
        {E::kEnd, nullptr, 0},

        {E::kPopup, "&Шаг интегрирования", 0},
        {E::kItem, "0.0&1 сек", ID_STEP_001},
        {E::kItem, "0.0&5 сек", ID_STEP_005},
        {E::kItem, "&0.1 сек", ID_STEP_01},
        {E::kEnd, nullptr, 0},
    });
    // Appended at top level, between "Шаг интегрирования" and "Диаграммы", because the preceding
    // Append closed every popup it opened.
    AppendTotalTimePopup(menu, "&Время расчета");
    Append(menu, {
        {E::kPopup, "&Диаграммы", 0},
        {E::kItem, "&АЧХ", ID_DIAGRAM_AMPLITUDE},
        {E::kItem, "&ФЧХ", ID_DIAGRAM_PHASE},
        {E::kItem, "АФ&ЧХ", ID_DIAGRAM_NYQUIST},
        {E::kSeparator, nullptr, 0},
        {E::kItem, "&Снять АЧХ по точкам...", ID_SWEEP_TAKE},
        {E::kSeparator, nullptr, 0},
        {E::kItem, "&Закрепить", ID_PIN_RUN},
        {E::kItem, "&Очистить закреплённые", ID_PINS_CLEAR},
        {E::kSeparator, nullptr, 0},
        {E::kItem, "Сила &F(t)/k на осциллограмме", ID_DRIVE_FORCE},
        {E::kEnd, nullptr, 0},

        {E::kPopup, "&Старт/Стоп", 0},
        {E::kItem, "&Запуск модели", ID_MODEL_START},
        {E::kItem, "&Останов модели", ID_MODEL_STOP},
        {E::kItem, "&Пауза", ID_MODEL_PAUSE},
        {E::kSeparator, nullptr, 0},
        {E::kItem, "Кадр &назад", ID_FRAME_BACK},
        {E::kItem, "Кадр &вперёд", ID_FRAME_FORWARD},
        {E::kSeparator, nullptr, 0},
    });
    // "Старт/Стоп" is still open here, since the previous Append ended without its kEnd. The speed
    // popup therefore becomes a submenu of it, after its last separator.
    AppendSpeedPopup(menu, "С&корость");
    // This leading kEnd closes "Старт/Стоп". Dropping it would nest "Настройки" and "Справка"
    // inside that popup. Further on, "Стиль интерфейса" opens inside "Настройки", and its own kEnd
    // closes only that inner popup.
    Append(menu, {
        {E::kEnd, nullptr, 0},

        {E::kPopup, "&Настройки", 0},
        {E::kPopup, "&Стиль интерфейса", 0},
        {E::kItem, "&Visual Studio 2005", ID_STYLE_STUDIO2005},
        {E::kItem, "MS Office 200&3", ID_STYLE_OFFICE2003},
        {E::kItem, "MS Office &XP", ID_STYLE_OFFICEXP},
        {E::kItem, "MS Office 2000 (&обычный)", ID_STYLE_OFFICE2000},
        {E::kEnd, nullptr, 0},
        {E::kSeparator, nullptr, 0},
        {E::kItem, "Отображать главное &меню", ID_VIEW_MENUBAR},
        {E::kItem, "Отображать панель &инструментов", ID_VIEW_TOOLBAR},
        {E::kItem, "Отображать панель с&тилей интерфейса", ID_VIEW_STYLEBAR},
        {E::kItem, "Отображать строку состо&яния", ID_VIEW_STATUS_BAR},
        {E::kItem, "Отображать шкалу &времени", ID_VIEW_TIMEBAR},
        {E::kItem, "Отображать панель &результатов", ID_VIEW_RESULTS},
        {E::kSeparator, nullptr, 0},
        {E::kItem, "В&ыход", ID_APP_EXIT},
        {E::kEnd, nullptr, 0},

        {E::kPopup, "С&правка", 0},
        {E::kItem, "&Описание работы и руководство пользователя", ID_HELP_CONTENTS},
        {E::kSeparator, nullptr, 0},
        {E::kItem, "О про&грамме", ID_APP_ABOUT},
        {E::kEnd, nullptr, 0},
    });
    return menu;
}

std::vector<MenuEntry> MakeTotalTimeMenu()
{
    std::vector<MenuEntry> menu;
    // The same popup as in the main menu under a different title, so this menu is that single
    // top-level popup.
    AppendTotalTimePopup(menu, "Общее время расчета");
    return menu;
}

std::vector<MenuEntry> MakeSpeedMenu()
{
    std::vector<MenuEntry> menu;
    AppendSpeedPopup(menu, "Скорость");
    return menu;
}

} // namespace

std::span<const MenuEntry> MainMenuResource()
{
    // Built once on the first call, and C++ makes that initialisation thread-safe. The span points
    // into this static vector, and the texts are string literals, so both stay valid to program
    // end.
    static const std::vector<MenuEntry> menu = MakeMainMenu();
    return menu;
}

std::span<const MenuEntry> TotalTimeMenuResource()
{
    static const std::vector<MenuEntry> menu = MakeTotalTimeMenu();
    return menu;
}

std::span<const MenuEntry> SpeedMenuResource()
{
    static const std::vector<MenuEntry> menu = MakeSpeedMenu();
    return menu;
}
