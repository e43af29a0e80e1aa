/*
 * Checks the settings tabs of a fresh window. It covers the tab order, the page and group box that
 * hold each control, the captions and defaults of check boxes, radio groups and lists, and that
 * each control feeds its own member of the ScanOptions snapshot from CurrentScanOptions. Other
 * tests cover the digits-only bitrate threshold field, Backspace in the non-editable lists, the
 * editable mask lists and their add and delete buttons, and the read-only legend boxes. They also
 * check that a broken mask is reported once per scan and held back while a scan runs. Each test
 * uses its own temporary settings file, so every test starts from the defaults.
 */
#include "GuiTestHelpers.h"
#include "TestFiles.h"
#include "TfmScaner.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>
#include <string_view>

using namespace kelvaro;

namespace {

class SettingsPagesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        w = std::make_unique<TfmScaner>(LaunchOptions{dir.path() + QStringLiteral("/Settings.ini"), {}});
        // pageOf reads this tab widget, so it is looked up once per test, before any test body
        // runs.
        pages = child<QTabWidget>("pageSettings");
    }

    template <typename T>
    T* child(const char* name) const
    {
        // test::child already records a failure for a missing control; callers that dereference
        // the result also ASSERT it is not null.
        return test::child<T>(*w, name);
    }

    // The title of the settings page that holds the widget.
    QString pageOf(const QWidget* widget) const
    {
        // Starts at the widget itself and climbs parents until one is a tab page; indexOf gives -1
        // for any other widget. A widget outside every page, such as one on TopPanel, gives an
        // empty title.
        for (const QWidget* p = widget; p; p = p->parentWidget()) {
            // indexOf takes a non-const pointer; the widget is only looked up, never changed.
            const int index = pages->indexOf(const_cast<QWidget*>(p));
            if (index >= 0)
                return pages->tabText(index);
        }
        return {};
    }

    static QString groupOf(const QWidget* widget)
    {
        // Starts at the parent, so a group box passed in is not its own group. The nearest
        // enclosing group box wins, and none gives an empty title, which the tables below use for
        // boxes placed straight on a page.
        for (const QWidget* p = widget->parentWidget(); p; p = p->parentWidget()) {
            if (const auto* group = qobject_cast<const QGroupBox*>(p))
                return group->title();
        }
        return {};
    }

    // The radio buttons of a group in the order the group shows them.
    static QList<QRadioButton*> radios(const QGroupBox& group)
    {
        QList<QRadioButton*> out;
        // Only the group's own layout items are read, in layout order; items that are not radio
        // buttons are skipped. The group must have a layout.
        for (int i = 0; i < group.layout()->count(); ++i) {
            if (auto* radio = qobject_cast<QRadioButton*>(group.layout()->itemAt(i)->widget()))
                out.append(radio);
        }
        return out;
    }

    static QStringList items(const QComboBox& combo)
    {
        QStringList out;
        for (int i = 0; i < combo.count(); ++i)
            out.append(combo.itemText(i));
        return out;
    }

    // The text of the label standing just before a widget in whichever layout holds it.
    static QString labelBefore(const QWidget* widget)
    {
        // Every layout under the parent is tried, not only the parent's own. A layout holding the
        // widget at position 0, or with a non-label item just before it, is passed over; if no
        // layout matches, the result is an empty string.
        for (const QLayout* layout : widget->parentWidget()->findChildren<QLayout*>()) {
            const int at = layout->indexOf(widget);
            if (at > 0) {
                if (const auto* label = qobject_cast<const QLabel*>(layout->itemAt(at - 1)->widget()))
                    return label->text();
            }
        }
        return {};
    }

    QTemporaryDir dir;
    std::unique_ptr<TfmScaner> w;
    QTabWidget* pages = nullptr;
};

} // namespace

TEST_F(SettingsPagesTest, PagesStandInTheirOrderInsideTheSettingsPanel)
{
    ASSERT_NE(pages, nullptr);
    // The tab widget must be a direct child of pnlSettings.
    EXPECT_EQ(pages->parentWidget(), child<QWidget>("pnlSettings"));
    QStringList titles;
    for (int i = 0; i < pages->count(); ++i)
        titles.append(pages->tabText(i));
    // "&&" is the escape of a literal "&" in a tab title.
    EXPECT_EQ(titles, (QStringList{"Сканер", "Проверка имён", "Проверка тэгов", "Mix && Various", "Колонки",
                                   "Дополнительно", "Обозначения"}));
    // Two sample boxes confirm that pageOf finds the page through nested parents.
    EXPECT_EQ(pageOf(child<QCheckBox>("chbScanOnStart")), QStringLiteral("Дополнительно"));
    EXPECT_EQ(pageOf(child<QCheckBox>("chbBitrate")), QStringLiteral("Колонки"));

    EXPECT_EQ(labelBefore(child<QLineEdit>("edID")), QStringLiteral("DISC ID"));
    EXPECT_EQ(labelBefore(child<QLineEdit>("edNote")), QStringLiteral("NOTE"));
    // The two fields sit on TopPanel, not on a settings page, and labelBefore still finds their
    // labels there.
    EXPECT_EQ(child<QWidget>("edID")->parentWidget(), child<QWidget>("TopPanel"));
}

TEST_F(SettingsPagesTest, OptionBoxesCarryTheirCaptionsAndDefaultsAndReachTheSnapshot)
{
    // One row per check box: object name, exact caption with its spaces, default state, the
    // ScanOptions member it drives, page title, and group box title, where "" means the box sits
    // on the page without a group.
    struct Box {
        const char* name;
        const char* caption;
        bool checked;
        bool ScanOptions::*option;
        const char* page;
        const char* group;
    };
    const char* scaner = "Сканер";
    const char* names = "Проверка имён";
    const char* tags = "Проверка тэгов";
    // The "&&" must match the stored tab text exactly, since that is what tabText returns.
    const char* mix = "Mix && Various";
    const char* v1 = "v1.x / CUE";
    const char* v2 = "v2.x / Ogg / APE / FLAC ...";
    // This group title differs from v1 by a dot, and each must match its own group exactly.
    const char* mixV1 = "v.1.x / CUE";
    const char* other = "Разное";
    const Box boxes[] = {
        {"chbAutoMaskPath", "Автоподбор шаблона", true, &ScanOptions::chbAutoMaskPath, scaner, ""},
        {"chbTimeLeadZero", " Отображать часы - с ведущим \"0\"", false, &ScanOptions::chbTimeLeadZero, scaner, ""},
        {"chbVBRView", "mp3 с VBR указывать без величины ", false, &ScanOptions::chbVBRView, scaner, ""},
        {"chbHighlightBitr", "если <=", false, &ScanOptions::chbHighlightBitr, scaner, ""},
        {"chbExtModeInfo", " Добавлять SampleRate к \"MODE\"", true, &ScanOptions::chbExtModeInfo, scaner, ""},
        {"chbTracksPropusk", "Проверять пропуски треков", true, &ScanOptions::chbTracksPropusk, scaner, ""},
        {"chbGetNamesToComments", "Читать имена треков в комментарии", true, &ScanOptions::chbGetNamesToComments, scaner, ""},
        {"chbSizeA", "Размер альбома -> с вложениями", true, &ScanOptions::chbSizeA, scaner, ""},
        {"chbDirName", "Проверять имя папки альбома", true, &ScanOptions::chbDirName, names, ""},
        {"chbFileName", "Проверять имена треков и образов", true, &ScanOptions::chbFileName, names, ""},
        {"chbImgNameInCue", "Проверять имена образов в CUE-файлах", true, &ScanOptions::chbImgNameInCue, names, ""},
        {"cbTrkLeadZero", "Номер трека - с ведущим нулём", true, &ScanOptions::cbTrkLeadZero, names, ""},
        {"chbArt_v1", "Artist", true, &ScanOptions::chbArt_v1, tags, v1},
        {"chbAlb_v1", "Album", true, &ScanOptions::chbAlb_v1, tags, v1},
        {"chbYear_v1", "Year", true, &ScanOptions::chbYear_v1, tags, v1},
        {"chbNumber_v1", "Track Number", true, &ScanOptions::chbNumber_v1, tags, v1},
        {"chbTitle_v1", "Track Title", true, &ScanOptions::chbTitle_v1, tags, v1},
        {"chbGenre1", "Genre", false, &ScanOptions::chbGenre1, tags, v1},
        {"chbComment_v1", "Comment", false, &ScanOptions::chbComment_v1, tags, v1},
        {"chbArt_v2", "Artist", true, &ScanOptions::chbArt_v2, tags, v2},
        {"chbAlb_v2", "Album", true, &ScanOptions::chbAlb_v2, tags, v2},
        {"chbYear_v2", "Year", true, &ScanOptions::chbYear_v2, tags, v2},
        {"chbNumber_v2", "Track Number", true, &ScanOptions::chbNumber_v2, tags, v2},
        {"chbTitle_v2", "Track Title", true, &ScanOptions::chbTitle_v2, tags, v2},
        {"chbGenre2", "Genre", true, &ScanOptions::chbGenre2, tags, v2},
        {"chbComment_v2", "Comment", false, &ScanOptions::chbComment_v2, tags, v2},
        {"chbUrl_v2", "Url", false, &ScanOptions::chbUrl_v2, tags, v2},
        {"chbMix_Art_1", "Artist", true, &ScanOptions::chbMix_Art_1, mix, mixV1},
        {"chbMix_Alb_1", "Album", true, &ScanOptions::chbMix_Alb_1, mix, mixV1},
        {"chbMix_Year_1", "Year", true, &ScanOptions::chbMix_Year_1, mix, mixV1},
        {"chbMix_Genre_1", "Genre", true, &ScanOptions::chbMix_Genre_1, mix, mixV1},
        {"chbMix_Comm_1", "Comment", true, &ScanOptions::chbMix_Comm_1, mix, mixV1},
        {"chbMix_Art_2", "Artist", true, &ScanOptions::chbMix_Art_2, mix, v2},
        {"chbMix_Alb_2", "Album", true, &ScanOptions::chbMix_Alb_2, mix, v2},
        {"chbMix_Year_2", "Year", true, &ScanOptions::chbMix_Year_2, mix, v2},
        {"chbMix_Genre_2", "Genre", true, &ScanOptions::chbMix_Genre_2, mix, v2},
        {"chbMix_Comm_2", "Comment", true, &ScanOptions::chbMix_Comm_2, mix, v2},
        {"chbMix_Url_2", "Url", true, &ScanOptions::chbMix_Url_2, mix, v2},
        {"chbMix_Mode", "Mode", true, &ScanOptions::chbMix_Mode, mix, other},
        {"chbMix_Codec", "Codec", true, &ScanOptions::chbMix_Codec, mix, other},
        {"chbMix_Media", "Media", true, &ScanOptions::chbMix_Media, mix, other},
        {"chbMix_Bitrate", "Bitrate", true, &ScanOptions::chbMix_Bitrate, mix, other},
    };
    // For each box, the test checks its caption, default state, page, group and snapshot value,
    // then toggles it to check its wiring.
    for (const Box& b : boxes) {
        SCOPED_TRACE(b.name);
        auto* box = child<QCheckBox>(b.name);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), QString::fromUtf8(b.caption));
        EXPECT_EQ(box->isChecked(), b.checked);
        EXPECT_EQ(pageOf(box), QString::fromUtf8(b.page));
        EXPECT_EQ(groupOf(box), QString::fromUtf8(b.group));
        // The member pointer reads the box's own field from a fresh snapshot, which must match the
        // default before anything is clicked.
        EXPECT_EQ(w->CurrentScanOptions().*b.option, b.checked);
        // Each box feeds its own member and no other.
        box->click();
        const ScanOptions toggled = w->CurrentScanOptions();
        EXPECT_EQ(toggled.*b.option, !b.checked);
        // Every other member must still hold its default, which catches a box wired to the wrong
        // member or to two members.
        for (const Box& o : boxes) {
            if (o.option != b.option) {
                EXPECT_EQ(toggled.*o.option, o.checked) << "changed by " << b.name << ": " << o.name;
            }
        }
        // The second click restores the default. Without it, later boxes would see this one
        // changed in their inner check.
        box->click();
    }

    // This box is not in the table: it is hidden, and no ScanOptions member is checked for it.
    auto* hidden = child<QCheckBox>("chbLeadZeroNumber");
    EXPECT_EQ(hidden->text(), QStringLiteral("№ трека - с ведущим \"0\""));
    EXPECT_TRUE(hidden->isChecked());
    EXPECT_TRUE(hidden->isHidden());
    EXPECT_EQ(pageOf(hidden), QStringLiteral("Проверка тэгов"));
}

TEST_F(SettingsPagesTest, ChoiceControlsListTheirItemsAndFeedTheSnapshot)
{
    // number turns enum-typed members into int so every reader returns int; the rgTrkExtReg and
    // cbFormatDate readers return their member without it.
    auto number = [](auto value) { return static_cast<int>(value); };
    // One row per choice control: object name, group title or label, items in shown order, default
    // index, page, and a reader that takes the value from a snapshot.
    struct Choice {
        const char* name;
        const char* title; // group title of a radio group, the label of a list
        QStringList items;
        int byDefault;
        const char* page;
        std::function<int(const ScanOptions&)> read;
    };
    const Choice choices[] = {
        {"rgFormatTime", "Time", {"H:M:S", "M:S"}, 0, "Сканер",
         [&](const ScanOptions& o) { return number(o.rgFormatTime); }},
        {"rgFormatSize", "Size", {"bytes", "megabytes"}, 1, "Сканер",
         [&](const ScanOptions& o) { return number(o.rgFormatSize); }},
        {"rgTrkExtReg", "Расширения треков", {"Как есть", "В нижнем регистре", "В верхнем регистре"}, 1,
         "Проверка имён", [](const ScanOptions& o) { return o.rgTrkExtReg; }},
        {"cbbRoundSize", "Округление размера", {"До сотых", "До десятых", "До большего целого"}, 0, "Сканер",
         [&](const ScanOptions& o) { return number(o.cbbRoundSize); }},
        {"cbFormatDate", "Формат даты",
         {"dd/mm/yy", "dd/mm/yyyy", "dd/mmm/yy", "dd/mmmm/yy", "dd/mmm/yyyy", "dd/mmmm/yyyy"}, 0, "Сканер",
         [](const ScanOptions& o) { return o.cbFormatDate; }},
    };
    // A radio group is recognised by its QGroupBox type; anything else must be a QComboBox.
    // Choosing the last item must make the reader return the last index.
    for (const Choice& c : choices) {
        SCOPED_TRACE(c.name);
        QWidget* control = child<QWidget>(c.name);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(pageOf(control), QString::fromUtf8(c.page));
        EXPECT_EQ(c.read(w->CurrentScanOptions()), c.byDefault);
        // For example, cbFormatDate has six items, so last is 5; rgTrkExtReg has three, so its
        // default 1 moves to 2.
        const int last = int(c.items.size()) - 1;
        if (auto* group = qobject_cast<QGroupBox*>(control)) {
            EXPECT_EQ(group->title(), QString::fromUtf8(c.title));
            const QList<QRadioButton*> buttons = radios(*group);
            QStringList texts;
            for (const QRadioButton* r : buttons)
                texts.append(r->text());
            EXPECT_EQ(texts, c.items);
            // The last button in layout order stands for index last.
            buttons.constLast()->click();
        } else {
            auto* combo = qobject_cast<QComboBox*>(control);
            ASSERT_NE(combo, nullptr);
            // These lists only offer choices, unlike the editable mask lists tested further down.
            EXPECT_FALSE(combo->isEditable());
            EXPECT_EQ(labelBefore(combo), QString::fromUtf8(c.title));
            EXPECT_EQ(items(*combo), c.items);
            combo->setCurrentIndex(last);
        }
        EXPECT_EQ(c.read(w->CurrentScanOptions()), last);
    }
}

TEST_F(SettingsPagesTest, TopPanelFieldsAndThresholdReachTheSnapshot)
{
    child<QLineEdit>("edID")->setText(QStringLiteral("CD-07"));
    child<QLineEdit>("edNote")->setText(QStringLiteral("borrowed"));
    auto* threshold = child<QLineEdit>("edBitrValue");
    // The threshold field starts at "128" in a fresh window.
    EXPECT_EQ(threshold->text(), QStringLiteral("128"));
    threshold->setText(QStringLiteral("192"));
    const ScanOptions options = w->CurrentScanOptions();
    EXPECT_EQ(options.edID, QStringLiteral("CD-07"));
    EXPECT_EQ(options.edNote, QStringLiteral("borrowed"));
    // bitrateThreshold must turn the field's text into the number 192.
    EXPECT_EQ(options.bitrateThreshold(), 192);
}

TEST_F(SettingsPagesTest, ThresholdFieldTakesDigitsOnly)
{
    auto* edit = child<QLineEdit>("edBitrValue");
    edit->clear();
    // Only 1 and 9 survive from these keys; the letter, the blank and the minus sign are dropped.
    QTest::keyClicks(edit, QStringLiteral("1a9 -"));
    // The Cyrillic letter is sent as a raw key event that carries only text, with an unknown key
    // code; it must be dropped too.
    QKeyEvent cyrillic(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("б"));
    QApplication::sendEvent(edit, &cyrillic);
    QTest::keyClick(edit, '2');
    EXPECT_EQ(edit->text(), QStringLiteral("192"));
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->text(), QStringLiteral("19"));

    // A paste goes through the same door: only its digits arrive, where the cursor stands.
    edit->setCursorPosition(1);
    // The Arabic-Indic digit and the letters are dropped, so "23" is inserted at position 1 of
    // "19", giving "1239" with the cursor at 3, after the inserted text.
    QApplication::clipboard()->setText(QStringLiteral("x2y٣3"));
    edit->paste();
    EXPECT_EQ(edit->text(), QStringLiteral("1239"));
    EXPECT_EQ(edit->cursorPosition(), 3);
}

TEST_F(SettingsPagesTest, DropDownListsSwallowBackspace)
{
    for (const char* name : {"cbbRoundSize", "cbFormatDate"}) {
        SCOPED_TRACE(name);
        auto* combo = child<QComboBox>(name);
        // Index 2 is selected first, so a Backspace that changed the choice would show up in
        // currentIndex.
        combo->setCurrentIndex(2);
        // A key the list ignores travels on to its parents; Backspace must stop at the list.
        struct KeySpy : QObject {
            int backspaces = 0;
            bool eventFilter(QObject*, QEvent* e) override
            {
                if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Backspace)
                    ++backspaces;
                return false;
            }
        } spy;
        // The filter is only in place around this one key press, so only that press can be
        // counted.
        combo->parentWidget()->installEventFilter(&spy);
        QTest::keyClick(combo, Qt::Key_Backspace);
        combo->parentWidget()->removeEventFilter(&spy);
        EXPECT_EQ(spy.backspaces, 0);
        EXPECT_EQ(combo->currentIndex(), 2);
    }
}

TEST_F(SettingsPagesTest, MaskListsStartWithTheirDefaultAndButtonsAddAndDelete)
{
    // One row per mask list: combo name, label text, default mask, the button that adds, the
    // button that deletes, and the page.
    struct Masks {
        const char* combo;
        const char* label;
        const char* mask;
        const char* add;
        const char* remove;
        const char* page;
    };
    // The button names do not always say what the button does.
    const Masks lists[] = {
        {"cbGetAlbFromPath", "Генератор", "%B - %Y - %A", "btAddAlbMaskPath", "btDelAlbMaskPath", "Сканер"},
        {"cbbAlbNameMasks", "Папка", "%B - %Y - %A", "btDelAlbMask", "btAddAlbMask", "Проверка имён"},
        {"cbbTrkNameMasks", "Трек", "%N - %T", "btDelTrkNameMaskDelTrkMask", "btDelTrkNameMaskAddTrMask", "Проверка имён"},
        {"cbImageNameMasks", "Образ", "%B - %Y - %A", "SpeedButton1", "SpeedButton2", "Проверка имён"},
    };
    for (const Masks& m : lists) {
        SCOPED_TRACE(m.combo);
        auto* combo = child<QComboBox>(m.combo);
        ASSERT_NE(combo, nullptr);
        EXPECT_TRUE(combo->isEditable());
        EXPECT_EQ(labelBefore(combo), QString::fromUtf8(m.label));
        EXPECT_EQ(pageOf(combo), QString::fromUtf8(m.page));
        EXPECT_EQ(items(*combo), QStringList{QString::fromUtf8(m.mask)});
        EXPECT_EQ(combo->currentText(), QString::fromUtf8(m.mask));
        // The generator list on the scanner page is not inside the name-check group; the other
        // three are.
        if (std::string_view(m.label) != "Генератор") {
            EXPECT_EQ(groupOf(combo), QStringLiteral("Шаблоны проверки имён"));
        }

        // Enter in the field adds nothing; only the add button does, trimmed and longest first.
        combo->setEditText(QString());
        // The typed text "\_%B_\" is added as "%B", which then becomes the current entry.
        QTest::keyClicks(combo, QStringLiteral("\\_%B_\\"));
        QTest::keyClick(combo, Qt::Key_Return);
        // Return must leave the list at its single default entry.
        EXPECT_EQ(combo->count(), 1);
        child<QToolButton>(m.add)->click();
        EXPECT_EQ(items(*combo), (QStringList{QString::fromUtf8(m.mask), "%B"}));
        EXPECT_EQ(combo->currentText(), QStringLiteral("%B"));

        // Delete removes the current entry "%B", which leaves the default as the only entry and
        // the current one.
        child<QToolButton>(m.remove)->click();
        EXPECT_EQ(items(*combo), QStringList{QString::fromUtf8(m.mask)});
        EXPECT_EQ(combo->currentText(), QString::fromUtf8(m.mask));
    }
}

TEST_F(SettingsPagesTest, AddingAListedMaskSelectsItAndSaysSo)
{
    auto* combo = child<QComboBox>("cbbTrkNameMasks");
    combo->setEditText(QStringLiteral("%N. %T"));
    child<QToolButton>("btDelTrkNameMaskDelTrkMask")->click();
    // A second entry is added first, so the duplicate check below has more than one entry to
    // search.
    ASSERT_EQ(items(*combo), (QStringList{"%N - %T", "%N. %T"}));

    w->show();
    // "%n - %t" differs from the first entry only in letter case, yet it counts as already listed.
    combo->setEditText(QStringLiteral("%n - %t"));
    // MessageCatcher looks for the box through QApplication::activeModalWidget; the window is
    // shown before the box is expected.
    test::MessageCatcher message;
    child<QToolButton>("btDelTrkNameMaskDelTrkMask")->click();
    EXPECT_EQ(message.count, 1);
    EXPECT_EQ(message.text, QStringLiteral("Такой шаблон уже был добавлен!"));
    EXPECT_EQ(items(*combo), (QStringList{"%N - %T", "%N. %T"}));
    EXPECT_EQ(combo->currentIndex(), 0);
    // The snapshot takes the listed spelling "%N - %T", not the typed lowercase text.
    EXPECT_EQ(w->CurrentScanOptions().cbbTrkNameMasks, QStringLiteral("%N - %T"));
}

TEST_F(SettingsPagesTest, DeleteTakesOnlyTheMaskShownAndTheLastOneEmptiesTheList)
{
    auto* combo = child<QComboBox>("cbImageNameMasks");
    auto* add = child<QToolButton>("SpeedButton1");
    auto* remove = child<QToolButton>("SpeedButton2");
    combo->setEditText(QStringLiteral("%B - %A"));
    add->click();
    ASSERT_EQ(items(*combo), (QStringList{"%B - %Y - %A", "%B - %A"}));

    // Text typed over the selected mask: nothing is selected any more, so nothing goes.
    combo->setEditText(QStringLiteral("typed"));
    remove->click();
    EXPECT_EQ(items(*combo), (QStringList{"%B - %Y - %A", "%B - %A"}));
    // The list keeps entry 0 as its current index after the refused delete.
    EXPECT_EQ(combo->currentIndex(), 0);

    // This click removes entry 0 "%B - %Y - %A"; the next removes the remaining "%B - %A", which
    // empties the list, its text and the snapshot member.
    remove->click();
    EXPECT_EQ(items(*combo), QStringList{"%B - %A"});
    remove->click();
    EXPECT_EQ(combo->count(), 0);
    EXPECT_EQ(combo->currentText(), QString());
    EXPECT_EQ(w->CurrentScanOptions().cbImageNameMasks, QString());
}

TEST_F(SettingsPagesTest, GeneratorMaskEditsReachTheSnapshot)
{
    auto* combo = child<QComboBox>("cbGetAlbFromPath");
    combo->setEditText(QStringLiteral("%B - %A"));
    // Typing changes cbGetAlbFromPath but not generatorMasks, which follows the list entries.
    EXPECT_EQ(w->CurrentScanOptions().generatorMasks, QStringList{"%B - %Y - %A"}); // typed only
    EXPECT_EQ(w->CurrentScanOptions().cbGetAlbFromPath, QStringLiteral("%B - %A"));

    child<QToolButton>("btAddAlbMaskPath")->click();
    EXPECT_EQ(w->CurrentScanOptions().generatorMasks, (QStringList{"%B - %Y - %A", "%B - %A"}));

    // With index 0 selected, the first delete removes "%B - %Y - %A"; the remaining entry then
    // becomes current and the second delete removes it.
    combo->setCurrentIndex(0);
    child<QToolButton>("btDelAlbMaskPath")->click();
    child<QToolButton>("btDelAlbMaskPath")->click();
    const ScanOptions options = w->CurrentScanOptions();
    EXPECT_TRUE(options.generatorMasks.isEmpty());
    EXPECT_EQ(options.cbGetAlbFromPath, QString());
}

TEST_F(SettingsPagesTest, LegendBoxesShowTheCodesLineByLine)
{
    auto* left = child<QPlainTextEdit>("Memo1");
    auto* right = child<QPlainTextEdit>("Memo2");
    ASSERT_TRUE(left && right);
    EXPECT_EQ(pageOf(left), QStringLiteral("Обозначения"));
    EXPECT_TRUE(left->isReadOnly());
    EXPECT_TRUE(right->isReadOnly());
    // Only the left box's scroll bar policy is checked.
    EXPECT_EQ(left->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

    const QStringList l = left->toPlainText().split(u'\n');
    const QStringList r = right->toPlainText().split(u'\n');
    // split gives one element per line, so these counts fix the exact line layout; a trailing
    // newline would add an empty last element and fail the last() checks.
    ASSERT_EQ(l.size(), 19);
    ASSERT_EQ(r.size(), 11);
    EXPECT_EQ(l.first(), QStringLiteral("Обозначения колонки ERRORS"));
    EXPECT_EQ(l.last(), QStringLiteral("позиции."));
    EXPECT_EQ(r.first(), QStringLiteral("Обозначения ячеек таблицы"));
    EXPECT_EQ(r.last(), QStringLiteral("треков, полученные из CUE-файла."));
    // Blanks inside and at the ends of lines are part of the text.
    EXPECT_EQ(l[1], QStringLiteral("G   - Генератором получены не все значения"));
    EXPECT_EQ(l[7], QStringLiteral("M  - \"Разношёрстность\" характеристик, тэгов"));
    EXPECT_EQ(l[10], QStringLiteral("B  - Битрейт ниже заданной пороговой "));
    EXPECT_EQ(l[14], QStringLiteral("С - Несоответствие имени образа в CUE-файле")); // Cyrillic "С"
    EXPECT_EQ(l[15], QStringLiteral("Комментарий, который выводится в  колонку"));
    EXPECT_EQ(r[6], QStringLiteral("то вместо количества треков указывается N [InValid:X], где "));
}

TEST_F(SettingsPagesTest, BrokenMaskIsReportedOncePerScan)
{
    w->show();
    {
        test::MessageCatcher message;
        // Before any scan, two reports in a row open a single box, and it names the first mask,
        // its error text and position 0.
        w->ReportBrokenMask(QStringLiteral("*%B"), QStringLiteral("quantifier does not follow a repeatable item"), 0);
        w->ReportBrokenMask(QStringLiteral("+%A"), QStringLiteral("other"), 0);
        EXPECT_EQ(message.count, 1);
        EXPECT_EQ(message.title, QStringLiteral("Внимание!"));
        EXPECT_TRUE(message.text.contains(QStringLiteral("\"*%B\""))) << message.text.toStdString();
        EXPECT_TRUE(message.text.contains(QStringLiteral("quantifier does not follow a repeatable item")));
        EXPECT_TRUE(message.text.contains(QStringLiteral("(позиция 0)")));
    }

    // A new scan may report again; while it runs the message waits for its end. An emptied
    // threshold is shown as 128 once the scan has started.
    const QString music = dir.path() + QStringLiteral("/Music");
    test::makeTree(music, {"A - 2000 - A/01.mp3"});
    child<QLineEdit>("edStartFolder")->setText(music);
    // The emptied threshold field must show 128 again once the scan has started.
    child<QLineEdit>("edBitrValue")->clear();
    QSignalSpy finished(w.get(), &TfmScaner::scanFinished);
    test::MessageCatcher message;
    w->btRunScanClick();
    // The scan must still be running here, so the reports below arrive while it runs.
    ASSERT_TRUE(w->isScanning());
    EXPECT_EQ(child<QLineEdit>("edBitrValue")->text(), QStringLiteral("128"));
    w->ReportBrokenMask(QStringLiteral("%B - %Y (%A"), QStringLiteral("missing closing parenthesis"), 11);
    w->ReportBrokenMask(QStringLiteral("*"), QStringLiteral("other"), 0);
    // No box opens while the scan runs.
    EXPECT_EQ(message.count, 0);
    ASSERT_TRUE(finished.wait(20000));
    // After the scan, one box appears for the first report, at position 11; the second report of
    // the same scan is dropped.
    EXPECT_EQ(message.count, 1);
    EXPECT_TRUE(message.text.contains(QStringLiteral("\"%B - %Y (%A\"")));
    EXPECT_TRUE(message.text.contains(QStringLiteral("(позиция 11)")));
}

TEST_F(SettingsPagesTest, BrokenGeneratorMaskOfAScanReachesTheUser)
{
    // A path mask that starts with "*" is no valid pattern; a folder that fits no mask makes the
    // generator try every entry of the list.
    const QString music = dir.path() + QStringLiteral("/Music");
    // The folder name "Album" fits no path mask, so the generator tries every entry in the list,
    // including the broken one added below.
    test::makeTree(music, {"Album/01.mp3"});
    child<QComboBox>("cbGetAlbFromPath")->setEditText(QStringLiteral("*%B"));
    // The add button puts "*%B" into the generator list, and the scan reads its masks from that
    // list.
    child<QToolButton>("btAddAlbMaskPath")->click();
    child<QLineEdit>("edStartFolder")->setText(music);
    w->show();
    QSignalSpy finished(w.get(), &TfmScaner::scanFinished);
    test::MessageCatcher message;
    w->btRunScanClick();
    ASSERT_TRUE(finished.wait(20000));
    // Exactly one box reaches the user during the scan, and it quotes the broken mask.
    EXPECT_EQ(message.count, 1);
    EXPECT_EQ(message.title, QStringLiteral("Внимание!"));
    EXPECT_TRUE(message.text.contains(QStringLiteral("\"*%B"))) << message.text.toStdString();
}
