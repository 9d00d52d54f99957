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
    <name>Calc</name>
    <message>
        <source>usage: resotron-calc --system N [parameter options] [--step S] [--time T] [--diagram K]
                     (--series NAME | --summary | --results | --sweep N [--from W1 --to W2])
                     [--lang ru|en]
  --system N        1 to 5, the oscillating system
</source>
        <translation>usage: resotron-calc --system N [parameter options] [--step S] [--time T] [--diagram K]
                     (--series NAME | --summary | --results | --sweep N [--from W1 --to W2])
                     [--lang ru|en]
  --system N        1 to 5, the oscillating system
</translation>
    </message>
    <message>
        <source>                    (only those on the system's form; defaults as in the program)
  --step S          0.01, 0.05 or 0.1 (default 0.05)
  --time T          whole number 5 ... 400 (default 20)
  --diagram K       1 amplitude, 2 phase, 3 amplitude-phase (default 1)
  --series NAME     load, natural, forced, diagram, amplitude, phase, nyquist or damper:
                    one point a line, first,second
  --summary         derived quantities and the count of every series, key=value
  --sweep N         the amplitude response taken at N drive frequencies (2 ... 200),
                    each measured on the motion once its transient has died away:
                    CSV omega,amplitude,theory_amplitude,phase_lag,theory_phase_lag,state
  --from W1 --to W2 its frequencies (default 0.2*w0 ... 3*w0; the damper's response range)
  --results         theory beside measurements on the motion, key=value;
                    measured keys start with 'measured.', nan where nothing applies
  --lang ru|en      the language of the messages (default: the system's locale)
</source>
        <translation>                    (only those on the system's form; defaults as in the program)
  --step S          0.01, 0.05 or 0.1 (default 0.05)
  --time T          whole number 5 ... 400 (default 20)
  --diagram K       1 amplitude, 2 phase, 3 amplitude-phase (default 1)
  --series NAME     load, natural, forced, diagram, amplitude, phase, nyquist or damper:
                    one point a line, first,second
  --summary         derived quantities and the count of every series, key=value
  --sweep N         the amplitude response taken at N drive frequencies (2 ... 200),
                    each measured on the motion once its transient has died away:
                    CSV omega,amplitude,theory_amplitude,phase_lag,theory_phase_lag,state
  --from W1 --to W2 its frequencies (default 0.2*w0 ... 3*w0; the damper's response range)
  --results         theory beside measurements on the motion, key=value;
                    measured keys start with 'measured.', nan where nothing applies
  --lang ru|en      the language of the messages (default: the system's locale)
</translation>
    </message>
    <message>
        <source>unexpected argument '%1'</source>
        <translation>unexpected argument '%1'</translation>
    </message>
    <message>
        <source>--%1 given twice</source>
        <translation>--%1 given twice</translation>
    </message>
    <message>
        <source>--%1 takes no value</source>
        <translation>--%1 takes no value</translation>
    </message>
    <message>
        <source>--%1 needs a value</source>
        <translation>--%1 needs a value</translation>
    </message>
    <message>
        <source>--system must be 1, 2, 3, 4 or 5</source>
        <translation>--system must be 1, 2, 3, 4 or 5</translation>
    </message>
    <message>
        <source>--step must be 0.01, 0.05 or 0.1</source>
        <translation>--step must be 0.01, 0.05 or 0.1</translation>
    </message>
    <message>
        <source>--time must be a whole number from 5 to 400</source>
        <translation>--time must be a whole number from 5 to 400</translation>
    </message>
    <message>
        <source>--diagram must be 1, 2 or 3</source>
        <translation>--diagram must be 1, 2 or 3</translation>
    </message>
    <message>
        <source>--sweep must be a whole number from 2 to 200</source>
        <translation>--sweep must be a whole number from 2 to 200</translation>
    </message>
    <message>
        <source>--lang must be ru or en</source>
        <translation>--lang must be ru or en</translation>
    </message>
    <message>
        <source>unknown series '%1'</source>
        <translation>unknown series '%1'</translation>
    </message>
    <message>
        <source>unknown option --%1</source>
        <translation>unknown option --%1</translation>
    </message>
    <message>
        <source>--system is required</source>
        <translation>--system is required</translation>
    </message>
    <message>
        <source>give exactly one of --series, --summary, --results and --sweep</source>
        <translation>give exactly one of --series, --summary, --results and --sweep</translation>
    </message>
    <message>
        <source>--from and --to go with --sweep</source>
        <translation>--from and --to go with --sweep</translation>
    </message>
    <message>
        <source>system %1 has no drive to sweep</source>
        <translation>system %1 has no drive to sweep</translation>
    </message>
    <message>
        <source>system %1 has no --%2</source>
        <translation>system %1 has no --%2</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Результаты</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ParameterFile</name>
    <message>
        <source>«%1»</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>АЧХ</source>
        <translation>the amplitude response</translation>
    </message>
    <message>
        <source>ФЧХ</source>
        <translation>the phase response</translation>
    </message>
    <message>
        <source>АФЧХ</source>
        <translation>the Nyquist plot</translation>
    </message>
    <message>
        <source>файл обрывается (позиция %1): он записан не полностью</source>
        <translation>the file breaks off (position %1): it was not written completely</translation>
    </message>
    <message>
        <source>это не файл параметров Resotron: содержимое не JSON (ошибка в позиции %1)</source>
        <translation>this is not a Resotron parameter file: the contents are not JSON (error at position %1)</translation>
    </message>
    <message>
        <source>нет поля %1</source>
        <translation>there is no field %1</translation>
    </message>
    <message>
        <source>поле %1 должно быть целым числом</source>
        <translation>the field %1 must be a whole number</translation>
    </message>
    <message>
        <source>значение поля %1 слишком велико</source>
        <translation>the value of the field %1 is too large</translation>
    </message>
    <message>
        <source>поле %1 должно быть числом</source>
        <translation>the field %1 must be a number</translation>
    </message>
    <message>
        <source>это не файл параметров Resotron (нет поля %1 со значением %2)</source>
        <translation>this is not a Resotron parameter file (there is no field %1 with the value %2)</translation>
    </message>
    <message>
        <source>файл записан более новой версией программы (версия формата %1, эта программа читает версию %2)</source>
        <translation>the file was written by a newer version of the program (format version %1, this program reads version %2)</translation>
    </message>
    <message>
        <source>неверная версия формата %1</source>
        <translation>invalid format version %1</translation>
    </message>
    <message>
        <source>поле %1 должно быть объектом</source>
        <translation>the field %1 must be an object</translation>
    </message>
    <message>
        <source>нет параметра %1</source>
        <translation>there is no parameter %1</translation>
    </message>
    <message>
        <source>параметр %1 должен быть числом</source>
        <translation>the parameter %1 must be a number</translation>
    </message>
    <message>
        <source>параметр %1 не относится к системе %2</source>
        <translation>the parameter %1 does not belong to the system %2</translation>
    </message>
    <message>
        <source>шаг %1 программа не предлагает (допустимы 0.01, 0.05 и 0.1)</source>
        <translation>the program does not offer the step %1 (0.01, 0.05 and 0.1 are allowed)</translation>
    </message>
    <message>
        <source>общее время расчета %1 с вне допустимого (целое число секунд от %2 до %3)</source>
        <translation>the total computation time %1 s is out of range (a whole number of seconds from %2 to %3)</translation>
    </message>
    <message>
        <source>система %1 не показывает частотных характеристик, а в файле задана диаграмма</source>
        <translation>the system %1 shows no frequency characteristics, but the file sets a diagram</translation>
    </message>
    <message>
        <source>неизвестная диаграмма %1 (допустимы amplitude, phase и nyquist)</source>
        <translation>unknown diagram %1 (amplitude, phase and nyquist are allowed)</translation>
    </message>
    <message>
        <source>система %1 не показывает %2</source>
        <translation>the system %1 does not show %2</translation>
    </message>
    <message>
        <source>файл пуст</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>это не файл параметров Resotron</source>
        <translation>this is not a Resotron parameter file</translation>
    </message>
    <message>
        <source>неизвестная система %1 (допустимы номера от 1 до 5)</source>
        <translation>unknown system %1 (numbers 1 to 5 are allowed)</translation>
    </message>
    <message>
        <source>Файл %1 не сохранён: %2.</source>
        <translation>The file %1 was not saved: %2.</translation>
    </message>
    <message>
        <source>Файл %1 не открыт: %2.</source>
        <translation>The file %1 was not opened: %2.</translation>
    </message>
    <message>
        <source>его не удаётся прочитать (%1)</source>
        <translation>it cannot be read (%1)</translation>
    </message>
    <message>
        <source>он больше %1 КБ, а файл параметров занимает меньше килобайта</source>
        <translation>it is larger than %1 KB, while a parameter file takes less than a kilobyte</translation>
    </message>
</context>
<context>
    <name>ParameterForm</name>
    <message>
        <source>Параметры груза</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Параметры демпфера</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Частота воздействия ω: маркер на характеристике следует за ней</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>ω:</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Parameters</name>
    <message>
        <source>Масса груза</source>
        <translation>Load mass</translation>
    </message>
    <message>
        <source>кг</source>
        <translation>kg</translation>
    </message>
    <message>
        <source>Жесткость пружины</source>
        <translation>Spring stiffness</translation>
    </message>
    <message>
        <source>Н/м</source>
        <translation>N/m</translation>
    </message>
    <message>
        <source>Коэффициент трения</source>
        <translation>Friction coefficient</translation>
    </message>
    <message>
        <source>Н·с/м</source>
        <translation>N·s/m</translation>
    </message>
    <message>
        <source>Начальное положение</source>
        <translation>Initial position</translation>
    </message>
    <message>
        <source>м</source>
        <translation>m</translation>
    </message>
    <message>
        <source>Начальное положение груза</source>
        <translation>Load initial position</translation>
    </message>
    <message>
        <source>Начальная скорость</source>
        <translation>Initial velocity</translation>
    </message>
    <message>
        <source>м/с</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>Начальная скорость груза</source>
        <translation>Load initial velocity</translation>
    </message>
    <message>
        <source>Внешняя сила</source>
        <translation>External force</translation>
    </message>
    <message>
        <source>Н</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Частота воздействия</source>
        <translation>Drive frequency</translation>
    </message>
    <message>
        <source>рад/с</source>
        <translation>rad/s</translation>
    </message>
    <message>
        <source>Масса демпфера</source>
        <translation>Damper mass</translation>
    </message>
    <message>
        <source>Жесткость пружины демпфера</source>
        <translation>Damper spring stiffness</translation>
    </message>
    <message>
        <source>Коэффициент трения пружины демпфера</source>
        <translation>Damper spring friction coefficient</translation>
    </message>
    <message>
        <source>Начальное положение демпфера</source>
        <translation>Damper initial position</translation>
    </message>
    <message>
        <source>Начальная скорость демпфера</source>
        <translation>Damper initial velocity</translation>
    </message>
    <message>
        <source>Неверно задан %1</source>
        <translation>Invalid %1</translation>
    </message>
    <message>
        <source>Неверно задана %1</source>
        <translation>Invalid %1</translation>
    </message>
    <message>
        <source>Неверно задано %1</source>
        <translation>Invalid %1</translation>
    </message>
    <message>
        <source>%1 должен быть в диапазоне %2 ... %3</source>
        <translation>%1 must be in the range %2 ... %3</translation>
    </message>
    <message>
        <source>%1 должна быть в диапазоне %2 ... %3</source>
        <translation>%1 must be in the range %2 ... %3</translation>
    </message>
    <message>
        <source>%1 должно быть в диапазоне %2 ... %3</source>
        <translation>%1 must be in the range %2 ... %3</translation>
    </message>
    <message>
        <source>Жесткость пружины груза</source>
        <translation>Load spring stiffness</translation>
    </message>
    <message>
        <source>Коэффициент трения пружины груза</source>
        <translation>Load spring friction coefficient</translation>
    </message>
    <message>
        <source>Ошибка входных данных</source>
        <translation>Input Data Error</translation>
    </message>
    <message>
        <source>Начальное положение и скорость груза равны 0</source>
        <translation>Initial position and velocity of the load are 0</translation>
    </message>
</context>
<context>
    <name>Sampling</name>
    <message>
        <source>Шаг %1 с слишком велик для частоты %2 рад/с: кривая искажена</source>
        <translation>The step %1 s is too large for the frequency %2 rad/s: the curve is distorted</translation>
    </message>
</context>
<context>
    <name>StartPrompt</name>
    <message>
        <source>Для начала работы с программой</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>выберите тип системы</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Sweep</name>
    <message>
        <source>Частоты должны быть в диапазоне 0.1 ... 50</source>
        <translation>Frequencies must be in the range 0.1 ... 50</translation>
    </message>
    <message>
        <source>Начальная частота должна быть меньше конечной</source>
        <translation>The start frequency must be less than the end frequency</translation>
    </message>
    <message>
        <source>Число точек должно быть в диапазоне 2 ... 200</source>
        <translation>The number of points must be in the range 2 ... 200</translation>
    </message>
</context>
<context>
    <name>Systems</name>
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
</context>
</TS>