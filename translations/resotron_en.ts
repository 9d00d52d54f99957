<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AboutDialog</name>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Лабораторная работа по дифференциальным уравнениям</source>
        <translation>Laboratory work in differential equations</translation>
    </message>
    <message>
        <source>«Резонанс в линейных колебательных системах»</source>
        <translation>“Resonance in Linear Oscillating Systems”</translation>
    </message>
    <message>
        <source>Библиотека Qt %1</source>
        <translation>Qt library %1</translation>
    </message>
    <message>
        <source>Лицензия: GNU GPL версии 3 или более поздней (%1)</source>
        <translation>Licence: GNU GPL version 3 or later (%1)</translation>
    </message>
    <message>
        <source>Программа распространяется без каких-либо гарантий.</source>
        <translation>The program comes with no warranty of any kind.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Actions</name>
    <message>
        <source>&amp;Открыть...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>Открыть файл параметров (.resotron): система, значения полей, шаг, время и диаграмма (Ctrl+O)</source>
        <translation>Open a parameter file (.resotron): system, field values, step, time and diagram (Ctrl+O)</translation>
    </message>
    <message>
        <source>Открыть</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>&amp;Сохранить параметры...</source>
        <translation>&amp;Save Parameters...</translation>
    </message>
    <message>
        <source>Сохранить систему, значения полей, шаг, время и диаграмму в файл параметров (Ctrl+S)</source>
        <translation>Save the system, field values, step, time and diagram to a parameter file (Ctrl+S)</translation>
    </message>
    <message>
        <source>Сохранить параметры</source>
        <translation>Save Parameters</translation>
    </message>
    <message>
        <source>Сохранить &amp;изображение...</source>
        <translation>Save &amp;Image...</translation>
    </message>
    <message>
        <source>Сохранить изображение активной панели: PNG, а графики также в SVG</source>
        <translation>Save an image of the active pane: PNG, and plots also as SVG</translation>
    </message>
    <message>
        <source>Сохранить изображение</source>
        <translation>Save Image</translation>
    </message>
    <message>
        <source>&amp;Копировать</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>Копировать изображение активной панели в буфер обмена (Ctrl+C)</source>
        <translation>Copy an image of the active pane to the clipboard (Ctrl+C)</translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>&amp;Экспорт данных...</source>
        <translation>&amp;Export Data...</translation>
    </message>
    <message>
        <source>Экспорт данных в CSV: движение расчёта, показанная характеристика или точки АЧХ</source>
        <translation>Export data to CSV: the computed motion, the characteristic shown or the amplitude response points</translation>
    </message>
    <message>
        <source>Экспорт данных</source>
        <translation>Export Data</translation>
    </message>
    <message>
        <source>Отч&amp;ёт...</source>
        <translation>&amp;Report...</translation>
    </message>
    <message>
        <source>Сохранить отчёт о лабораторной работе в PDF: система, параметры, результаты, графики</source>
        <translation>Save the laboratory work report as PDF: system, parameters, results, plots</translation>
    </message>
    <message>
        <source>Отчёт</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>&amp;Печать...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <source>Напечатать отчёт о лабораторной работе (Ctrl+P)</source>
        <translation>Print the laboratory work report (Ctrl+P)</translation>
    </message>
    <message>
        <source>Печать</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>&amp;%1 Недавний файл</source>
        <translation>&amp;%1 Recent File</translation>
    </message>
    <message>
        <source>Открыть этот файл параметров</source>
        <translation>Open this parameter file</translation>
    </message>
    <message>
        <source>В&amp;ыход</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Выход из программы</source>
        <translation>Exit the program</translation>
    </message>
    <message>
        <source>&amp;Автономный консервативный линейный осциллятор</source>
        <translation>&amp;Autonomous Conservative Linear Oscillator</translation>
    </message>
    <message>
        <source>Автономный консервативный линейный осциллятор</source>
        <translation>Autonomous Conservative Linear Oscillator</translation>
    </message>
    <message>
        <source>&amp;Затухающий осциллятор</source>
        <translation>&amp;Damped Oscillator</translation>
    </message>
    <message>
        <source>Затухающий осциллятор</source>
        <translation>Damped Oscillator</translation>
    </message>
    <message>
        <source>Периодически возмущаемый &amp;консервативный осциллятор</source>
        <translation>Periodically Forced &amp;Conservative Oscillator</translation>
    </message>
    <message>
        <source>Периодически возмущаемый консервативный осциллятор</source>
        <translation>Periodically Forced Conservative Oscillator</translation>
    </message>
    <message>
        <source>Периодически возмущаемый за&amp;тухающий осциллятор</source>
        <translation>Periodically Forced Da&amp;mped Oscillator</translation>
    </message>
    <message>
        <source>Периодически возмущаемый затухающий осциллятор</source>
        <translation>Periodically Forced Damped Oscillator</translation>
    </message>
    <message>
        <source>&amp;Линейный резонансный динамический демпфер</source>
        <translation>&amp;Linear Resonant Dynamic Damper</translation>
    </message>
    <message>
        <source>Линейный резонансный динамический демпфер</source>
        <translation>Linear Resonant Dynamic Damper</translation>
    </message>
    <message>
        <source>0.0&amp;1 сек</source>
        <translation>0.0&amp;1 sec</translation>
    </message>
    <message>
        <source>Шаг интегрирования: 0.01 сек</source>
        <translation>Integration step: 0.01 sec</translation>
    </message>
    <message>
        <source>0.0&amp;5 сек</source>
        <translation>0.0&amp;5 sec</translation>
    </message>
    <message>
        <source>Шаг интегрирования: 0.05 сек</source>
        <translation>Integration step: 0.05 sec</translation>
    </message>
    <message>
        <source>&amp;0.1 сек</source>
        <translation>&amp;0.1 sec</translation>
    </message>
    <message>
        <source>Шаг интегрирования: 0.1 сек</source>
        <translation>Integration step: 0.1 sec</translation>
    </message>
    <message>
        <source>Выбрать общее время расчета</source>
        <translation>Choose the total simulation time</translation>
    </message>
    <message>
        <source>%1 сек</source>
        <translation>%1 sec</translation>
    </message>
    <message>
        <source>Общее время расчета: %1 сек</source>
        <translation>Total simulation time: %1 sec</translation>
    </message>
    <message>
        <source>&amp;Другое...</source>
        <translation>&amp;Other...</translation>
    </message>
    <message>
        <source>Выбрать другое общее время расчета</source>
        <translation>Choose another total simulation time</translation>
    </message>
    <message>
        <source>&amp;АЧХ</source>
        <translation>&amp;Amplitude Response</translation>
    </message>
    <message>
        <source>Отобразить АЧХ</source>
        <translation>Show the amplitude response</translation>
    </message>
    <message>
        <source>&amp;ФЧХ</source>
        <translation>P&amp;hase Response</translation>
    </message>
    <message>
        <source>Отобразить ФЧХ</source>
        <translation>Show the phase response</translation>
    </message>
    <message>
        <source>АФ&amp;ЧХ</source>
        <translation>&amp;Nyquist Plot</translation>
    </message>
    <message>
        <source>Отобразить АФЧХ</source>
        <translation>Show the Nyquist plot</translation>
    </message>
    <message>
        <source>&amp;Снять АЧХ по точкам...</source>
        <translation>&amp;Measure Amplitude Response Point by Point...</translation>
    </message>
    <message>
        <source>Снять АЧХ по точкам: рассчитать движение при многих частотах воздействия и измерить установившиеся амплитуду и фазу</source>
        <translation>Measure the amplitude response point by point: compute the motion at many drive frequencies and measure the steady amplitude and phase</translation>
    </message>
    <message>
        <source>Снять АЧХ по точкам</source>
        <translation>Measure Amplitude Response Point by Point</translation>
    </message>
    <message>
        <source>&amp;Закрепить</source>
        <translation>&amp;Pin</translation>
    </message>
    <message>
        <source>Закрепить текущий расчёт: его кривые останутся на графиках для сравнения</source>
        <translation>Pin the current run: its curves stay on the plots for comparison</translation>
    </message>
    <message>
        <source>Закрепить</source>
        <translation>Pin</translation>
    </message>
    <message>
        <source>&amp;Очистить закреплённые</source>
        <translation>&amp;Clear Pinned</translation>
    </message>
    <message>
        <source>Убрать закреплённые кривые с графиков</source>
        <translation>Remove the pinned curves from the plots</translation>
    </message>
    <message>
        <source>Очистить закреплённые</source>
        <translation>Clear Pinned</translation>
    </message>
    <message>
        <source>Сила &amp;F(t)/k на осциллограмме</source>
        <translation>Force &amp;F(t)/k on Oscillogram</translation>
    </message>
    <message>
        <source>Показать на осциллограмме внешнюю силу, делённую на жёсткость пружины, F(t)/k</source>
        <translation>Show the external force divided by the spring stiffness, F(t)/k, on the oscillogram</translation>
    </message>
    <message>
        <source>&amp;Запуск модели</source>
        <translation>&amp;Run Model</translation>
    </message>
    <message>
        <source>Запуск модели (F5)</source>
        <translation>Run the model (F5)</translation>
    </message>
    <message>
        <source>Запуск модели</source>
        <translation>Run Model</translation>
    </message>
    <message>
        <source>&amp;Останов модели</source>
        <translation>&amp;Stop Model</translation>
    </message>
    <message>
        <source>Останов модели (Esc или Shift+F5)</source>
        <translation>Stop the model (Esc or Shift+F5)</translation>
    </message>
    <message>
        <source>Останов модели</source>
        <translation>Stop Model</translation>
    </message>
    <message>
        <source>&amp;Пауза</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>Приостановить воспроизведение или продолжить его (Пробел)</source>
        <translation>Pause the playback or resume it (Space)</translation>
    </message>
    <message>
        <source>Пауза</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Кадр &amp;назад</source>
        <translation>Frame &amp;Back</translation>
    </message>
    <message>
        <source>На кадр назад во время паузы (Стрелка влево)</source>
        <translation>One frame back while paused (Left Arrow)</translation>
    </message>
    <message>
        <source>Кадр назад</source>
        <translation>Frame Back</translation>
    </message>
    <message>
        <source>Кадр &amp;вперёд</source>
        <translation>Frame &amp;Forward</translation>
    </message>
    <message>
        <source>На кадр вперёд во время паузы (Стрелка вправо)</source>
        <translation>One frame forward while paused (Right Arrow)</translation>
    </message>
    <message>
        <source>Кадр вперёд</source>
        <translation>Frame Forward</translation>
    </message>
    <message>
        <source>Выбрать скорость воспроизведения</source>
        <translation>Choose the playback speed</translation>
    </message>
    <message>
        <source>Скорость</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>×0.25</source>
        <translation>×0.25</translation>
    </message>
    <message>
        <source>Скорость воспроизведения: ×0.25</source>
        <translation>Playback speed: ×0.25</translation>
    </message>
    <message>
        <source>×0.5</source>
        <translation>×0.5</translation>
    </message>
    <message>
        <source>Скорость воспроизведения: ×0.5</source>
        <translation>Playback speed: ×0.5</translation>
    </message>
    <message>
        <source>×1</source>
        <translation>×1</translation>
    </message>
    <message>
        <source>Скорость воспроизведения: ×1 (10 мс на кадр)</source>
        <translation>Playback speed: ×1 (10 ms a frame)</translation>
    </message>
    <message>
        <source>×2</source>
        <translation>×2</translation>
    </message>
    <message>
        <source>Скорость воспроизведения: ×2</source>
        <translation>Playback speed: ×2</translation>
    </message>
    <message>
        <source>×4</source>
        <translation>×4</translation>
    </message>
    <message>
        <source>Скорость воспроизведения: ×4</source>
        <translation>Playback speed: ×4</translation>
    </message>
    <message>
        <source>Реальное время</source>
        <translation>Real Time</translation>
    </message>
    <message>
        <source>Скорость воспроизведения: секунда модельного времени за секунду</source>
        <translation>Playback speed: one second of model time a second</translation>
    </message>
    <message>
        <source>&amp;Visual Studio 2005</source>
        <translation>&amp;Visual Studio 2005</translation>
    </message>
    <message>
        <source>Интерфейс в стиле Microsoft Visual Studio 2005</source>
        <translation>Interface in the style of Microsoft Visual Studio 2005</translation>
    </message>
    <message>
        <source>Стиль Visual Studio 2005</source>
        <translation>Visual Studio 2005 Style</translation>
    </message>
    <message>
        <source>2005</source>
        <translation>2005</translation>
    </message>
    <message>
        <source>MS Office 200&amp;3</source>
        <translation>MS Office 200&amp;3</translation>
    </message>
    <message>
        <source>Интерфейс в стиле Microsoft Office 2003</source>
        <translation>Interface in the style of Microsoft Office 2003</translation>
    </message>
    <message>
        <source>Стиль Office 2003</source>
        <translation>Office 2003 Style</translation>
    </message>
    <message>
        <source>2003</source>
        <translation>2003</translation>
    </message>
    <message>
        <source>MS Office &amp;XP</source>
        <translation>MS Office &amp;XP</translation>
    </message>
    <message>
        <source>Интерфейс в стиле Microsoft Office XP</source>
        <translation>Interface in the style of Microsoft Office XP</translation>
    </message>
    <message>
        <source>Стиль Office XP</source>
        <translation>Office XP Style</translation>
    </message>
    <message>
        <source>XP</source>
        <translation>XP</translation>
    </message>
    <message>
        <source>MS Office 2000 (&amp;обычный)</source>
        <translation>MS Office 2000 (&amp;Standard)</translation>
    </message>
    <message>
        <source>Интерфейс в стиле Microsoft Office 2000 (обычный)</source>
        <translation>Interface in the style of Microsoft Office 2000 (standard)</translation>
    </message>
    <message>
        <source>Стиль Office 2000</source>
        <translation>Office 2000 Style</translation>
    </message>
    <message>
        <source>2000</source>
        <translation>2000</translation>
    </message>
    <message>
        <source>Отображать главное &amp;меню</source>
        <translation>Show Main &amp;Menu</translation>
    </message>
    <message>
        <source>Отображать главное меню?</source>
        <translation>Show the main menu?</translation>
    </message>
    <message>
        <source>Отображать панель &amp;инструментов</source>
        <translation>Show &amp;Toolbar</translation>
    </message>
    <message>
        <source>Отображать панель инструментов?</source>
        <translation>Show the toolbar?</translation>
    </message>
    <message>
        <source>Отображать панель с&amp;тилей интерфейса</source>
        <translation>Show Interface St&amp;yle Bar</translation>
    </message>
    <message>
        <source>Отображать панель стилей интерфейса?</source>
        <translation>Show the interface style bar?</translation>
    </message>
    <message>
        <source>Отображать строку состо&amp;яния</source>
        <translation>Show Status B&amp;ar</translation>
    </message>
    <message>
        <source>Отображать строку состояния?</source>
        <translation>Show the status bar?</translation>
    </message>
    <message>
        <source>Отображать шкалу &amp;времени</source>
        <translation>Show Time &amp;Bar</translation>
    </message>
    <message>
        <source>Отображать шкалу времени?</source>
        <translation>Show the time bar?</translation>
    </message>
    <message>
        <source>Отображать панель &amp;результатов</source>
        <translation>Show &amp;Results Panel</translation>
    </message>
    <message>
        <source>Отображать панель результатов?</source>
        <translation>Show the results panel?</translation>
    </message>
    <message>
        <source>&amp;Описание работы и руководство пользователя</source>
        <translation>&amp;Lab Guide and User Manual</translation>
    </message>
    <message>
        <source>Содержание лабораторной работы и руководство пользователя (F1)</source>
        <translation>Laboratory work contents and user manual (F1)</translation>
    </message>
    <message>
        <source>Содержание лабораторной работы и руководство пользователя</source>
        <translation>Laboratory work contents and user manual</translation>
    </message>
    <message>
        <source>О про&amp;грамме</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>&amp;Файл</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Тип системы</source>
        <translation>System &amp;Type</translation>
    </message>
    <message>
        <source>&amp;Шаг интегрирования</source>
        <translation>Integration &amp;Step</translation>
    </message>
    <message>
        <source>&amp;Время расчета</source>
        <translation>Simulation T&amp;ime</translation>
    </message>
    <message>
        <source>&amp;Диаграммы</source>
        <translation>&amp;Diagrams</translation>
    </message>
    <message>
        <source>&amp;Старт/Стоп</source>
        <translation>Sta&amp;rt/Stop</translation>
    </message>
    <message>
        <source>С&amp;корость</source>
        <translation>Sp&amp;eed</translation>
    </message>
    <message>
        <source>&amp;Настройки</source>
        <translation>S&amp;ettings</translation>
    </message>
    <message>
        <source>&amp;Стиль интерфейса</source>
        <translation>Interface &amp;Style</translation>
    </message>
    <message>
        <source>С&amp;правка</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Общее время расчета</source>
        <translation>Total simulation time</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>Параметры Resotron (*.resotron)</source>
        <translation>Resotron parameters (*.resotron)</translation>
    </message>
    <message>
        <source>Изображение PNG (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>Векторный рисунок SVG (*.svg)</source>
        <translation>SVG vector drawing (*.svg)</translation>
    </message>
    <message>
        <source>Документ PDF (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Движение расчёта, CSV (*.csv)</source>
        <translation>Computed motion, CSV (*.csv)</translation>
    </message>
    <message>
        <source>Точки АЧХ, снятые по точкам, CSV (*.csv)</source>
        <translation>Amplitude response measured point by point, CSV (*.csv)</translation>
    </message>
    <message>
        <source>Фазовый портрет, CSV (*.csv)</source>
        <translation>Phase portrait, CSV (*.csv)</translation>
    </message>
    <message>
        <source>ФЧХ, CSV (*.csv)</source>
        <translation>Phase response, CSV (*.csv)</translation>
    </message>
    <message>
        <source>АФЧХ, CSV (*.csv)</source>
        <translation>Nyquist plot, CSV (*.csv)</translation>
    </message>
    <message>
        <source>АЧХ, CSV (*.csv)</source>
        <translation>Amplitude response, CSV (*.csv)</translation>
    </message>
    <message>
        <source>Не удалось записать файл «%1»: %2</source>
        <translation>Could not write the file “%1”: %2</translation>
    </message>
    <message>
        <source>Открыть файл параметров</source>
        <translation>Open Parameter File</translation>
    </message>
    <message>
        <source>Сохранить параметры</source>
        <translation>Save Parameters</translation>
    </message>
    <message>
        <source>Сохранить изображение</source>
        <translation>Save Image</translation>
    </message>
    <message>
        <source>Экспорт данных</source>
        <translation>Export Data</translation>
    </message>
    <message>
        <source>Модель</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Осциллограмма</source>
        <translation>Oscillogram</translation>
    </message>
    <message>
        <source>Диаграмма</source>
        <translation>Diagram</translation>
    </message>
    <message>
        <source>Сохранить отчёт</source>
        <translation>Save Report</translation>
    </message>
    <message>
        <source>Не удалось напечатать отчёт: принтер недоступен.</source>
        <translation>Could not print the report: the printer is not available.</translation>
    </message>
</context>
<context>
    <name>FrameReadout</name>
    <message>
        <source>t = %1 с    x = %2 м    v = %3 м/с</source>
        <translation>t = %1 s    x = %2 m    v = %3 m/s</translation>
    </message>
    <message>
        <source>    y = %1 м</source>
        <translation>    y = %1 m</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Содержание лабораторной работы и руководство пользователя</source>
        <translation>Laboratory work contents and user manual</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Результаты</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Menu Bar</source>
        <translation>Menu Bar</translation>
    </message>
    <message>
        <source>Standart</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>CAP</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>SCRL</translation>
    </message>
    <message>
        <source>Лабораторная работа по дифференциальным уравнениям "Резонанс в линейных колебательных системах"</source>
        <translation>Laboratory work in differential equations "Resonance in Linear Oscillating Systems"</translation>
    </message>
    <message>
        <source>Failed to launch help.</source>
        <translation>Failed to launch help.</translation>
    </message>
</context>
<context>
    <name>PromptPane</name>
    <message>
        <source>Готово</source>
        <translation>Ready</translation>
    </message>
</context>
<context>
    <name>SceneView</name>
    <message>
        <source>x, м</source>
        <translation>x, m</translation>
    </message>
    <message>
        <source>y, м</source>
        <translation>y, m</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Не удалось запустить трёхмерное изображение: контекст OpenGL недоступен.</source>
        <translation>Could not start the 3D view: the OpenGL context is not available.</translation>
    </message>
</context>
<context>
    <name>SweepCommands</name>
    <message>
        <source>Отменить снятие АЧХ</source>
        <translation>Cancel Amplitude Response Measurement</translation>
    </message>
    <message>
        <source>АЧХ: %v из %m</source>
        <translation>Amplitude response: %v of %m</translation>
    </message>
    <message>
        <source>Снятие АЧХ отменено</source>
        <translation>Amplitude response measurement cancelled</translation>
    </message>
    <message>
        <source>АЧХ снята: измерено точек %1 из %2</source>
        <translation>Amplitude response measured: %1 of %2 points</translation>
    </message>
</context>
<context>
    <name>TimeBar</name>
    <message>
        <source>t = %1 с</source>
        <translation>t = %1 s</translation>
    </message>
    <message>
        <source>Шкала времени</source>
        <translation>Time Bar</translation>
    </message>
    <message>
        <source>Кадр расчета: перетащите во время паузы или после окончания</source>
        <translation>Frame of the run: drag while paused or after the end</translation>
    </message>
</context>
<context>
    <name>TotalTimeDialog</name>
    <message>
        <source>Выберите общее время расчета:</source>
        <translation>Choose the total simulation time:</translation>
    </message>
    <message>
        <source>Общее время расчета:</source>
        <translation>Total simulation time:</translation>
    </message>
    <message>
        <source>сек.</source>
        <translation>sec.</translation>
    </message>
    <message>
        <source>5 сек.</source>
        <translation>5 sec.</translation>
    </message>
    <message>
        <source>400 сек.</source>
        <translation>400 sec.</translation>
    </message>
</context>
</TS>