<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru_RU">
<context>
    <name>Export</name>
    <message>
        <source>Файл используется другим приложением, запись невозможна!</source>
        <translation>The file is in use by another program and cannot be written!</translation>
    </message>
    <message>
        <source>Не могу записать файл: </source>
        <translation>Cannot write the file: </translation>
    </message>
    <message>
        <source>MS Excel (*.xls)</source>
        <translation>MS Excel (*.xls)</translation>
    </message>
    <message>
        <source>Comma Separated Value (*.csv)</source>
        <translation>Comma Separated Value (*.csv)</translation>
    </message>
    <message>
        <source>WEB-страница (*.html)</source>
        <translation>Web page (*.html)</translation>
    </message>
    <message>
        <source>Текстовый файл (*.txt)</source>
        <translation>Text file (*.txt)</translation>
    </message>
    <message>
        <source>MS Word (*.doc)</source>
        <translation>MS Word (*.doc)</translation>
    </message>
    <message>
        <source>MS Excel 2007 (*.xlsx)</source>
        <translation>MS Excel 2007 (*.xlsx)</translation>
    </message>
</context>
<context>
    <name>GridModel</name>
    <message>
        <source>F - Имя папки альбома</source>
        <translation>F - Album folder name</translation>
    </message>
    <message>
        <source>T - Некорректные имена треков</source>
        <translation>T - Wrong track names</translation>
    </message>
    <message>
        <source>N - Нумерация</source>
        <translation>N - Numbering</translation>
    </message>
    <message>
        <source>V1 - Содержимое v1/CUE</source>
        <translation>V1 - v1/CUE contents</translation>
    </message>
    <message>
        <source>V2 - Содержимое v2/++</source>
        <translation>V2 - v2/++ contents</translation>
    </message>
    <message>
        <source>M - Mix или Various</source>
        <translation>M - Mix or Various</translation>
    </message>
    <message>
        <source>B - Битрейт</source>
        <translation>B - Bitrate</translation>
    </message>
    <message>
        <source>G - Генератор</source>
        <translation>G - Generator</translation>
    </message>
    <message>
        <source>E - Некорректные / повреждённые файлы</source>
        <translation>E - Wrong / damaged files</translation>
    </message>
    <message>
        <source>С - Неверное имя образа в CUE-файле</source>
        <translation>C - Wrong image name in the CUE sheet</translation>
    </message>
</context>
<context>
    <name>GridPopup</name>
    <message>
        <source>Обновить выделенные позиции                        [F6]</source>
        <translation>Rescan the selected rows                  [F6]</translation>
    </message>
    <message>
        <source>Обновить со списком треков                             [F7]</source>
        <translation>Rescan with the track list               [F7]</translation>
    </message>
    <message>
        <source>Выделить все                                                [Ctrl+A]</source>
        <translation>Select all                                  [Ctrl+A]</translation>
    </message>
    <message>
        <source>Копировать выделенное в буфер обмена  [Ctrl+C]</source>
        <translation>Copy the selection to the clipboard  [Ctrl+C]</translation>
    </message>
    <message>
        <source>Отметить все альбомы</source>
        <translation>Check all albums</translation>
    </message>
    <message>
        <source>Снять отметку всех альбомов</source>
        <translation>Uncheck all albums</translation>
    </message>
    <message>
        <source>Отметить выделенные альбомы</source>
        <translation>Check the selected albums</translation>
    </message>
    <message>
        <source>Снять отметку с выделенных альбомов</source>
        <translation>Uncheck the selected albums</translation>
    </message>
    <message>
        <source>Очистить таблицу                                         [Ctrl+R]</source>
        <translation>Clear the table                          [Ctrl+R]</translation>
    </message>
    <message>
        <source>Удалить выделенные строки                    [Ctrl+Del]</source>
        <translation>Delete the selected rows             [Ctrl+Del]</translation>
    </message>
    <message>
        <source>Ширина колонок</source>
        <translation>Column widths</translation>
    </message>
    <message>
        <source>Боковая панель                                              [Ctrl+B]</source>
        <translation>Side panel                                 [Ctrl+B]</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Выбор внешней программы...</source>
        <translation>Choose an external program...</translation>
    </message>
    <message>
        <source>Программы (*)</source>
        <translation>Programs (*)</translation>
    </message>
</context>
<context>
    <name>SettingsPages</name>
    <message>
        <source>Сканер</source>
        <translation>Scanner</translation>
    </message>
    <message>
        <source>Генератор</source>
        <translation>Generator</translation>
    </message>
    <message>
        <source>%B - %Y - %A</source>
        <translation>%B - %Y - %A</translation>
    </message>
    <message>
        <source>Добавить шаблон</source>
        <translation>Add mask</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Удалить шаблон</source>
        <translation>Remove mask</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Автоподбор шаблона</source>
        <translation>Pick the mask automatically</translation>
    </message>
    <message>
        <source>Проверять пропуски треков</source>
        <translation>Check for missing tracks</translation>
    </message>
    <message>
        <source>Читать имена треков в комментарии</source>
        <translation>Put track names into the comment</translation>
    </message>
    <message>
        <source>Размер альбома -&gt; с вложениями</source>
        <translation>Album size -&gt; with subfolders</translation>
    </message>
    <message>
        <source> Добавлять SampleRate к &quot;MODE&quot;</source>
        <translation> Add the sample rate to &quot;MODE&quot;</translation>
    </message>
    <message>
        <source>mp3 с VBR указывать без величины </source>
        <translation>Show VBR mp3 without a value </translation>
    </message>
    <message>
        <source>если &lt;=</source>
        <translation>if &lt;=</translation>
    </message>
    <message>
        <source>128</source>
        <translation>128</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>H:M:S</source>
        <translation>H:M:S</translation>
    </message>
    <message>
        <source>M:S</source>
        <translation>M:S</translation>
    </message>
    <message>
        <source> Отображать часы - с ведущим &quot;0&quot;</source>
        <translation> Show hours with a leading &quot;0&quot;</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>bytes</translation>
    </message>
    <message>
        <source>megabytes</source>
        <translation>megabytes</translation>
    </message>
    <message>
        <source>Округление размера</source>
        <translation>Size rounding</translation>
    </message>
    <message>
        <source>До сотых</source>
        <translation>To hundredths</translation>
    </message>
    <message>
        <source>До десятых</source>
        <translation>To tenths</translation>
    </message>
    <message>
        <source>До большего целого</source>
        <translation>Up to a whole number</translation>
    </message>
    <message>
        <source>Формат даты</source>
        <translation>Date format</translation>
    </message>
    <message>
        <source>dd/mm/yy</source>
        <translation>dd/mm/yy</translation>
    </message>
    <message>
        <source>dd/mm/yyyy</source>
        <translation>dd/mm/yyyy</translation>
    </message>
    <message>
        <source>dd/mmm/yy</source>
        <translation>dd/mmm/yy</translation>
    </message>
    <message>
        <source>dd/mmmm/yy</source>
        <translation>dd/mmmm/yy</translation>
    </message>
    <message>
        <source>dd/mmm/yyyy</source>
        <translation>dd/mmm/yyyy</translation>
    </message>
    <message>
        <source>dd/mmmm/yyyy</source>
        <translation>dd/mmmm/yyyy</translation>
    </message>
    <message>
        <source>Проверка имён</source>
        <translation>Name checks</translation>
    </message>
    <message>
        <source>Проверять имя папки альбома</source>
        <translation>Check the album folder name</translation>
    </message>
    <message>
        <source>Проверять имена треков и образов</source>
        <translation>Check track and image names</translation>
    </message>
    <message>
        <source>Проверять имена образов в CUE-файлах</source>
        <translation>Check image names in CUE sheets</translation>
    </message>
    <message>
        <source>Номер трека - с ведущим нулём</source>
        <translation>Track number with a leading zero</translation>
    </message>
    <message>
        <source>Расширения треков</source>
        <translation>Track extensions</translation>
    </message>
    <message>
        <source>Как есть</source>
        <translation>As they are</translation>
    </message>
    <message>
        <source>В нижнем регистре</source>
        <translation>In lower case</translation>
    </message>
    <message>
        <source>В верхнем регистре</source>
        <translation>In upper case</translation>
    </message>
    <message>
        <source>Шаблоны проверки имён</source>
        <translation>Name check masks</translation>
    </message>
    <message>
        <source>Папка</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Трек</source>
        <translation>Track</translation>
    </message>
    <message>
        <source>%N - %T</source>
        <translation>%N - %T</translation>
    </message>
    <message>
        <source>Образ</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Проверка тэгов</source>
        <translation>Tag checks</translation>
    </message>
    <message>
        <source>v1.x / CUE</source>
        <translation>v1.x / CUE</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artist</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Track Number</source>
        <translation>Track Number</translation>
    </message>
    <message>
        <source>Track Title</source>
        <translation>Track Title</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>v2.x / Ogg / APE / FLAC ...</source>
        <translation>v2.x / Ogg / APE / FLAC ...</translation>
    </message>
    <message>
        <source>Url</source>
        <translation>Url</translation>
    </message>
    <message>
        <source>№ трека - с ведущим &quot;0&quot;</source>
        <translation>Track no. with a leading &quot;0&quot;</translation>
    </message>
    <message>
        <source>Mix &amp;&amp; Various</source>
        <translation>Mix &amp;&amp; Various</translation>
    </message>
    <message>
        <source>v.1.x / CUE</source>
        <translation>v.1.x / CUE</translation>
    </message>
    <message>
        <source>Разное</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Codec</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <source>Колонки</source>
        <translation>Columns</translation>
    </message>
    <message>
        <source>Artist, Album, Year v1 / CUE</source>
        <translation>Artist, Album, Year v1 / CUE</translation>
    </message>
    <message>
        <source>Genre v1 / CUE</source>
        <translation>Genre v1 / CUE</translation>
    </message>
    <message>
        <source>Comment v1 / CUE</source>
        <translation>Comment v1 / CUE</translation>
    </message>
    <message>
        <source>Artist, Album, Year v2 / ++</source>
        <translation>Artist, Album, Year v2 / ++</translation>
    </message>
    <message>
        <source>Genre v2 / ++</source>
        <translation>Genre v2 / ++</translation>
    </message>
    <message>
        <source>Comment v2 / ++</source>
        <translation>Comment v2 / ++</translation>
    </message>
    <message>
        <source>Url v2 / ++</source>
        <translation>Url v2 / ++</translation>
    </message>
    <message>
        <source>Artist, Album, Year из пути</source>
        <translation>Artist, Album, Year from the path</translation>
    </message>
    <message>
        <source>DISC ID</source>
        <translation>DISC ID</translation>
    </message>
    <message>
        <source>DATE</source>
        <translation>DATE</translation>
    </message>
    <message>
        <source>NOTE</source>
        <translation>NOTE</translation>
    </message>
    <message>
        <source>PATH</source>
        <translation>PATH</translation>
    </message>
    <message>
        <source>MEDIA</source>
        <translation>MEDIA</translation>
    </message>
    <message>
        <source>BITR. VALUE</source>
        <translation>BITR. VALUE</translation>
    </message>
    <message>
        <source>CODEC</source>
        <translation>CODEC</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>SIZE</translation>
    </message>
    <message>
        <source>TRACKS</source>
        <translation>TRACKS</translation>
    </message>
    <message>
        <source>BITRATE</source>
        <translation>BITRATE</translation>
    </message>
    <message>
        <source>BITR. TYPE</source>
        <translation>BITR. TYPE</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>MODE</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>TIME</translation>
    </message>
    <message>
        <source>UID#</source>
        <translation>UID#</translation>
    </message>
    <message>
        <source>[*]</source>
        <translation>[*]</translation>
    </message>
    <message>
        <source>Дополнительно</source>
        <translation>More</translation>
    </message>
    <message>
        <source>Сканировать при запуске из меню</source>
        <translation>Scan when started from the file manager</translation>
    </message>
    <message>
        <source>Обозначения</source>
        <translation>Legend</translation>
    </message>
    <message>
        <source>Обозначения колонки ERRORS
G   - Генератором получены не все значения
(чаще всего отсутствует нужный шаблон)
F   - Несоответствие имени папки шаблону
T   - Несоответствие имени трека / образа
V1 - Пропуски тэгов v1, элементов CUE-файла
V2 - Пропуски тэгов v2, APE, FLAC, и.т.д.
M  - &quot;Разношёрстность&quot; характеристик, тэгов
N  - Нарушения в нумерации треков (смотреть
тэг и имена треков)
B  - Битрейт ниже заданной пороговой 
величины
E  - Имеются треки (образы) с некорректным 
тэгом
С - Несоответствие имени образа в CUE-файле
Комментарий, который выводится в  колонку
ERRORS, попадёт в экспортируемый файл 
(XLS), если включен переключатель для этой 
позиции.</source>
        <translation>Codes of the ERRORS column
G   - the generator did not get every value
(usually a mask is missing)
F   - the folder name does not fit the mask
T   - a track or image name does not fit
V1 - v1 tags or CUE sheet entries missing
V2 - v2, APE, FLAC ... tags missing
M  - properties or tags differ between tracks
N  - faults in the track numbering (see the
tags and the track names)
B  - bitrate below the chosen
threshold
E  - tracks (images) with a damaged
tag
C - wrong image name in the CUE sheet
The comment shown in the ERRORS column
is exported (XLS) when its check box
is on.</translation>
    </message>
    <message>
        <source>Обозначения ячеек таблицы
Various Artists - исполнитель в тэгах записан неодинаково
Various Album - название альбома в тэгах записано неодинаково
MIX - &quot;неодинаковости&quot; в остальных полях тэгов или характеристик
файлов альбомов (например, различный кодек для мп3 треков)
В колонке количества треков - если обнаружены некорректные файлы,
то вместо количества треков указывается N [InValid:X], где 
N - количество треков альбома, а X - количество некорректных.
Всплывающий комметарий колонки ERRORS содержит названия
треков и время звучания для потрековых альбомов или названия
треков, полученные из CUE-файла.</source>
        <translation>Marks in the table cells
Various Artists - the tags name different artists
Various Album - the tags name different albums
MIX - other tag fields or file properties differ between
the album&apos;s files (for example different codecs of mp3 tracks)
In the track count column: when damaged files are found,
the count reads N [InValid:X], where
N is the album&apos;s track count and X the number of damaged ones.
The pop-up comment of the ERRORS column holds the track
names and playing times of albums of single tracks, or the
track names read from the CUE sheet.</translation>
    </message>
    <message>
        <source>Показ хинтов для контролов</source>
        <translation>Show hints for the controls</translation>
    </message>
    <message>
        <source>Показ хинтов для таблицы</source>
        <translation>Show hints for the table</translation>
    </message>
    <message>
        <source>Открывать CUE-файл (при наличии соотв. dll)</source>
        <translation>Open the CUE sheet (when the player can)</translation>
    </message>
    <message>
        <source>Внешний плеер [Winamp, Foobar 2000]</source>
        <translation>External player</translation>
    </message>
    <message>
        <source>Выбор внешней программы...</source>
        <translation>Choose an external program...</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Внешний Tag-editor [mp3Tag, Tag &amp; Rename]</source>
        <translation>External tag editor</translation>
    </message>
    <message>
        <source>Пункт в меню проводника -&gt;</source>
        <translation>File manager menu entry -&gt;</translation>
    </message>
    <message>
        <source>Добавить пункт &quot;Scan with QV_Kelvaro&quot; в меню папок файлового менеджера</source>
        <translation>Add &quot;Scan with QV_Kelvaro&quot; to the folder menu of the file manager</translation>
    </message>
    <message>
        <source>Добавить</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Убрать пункт &quot;Scan with QV_Kelvaro&quot; из меню файлового менеджера</source>
        <translation>Remove &quot;Scan with QV_Kelvaro&quot; from the file manager&apos;s menu</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Сервер CDDB</source>
        <translation>CDDB server</translation>
    </message>
    <message>
        <source>Сервер:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>Порт:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>E-mail для приветствия:</source>
        <translation>E-mail for the greeting:</translation>
    </message>
    <message>
        <source>Адрес вида user@host, которым программа представляется серверу</source>
        <translation>An address of the form user@host that the program introduces itself with to the server</translation>
    </message>
</context>
<context>
    <name>Tcddbinfo</name>
    <message>
        <source>Нет совпадения с номером %1</source>
        <translation>There is no match number %1</translation>
    </message>
    <message>
        <source>Сервер %1 не ответил за %2 с</source>
        <translation>The server %1 did not answer within %2 s</translation>
    </message>
    <message>
        <source>Ответ сервера %1 слишком велик</source>
        <translation>The answer of the server %1 is too large</translation>
    </message>
</context>
<context>
    <name>TfmAddAudioCD</name>
    <message>
        <source>Добавление Audio CD</source>
        <translation>Add an Audio CD</translation>
    </message>
    <message>
        <source>Drive: </source>
        <translation>Drive: </translation>
    </message>
    <message>
        <source>Диск вставлен</source>
        <translation>Disc inserted</translation>
    </message>
    <message>
        <source>Artist: </source>
        <translation>Artist: </translation>
    </message>
    <message>
        <source>Album: </source>
        <translation>Album: </translation>
    </message>
    <message>
        <source>Year: </source>
        <translation>Year: </translation>
    </message>
    <message>
        <source>ID: </source>
        <translation>ID: </translation>
    </message>
    <message>
        <source>Genre: </source>
        <translation>Genre: </translation>
    </message>
    <message>
        <source>Comm: </source>
        <translation>Comm: </translation>
    </message>
    <message>
        <source>Note: </source>
        <translation>Note: </translation>
    </message>
    <message>
        <source>Найдено: </source>
        <translation>Found: </translation>
    </message>
    <message>
        <source>Искать альбом на FreeDB</source>
        <translation>Look the album up in FreeDB</translation>
    </message>
    <message>
        <source>FreeDB</source>
        <translation>FreeDB</translation>
    </message>
    <message>
        <source>Проиграть диск во внешнем плеере</source>
        <translation>Play the disc in the external player</translation>
    </message>
    <message>
        <source>Играть</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Добавить этот диск в таблицу Сканера</source>
        <translation>Add this disc to the scanner&apos;s table</translation>
    </message>
    <message>
        <source> Добавить</source>
        <translation> Add</translation>
    </message>
    <message>
        <source>Закрыть окно</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TfmExport</name>
    <message>
        <source>Экспорт</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Регистр букв выделенных ячеек</source>
        <translation>Letter case of the selected cells</translation>
    </message>
    <message>
        <source>Как еСть</source>
        <translation>As iT is</translation>
    </message>
    <message>
        <source>aa aa</source>
        <translation>aa aa</translation>
    </message>
    <message>
        <source>AA AA</source>
        <translation>AA AA</translation>
    </message>
    <message>
        <source>Aa Aa</source>
        <translation>Aa Aa</translation>
    </message>
    <message>
        <source>Aa aa</source>
        <translation>Aa aa</translation>
    </message>
    <message>
        <source>Vii &gt; VII</source>
        <translation>Vii &gt; VII</translation>
    </message>
    <message>
        <source>&quot;Ремонт&quot; римских цифр</source>
        <translation>&quot;Repair&quot; of Roman numerals</translation>
    </message>
    <message>
        <source>Регистр</source>
        <translation>Case</translation>
    </message>
    <message>
        <source>Изменить регистр для выделенных ячеек</source>
        <translation>Change the case of the selected cells</translation>
    </message>
    <message>
        <source>Обновить</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Обновить содержимое таблицы</source>
        <translation>Refill the table</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Сохранить таблицу в файл</source>
        <translation>Save the table to a file</translation>
    </message>
    <message>
        <source>Опции</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Опции сохранения</source>
        <translation>Save options</translation>
    </message>
    <message>
        <source>Панель</source>
        <translation>Panel</translation>
    </message>
    <message>
        <source>Вкл / выкл боковую панель</source>
        <translation>Side panel on / off</translation>
    </message>
    <message>
        <source>Колонки</source>
        <translation>Columns</translation>
    </message>
    <message>
        <source>DISC ID</source>
        <translation>DISC ID</translation>
    </message>
    <message>
        <source>DATE</source>
        <translation>DATE</translation>
    </message>
    <message>
        <source>GENRE</source>
        <translation>GENRE</translation>
    </message>
    <message>
        <source>MEDIA</source>
        <translation>MEDIA</translation>
    </message>
    <message>
        <source>BITRATE</source>
        <translation>BITRATE</translation>
    </message>
    <message>
        <source>BITR. TYPE</source>
        <translation>BITR. TYPE</translation>
    </message>
    <message>
        <source>BITR. VALUE</source>
        <translation>BITR. VALUE</translation>
    </message>
    <message>
        <source>CODEC</source>
        <translation>CODEC</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>MODE</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>SIZE</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>TIME</translation>
    </message>
    <message>
        <source>TRACKS</source>
        <translation>TRACKS</translation>
    </message>
    <message>
        <source>COMMENT</source>
        <translation>COMMENT</translation>
    </message>
    <message>
        <source>UID#</source>
        <translation>UID#</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>NOTE</source>
        <translation>NOTE</translation>
    </message>
    <message>
        <source>PATH</source>
        <translation>PATH</translation>
    </message>
    <message>
        <source>***</source>
        <translation>***</translation>
    </message>
    <message>
        <source>Artist / Album / Year</source>
        <translation>Artist / Album / Year</translation>
    </message>
    <message>
        <source>Из пути</source>
        <translation>From the path</translation>
    </message>
    <message>
        <source>Из тэга v.2.x</source>
        <translation>From the v.2.x tag</translation>
    </message>
    <message>
        <source>Из тэга v.1.x</source>
        <translation>From the v.1.x tag</translation>
    </message>
    <message>
        <source>Комбинировать</source>
        <translation>Combine</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>Открыть файл после сохранения</source>
        <translation>Open the file after saving</translation>
    </message>
    <message>
        <source>Настройки HTML</source>
        <translation>HTML settings</translation>
    </message>
    <message>
        <source>Заголовок страницы</source>
        <translation>Page title</translation>
    </message>
    <message>
        <source>HTML - Report</source>
        <translation>HTML - Report</translation>
    </message>
    <message>
        <source>Заголовок таблицы</source>
        <translation>Table caption</translation>
    </message>
    <message>
        <source>Last Updates</source>
        <translation>Last Updates</translation>
    </message>
    <message>
        <source>Линии</source>
        <translation>Lines</translation>
    </message>
    <message>
        <source>Все линии</source>
        <translation>All lines</translation>
    </message>
    <message>
        <source>Вертикальные</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Горизонтальные</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Нет линий</source>
        <translation>No lines</translation>
    </message>
    <message>
        <source>Сжимать таблицу</source>
        <translation>Compress the table</translation>
    </message>
    <message>
        <source>Цвет заголовка</source>
        <translation>Caption colour</translation>
    </message>
    <message>
        <source>Цвет фона окна</source>
        <translation>Page background</translation>
    </message>
    <message>
        <source>Фон шапки</source>
        <translation>Header background</translation>
    </message>
    <message>
        <source>Фон таблицы</source>
        <translation>Table background</translation>
    </message>
    <message>
        <source>Текст шапки</source>
        <translation>Header text</translation>
    </message>
    <message>
        <source>Текст таблицы</source>
        <translation>Table text</translation>
    </message>
    <message>
        <source>Цвет сетки</source>
        <translation>Grid colour</translation>
    </message>
    <message>
        <source>Заголовок</source>
        <translation>Caption</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>По левому краю</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>По центру</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>По правому краю</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>Шапка</source>
        <translation>Header</translation>
    </message>
    <message>
        <source>Ячейки</source>
        <translation>Cells</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Удалить выделенные строки</source>
        <translation>Delete the selected rows</translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Копировать выделенное в буфер</source>
        <translation>Copy the selection to the clipboard</translation>
    </message>
    <message>
        <source>Ширина</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>В начало</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>В начало таблицы [Home]</source>
        <translation>To the top of the table [Home]</translation>
    </message>
    <message>
        <source>В конец</source>
        <translation>End</translation>
    </message>
    <message>
        <source>В конец таблицы [End]</source>
        <translation>To the end of the table [End]</translation>
    </message>
    <message>
        <source>Текст</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Записать текст в выделенные ячейки</source>
        <translation>Write a text into the selected cells</translation>
    </message>
</context>
<context>
    <name>TfmScaner</name>
    <message>
        <source>Marrowby: Kelvaro v1.5.2b [build 05.01.09]</source>
        <translation>Marrowby: Kelvaro v1.5.2b [build 05.01.09]</translation>
    </message>
    <message>
        <source>Запустить сканирование / добавление альбомов [F5]</source>
        <translation>Scan / add albums [F5]</translation>
    </message>
    <message>
        <source>Сканировать</source>
        <translation>Scan</translation>
    </message>
    <message>
        <source>Выбор директории для сканирования [Ctrl+O]</source>
        <translation>Choose the folder to scan [Ctrl+O]</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>DISC ID</source>
        <translation>DISC ID</translation>
    </message>
    <message>
        <source>NOTE</source>
        <translation>NOTE</translation>
    </message>
    <message>
        <source>Настройки [F2]</source>
        <translation>Settings [F2]</translation>
    </message>
    <message>
        <source>Настройки</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Очистить таблицу [Ctrl+R]</source>
        <translation>Clear the table [Ctrl+R]</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Вкл / выкл боковую панель</source>
        <translation>Side panel on / off</translation>
    </message>
    <message>
        <source>Панель</source>
        <translation>Panel</translation>
    </message>
    <message>
        <source>Открыть папку альбома в проводнике Windows [Ctrl+E]</source>
        <translation>Open the album folder in the file manager [Ctrl+E]</translation>
    </message>
    <message>
        <source>Папка</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Прослушать альбом во внешнем плеере [Ctrl+P]</source>
        <translation>Play the album in the external player [Ctrl+P]</translation>
    </message>
    <message>
        <source>Плеер</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>Внешний редактор тэгов  [Ctrl+T]</source>
        <translation>External tag editor  [Ctrl+T]</translation>
    </message>
    <message>
        <source>Тэги</source>
        <translation>Tags</translation>
    </message>
    <message>
        <source>Помощь [F1]</source>
        <translation>Help [F1]</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Добавить Audio CD</source>
        <translation>Add an Audio CD</translation>
    </message>
    <message>
        <source>CD</source>
        <translation>CD</translation>
    </message>
    <message>
        <source>Экспорт информации в файл [Ctrl+S]</source>
        <translation>Export to a file [Ctrl+S]</translation>
    </message>
    <message>
        <source>Экспорт</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Удалить выделенные строки [Ctrl+Del]</source>
        <translation>Delete the selected rows [Ctrl+Del]</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Копировать выделенное в буфер [Ctrl+C]</source>
        <translation>Copy the selection to the clipboard [Ctrl+C]</translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Отметить все флажки</source>
        <translation>Check all boxes</translation>
    </message>
    <message>
        <source>Отметить</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Снять все флажки</source>
        <translation>Uncheck all boxes</translation>
    </message>
    <message>
        <source>Снять</source>
        <translation>Uncheck</translation>
    </message>
    <message>
        <source>Инвертировать флажки</source>
        <translation>Invert the check boxes</translation>
    </message>
    <message>
        <source>Инверсия</source>
        <translation>Invert</translation>
    </message>
    <message>
        <source>Сдвинуть / расширить колонки</source>
        <translation>Fit / widen the columns</translation>
    </message>
    <message>
        <source>Колонки</source>
        <translation>Columns</translation>
    </message>
    <message>
        <source>В начало таблицы [Home]</source>
        <translation>To the top of the table [Home]</translation>
    </message>
    <message>
        <source>В начало</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>В конец таблицы [End]</source>
        <translation>To the end of the table [End]</translation>
    </message>
    <message>
        <source>В конец</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Записать текст в выделенные ячейки</source>
        <translation>Write a text into the selected cells</translation>
    </message>
    <message>
        <source>Текст</source>
        <translation>Text</translation>
    </message>
</context>
<context>
    <name>TfmStatus</name>
    <message>
        <source>Сканирование</source>
        <translation>Scanning</translation>
    </message>
    <message>
        <source>Найдено альбомов: 0</source>
        <translation>Albums found: 0</translation>
    </message>
    <message>
        <source>Просмотрено альбомов: 0</source>
        <translation>Albums checked: 0</translation>
    </message>
    <message>
        <source>Остановить действие</source>
        <translation>Stop the operation</translation>
    </message>
    <message>
        <source>Стоп</source>
        <translation>Stop</translation>
    </message>
</context>
<context>
    <name>TfmValue</name>
    <message>
        <source>Редактор значения</source>
        <translation>Value editor</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>kelvaro-cli</name>
    <message>
        <source>Поддерживаемые типы файлов не обнаружены!</source>
        <translation>No supported file types were found!</translation>
    </message>
    <message>
        <source>Стартовая директория не найдена! (%1)</source>
        <translation>The start folder was not found! (%1)</translation>
    </message>
    <message>
        <source>шаблон &quot;%1&quot; неверен (позиция %2): %3</source>
        <translation>the mask &quot;%1&quot; is wrong (position %2): %3</translation>
    </message>
    <message>
        <source>Поддерживаемые типы файлов не обнаружены! (%1)</source>
        <translation>No supported file types were found! (%1)</translation>
    </message>
</context>
<context>
    <name>kelvaro::GridCommands</name>
    <message>
        <source>Запрос</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Очистить таблицу?</source>
        <translation>Clear the table?</translation>
    </message>
    <message>
        <source>Введите текст</source>
        <translation>Enter a text</translation>
    </message>
    <message>
        <source>Текст запишется во ВСЕ выделенные ячейки</source>
        <translation>The text goes into ALL selected cells</translation>
    </message>
    <message>
        <source>Альбом не выбран...</source>
        <translation>No album selected...</translation>
    </message>
</context>
<context>
    <name>kelvaro::GridModel</name>
    <message>
        <source>Выбор альбомов</source>
        <translation>Album selection</translation>
    </message>
</context>
<context>
    <name>kelvaro::SettingsPages</name>
    <message>
        <source>Такой шаблон уже был добавлен!</source>
        <translation>This mask has been added already!</translation>
    </message>
</context>
<context>
    <name>kelvaro::TfmAddAudioCD</name>
    <message>
        <source>Треков: </source>
        <translation>Tracks: </translation>
    </message>
    <message>
        <source>Время диска: </source>
        <translation>Disc time: </translation>
    </message>
    <message>
        <source>Размер: </source>
        <translation>Size: </translation>
    </message>
    <message>
        <source> Добавлено позиций: </source>
        <translation> Rows added: </translation>
    </message>
    <message>
        <source>Образ диска...</source>
        <translation>Disc image...</translation>
    </message>
    <message>
        <source>Образ диска</source>
        <translation>Disc image</translation>
    </message>
    <message>
        <source>Образы дисков (*.cue *.toc *.nrg);;Все файлы (*)</source>
        <translation>Disc images (*.cue *.toc *.nrg);;All files (*)</translation>
    </message>
    <message>
        <source>Внимание!</source>
        <translation>Attention!</translation>
    </message>
    <message>
        <source>Не удаётся прочитать образ диска %1</source>
        <translation>Cannot read the disc image %1</translation>
    </message>
    <message>
        <source>Треки</source>
        <translation>Tracks</translation>
    </message>
    <message>
        <source>Время</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Найдено: </source>
        <translation>Found: </translation>
    </message>
    <message>
        <source>CDDB: %1
MusicBrainz: %2</source>
        <translation>CDDB: %1
MusicBrainz: %2</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Не вставлен диск!</source>
        <translation>No disc inserted!</translation>
    </message>
    <message>
        <source>Внешний плеер не найден!</source>
        <translation>The external player was not found!</translation>
    </message>
    <message>
        <source>Проверьте правильность пути к плееру в настройках.</source>
        <translation>Check the path to the player in the settings.</translation>
    </message>
</context>
<context>
    <name>kelvaro::TfmExport</name>
    <message>
        <source>Обновить таблицу</source>
        <translation>Refill the table</translation>
    </message>
    <message>
        <source>Изменить регистр выделенных ячеек</source>
        <translation>Change the case of the selected cells</translation>
    </message>
    <message>
        <source>Изменить содержимое выделенных ячеек</source>
        <translation>Change the contents of the selected cells</translation>
    </message>
    <message>
        <source>Копировать в буфер</source>
        <translation>Copy to the clipboard</translation>
    </message>
    <message>
        <source>Удалить строку</source>
        <translation>Delete the row</translation>
    </message>
    <message>
        <source>Выделить всё</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Внимание!</source>
        <translation>Attention!</translation>
    </message>
    <message>
        <source>Файл справки [%1] не найден!</source>
        <translation>The help file [%1] was not found!</translation>
    </message>
    <message>
        <source>Запрос</source>
        <translation>Question</translation>
    </message>
    <message>
        <source> Обновить содержимое таблицы?</source>
        <translation> Refill the table?</translation>
    </message>
    <message>
        <source>Введите текст</source>
        <translation>Enter a text</translation>
    </message>
    <message>
        <source>Текст запишется в выделенные ячейки</source>
        <translation>The text goes into the selected cells</translation>
    </message>
    <message>
        <source>Сохранение результата</source>
        <translation>Saving the result</translation>
    </message>
    <message>
        <source>Сообщение!</source>
        <translation>Message!</translation>
    </message>
    <message>
        <source>Результат успешно сохранён!</source>
        <translation>The result was saved!</translation>
    </message>
    <message>
        <source>Ошибка при сохранении результата!</source>
        <translation>The result could not be saved!</translation>
    </message>
</context>
<context>
    <name>kelvaro::TfmScaner</name>
    <message>
        <source>Альбом не выбран...</source>
        <translation>No album selected...</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Select directory</translation>
    </message>
    <message>
        <source>Внимание!</source>
        <translation>Attention!</translation>
    </message>
    <message>
        <source>Стартовая директория не найдена!</source>
        <translation>The start folder was not found!</translation>
    </message>
    <message>
        <source>Сообщение!</source>
        <translation>Message!</translation>
    </message>
    <message>
        <source>Поддерживаемые типы файлов не обнаружены!</source>
        <translation>No supported file types were found!</translation>
    </message>
    <message>
        <source>Шаблон &quot;%1&quot; не удаётся применить: %2 (позиция %3).
Пока шаблон не исправлен, проверки по нему не проходят.</source>
        <translation>The mask &quot;%1&quot; cannot be used: %2 (position %3).
Until the mask is mended, no check uses it.</translation>
    </message>
    <message>
        <source>Не найден альбом - 
<byte value="xd"/></source>
        <translation>Album not found - 
</translation>
    </message>
    <message>
        <source>Обновить информацию невозможно!</source>
        <translation>Its information cannot be updated!</translation>
    </message>
    <message>
        <source>Не выбрана или не существует папка с альбомом!</source>
        <translation>No album folder is selected, or it does not exist!</translation>
    </message>
    <message>
        <source>Внешний плеер не найден!</source>
        <translation>The external player was not found!</translation>
    </message>
    <message>
        <source>Редактор тэгов не найден!</source>
        <translation>The tag editor was not found!</translation>
    </message>
    <message>
        <source>Файл справки [%1] не найден!</source>
        <translation>The help file [%1] was not found!</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Запись в реестр добавлена!</source>
        <translation>The menu entry was added!</translation>
    </message>
    <message>
        <source>Запись из реестра удалена!</source>
        <translation>The menu entry was removed!</translation>
    </message>
</context>
<context>
    <name>kelvaro::TfmStatus</name>
    <message>
        <source>Поиск файлов...</source>
        <translation>Looking for files...</translation>
    </message>
    <message>
        <source>Найдено альбомов: </source>
        <translation>Albums found: </translation>
    </message>
    <message>
        <source>Сканирование...</source>
        <translation>Scanning...</translation>
    </message>
    <message>
        <source>Просмотрено альбомов: </source>
        <translation>Albums checked: </translation>
    </message>
    <message>
        <source>Найдено альбомов: 0</source>
        <translation>Albums found: 0</translation>
    </message>
    <message>
        <source>Просмотрено альбомов: 0</source>
        <translation>Albums checked: 0</translation>
    </message>
</context>
</TS>
