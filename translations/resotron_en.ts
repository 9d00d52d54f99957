<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Actions</name>
    <message>
        <source>&amp;Открыть...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>Открыть файл параметров (.resotron): система, значения полей, шаг, время и диаграмма (Ctrl+O)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Открыть</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Сохранить параметры...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Сохранить систему, значения полей, шаг, время и диаграмму в файл параметров (Ctrl+S)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Сохранить параметры</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Сохранить &amp;изображение...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Сохранить изображение активной панели: PNG, а графики также в SVG</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Сохранить изображение</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Копировать</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Копировать изображение активной панели в буфер обмена (Ctrl+C)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Копировать</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Экспорт данных...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Экспорт данных в CSV: движение расчёта, показанная характеристика или точки АЧХ</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Экспорт данных</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Отч&amp;ёт...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Сохранить отчёт о лабораторной работе в PDF: система, параметры, результаты, графики</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Отчёт</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Печать...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Напечатать отчёт о лабораторной работе (Ctrl+P)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Печать</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;%1 Недавний файл</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Открыть этот файл параметров</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>В&amp;ыход</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Выход из программы</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Автономный консервативный линейный осциллятор</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Автономный консервативный линейный осциллятор</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Затухающий осциллятор</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Затухающий осциллятор</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Периодически возмущаемый &amp;консервативный осциллятор</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Периодически возмущаемый консервативный осциллятор</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Периодически возмущаемый за&amp;тухающий осциллятор</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Периодически возмущаемый затухающий осциллятор</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Линейный резонансный динамический демпфер</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Линейный резонансный динамический демпфер</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>0.0&amp;1 сек</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Шаг интегрирования: 0.01 сек</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>0.0&amp;5 сек</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Шаг интегрирования: 0.05 сек</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;0.1 сек</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Шаг интегрирования: 0.1 сек</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Выбрать общее время расчета</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 сек</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Общее время расчета: %1 сек</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Другое...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Выбрать другое общее время расчета</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;АЧХ</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Отобразить АЧХ</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;ФЧХ</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Отобразить ФЧХ</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>АФ&amp;ЧХ</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Отобразить АФЧХ</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Снять АЧХ по точкам...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Снять АЧХ по точкам: рассчитать движение при многих частотах воздействия и измерить установившиеся амплитуду и фазу</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Снять АЧХ по точкам</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Закрепить</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Закрепить текущий расчёт: его кривые останутся на графиках для сравнения</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Закрепить</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Очистить закреплённые</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Убрать закреплённые кривые с графиков</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Очистить закреплённые</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Сила &amp;F(t)/k на осциллограмме</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Показать на осциллограмме внешнюю силу, делённую на жёсткость пружины, F(t)/k</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Запуск модели</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Запуск модели (F5)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Запуск модели</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Останов модели</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Останов модели (Esc или Shift+F5)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Останов модели</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Пауза</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Приостановить воспроизведение или продолжить его (Пробел)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Пауза</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Кадр &amp;назад</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>На кадр назад во время паузы (Стрелка влево)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Кадр назад</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Кадр &amp;вперёд</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>На кадр вперёд во время паузы (Стрелка вправо)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Кадр вперёд</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Выбрать скорость воспроизведения</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Скорость</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>×0.25</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Скорость воспроизведения: ×0.25</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>×0.5</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Скорость воспроизведения: ×0.5</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>×1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Скорость воспроизведения: ×1 (10 мс на кадр)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>×2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Скорость воспроизведения: ×2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>×4</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Скорость воспроизведения: ×4</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Реальное время</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Скорость воспроизведения: секунда модельного времени за секунду</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Visual Studio 2005</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Интерфейс в стиле Microsoft Visual Studio 2005</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Стиль Visual Studio 2005</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>2005</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>MS Office 200&amp;3</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Интерфейс в стиле Microsoft Office 2003</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Стиль Office 2003</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>2003</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>MS Office &amp;XP</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Интерфейс в стиле Microsoft Office XP</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Стиль Office XP</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>XP</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>MS Office 2000 (&amp;обычный)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Интерфейс в стиле Microsoft Office 2000 (обычный)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Стиль Office 2000</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>2000</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Отображать главное &amp;меню</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Отображать главное меню?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Отображать панель &amp;инструментов</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Отображать панель инструментов?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Отображать панель с&amp;тилей интерфейса</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Отображать панель стилей интерфейса?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Отображать строку состо&amp;яния</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Отображать строку состояния?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Отображать шкалу &amp;времени</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Отображать шкалу времени?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Отображать панель &amp;результатов</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Отображать панель результатов?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Описание работы и руководство пользователя</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Содержание лабораторной работы и руководство пользователя (F1)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Содержание лабораторной работы и руководство пользователя</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>О про&amp;грамме</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>О программе</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Файл</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Тип системы</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Шаг интегрирования</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Время расчета</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Диаграммы</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Старт/Стоп</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>С&amp;корость</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Настройки</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Стиль интерфейса</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>С&amp;правка</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Общее время расчета</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Результаты</source>
        <translation type="unfinished" />
    </message>
</context>
</TS>