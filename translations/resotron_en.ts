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
        <translation>Copy</translation>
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
        <translation>Autonomous Conservative Linear Oscillator</translation>
    </message>
    <message>
        <source>&amp;Затухающий осциллятор</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Затухающий осциллятор</source>
        <translation>Damped Oscillator</translation>
    </message>
    <message>
        <source>Периодически возмущаемый &amp;консервативный осциллятор</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Периодически возмущаемый консервативный осциллятор</source>
        <translation>Periodically Forced Conservative Oscillator</translation>
    </message>
    <message>
        <source>Периодически возмущаемый за&amp;тухающий осциллятор</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Периодически возмущаемый затухающий осциллятор</source>
        <translation>Periodically Forced Damped Oscillator</translation>
    </message>
    <message>
        <source>&amp;Линейный резонансный динамический демпфер</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Линейный резонансный динамический демпфер</source>
        <translation>Linear Resonant Dynamic Damper</translation>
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
        <translation>Measure Amplitude Response Point by Point</translation>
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
    <name>Core</name>
    <message>
        <source>Автономный консервативный линейный осциллятор</source>
        <translation>Autonomous Conservative Linear Oscillator</translation>
    </message>
    <message>
        <source>Затухающий осциллятор</source>
        <translation>Damped Oscillator</translation>
    </message>
    <message>
        <source>Периодически возмущаемый консервативный осциллятор</source>
        <translation>Periodically Forced Conservative Oscillator</translation>
    </message>
    <message>
        <source>Периодически возмущаемый затухающий осциллятор</source>
        <translation>Periodically Forced Damped Oscillator</translation>
    </message>
    <message>
        <source>Линейный резонансный динамический демпфер</source>
        <translation>Linear Resonant Dynamic Damper</translation>
    </message>
    <message>
        <source>Ошибка входных данных</source>
        <translation>Input Data Error</translation>
    </message>
    <message>
        <source>Частоты должны быть в диапазоне 0.1 ... 50</source>
        <translation>Frequencies must be in the range 0.1 ... 50</translation>
    </message>
    <message>
        <source>Начальная частота должна быть меньше конечной</source>
        <translation>The first frequency must be lower than the last</translation>
    </message>
    <message>
        <source>Число точек должно быть в диапазоне 2 ... 200</source>
        <translation>The number of points must be in the range 2 ... 200</translation>
    </message>
</context>
<context>
    <name>DiagramView</name>
    <message>
        <source>м</source>
        <translation>m</translation>
    </message>
    <message>
        <source>м/с</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>рад/с</source>
        <translation>rad/s</translation>
    </message>
    <message>
        <source>рад</source>
        <translation>rad</translation>
    </message>
    <message>
        <source>Фазовый портрет</source>
        <translation>Phase portrait</translation>
    </message>
    <message>
        <source>x, м</source>
        <translation>x, m</translation>
    </message>
    <message>
        <source>v, м/с</source>
        <translation>v, m/s</translation>
    </message>
    <message>
        <source>АЧХ: установившаяся амплитуда груза A(ω)</source>
        <translation>Amplitude response: steady-state amplitude of the load A(ω)</translation>
    </message>
    <message>
        <source>АЧХ: установившаяся амплитуда груза A(ω) = |K(iω)|</source>
        <translation>Amplitude response: steady-state amplitude of the load A(ω) = |K(iω)|</translation>
    </message>
    <message>
        <source>ω, рад/с</source>
        <translation>ω, rad/s</translation>
    </message>
    <message>
        <source>A, м</source>
        <translation>A, m</translation>
    </message>
    <message>
        <source>ФЧХ: фаза груза относительно силы arg K(iω)</source>
        <translation>Phase response: phase of the load relative to the force arg K(iω)</translation>
    </message>
    <message>
        <source>arg K, рад</source>
        <translation>arg K, rad</translation>
    </message>
    <message>
        <source>АФЧХ: K(iω) на комплексной плоскости</source>
        <translation>Nyquist plot: K(iω) in the complex plane</translation>
    </message>
    <message>
        <source>Re K, м</source>
        <translation>Re K, m</translation>
    </message>
    <message>
        <source>Im K, м</source>
        <translation>Im K, m</translation>
    </message>
    <message>
        <source>текущий прогон</source>
        <translation>current run</translation>
    </message>
    <message>
        <source>теория</source>
        <translation>theory</translation>
    </message>
    <message>
        <source>измерено</source>
        <translation>measured</translation>
    </message>
</context>
<context>
    <name>LabReport</name>
    <message>
        <source>Отчёт «%1» не записан: </source>
        <translation>Report “%1” was not written: </translation>
    </message>
    <message>
        <source>папка «%1» недоступна для записи.</source>
        <translation>the folder “%1” cannot be written to.</translation>
    </message>
    <message>
        <source>Отчёт: </source>
        <translation>Report: </translation>
    </message>
    <message>
        <source>файл не удаётся создать.</source>
        <translation>the file cannot be created.</translation>
    </message>
    <message>
        <source>фазовый портрет</source>
        <translation>phase portrait</translation>
    </message>
    <message>
        <source>АЧХ</source>
        <translation>Amplitude Response</translation>
    </message>
    <message>
        <source>ФЧХ</source>
        <translation>Phase Response</translation>
    </message>
    <message>
        <source>АФЧХ</source>
        <translation>Nyquist Plot</translation>
    </message>
    <message>
        <source> (продолжение)</source>
        <translation> (continued)</translation>
    </message>
    <message>
        <source>Лабораторная работа «Резонанс в линейных колебательных системах»</source>
        <translation>Laboratory work “Resonance in Linear Oscillating Systems”</translation>
    </message>
    <message>
        <source>Студент: ______________________   Группа: __________   Дата: ____________</source>
        <translation>Student: ______________________   Group: __________   Date: ____________</translation>
    </message>
    <message>
        <source>Параметры</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Величина</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Обозначение</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Значение</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Единица</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Шаг расчета %1 с, общее время расчета %2 с, диаграмма: %3.</source>
        <translation>Integration step %1 s, total simulation time %2 s, diagram: %3.</translation>
    </message>
    <message>
        <source>Результаты</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Теория</source>
        <translation>Theory</translation>
    </message>
    <message>
        <source>Измерено</source>
        <translation>Measured</translation>
    </message>
    <message>
        <source>Резонансная кривая по точкам</source>
        <translation>Resonance curve point by point</translation>
    </message>
    <message>
        <source>ω, рад/с</source>
        <translation>ω, rad/s</translation>
    </message>
    <message>
        <source>A измеренная, м</source>
        <translation>A measured, m</translation>
    </message>
    <message>
        <source>A теоретическая, м</source>
        <translation>A theoretical, m</translation>
    </message>
    <message>
        <source>φ измеренный, рад</source>
        <translation>φ measured, rad</translation>
    </message>
    <message>
        <source>φ теоретический, рад</source>
        <translation>φ theoretical, rad</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Результаты</source>
        <translation>Results</translation>
    </message>
</context>
<context>
    <name>OscillogramView</name>
    <message>
        <source>Зависимость координаты груза от времени</source>
        <translation>Position of the load against time</translation>
    </message>
    <message>
        <source>t, с</source>
        <translation>t, s</translation>
    </message>
    <message>
        <source>x, м</source>
        <translation>x, m</translation>
    </message>
    <message>
        <source>с</source>
        <translation>s</translation>
    </message>
    <message>
        <source>м</source>
        <translation>m</translation>
    </message>
    <message>
        <source>Осциллограммы движения груза и демпфера</source>
        <translation>Oscillograms of the load and the damper</translation>
    </message>
    <message>
        <source>x, y, м</source>
        <translation>x, y, m</translation>
    </message>
    <message>
        <source>Колебания груза</source>
        <translation>Load oscillations</translation>
    </message>
    <message>
        <source>Колебания демпфера</source>
        <translation>Damper oscillations</translation>
    </message>
    <message>
        <source>Осциллограмма движения груза, собственные и вынужденные колебания</source>
        <translation>Oscillogram of the load, natural and forced oscillations</translation>
    </message>
    <message>
        <source>Собственные колеб-я</source>
        <translation>Natural osc.</translation>
    </message>
    <message>
        <source>Вынужденные колеб-я</source>
        <translation>Forced osc.</translation>
    </message>
    <message>
        <source>Результирующие колеб-я</source>
        <translation>Resulting osc.</translation>
    </message>
    <message>
        <source>Осциллограмма движения груза</source>
        <translation>Oscillogram of the load</translation>
    </message>
</context>
<context>
    <name>ParameterForm</name>
    <message>
        <source>Параметры груза</source>
        <translation>Load parameters</translation>
    </message>
    <message>
        <source>Параметры демпфера</source>
        <translation>Damper parameters</translation>
    </message>
    <message>
        <source>Частота воздействия ω: маркер на характеристике следует за ней</source>
        <translation>Drive frequency ω: the marker on the characteristic follows it</translation>
    </message>
    <message>
        <source>ω:</source>
        <translation>ω:</translation>
    </message>
</context>
<context>
    <name>PlotView</name>
    <message>
        <source>те же параметры</source>
        <translation>same parameters</translation>
    </message>
</context>
<context>
    <name>ResultsPanel</name>
    <message>
        <source>Собственная частота ω₀, рад/с</source>
        <translation>Natural frequency ω₀, rad/s</translation>
    </message>
    <message>
        <source>Коэффициент затухания δ, 1/с</source>
        <translation>Damping factor δ, 1/s</translation>
    </message>
    <message>
        <source>Относительное затухание ζ = δ/ω₀</source>
        <translation>Damping ratio ζ = δ/ω₀</translation>
    </message>
    <message>
        <source>Частота свободных колебаний ω_d, рад/с</source>
        <translation>Free oscillation frequency ω_d, rad/s</translation>
    </message>
    <message>
        <source>Период свободных колебаний T_d, с</source>
        <translation>Free oscillation period T_d, s</translation>
    </message>
    <message>
        <source>Логарифмический декремент Λ</source>
        <translation>Logarithmic decrement Λ</translation>
    </message>
    <message>
        <source>Добротность Q</source>
        <translation>Quality factor Q</translation>
    </message>
    <message>
        <source>Резонансная частота ω_рез, рад/с</source>
        <translation>Resonance frequency ω_res, rad/s</translation>
    </message>
    <message>
        <source>Пик АЧХ |K|max, м</source>
        <translation>Amplitude response peak |K|max, m</translation>
    </message>
    <message>
        <source>Амплитуда A(ω), м</source>
        <translation>Amplitude A(ω), m</translation>
    </message>
    <message>
        <source>Отставание по фазе φ(ω), рад</source>
        <translation>Phase lag φ(ω), rad</translation>
    </message>
    <message>
        <source>Частота настройки √(k₂/m₂), рад/с</source>
        <translation>Tuning frequency √(k₂/m₂), rad/s</translation>
    </message>
    <message>
        <source>Амплитуда груза A₁(ω), м</source>
        <translation>Load amplitude A₁(ω), m</translation>
    </message>
    <message>
        <source>Отставание груза по фазе φ₁(ω), рад</source>
        <translation>Load phase lag φ₁(ω), rad</translation>
    </message>
    <message>
        <source>Амплитуда демпфера A₂(ω), м</source>
        <translation>Damper amplitude A₂(ω), m</translation>
    </message>
    <message>
        <source>%1 (по ширине резонанса)</source>
        <translation>%1 (from the resonance width)</translation>
    </message>
    <message>
        <source>— (снимите пик подробнее)</source>
        <translation>— (measure the peak in more detail)</translation>
    </message>
    <message>
        <source>переходный процесс не завершён</source>
        <translation>transient not finished</translation>
    </message>
    <message>
        <source>Таблица точек АЧХ...</source>
        <translation>Amplitude Response Points...</translation>
    </message>
    <message>
        <source>Величина</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Теория</source>
        <translation>Theory</translation>
    </message>
    <message>
        <source>Измерено</source>
        <translation>Measured</translation>
    </message>
</context>
<context>
    <name>StartPrompt</name>
    <message>
        <source>Для начала работы с программой</source>
        <translation>To start working with the program,</translation>
    </message>
    <message>
        <source>выберите тип системы</source>
        <translation>choose a system type</translation>
    </message>
</context>
<context>
    <name>SweepDialog</name>
    <message>
        <source>Снять АЧХ по точкам</source>
        <translation>Measure Amplitude Response Point by Point</translation>
    </message>
    <message>
        <source>Для каждой частоты воздействия рассчитывается движение до затухания переходного процесса, и по нему измеряются амплитуда и сдвиг фазы установившихся колебаний.</source>
        <translation>For each drive frequency the motion is computed until the transient has died away, and the amplitude and phase shift of the steady-state oscillations are measured from it.</translation>
    </message>
    <message>
        <source>Частота от, рад/с:</source>
        <translation>Frequency from, rad/s:</translation>
    </message>
    <message>
        <source>Частота до, рад/с:</source>
        <translation>Frequency to, rad/s:</translation>
    </message>
    <message>
        <source>Число точек:</source>
        <translation>Number of points:</translation>
    </message>
</context>
<context>
    <name>SweepTableDialog</name>
    <message>
        <source>растёт</source>
        <translation>growing</translation>
    </message>
    <message>
        <source>не установилось</source>
        <translation>not settled</translation>
    </message>
    <message>
        <source>Точки АЧХ</source>
        <translation>Amplitude Response Points</translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>ω, рад/с</source>
        <translation>ω, rad/s</translation>
    </message>
    <message>
        <source>A измер., м</source>
        <translation>A meas., m</translation>
    </message>
    <message>
        <source>A теор., м</source>
        <translation>A theor., m</translation>
    </message>
    <message>
        <source>φ измер., рад</source>
        <translation>φ meas., rad</translation>
    </message>
    <message>
        <source>φ теор., рад</source>
        <translation>φ theor., rad</translation>
    </message>
</context>
</TS>