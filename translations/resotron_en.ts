<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AnswerFile</name>
    <message>
        <source>это не файл ответов Resotron: содержимое не объект JSON</source>
        <translation>this is not a Resotron answer file: the contents are not a JSON object</translation>
    </message>
    <message>
        <source>это не файл ответов Resotron (нет поля «format» со значением «%1»)</source>
        <translation>this is not a Resotron answer file (no field «format» with the value «%1»)</translation>
    </message>
    <message>
        <source>версия формата должна быть %1</source>
        <translation>the format version must be %1</translation>
    </message>
    <message>
        <source>лишнее поле %1</source>
        <translation>unexpected field %1</translation>
    </message>
    <message>
        <source>номер варианта должен быть строкой из цифр</source>
        <translation>the variant number must be a string of digits</translation>
    </message>
    <message>
        <source>нет поля «answers» с ответами</source>
        <translation>no field «answers» with the answers</translation>
    </message>
    <message>
        <source>неизвестная величина %1</source>
        <translation>unknown quantity %1</translation>
    </message>
    <message>
        <source>ответ %1 должен быть числом</source>
        <translation>the answer %1 must be a number</translation>
    </message>
    <message>
        <source>поле «attempts» должно быть целым числом от 0 до %1</source>
        <translation>the field «attempts» must be a whole number from 0 to %1</translation>
    </message>
    <message>
        <source>Файл %1 не прочитан: %2.</source>
        <translation>The file %1 was not read: %2.</translation>
    </message>
    <message>
        <source>он больше %1 КБ</source>
        <translation>it is larger than %1 KB</translation>
    </message>
    <message>
        <source>Файл %1 не сохранён: %2.</source>
        <translation>The file %1 was not saved: %2.</translation>
    </message>
</context>
<context>
    <name>Calc</name>
    <message>
        <source>параметры</source>
        <translation>parameters</translation>
    </message>
    <message>
        <source>использование: resotron-calc --system N [параметры] [--step S] [--time T] [--diagram K]
                     (--series ИМЯ | --summary | --results | --sweep N [--from W1 --to W2])
                     [--lang ru|en]
  --system N        система, 1 ... 5
</source>
        <translation>usage: resotron-calc --system N [parameter options] [--step S] [--time T] [--diagram K]
                     (--series NAME | --summary | --results | --sweep N [--from W1 --to W2])
                     [--lang ru|en]
  --system N        1 to 5, the oscillating system
</translation>
    </message>
    <message>
        <source>лишний аргумент «%1»</source>
        <translation>unexpected argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--%1 задан дважды</source>
        <translation>--%1 given twice</translation>
    </message>
    <message>
        <source>--%1 не принимает значения</source>
        <translation>--%1 takes no value</translation>
    </message>
    <message>
        <source>--%1 требует значения</source>
        <translation>--%1 needs a value</translation>
    </message>
    <message>
        <source>--system должен быть 1, 2, 3, 4 или 5</source>
        <translation>--system must be 1, 2, 3, 4 or 5</translation>
    </message>
    <message>
        <source>--step должен быть 0.01, 0.05 или 0.1</source>
        <translation>--step must be 0.01, 0.05 or 0.1</translation>
    </message>
    <message>
        <source>--time должен быть целым числом от 5 до 400</source>
        <translation>--time must be a whole number from 5 to 400</translation>
    </message>
    <message>
        <source>--diagram должен быть 1, 2 или 3</source>
        <translation>--diagram must be 1, 2 or 3</translation>
    </message>
    <message>
        <source>--sweep должен быть целым числом от 2 до 200</source>
        <translation>--sweep must be a whole number from 2 to 200</translation>
    </message>
    <message>
        <source>--lang должен быть ru или en</source>
        <translation>--lang must be ru or en</translation>
    </message>
    <message>
        <source>неизвестная кривая «%1»</source>
        <translation>unknown series &apos;%1&apos;</translation>
    </message>
    <message>
        <source>неизвестный ключ --%1</source>
        <translation>unknown option --%1</translation>
    </message>
    <message>
        <source>нужен ключ --system</source>
        <translation>--system is required</translation>
    </message>
    <message>
        <source>задайте ровно один из ключей --series, --summary, --results и --sweep</source>
        <translation>give exactly one of --series, --summary, --results and --sweep</translation>
    </message>
    <message>
        <source>--from и --to задаются только вместе с --sweep</source>
        <translation>--from and --to go with --sweep</translation>
    </message>
    <message>
        <source>у системы %1 нет внешней силы для снятия АЧХ</source>
        <translation>system %1 has no drive to sweep</translation>
    </message>
    <message>
        <source>у системы %1 нет ключа --%2</source>
        <translation>system %1 has no --%2</translation>
    </message>
    <message>
        <source>resotron-calc: вывод не записан: %1</source>
        <translation>resotron-calc: the output was not written: %1</translation>
    </message>
    <message>
        <source>--change «%1»: нужен вид T:ИМЯ=ЗНАЧЕНИЕ, например 20:frequency=1.4</source>
        <translation>--change &apos;%1&apos;: expected T:NAME=VALUE, for example 20:frequency=1.4</translation>
    </message>
    <message>
        <source>--change «%1»: по ходу движения меняются только %2</source>
        <translation>--change &apos;%1&apos;: only %2 can change during the run</translation>
    </message>
    <message>
        <source>--change «%1»: у системы %2 нет ключа --%3</source>
        <translation>--change &apos;%1&apos;: system %2 has no option --%3</translation>
    </message>
    <message>
        <source>--change «%1»: время изменения должно быть больше 0 и меньше %2</source>
        <translation>--change &apos;%1&apos;: the time of the change must be greater than 0 and less than %2</translation>
    </message>
    <message>
        <source>  --change T:ИМЯ=З  параметр ИМЯ (friction, force, frequency или damper-friction)
                    принимает значение З в момент T, 0 &lt; T &lt; --time; ключ повторяется
</source>
        <translation>  --change T:NAME=V  parameter NAME (friction, force, frequency or damper-friction)
                    takes the value V at time T, 0 &lt; T &lt; --time; may be repeated
</translation>
    </message>
    <message>
        <source>--change не задаётся вместе с --sweep</source>
        <translation>--change cannot be used with --sweep</translation>
    </message>
    <message>
        <source>--change «%1»: %2</source>
        <translation>--change &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>                    (только поля формы системы; по умолчанию — как в программе)
  --step S          0.01, 0.05 или 0.1 (по умолчанию 0.05)
  --time T          целое 5 ... 400 (по умолчанию 20)
  --diagram K       1 АЧХ, 2 ФЧХ, 3 АФЧХ (по умолчанию 1)
  --series ИМЯ      load, natural, forced, diagram, amplitude, phase, nyquist или damper:
                    по точке в строке, первое,второе;
                    energy — CSV t,kinetic,potential,total,drive_work,dissipated (энергия и работа);
                    power — CSV omega,power, средняя мощность силы (системы 3, 4, 5)
  --summary         производные величины и число точек каждой кривой, ключ=значение
  --sweep N         АЧХ, снятая по точкам на N частотах (2 ... 200),
                    каждая измерена на движении после затухания переходного процесса:
                    CSV omega_rad_per_s,amplitude_m,theory_amplitude_m,phase_lag_rad,theory_phase_lag_rad,state
  --from W1 --to W2 её частоты (по умолчанию 0.2*w0 ... 3*w0; у демпфера — отрезок его АЧХ)
  --results         теория рядом с измерениями на движении, ключ=значение;
                    измеренные ключи начинаются с &apos;measured.&apos;, nan там, где величина не определена
  --lang ru|en      язык сообщений (по умолчанию — язык системы)
</source>
        <translation>                    (only those on the system&apos;s form; defaults as in the program)
  --step S          0.01, 0.05 or 0.1 (default 0.05)
  --time T          whole number 5 ... 400 (default 20)
  --diagram K       1 amplitude, 2 phase, 3 amplitude-phase (default 1)
  --series NAME     load, natural, forced, diagram, amplitude, phase, nyquist or damper:
                    one point a line, first,second;
                    energy: CSV t,kinetic,potential,total,drive_work,dissipated (energy and work);
                    power: CSV omega,power, the drive&apos;s mean power (systems 3, 4, 5)
  --summary         derived quantities and the count of every series, key=value
  --sweep N         the amplitude response taken at N drive frequencies (2 ... 200),
                    each measured on the motion once its transient has died away:
                    CSV omega_rad_per_s,amplitude_m,theory_amplitude_m,phase_lag_rad,theory_phase_lag_rad,state
  --from W1 --to W2 its frequencies (default 0.2*w0 ... 3*w0; the damper&apos;s response range)
  --results         theory beside measurements on the motion, key=value;
                    measured keys start with &apos;measured.&apos;, nan where nothing applies
  --lang ru|en      the language of the messages (default: the system&apos;s locale)
</translation>
    </message>
    <message>
        <source>у системы %1 нет внешней силы: нет и её мощности</source>
        <translation>system %1 has no external force, so no power of one</translation>
    </message>
    <message>
        <source>без трения средняя мощность равна нулю при ω ≠ ω₀, а при ω = ω₀ установившегося движения нет и мощность не ограничена</source>
        <translation>without friction the mean power is zero for ω ≠ ω₀, and at ω = ω₀ there is no steady state and the power is unbounded</translation>
    </message>
    <message>
        <source>--change не задаётся вместе с --series energy и --series power</source>
        <translation>--change cannot be used with --series energy or --series power</translation>
    </message>
    <message>
        <source>--vary: нужен вид ИМЯ=ОТ..ДО, а не «%1»</source>
        <translation>--vary: expected NAME=LO..HI, not «%1»</translation>
    </message>
    <message>
        <source>--vary: неизвестный параметр «%1»</source>
        <translation>--vary: unknown parameter «%1»</translation>
    </message>
    <message>
        <source>--vary: у системы %1 нет параметра %2</source>
        <translation>--vary: system %1 has no parameter %2</translation>
    </message>
    <message>
        <source>--vary: параметр %1 задан дважды</source>
        <translation>--vary: the parameter %1 is given twice</translation>
    </message>
    <message>
        <source>--vary: в «%1» границы должны быть числами</source>
        <translation>--vary: the ends in «%1» must be numbers</translation>
    </message>
    <message>
        <source>--vary: у параметра %1 начало диапазона больше конца</source>
        <translation>--vary: the range of %1 starts above its end</translation>
    </message>
    <message>
        <source>--vary: %1</source>
        <translation>--vary: %1</translation>
    </message>
    <message>
        <source>--ask: неизвестная величина «%1»</source>
        <translation>--ask: unknown quantity «%1»</translation>
    </message>
    <message>
        <source>--ask: у системы %1 нет величины %2</source>
        <translation>--ask: system %1 has no quantity %2</translation>
    </message>
    <message>
        <source>--ask: величина %1 задана дважды</source>
        <translation>--ask: the quantity %1 is given twice</translation>
    </message>
    <message>
        <source>для --variants нужны --seed, --system, --vary, --ask и --out</source>
        <translation>--variants needs --seed, --system, --vary, --ask and --out</translation>
    </message>
    <message>
        <source>--variants должен быть целым числом от 1 до %1</source>
        <translation>--variants must be a whole number from 1 to %1</translation>
    </message>
    <message>
        <source>--seed должен быть целым числом от 0 до 18446744073709551615</source>
        <translation>--seed must be a whole number from 0 to 18446744073709551615</translation>
    </message>
    <message>
        <source>--tolerance должен быть числом больше 0 и не больше 50 (процентов)</source>
        <translation>--tolerance must be a number greater than 0 and at most 50 (percent)</translation>
    </message>
    <message>
        <source>--attempts должен быть целым числом от 0 до 100</source>
        <translation>--attempts must be a whole number from 0 to 100</translation>
    </message>
    <message>
        <source>--%1 задан и в --vary</source>
        <translation>--%1 is given in --vary as well</translation>
    </message>
    <message>
        <source>за %1 попыток не удалось получить вариант, который принимает форма системы; последний отказ: %2</source>
        <translation>no variant that the system&apos;s form accepts in %1 draws; the last refusal: %2</translation>
    </message>
    <message>
        <source>за %1 попыток не удалось получить вариант, в котором определена величина %2: сузьте диапазоны</source>
        <translation>no variant in %1 draws in which the quantity %2 is defined: narrow the ranges</translation>
    </message>
    <message>
        <source>за %1 попыток ни одно значение не осталось в диапазоне после округления до трёх значащих цифр: расширьте диапазоны</source>
        <translation>in %1 draws no value stayed in its range once rounded to three significant digits: widen the ranges</translation>
    </message>
    <message>
        <source>Вариант %1</source>
        <translation>Variant %1</translation>
    </message>
    <message>
        <source>Откройте файл %1 в Resotron, проведите опыт и введите найденные величины.</source>
        <translation>Open the file %1 in Resotron, do the experiment and enter the quantities you found.</translation>
    </message>
    <message>
        <source>Resotron, система %1</source>
        <translation>Resotron, system %1</translation>
    </message>
    <message>
        <source>папку %1 не удаётся создать</source>
        <translation>the folder %1 cannot be made</translation>
    </message>
    <message>
        <source>в папке %1 уже есть %2: варианты пишутся только в папку без них</source>
        <translation>the folder %1 already holds %2: variants are written only into a folder without them</translation>
    </message>
    <message>
        <source>в папку %1 нельзя записать: %2</source>
        <translation>the folder %1 cannot be written to: %2</translation>
    </message>
    <message>
        <source>файл %1 не записан: %2; варианты не созданы</source>
        <translation>the file %1 was not written: %2; no variants were made</translation>
    </message>
    <message>
        <source>с --grade задаются только --tolerance и --lang, а не --%1</source>
        <translation>with --grade only --tolerance and --lang are given, not --%1</translation>
    </message>
    <message>
        <source>--grade: нужны файлы ответов после answers.csv</source>
        <translation>--grade: the answer files must follow answers.csv</translation>
    </message>
    <message>
        <source>файл %1 не прочитан: %2</source>
        <translation>the file %1 was not read: %2</translation>
    </message>
    <message>
        <source>%1: в answers.csv нет варианта %2</source>
        <translation>%1: answers.csv has no variant %2</translation>
    </message>
    <message>
        <source>--variants и --grade не задаются вместе</source>
        <translation>--variants and --grade are not given together</translation>
    </message>
    <message>
        <source>
варианты для группы и их проверка:
  resotron-calc --variants N --seed S --system K --vary ИМЯ=ОТ..ДО[,ИМЯ=ОТ..ДО...]
                --ask КЛЮЧ[,КЛЮЧ...] [--tolerance P] [--attempts A] [параметры] --out ПАПКА
  resotron-calc --grade ПАПКА/answers.csv ФАЙЛ... [--tolerance P]
  --variants N      N вариантов (1 ... 9999): variant-01.resotron ..., answers.csv и moodle.xml в ПАПКЕ
  --seed S          целое 0 ... 2^64-1; тот же S даёт те же файлы байт в байт
  --vary ИМЯ=ОТ..ДО параметр (имя ключа без --) берётся случайно из диапазона и скрывается
  --ask КЛЮЧ        величина, которую надо найти: ключ --results (naturalFrequency, qualityFactor ...)
  --tolerance P     допуск ответа, % от верного значения (по умолчанию 2)
  --attempts A      сколько раз студент может проверить себя (по умолчанию 3, 0 — ни разу)
  --out ПАПКА       куда записать; папка не должна уже содержать эти файлы
  --grade CSV       проверка файлов ответов variant-NN.answers.json по answers.csv:
                    CSV file,variant,ключи...,correct,total с ok, wrong или missing;
                    допуск — из файлов вариантов рядом с answers.csv, если не задан --tolerance
</source>
        <translation>
variants for a class and their grading:
  resotron-calc --variants N --seed S --system K --vary NAME=LO..HI[,NAME=LO..HI...]
                --ask KEY[,KEY...] [--tolerance P] [--attempts A] [parameters] --out DIR
  resotron-calc --grade DIR/answers.csv FILE... [--tolerance P]
  --variants N      N variants (1 ... 9999): variant-01.resotron ..., answers.csv and moodle.xml in DIR
  --seed S          whole number 0 ... 2^64-1; the same S writes the same files byte for byte
  --vary NAME=LO..HI the parameter (option name without --) is drawn at random from the range and hidden
  --ask KEY         a quantity to find: a --results key (naturalFrequency, qualityFactor ...)
  --tolerance P     tolerance of an answer, % of the right value (default 2)
  --attempts A      how many times a student may check the answers (default 3, 0 never)
  --out DIR         where to write; the folder must not hold these files already
  --grade CSV       grades the answer files variant-NN.answers.json against answers.csv:
                    CSV file,variant,keys...,correct,total with ok, wrong or missing;
                    the tolerance from the variant files beside answers.csv unless --tolerance is given
</translation>
    </message>
    <message>
        <source>нужен ключ --variants или --grade</source>
        <translation>--variants or --grade is needed</translation>
    </message>
    <message>
        <source>задайте ровно один из ключей --fit и --fit-response</source>
        <translation>give exactly one of --fit and --fit-response</translation>
    </message>
    <message>
        <source>--%1 не задаётся вместе с --%2</source>
        <translation>--%1 cannot be used with --%2</translation>
    </message>
    <message>
        <source>--%1 должен быть числом</source>
        <translation>--%1 must be a number</translation>
    </message>
    <message>
        <source>--fit-response требует ключа --%1</source>
        <translation>--fit-response needs --%1</translation>
    </message>
    <message>
        <source>файл %1 больше %2 МБ</source>
        <translation>file %1 is larger than %2 MB</translation>
    </message>
    <message>
        <source>в таблице нет столбца «%1»</source>
        <translation>the table has no column &apos;%1&apos;</translation>
    </message>
    <message>
        <source>в таблице нет столбца отклонения</source>
        <translation>the table has no deflection column</translation>
    </message>
    <message>
        <source>у столбца %1 нет столбца времени</source>
        <translation>column %1 has no time column</translation>
    </message>
    <message>
        <source>измеренные данные: resotron-calc --fit ФАЙЛ [--column СТОЛБЕЦ] [--from T1 --to T2]
                   resotron-calc --fit-response ФАЙЛ --omega-column СТОЛБЕЦ --amplitude-column СТОЛБЕЦ
                                 [--error-column СТОЛБЕЦ]
  --fit ФАЙЛ        подгонка x = A·e^(−δt)·cos(ω_d·t + φ) + c к записи колебаний (CSV или текст логгера),
                    ключ=значение, у каждой величины погрешность КЛЮЧ.error
  --column СТОЛБЕЦ  столбец отклонения: имя из заголовка или номер с 1 (по умолчанию первый после времени)
  --from T1 --to T2 отрезок времени подгонки (по умолчанию от наибольшего размаха до конца записи
                    без мёртвой зоны датчика в конце)
  --fit-response ФАЙЛ  подгонка АЧХ A(ω) = h/√((ω₀² − ω²)² + 4δ²ω²) к таблице частот и амплитуд
  --omega-column, --amplitude-column, --error-column СТОЛБЕЦ
                    столбцы частоты (рад/с), амплитуды и её погрешности (с ней подгонка взвешенная)
</source>
        <translation>measured data: resotron-calc --fit FILE [--column COLUMN] [--from T1 --to T2]
               resotron-calc --fit-response FILE --omega-column COLUMN --amplitude-column COLUMN
                             [--error-column COLUMN]
  --fit FILE        fit x = A*exp(-d*t)*cos(w_d*t + phi) + c to a record of oscillations (a logger&apos;s CSV or text),
                    key=value, each quantity followed by its standard error KEY.error
  --column COLUMN   the deflection&apos;s column: a header name or a number from 1 (default: the first after the time)
  --from T1 --to T2 the time window of the fit (default: from the largest swing to the end of the record,
                    without the sensor&apos;s dead band at the end)
  --fit-response FILE  fit the amplitude response A(w) = h/sqrt((w0^2 - w^2)^2 + 4*d^2*w^2) to a table of frequencies and amplitudes
  --omega-column, --amplitude-column, --error-column COLUMN
                    the columns of the frequency (rad/s), the amplitude and its uncertainty (with it the fit is weighted)
</translation>
    </message>
</context>
<context>
    <name>FileAccess</name>
    <message>
        <source>на диске нет места</source>
        <translation>no space left on the disk</translation>
    </message>
    <message>
        <source>исчерпана дисковая квота</source>
        <translation>disk quota exceeded</translation>
    </message>
    <message>
        <source>файл превысил допустимый размер</source>
        <translation>the file exceeds the allowed size</translation>
    </message>
    <message>
        <source>нет прав доступа</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>операция не разрешена</source>
        <translation>operation not permitted</translation>
    </message>
    <message>
        <source>файловая система доступна только для чтения</source>
        <translation>read-only file system</translation>
    </message>
    <message>
        <source>нет такого файла или папки</source>
        <translation>no such file or folder</translation>
    </message>
    <message>
        <source>часть пути не является папкой</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <source>это папка, а не файл</source>
        <translation>it is a folder, not a file</translation>
    </message>
    <message>
        <source>слишком длинное имя файла</source>
        <translation>the file name is too long</translation>
    </message>
    <message>
        <source>ошибка ввода-вывода на устройстве</source>
        <translation>input/output error on the device</translation>
    </message>
    <message>
        <source>открыто слишком много файлов</source>
        <translation>too many open files</translation>
    </message>
    <message>
        <source>файл занят</source>
        <translation>the file is busy</translation>
    </message>
    <message>
        <source>получатель закрыл канал</source>
        <translation>the receiving end closed the pipe</translation>
    </message>
    <message>
        <source>файл не открыт для записи</source>
        <translation>the file is not open for writing</translation>
    </message>
    <message>
        <source>слишком много символических ссылок</source>
        <translation>too many symbolic links</translation>
    </message>
    <message>
        <source>файловая система отказала в операции</source>
        <translation>the file system refused the operation</translation>
    </message>
    <message>
        <source>системная ошибка %1</source>
        <translation>system error %1</translation>
    </message>
    <message>
        <source>ошибка чтения</source>
        <translation>read error</translation>
    </message>
    <message>
        <source>ошибка записи</source>
        <translation>write error</translation>
    </message>
    <message>
        <source>это именованный канал (FIFO), а не файл</source>
        <translation>it is a named pipe (FIFO), not a file</translation>
    </message>
    <message>
        <source>это устройство, а не файл</source>
        <translation>it is a device, not a file</translation>
    </message>
    <message>
        <source>это сокет, а не файл</source>
        <translation>it is a socket, not a file</translation>
    </message>
    <message>
        <source>это не обычный файл</source>
        <translation>it is not a regular file</translation>
    </message>
</context>
<context>
    <name>Fit</name>
    <message>
        <source>У времени и отклонения разное число значений</source>
        <translation>The time and the deflection have different numbers of values</translation>
    </message>
    <message>
        <source>В записи есть бесконечные значения</source>
        <translation>The record holds infinite values</translation>
    </message>
    <message>
        <source>Время в записи не возрастает</source>
        <translation>The time in the record does not increase</translation>
    </message>
    <message>
        <source>Для подгонки мало точек: %1, нужно не меньше %2</source>
        <translation>Too few points for a fit: %1, at least %2 are needed</translation>
    </message>
    <message>
        <source>В выбранном отрезке записи нет затухающих колебаний</source>
        <translation>The chosen part of the record holds no damped oscillation</translation>
    </message>
    <message>
        <source>Подгонка не сошлась</source>
        <translation>The fit did not converge</translation>
    </message>
    <message>
        <source>У столбцов АЧХ разное число значений</source>
        <translation>The columns of the amplitude response have different numbers of values</translation>
    </message>
    <message>
        <source>Частоты АЧХ должны быть положительными, амплитуды — не меньше нуля</source>
        <translation>The frequencies of the amplitude response must be positive and the amplitudes not negative</translation>
    </message>
    <message>
        <source>Погрешности амплитуды должны быть положительными</source>
        <translation>The amplitude uncertainties must be positive</translation>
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
    <name>HandCurve</name>
    <message>
        <source>нужно не меньше трёх точек</source>
        <translation>at least three points are needed</translation>
    </message>
    <message>
        <source>пик на краю: снимите точки по обе стороны от него</source>
        <translation>the peak is at an end: take points on both sides of it</translation>
    </message>
    <message>
        <source>слева от пика нет точки ниже A_max/√2</source>
        <translation>no point left of the peak is below A_max/√2</translation>
    </message>
    <message>
        <source>справа от пика нет точки ниже A_max/√2</source>
        <translation>no point right of the peak is below A_max/√2</translation>
    </message>
    <message>
        <source>полоса половинной мощности не имеет ширины</source>
        <translation>the half-power band has no width</translation>
    </message>
</context>
<context>
    <name>LabReport</name>
    <message>
        <source>Отчёт: </source>
        <translation>Report: </translation>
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
    <message>
        <source>Отчёт «%1» не записан: %2.</source>
        <translation>The report “%1” was not written: %2.</translation>
    </message>
    <message>
        <source>Вариант %1</source>
        <translation>Variant %1</translation>
    </message>
    <message>
        <source>скрыто</source>
        <translation>hidden</translation>
    </message>
    <message>
        <source>мощность P(ω)</source>
        <translation>power P(ω)</translation>
    </message>
    <message>
        <source>энергия</source>
        <translation>energy</translation>
    </message>
    <message>
        <source>Измерение</source>
        <translation>Measurement</translation>
    </message>
    <message>
        <source>Подгонка измерения</source>
        <translation>Fit of the measurement</translation>
    </message>
    <message>
        <source>Погрешность</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Мои измерения</source>
        <translation>My measurements</translation>
    </message>
    <message>
        <source>* Точка записана до установления колебаний.</source>
        <translation>* The point was taken before the steady state.</translation>
    </message>
    <message>
        <source>нет (%1)</source>
        <translation>none (%1)</translation>
    </message>
    <message>
        <source>Добротность по моим измерениям Q = %1, теория: %2.</source>
        <translation>Quality factor from my measurements Q = %1, theory: %2.</translation>
    </message>
    <message>
        <source>Добротность по моим измерениям Q = %1.</source>
        <translation>Quality factor from my measurements Q = %1.</translation>
    </message>
</context>
<context>
    <name>Measurement</name>
    <message>
        <source>В строке %1 не число: «%2»</source>
        <translation>Line %1 holds no number: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>В строке %1 больше %2 столбцов</source>
        <translation>Line %1 has more than %2 columns</translation>
    </message>
    <message>
        <source>В файле нет таблицы чисел</source>
        <translation>The file holds no table of numbers</translation>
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
    <message>
        <source>это файл варианта для группы, его открывают как вариант</source>
        <translation>this is a class variant file, to be opened as a variant</translation>
    </message>
    <message>
        <source>мощность P(ω)</source>
        <translation>the power P(ω)</translation>
    </message>
    <message>
        <source>энергию</source>
        <translation>the energy</translation>
    </message>
    <message>
        <source>фазовый портрет</source>
        <translation>the phase portrait</translation>
    </message>
    <message>
        <source>неизвестная диаграмма %1 (допустимы amplitude, phase, nyquist, power, energy и portrait)</source>
        <translation>unknown diagram %1 (amplitude, phase, nyquist, power, energy and portrait are allowed)</translation>
    </message>
    <message>
        <source>поле %1 должно быть списком точек</source>
        <translation>the field %1 must be a list of points</translation>
    </message>
    <message>
        <source>точки резонансной кривой есть только у систем с внешней силой, а в файле система %1</source>
        <translation>only systems with a driving force have points of the resonance curve, and the file&apos;s system is %1</translation>
    </message>
    <message>
        <source>точка %1 поля %2: %3</source>
        <translation>point %1 of the field %2: %3</translation>
    </message>
    <message>
        <source>должна быть объектом</source>
        <translation>it must be an object</translation>
    </message>
    <message>
        <source>значение поля %1 должно быть больше 0</source>
        <translation>the value of the field %1 must be greater than 0</translation>
    </message>
    <message>
        <source>значение поля %1 не может быть отрицательным</source>
        <translation>the value of the field %1 cannot be negative</translation>
    </message>
    <message>
        <source>поле %1 должно быть true или false</source>
        <translation>the field %1 must be true or false</translation>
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
    <name>Settings</name>
    <message>
        <source>Файл настроек «%1» не прочитан: %2. Программа работает с настройками по умолчанию и не сохранит их.</source>
        <translation>The settings file “%1” was not read: %2. The program runs with the default settings and will not save them.</translation>
    </message>
    <message>
        <source>это не обычный файл</source>
        <translation>it is not a regular file</translation>
    </message>
</context>
<context>
    <name>StaleRun</name>
    <message>
        <source>результаты для прежних значений</source>
        <translation>results for the earlier values</translation>
    </message>
    <message>
        <source>результаты для %1</source>
        <translation>results for %1</translation>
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
<context>
    <name>VariantFile</name>
    <message>
        <source>поле варианта повреждено: %1</source>
        <translation>the variant field is damaged: %1</translation>
    </message>
    <message>
        <source>лишнее поле %1</source>
        <translation>unexpected field %1</translation>
    </message>
    <message>
        <source>номер варианта должен быть строкой из цифр</source>
        <translation>the variant number must be a string of digits</translation>
    </message>
    <message>
        <source>нет соли</source>
        <translation>no salt</translation>
    </message>
    <message>
        <source>число попыток должно быть целым от 0 до %1</source>
        <translation>the number of attempts must be whole, from 0 to %1</translation>
    </message>
    <message>
        <source>нет списка скрытых параметров</source>
        <translation>no list of hidden parameters</translation>
    </message>
    <message>
        <source>неизвестный или повторный скрытый параметр %1</source>
        <translation>unknown or repeated hidden parameter %1</translation>
    </message>
    <message>
        <source>нет вопросов</source>
        <translation>no questions</translation>
    </message>
    <message>
        <source>неизвестный или повторный вопрос %1</source>
        <translation>unknown or repeated question %1</translation>
    </message>
    <message>
        <source>допуск вопроса %1 должен быть больше 0 и не больше %2 %</source>
        <translation>the tolerance of the question %1 must be greater than 0 and at most %2 %</translation>
    </message>
    <message>
        <source>скрытые значения не читаются</source>
        <translation>the hidden values cannot be read</translation>
    </message>
    <message>
        <source>скрытые значения не сходятся со списком</source>
        <translation>the hidden values do not match the list</translation>
    </message>
    <message>
        <source>это не объект</source>
        <translation>it is not an object</translation>
    </message>
    <message>
        <source>это не файл параметров Resotron</source>
        <translation>this is not a Resotron parameter file</translation>
    </message>
    <message>
        <source>скрытый параметр %1 не скрыт или не относится к системе</source>
        <translation>the hidden parameter %1 is shown too, or is not the system&apos;s</translation>
    </message>
    <message>
        <source>у этой системы нет величины %1</source>
        <translation>this system has no quantity %1</translation>
    </message>
</context>
<context>
    <name>Variants</name>
    <message>
        <source>файл ответов пуст</source>
        <translation>the answers file is empty</translation>
    </message>
    <message>
        <source>первый столбец файла ответов должен называться variant</source>
        <translation>the first column of the answers file must be named variant</translation>
    </message>
    <message>
        <source>столбец «%1» в файле ответов дважды</source>
        <translation>the column «%1» appears twice in the answers file</translation>
    </message>
    <message>
        <source>неизвестный столбец «%1» в файле ответов</source>
        <translation>unknown column «%1» in the answers file</translation>
    </message>
    <message>
        <source>в файле ответов нет ни одного вопроса</source>
        <translation>the answers file asks no question</translation>
    </message>
    <message>
        <source>строка %1 файла ответов: %2 столбцов вместо %3</source>
        <translation>line %1 of the answers file: %2 columns instead of %3</translation>
    </message>
    <message>
        <source>строка %1 файла ответов: неверный или повторный номер варианта «%2»</source>
        <translation>line %1 of the answers file: invalid or repeated variant number «%2»</translation>
    </message>
    <message>
        <source>строка %1 файла ответов: «%2» не число</source>
        <translation>line %1 of the answers file: «%2» is not a number</translation>
    </message>
    <message>
        <source>Собственная частота</source>
        <translation>Natural frequency</translation>
    </message>
    <message>
        <source>рад/с</source>
        <translation>rad/s</translation>
    </message>
    <message>
        <source>Коэффициент затухания</source>
        <translation>Damping factor</translation>
    </message>
    <message>
        <source>1/с</source>
        <translation>1/s</translation>
    </message>
    <message>
        <source>Относительное затухание</source>
        <translation>Damping ratio</translation>
    </message>
    <message>
        <source>Частота свободных колебаний</source>
        <translation>Damped natural frequency</translation>
    </message>
    <message>
        <source>Период свободных колебаний</source>
        <translation>Damped period</translation>
    </message>
    <message>
        <source>с</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Логарифмический декремент</source>
        <translation>Logarithmic decrement</translation>
    </message>
    <message>
        <source>Добротность</source>
        <translation>Quality factor</translation>
    </message>
    <message>
        <source>Резонансная частота</source>
        <translation>Resonance frequency</translation>
    </message>
    <message>
        <source>Пик АЧХ</source>
        <translation>Amplitude response peak</translation>
    </message>
    <message>
        <source>м</source>
        <translation>m</translation>
    </message>
    <message>
        <source>Амплитуда установившихся колебаний</source>
        <translation>Steady-state amplitude</translation>
    </message>
    <message>
        <source>Отставание по фазе</source>
        <translation>Phase lag</translation>
    </message>
    <message>
        <source>рад</source>
        <translation>rad</translation>
    </message>
    <message>
        <source>Частота настройки демпфера</source>
        <translation>Damper tuning frequency</translation>
    </message>
    <message>
        <source>Амплитуда демпфера</source>
        <translation>Damper amplitude</translation>
    </message>
</context>
<context>
    <name>WindowSettings</name>
    <message>
        <source>Настройки не будут сохранены: файл «%1» недоступен для записи.</source>
        <translation>The settings will not be saved: the file “%1” cannot be written.</translation>
    </message>
</context>
<context>
    <name>resotron::AboutDialog</name>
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
    <name>resotron::Actions</name>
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
        <source>0.0&amp;1 с</source>
        <translation>0.0&amp;1 s</translation>
    </message>
    <message>
        <source>Шаг интегрирования: 0.01 с</source>
        <translation>Integration step: 0.01 s</translation>
    </message>
    <message>
        <source>0.0&amp;5 с</source>
        <translation>0.0&amp;5 s</translation>
    </message>
    <message>
        <source>Шаг интегрирования: 0.05 с</source>
        <translation>Integration step: 0.05 s</translation>
    </message>
    <message>
        <source>&amp;0.1 с</source>
        <translation>&amp;0.1 s</translation>
    </message>
    <message>
        <source>Шаг интегрирования: 0.1 с</source>
        <translation>Integration step: 0.1 s</translation>
    </message>
    <message>
        <source>Выбрать общее время расчета</source>
        <translation>Choose the total simulation time</translation>
    </message>
    <message>
        <source>%1 с</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Общее время расчета: %1 с</source>
        <translation>Total simulation time: %1 s</translation>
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
        <translation>MS Office X&amp;P</translation>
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
        <source>С&amp;правка</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Общее время расчета</source>
        <translation>Total simulation time</translation>
    </message>
    <message>
        <source>Значения по &amp;умолчанию</source>
        <translation>Default &amp;Values</translation>
    </message>
    <message>
        <source>Вернуть полям выбранной системы значения, с которыми программа начинает работу</source>
        <translation>Give the chosen system&apos;s fields the values the program starts with</translation>
    </message>
    <message>
        <source>Столбики &amp;энергии на модели</source>
        <translation>&amp;Energy Bars on the Model</translation>
    </message>
    <message>
        <source>Показать на модели кинетическую T и потенциальную U энергию, работу силы W и потери на трение D</source>
        <translation>Show on the model the kinetic energy T, the potential energy U, the drive&apos;s work W and the loss to friction D</translation>
    </message>
    <message>
        <source>Открыть запись колебаний из файла датчика (CSV или текст) и подогнать к ней затухающие колебания</source>
        <translation>Open a record of oscillations from a sensor&apos;s file (CSV or text) and fit a damped oscillation to it</translation>
    </message>
    <message>
        <source>Импорт и&amp;змерений...</source>
        <translation>Import &amp;Measurements...</translation>
    </message>
    <message>
        <source>&amp;Мощность P(ω)</source>
        <translation>Po&amp;wer P(ω)</translation>
    </message>
    <message>
        <source>Отобразить среднюю мощность силы P(ω)</source>
        <translation>Show the mean power of the force P(ω)</translation>
    </message>
    <message>
        <source>Э&amp;нергия</source>
        <translation>Ene&amp;rgy</translation>
    </message>
    <message>
        <source>Отобразить энергию и работу сил во времени</source>
        <translation>Show the energy and the work of the forces over time</translation>
    </message>
    <message>
        <source>Фазовый &amp;портрет</source>
        <translation>Phase P&amp;ortrait</translation>
    </message>
    <message>
        <source>Отобразить фазовый портрет</source>
        <translation>Show the phase portrait</translation>
    </message>
    <message>
        <source>&amp;Эксперимент</source>
        <translation>E&amp;xperiment</translation>
    </message>
    <message>
        <source>Эксперимент: движение идёт без конца, а частоту, силу и трение можно менять на ходу (F6)</source>
        <translation>Experiment: the motion runs without end, and the frequency, the force and the friction can be changed as it runs (F6)</translation>
    </message>
    <message>
        <source>Эксперимент</source>
        <translation>Experiment</translation>
    </message>
    <message>
        <source>Записать &amp;точку</source>
        <translation>Record P&amp;oint</translation>
    </message>
    <message>
        <source>Записать точку АЧХ: частоту воздействия, амплитуду и фазу за последние периоды (Insert)</source>
        <translation>Record a point of the amplitude response: the drive frequency, the amplitude and the phase over the last periods (Insert)</translation>
    </message>
    <message>
        <source>Записать точку</source>
        <translation>Record Point</translation>
    </message>
</context>
<context>
    <name>resotron::AnswersPanel</name>
    <message>
        <source>Введите хотя бы один ответ числом: проверка не потрачена.</source>
        <translation>Enter at least one answer as a number: no check was used.</translation>
    </message>
    <message>
        <source>✓ верно</source>
        <translation>✓ right</translation>
    </message>
    <message>
        <source>✗ неверно</source>
        <translation>✗ wrong</translation>
    </message>
    <message>
        <source>не число</source>
        <translation>not a number</translation>
    </message>
    <message>
        <source>Проверка ответов в этом варианте не предусмотрена.</source>
        <translation>This variant allows no checking of the answers.</translation>
    </message>
    <message>
        <source>Проверок не осталось: сохраните ответы и сдайте файл.</source>
        <translation>No checks left: save the answers and hand the file in.</translation>
    </message>
    <message>
        <source>Осталось проверок: %1</source>
        <translation>Checks left: %1</translation>
    </message>
    <message>
        <source>Проверить</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Сохранить ответы...</source>
        <translation>Save Answers...</translation>
    </message>
    <message>
        <source>Вариант %1: найдите по движению модели и введите</source>
        <translation>Variant %1: find these from the model&apos;s motion and enter them</translation>
    </message>
</context>
<context>
    <name>resotron::DiagramView</name>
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
    <message>
        <source>АЧХ груза A(ω)</source>
        <translation>Amplitude response A(ω)</translation>
    </message>
    <message>
        <source>АЧХ A(ω) = |K(iω)|</source>
        <translation>Amplitude response A(ω) = |K(iω)|</translation>
    </message>
    <message>
        <source>ФЧХ arg K(iω)</source>
        <translation>Phase response arg K(iω)</translation>
    </message>
    <message>
        <source>АФЧХ K(iω)</source>
        <translation>Nyquist plot K(iω)</translation>
    </message>
    <message>
        <source>измерено по точкам</source>
        <translation>measured point by point</translation>
    </message>
    <message>
        <source>Вт</source>
        <translation>W</translation>
    </message>
    <message>
        <source>Средняя мощность силы в установившемся режиме P(ω)</source>
        <translation>Mean power of the force in the steady state P(ω)</translation>
    </message>
    <message>
        <source>Мощность P(ω)</source>
        <translation>Power P(ω)</translation>
    </message>
    <message>
        <source>P, Вт</source>
        <translation>P, W</translation>
    </message>
    <message>
        <source>Энергия колебаний и работа сил</source>
        <translation>Energy of the oscillation and work of the forces</translation>
    </message>
    <message>
        <source>Энергия и работа сил</source>
        <translation>Energy and work of the forces</translation>
    </message>
    <message>
        <source>t, с</source>
        <translation>t, s</translation>
    </message>
    <message>
        <source>E, Дж</source>
        <translation>E, J</translation>
    </message>
    <message>
        <source>с</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Дж</source>
        <translation>J</translation>
    </message>
    <message>
        <source>кинетическая T</source>
        <translation>kinetic T</translation>
    </message>
    <message>
        <source>потенциальная U</source>
        <translation>potential U</translation>
    </message>
    <message>
        <source>работа силы W</source>
        <translation>work of the force W</translation>
    </message>
    <message>
        <source>Баланс: |E − E₀ − (W − D)| ≤ %1 Дж</source>
        <translation>Balance: |E − E₀ − (W − D)| ≤ %1 J</translation>
    </message>
    <message>
        <source>сила отдаёт P</source>
        <translation>delivered by the force P</translation>
    </message>
    <message>
        <source>трение груза P₁</source>
        <translation>load friction P₁</translation>
    </message>
    <message>
        <source>трение демпфера P₂</source>
        <translation>damper friction P₂</translation>
    </message>
    <message>
        <source>Без силы мощность не подводится</source>
        <translation>Without a force no power is delivered</translation>
    </message>
    <message>
        <source>Без трения сила в среднем не отдаёт мощности, кроме резонанса ω = ω₀, где амплитуда растёт без предела</source>
        <translation>Without friction the force delivers no power on average, except at the resonance ω = ω₀, where the amplitude grows without bound</translation>
    </message>
    <message>
        <source>Δω = %1 рад/с, Q = ω₀/Δω = %2</source>
        <translation>Δω = %1 rad/s, Q = ω₀/Δω = %2</translation>
    </message>
    <message>
        <source>, ω₀/(2δ) = %1</source>
        <translation>, ω₀/(2δ) = %1</translation>
    </message>
    <message>
        <source>Δω = %1 рад/с у пика ω = %2 рад/с, ω/Δω = %3</source>
        <translation>Δω = %1 rad/s at the peak ω = %2 rad/s, ω/Δω = %3</translation>
    </message>
    <message>
        <source>потери D</source>
        <translation>loss D</translation>
    </message>
    <message>
        <source>измерение из файла</source>
        <translation>measurement from file</translation>
    </message>
    <message>
        <source>Мои измерения</source>
        <translation>My measurements</translation>
    </message>
    <message>
        <source>Мои измерения до установления</source>
        <translation>My measurements before settling</translation>
    </message>
</context>
<context>
    <name>resotron::EnergyBars</name>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>%1 = %2 Дж</source>
        <translation>%1 = %2 J</translation>
    </message>
</context>
<context>
    <name>resotron::FileCommands</name>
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
    <message>
        <source>Показанный расчёт не соответствует введённым значениям (%1). Запустите модель заново (F5), чтобы отчёт описывал введённые значения.</source>
        <translation>The run shown does not match the values entered (%1). Run the model again (F5) so that the report describes the values entered.</translation>
    </message>
    <message>
        <source>Ответы варианта (*.json)</source>
        <translation>Variant answers (*.json)</translation>
    </message>
    <message>
        <source>Сохранить ответы</source>
        <translation>Save Answers</translation>
    </message>
    <message>
        <source>Мощность P(ω), CSV (*.csv)</source>
        <translation>Power P(ω), CSV (*.csv)</translation>
    </message>
    <message>
        <source>Энергия и работа сил, CSV (*.csv)</source>
        <translation>Energy and work of the forces, CSV (*.csv)</translation>
    </message>
    <message>
        <source>Измерение из файла с подгонкой, CSV (*.csv)</source>
        <translation>Imported measurement with its fit, CSV (*.csv)</translation>
    </message>
    <message>
        <source>Файл «%1», столбец «%2»</source>
        <translation>File «%1», column «%2»</translation>
    </message>
    <message>
        <source>Точек: %1, СКО остатков: %2, отрезок подгонки от %3 до %4 с</source>
        <translation>Points: %1, RMS of the residuals: %2, window of the fit from %3 to %4 s</translation>
    </message>
    <message>
        <source>Запись с подогнанной кривой и остатками</source>
        <translation>The record with the fitted curve and the residuals</translation>
    </message>
    <message>
        <source>Точек: %1, СКО остатков: %2</source>
        <translation>Points: %1, RMS of the residuals: %2</translation>
    </message>
    <message>
        <source>Резонансная кривая с подогнанной |K|·F₀/m</source>
        <translation>The resonance curve with the fitted |K|·F₀/m</translation>
    </message>
    <message>
        <source>Мои измерения, CSV (*.csv)</source>
        <translation>My measurements, CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>resotron::FitDialog</name>
    <message>
        <source>Подгонка измерения: %1</source>
        <translation>Fit of the measurement: %1</translation>
    </message>
    <message>
        <source> с</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Величина</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Значение</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Погрешность</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Отрезок подгонки: от</source>
        <translation>Window of the fit: from</translation>
    </message>
    <message>
        <source>до</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Подставить в модель</source>
        <translation>Put into the Model</translation>
    </message>
    <message>
        <source>Точек: %1, СКО остатков: %2</source>
        <translation>Points: %1, RMS of the residuals: %2</translation>
    </message>
    <message>
        <source>Частота затухающих колебаний, рад/с</source>
        <translation>Damped frequency, rad/s</translation>
    </message>
    <message>
        <source>Коэффициент затухания δ, 1/с</source>
        <translation>Damping factor δ, 1/s</translation>
    </message>
    <message>
        <source>Собственная частота ω₀, рад/с</source>
        <translation>Natural frequency ω₀, rad/s</translation>
    </message>
    <message>
        <source>Добротность Q</source>
        <translation>Quality factor Q</translation>
    </message>
    <message>
        <source>Логарифмический декремент Λ</source>
        <translation>Logarithmic decrement Λ</translation>
    </message>
    <message>
        <source>Амплитуда A</source>
        <translation>Amplitude A</translation>
    </message>
    <message>
        <source>Начальная фаза φ, рад</source>
        <translation>Initial phase φ, rad</translation>
    </message>
    <message>
        <source>Смещение нуля c</source>
        <translation>Zero offset c</translation>
    </message>
    <message>
        <source>Концы отрезка подгонки можно перетащить мышью</source>
        <translation>Drag the ends of the fit&apos;s window with the mouse</translation>
    </message>
</context>
<context>
    <name>resotron::FitPlot</name>
    <message>
        <source>%1 с</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>остатки</source>
        <translation>residuals</translation>
    </message>
</context>
<context>
    <name>resotron::HelpWindow</name>
    <message>
        <source>Содержание лабораторной работы и руководство пользователя</source>
        <translation>Laboratory work contents and user manual</translation>
    </message>
</context>
<context>
    <name>resotron::ImportDialog</name>
    <message>
        <source>Столбец %1</source>
        <translation>Column %1</translation>
    </message>
    <message>
        <source>Импорт измерений</source>
        <translation>Import Measurements</translation>
    </message>
    <message>
        <source>запятая</source>
        <translation>comma</translation>
    </message>
    <message>
        <source>точка с запятой</source>
        <translation>semicolon</translation>
    </message>
    <message>
        <source>табуляция</source>
        <translation>tab</translation>
    </message>
    <message>
        <source>пробелы</source>
        <translation>spaces</translation>
    </message>
    <message>
        <source>точка</source>
        <translation>point</translation>
    </message>
    <message>
        <source>Файл:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>Разделитель столбцов:</source>
        <translation>Column separator:</translation>
    </message>
    <message>
        <source>Десятичный знак:</source>
        <translation>Decimal mark:</translation>
    </message>
    <message>
        <source>Строк заголовка:</source>
        <translation>Header lines:</translation>
    </message>
    <message>
        <source>Отклонение:</source>
        <translation>Deflection:</translation>
    </message>
    <message>
        <source>Время:</source>
        <translation>Time:</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Чтение таблицы...</source>
        <translation>Reading the table...</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Чтение прервано.</source>
        <translation>Reading cancelled.</translation>
    </message>
    <message>
        <source>В таблице нет столбца отклонения: только время.</source>
        <translation>The table has no deflection column: only time.</translation>
    </message>
    <message>
        <source>Строка файла</source>
        <translation>Line of the file</translation>
    </message>
    <message>
        <source>Прочитано строк: %1, столбцов: %2, серий: %3</source>
        <translation>Rows read: %1, columns: %2, runs: %3</translation>
    </message>
    <message>
        <source>запись колебаний по времени</source>
        <translation>an oscillation recorded over time</translation>
    </message>
    <message>
        <source>резонансная кривая: амплитуда от частоты</source>
        <translation>a resonance curve: amplitude against frequency</translation>
    </message>
    <message>
        <source>Что в таблице:</source>
        <translation>The table holds:</translation>
    </message>
    <message>
        <source>Частота ω:</source>
        <translation>Frequency ω:</translation>
    </message>
    <message>
        <source>Амплитуда:</source>
        <translation>Amplitude:</translation>
    </message>
    <message>
        <source>Погрешность амплитуды:</source>
        <translation>Amplitude uncertainty:</translation>
    </message>
    <message>
        <source>Фаза:</source>
        <translation>Phase:</translation>
    </message>
    <message>
        <source>Прочитано точек: %1</source>
        <translation>Points read: %1</translation>
    </message>
    <message>
        <source>Каждая величина кривой берётся из своего столбца.</source>
        <translation>Each quantity of the curve comes from a column of its own.</translation>
    </message>
</context>
<context>
    <name>resotron::LiveStatus</name>
    <message>
        <source>Без трения колебания не установятся</source>
        <translation>Without friction the oscillations never settle</translation>
    </message>
    <message>
        <source>Установилось за %1 с</source>
        <translation>Settled in %1 s</translation>
    </message>
    <message>
        <source>Устанавливается…</source>
        <translation>Settling…</translation>
    </message>
</context>
<context>
    <name>resotron::MainWindow</name>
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
        <source>Лабораторная работа по дифференциальным уравнениям &quot;Резонанс в линейных колебательных системах&quot;</source>
        <translation>Laboratory work in differential equations &quot;Resonance in Linear Oscillating Systems&quot;</translation>
    </message>
    <message>
        <source>Failed to launch help.</source>
        <translation>Failed to launch help.</translation>
    </message>
    <message>
        <source>Ответы</source>
        <translation>Answers</translation>
    </message>
    <message>
        <source>%1 — Вариант %2</source>
        <translation>%1 — Variant %2</translation>
    </message>
    <message>
        <source>Шаг расчёта слишком велик для собственных колебаний: кривая искажена</source>
        <translation>The time step is too large for the natural oscillation: the curve is distorted</translation>
    </message>
    <message>
        <source>Записать точку</source>
        <translation>Record Point</translation>
    </message>
    <message>
        <source>Колебания ещё не установились: точка записана и отмечена в таблице «Мои измерения». Дождитесь надписи «Установилось», чтобы амплитуда была точной.</source>
        <translation>The oscillations have not settled yet: the point is recorded and marked in the «My measurements» table. Wait for «Settled» for an accurate amplitude.</translation>
    </message>
    <message>
        <source>В системе нет внешней силы: точку АЧХ записать нельзя.</source>
        <translation>The system has no driving force: no point of the amplitude response can be recorded.</translation>
    </message>
    <message>
        <source>После изменения прошло слишком мало периодов силы: подождите немного и запишите точку снова.</source>
        <translation>Too few drive periods have passed since the change: wait a little and record the point again.</translation>
    </message>
    <message>
        <source>Установившихся колебаний нет: без трения на собственной частоте амплитуда растёт без предела.</source>
        <translation>There are no steady oscillations: without friction at the natural frequency the amplitude grows without bound.</translation>
    </message>
</context>
<context>
    <name>resotron::MeasurementCommands</name>
    <message>
        <source>Импорт измерений</source>
        <translation>Import Measurements</translation>
    </message>
    <message>
        <source>Таблицы измерений (*.csv *.txt *.tsv *.dat)</source>
        <translation>Measurement tables (*.csv *.txt *.tsv *.dat)</translation>
    </message>
    <message>
        <source>Все файлы (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Файл «%1» больше %2 МБ: такие записи не читаются.</source>
        <translation>The file «%1» is larger than %2 MB: such records are not read.</translation>
    </message>
    <message>
        <source>У выбранного столбца нет столбца времени.</source>
        <translation>The chosen column has no time column.</translation>
    </message>
</context>
<context>
    <name>resotron::OscillogramView</name>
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
        <source>Собственные колебания</source>
        <translation>Natural oscillation</translation>
    </message>
    <message>
        <source>Вынужденные колебания</source>
        <translation>Forced oscillation</translation>
    </message>
    <message>
        <source>Результирующие колебания</source>
        <translation>Resulting motion</translation>
    </message>
    <message>
        <source>Осциллограмма движения груза</source>
        <translation>Oscillogram of the load</translation>
    </message>
    <message>
        <source>Осциллограммы груза и демпфера</source>
        <translation>Load and damper oscillograms</translation>
    </message>
    <message>
        <source>Измерение</source>
        <translation>Measurement</translation>
    </message>
    <message>
        <source>Без трения колебания не установятся</source>
        <translation>Without friction the oscillations never settle</translation>
    </message>
    <message>
        <source>Установилось за %1 с</source>
        <translation>Settled in %1 s</translation>
    </message>
    <message>
        <source>Устанавливается…</source>
        <translation>Settling…</translation>
    </message>
</context>
<context>
    <name>resotron::PaneColumns</name>
    <message>
        <source>Модель</source>
        <translation>Model</translation>
    </message>
</context>
<context>
    <name>resotron::ParameterForm</name>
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
    <message>
        <source>%1 рад/с</source>
        <translation>%1 rad/s</translation>
    </message>
    <message>
        <source>скрыто</source>
        <translation>hidden</translation>
    </message>
    <message>
        <source>Значение входит в ваш вариант и скрыто: найдите его по движению модели</source>
        <translation>This value is part of your variant and is hidden: find it from the model&apos;s motion</translation>
    </message>
</context>
<context>
    <name>resotron::PlotView</name>
    <message>
        <source>те же параметры</source>
        <translation>same parameters</translation>
    </message>
</context>
<context>
    <name>resotron::PromptPane</name>
    <message>
        <source>Готово</source>
        <translation>Ready</translation>
    </message>
</context>
<context>
    <name>resotron::RecordedPointsTable</name>
    <message>
        <source>Мои измерения</source>
        <translation>My measurements</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Удалить выбранную точку</source>
        <translation>Remove the selected point</translation>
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
        <source>φ, рад</source>
        <translation>φ, rad</translation>
    </message>
    <message>
        <source>A теор., м</source>
        <translation>A theory, m</translation>
    </message>
    <message>
        <source>φ теор., рад</source>
        <translation>φ theory, rad</translation>
    </message>
    <message>
        <source>Записана до установления</source>
        <translation>Taken before the steady state</translation>
    </message>
    <message>
        <source>Q по моим измерениям: %1</source>
        <translation>Q from my measurements: %1</translation>
    </message>
    <message>
        <source>Q по моим измерениям: нет — %1</source>
        <translation>Q from my measurements: none — %1</translation>
    </message>
    <message>
        <source>%1 (теория %2)</source>
        <translation>%1 (theory %2)</translation>
    </message>
</context>
<context>
    <name>resotron::ResponseFitDialog</name>
    <message>
        <source>Собственная частота ω₀, рад/с</source>
        <translation>Natural frequency ω₀, rad/s</translation>
    </message>
    <message>
        <source>Коэффициент затухания δ, 1/с</source>
        <translation>Damping factor δ, 1/s</translation>
    </message>
    <message>
        <source>Добротность Q</source>
        <translation>Quality factor Q</translation>
    </message>
    <message>
        <source>Амплитуда силы на единицу массы F₀/m</source>
        <translation>Force amplitude per unit mass F₀/m</translation>
    </message>
    <message>
        <source>Подгонка резонансной кривой: %1</source>
        <translation>Fit of the resonance curve: %1</translation>
    </message>
    <message>
        <source>Точек: %1, СКО остатков: %2</source>
        <translation>Points: %1, RMS of the residuals: %2</translation>
    </message>
    <message>
        <source>Точек: %1, СКО остатков: %2; погрешности из столбца погрешностей</source>
        <translation>Points: %1, RMS of the residuals: %2; errors from the uncertainty column</translation>
    </message>
    <message>
        <source>Величина</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Значение</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Погрешность</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Подставить в модель</source>
        <translation>Put into the Model</translation>
    </message>
</context>
<context>
    <name>resotron::ResponsePlot</name>
    <message>
        <source>амплитуда</source>
        <translation>amplitude</translation>
    </message>
    <message>
        <source>фаза, рад</source>
        <translation>phase, rad</translation>
    </message>
    <message>
        <source>%1 рад/с</source>
        <translation>%1 rad/s</translation>
    </message>
</context>
<context>
    <name>resotron::ResultsPanel</name>
    <message>
        <source>Рост амплитуды F₀/(2mω₀), м/с</source>
        <translation>Amplitude growth F₀/(2mω₀), m/s</translation>
    </message>
    <message>
        <source>колебаний нет: δ ≥ ω₀</source>
        <translation>no oscillation: δ ≥ ω₀</translation>
    </message>
    <message>
        <source>нет трения: размах не убывает</source>
        <translation>no friction: the swing does not decay</translation>
    </message>
    <message>
        <source>резонанс: амплитуда растёт</source>
        <translation>resonance: the amplitude grows</translation>
    </message>
    <message>
        <source>груз стоит: фазы нет</source>
        <translation>the load stands still: no phase</translation>
    </message>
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
        <source>Частота свободных колебаний ω&lt;sub&gt;d&lt;/sub&gt;, рад/с</source>
        <translation>Free oscillation frequency ω&lt;sub&gt;d&lt;/sub&gt;, rad/s</translation>
    </message>
    <message>
        <source>Период свободных колебаний T&lt;sub&gt;d&lt;/sub&gt;, с</source>
        <translation>Free oscillation period T&lt;sub&gt;d&lt;/sub&gt;, s</translation>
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
        <source>Резонансная частота ω&lt;sub&gt;рез&lt;/sub&gt;, рад/с</source>
        <translation>Resonance frequency ω&lt;sub&gt;res&lt;/sub&gt;, rad/s</translation>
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
    <message>
        <source>Измерено: %1</source>
        <translation>Measured: %1</translation>
    </message>
    <message>
        <source>скрыто</source>
        <translation>hidden</translation>
    </message>
    <message>
        <source>Запасённая энергия ⟨E⟩, Дж</source>
        <translation>Stored energy ⟨E⟩, J</translation>
    </message>
    <message>
        <source>Средняя мощность силы P(ω), Вт</source>
        <translation>Mean power of the force P(ω), W</translation>
    </message>
    <message>
        <source>Энергетическая добротность 2π⟨E⟩/(потери за период)</source>
        <translation>Energy quality factor 2π⟨E⟩/(loss per period)</translation>
    </message>
</context>
<context>
    <name>resotron::SceneView</name>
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
    <name>resotron::StartPrompt</name>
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
    <name>resotron::SweepCommands</name>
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
    <name>resotron::SweepDialog</name>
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
    <name>resotron::SweepTableDialog</name>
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
<context>
    <name>resotron::TimeBar</name>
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
    <name>resotron::TotalTimeDialog</name>
    <message>
        <source>Выберите общее время расчета:</source>
        <translation>Choose the total simulation time:</translation>
    </message>
    <message>
        <source>Общее время расчета:</source>
        <translation>Total simulation time:</translation>
    </message>
    <message>
        <source>с</source>
        <translation>s</translation>
    </message>
    <message>
        <source>5 с</source>
        <translation>5 s</translation>
    </message>
    <message>
        <source>400 с</source>
        <translation>400 s</translation>
    </message>
</context>
</TS>
