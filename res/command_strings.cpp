/*
 * Holds the text of each menu and toolbar command by resource id: a long prompt and, after a
 * newline, a short tooltip. Lookups scan the table in order, and CommandPrompt and CommandTooltip
 * split the text at its last newline. An entry without a newline gives a prompt and an empty
 * tooltip.
 */
#include "command_strings.h"

#include "resource_ids.h"

namespace {

// The text views refer to string literals, so the views the lookups return stay valid for the
// whole run.
struct Entry {
    int id;
    std::string_view text;
};

// The first entry with a given id wins, so each id should appear once. A text with one newline
// reads as prompt, newline, tooltip.
constexpr Entry kStrings[] = {
    {ID_SYSTEM_TYPE1, "Автономный консервативный линейный осциллятор\nАвтономный консервативный линейный осциллятор"},
    {ID_SYSTEM_TYPE2, "Затухающий осциллятор\nЗатухающий осциллятор"},
    {ID_SYSTEM_TYPE3, "Периодически возмущаемый консервативный осциллятор\nПериодически возмущаемый консервативный осциллятор"},
    {ID_SYSTEM_TYPE4, "Периодически возмущаемый затухающий осциллятор\nПериодически возмущаемый затухающий осциллятор"},
    {ID_SYSTEM_TYPE5, "Линейный резонансный динамический демпфер\nЛинейный резонансный динамический демпфер"},

    {ID_STEP_001, "Шаг интегрирования: 0.01 сек\nШаг интегрирования: 0.01 сек"},
    {ID_STEP_005, "Шаг интегрирования: 0.05 сек\nШаг интегрирования: 0.05 сек"},
    {ID_STEP_01, "Шаг интегрирования: 0.1 сек\nШаг интегрирования: 0.1 сек"},

    {ID_TOTAL_TIME_BUTTON, "Выбрать общее время расчета\nВыбрать общее время расчета"},
    {ID_TOTAL_TIME_5, "Общее время расчета: 5 сек"},
    {ID_TOTAL_TIME_10, "Общее время расчета: 10 сек"},
    {ID_TOTAL_TIME_15, "Общее время расчета: 15 сек"},
    {ID_TOTAL_TIME_20, "Общее время расчета: 20 сек"},
    {ID_TOTAL_TIME_50, "Общее время расчета: 50 сек"},
    {ID_TOTAL_TIME_75, "Общее время расчета: 75 сек"},
    {ID_TOTAL_TIME_100, "Общее время расчета: 100 сек"},
    {ID_TOTAL_TIME_150, "Общее время расчета: 150 сек"},
    {ID_TOTAL_TIME_200, "Общее время расчета: 200 сек"},
    {ID_TOTAL_TIME_400, "Общее время расчета: 400 сек"},
    {ID_TOTAL_TIME_OTHER, "Выбрать другое общее время расчета"},

    {ID_DIAGRAM_AMPLITUDE, "Отобразить АЧХ\nОтобразить АЧХ"},
    {ID_DIAGRAM_PHASE, "Отобразить ФЧХ\nОтобразить ФЧХ"},
    {ID_DIAGRAM_NYQUIST, "Отобразить АФЧХ\nОтобразить АФЧХ"},

    {ID_SWEEP_TAKE, "Снять АЧХ по точкам: рассчитать движение при многих частотах воздействия и измерить установившиеся амплитуду и фазу\nСнять АЧХ по точкам"},
    {ID_PIN_RUN, "Закрепить текущий расчёт: его кривые останутся на графиках для сравнения\nЗакрепить"},
    {ID_PINS_CLEAR, "Убрать закреплённые кривые с графиков\nОчистить закреплённые"},
    {ID_DRIVE_FORCE, "Показать на осциллограмме внешнюю силу, делённую на жёсткость пружины, F(t)/k"},

    {ID_MODEL_START, "Запуск модели (F5)\nЗапуск модели"},
    {ID_MODEL_STOP, "Останов модели (Esc или Shift+F5)\nОстанов модели"},
    {ID_MODEL_PAUSE, "Приостановить воспроизведение или продолжить его (Пробел)\nПауза"},
    {ID_FRAME_BACK, "На кадр назад во время паузы (Стрелка влево)\nКадр назад"},
    {ID_FRAME_FORWARD, "На кадр вперёд во время паузы (Стрелка вправо)\nКадр вперёд"},

    {ID_SPEED_BUTTON, "Выбрать скорость воспроизведения\nСкорость"},
    {ID_SPEED_QUARTER, "Скорость воспроизведения: ×0.25"},
    {ID_SPEED_HALF, "Скорость воспроизведения: ×0.5"},
    {ID_SPEED_TIMES1, "Скорость воспроизведения: ×1 (10 мс на кадр)"},
    {ID_SPEED_TIMES2, "Скорость воспроизведения: ×2"},
    {ID_SPEED_TIMES4, "Скорость воспроизведения: ×4"},
    {ID_SPEED_REAL_TIME, "Скорость воспроизведения: секунда модельного времени за секунду"},

    {ID_STYLE_STUDIO2005, "Интерфейс в стиле Microsoft Visual Studio 2005\nСтиль Visual Studio 2005"},
    {ID_STYLE_OFFICE2003, "Интерфейс в стиле Microsoft Office 2003\nСтиль Office 2003"},
    {ID_STYLE_OFFICEXP, "Интерфейс в стиле Microsoft Office XP\nСтиль Office XP"},
    {ID_STYLE_OFFICE2000, "Интерфейс в стиле Microsoft Office 2000 (обычный)\nСтиль Office 2000"},

    {ID_VIEW_MENUBAR, "Отображать главное меню?"},
    {ID_VIEW_TOOLBAR, "Отображать панель инструментов?"},
    {ID_VIEW_STYLEBAR, "Отображать панель стилей интерфейса?"},
    {ID_VIEW_STATUS_BAR, "Отображать строку состояния?"},
    {ID_VIEW_TIMEBAR, "Отображать шкалу времени?"},
    {ID_VIEW_RESULTS, "Отображать панель результатов?"},

    {ID_APP_EXIT, "Выход из программы"},
    {ID_HELP_CONTENTS, "Содержание лабораторной работы и руководство пользователя (F1)\nСодержание лабораторной работы и руководство пользователя"},
    {ID_APP_ABOUT, "О программе\nО программе"},
};

} // namespace

// Linear scan in table order; an unknown id gives an empty view, so both splitters then return
// empty as well.
std::string_view CommandString(int id)
{
    for (const Entry& entry : kStrings)
        if (entry.id == id)
            return entry.text;
    return {};
}

std::string_view CommandPrompt(int id)
{
    const std::string_view text = CommandString(id);
    // Splitting at the last newline keeps any earlier newline in the prompt.
    const auto brk = text.rfind('\n');
    // "Запуск модели (F5)\nЗапуск модели" gives "Запуск модели (F5)", and a text without a newline
    // is its own prompt.
    return brk == std::string_view::npos ? text : text.substr(0, brk);
}

std::string_view CommandTooltip(int id)
{
    const std::string_view text = CommandString(id);
    const auto brk = text.rfind('\n');
    // The tooltip is what follows the last newline: "Запуск модели" in the example above. Without
    // a newline there is no tooltip, so ID_APP_EXIT gets an empty view.
    return brk == std::string_view::npos ? std::string_view() : text.substr(brk + 1);
}
