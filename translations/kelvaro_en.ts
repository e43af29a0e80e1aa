<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru_RU">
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
    <name>kelvaro::SettingsPages</name>
    <message>
        <source>Такой шаблон уже был добавлен!</source>
        <translation>This mask has been added already!</translation>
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
