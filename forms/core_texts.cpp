// Texts of the core that the forms, the plots and the report show, marked
// for translation here until the core marks them where they are written.
#include <QtGlobal>

namespace {

[[maybe_unused]] const char* const kShownCoreTexts[] = {
    QT_TRANSLATE_NOOP("Core", "Автономный консервативный линейный осциллятор"),
    QT_TRANSLATE_NOOP("Core", "Затухающий осциллятор"),
    QT_TRANSLATE_NOOP("Core", "Периодически возмущаемый консервативный осциллятор"),
    QT_TRANSLATE_NOOP("Core", "Периодически возмущаемый затухающий осциллятор"),
    QT_TRANSLATE_NOOP("Core", "Линейный резонансный динамический демпфер"),
    QT_TRANSLATE_NOOP("Core", "Ошибка входных данных"),
    QT_TRANSLATE_NOOP("Core", "Частоты должны быть в диапазоне 0.1 ... 50"),
    QT_TRANSLATE_NOOP("Core", "Начальная частота должна быть меньше конечной"),
    QT_TRANSLATE_NOOP("Core", "Число точек должно быть в диапазоне 2 ... 200"),
};

} // namespace
