/*
 * Checks the text list dialog, which shows one table row for each state of each item and one
 * column for each language, after the id, name and state number. Edits and CSV imports go from the
 * table rows to the items' texts, and exports go the other way into a file. The tests set up the
 * items, the language names and the interface language first and build the viewer afterwards, then
 * compare items, file bytes and recorded message boxes. Where a test changes texts or language
 * midway, it builds a new viewer.
 */
#include "addresscsv.h"
#include "gb2312codec.h"
#include "languageswitcher.h"
#include "textviewer.h"
#include "toolsproject.h"
#include "ui_textviewer.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QPushButton>

namespace {

// A file that cannot be opened gives the same empty result as an empty file.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns void because ASSERT_TRUE needs it. A failed open leaves only this helper, and the
// calling test runs on with the failure recorded.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Two items on two screens: a switch of two states, then a lamp of three states last.
class TextListTest : public ToolsProject
{
protected:
    void SetUp() override
    {
        ToolsProject::SetUp();
        // Texts are held by language first and state second, so m_texts[1][0] is "Off". The switch
        // fills table rows 0 and 1, the lamp rows 2 to 4.
        sw = addItem(addScene(QStringLiteral("Main")), u("开关"), {{u("关"), u("开")}, {QStringLiteral("Off"), QStringLiteral("On")}});
        sw->m_itemId = 3;
        lamp = addItem(addScene(QStringLiteral("Second")), u("指示灯"),
                       {{u("灭"), u("亮"), u("闪")}, {QStringLiteral("Dark"), QStringLiteral("Lit"), QStringLiteral("Blink")}});
        lamp->m_itemId = 8;
        csv = m_dir.filePath(QStringLiteral("list.csv"));
    }
    void TearDown() override
    {
        // The English tests change the translation for the whole application, so it is put back
        // for whichever test runs next.
        LanguageSwitcher().applyChinese();
        ToolsProject::TearDown();
    }

    TextedItem *sw = nullptr;
    TextedItem *lamp = nullptr;
    QString csv;
};

TEST_F(TextListTest, RowsPerStateShareOneIdCellAlsoForTheLastItem)
{
    TextViewer viewer(window.get());
    QTableWidget *table = viewer.ui->tableWidget;
    ASSERT_EQ(table->rowCount(), 5);
    // Merged cells keep their own id text beneath the span, so each row can still be read by
    // itself.
    EXPECT_EQ(tableColumn(table, 0), QStringList({"3", "3", "8", "8", "8"}));
    EXPECT_EQ(tableColumn(table, 2), QStringList({"0", "1", "0", "1", "2"}));
    EXPECT_EQ(table->rowSpan(0, 0), 2);
    // No row with another id follows the lamp, so its run has to be closed by the end of the table
    // and not by a change of id.
    EXPECT_EQ(table->rowSpan(2, 0), 3) << "the last run is merged too";
    EXPECT_EQ(tableRow(table, 4), QStringList({"8", u("指示灯"), "2", u("闪"), "Blink"}));
    EXPECT_EQ(table->item(4, 3)->toolTip(), u("双击修改文本"));
}

TEST_F(TextListTest, HeadersAndFormInBothLanguages)
{
    const auto headers = [](const QTableWidget *table) {
        QStringList texts;
        for (int c = 0; c < table->columnCount(); ++c)
            texts << table->horizontalHeaderItem(c)->text();
        return texts;
    };
    {
        TextViewer viewer(window.get());
        EXPECT_EQ(headers(viewer.ui->tableWidget), QStringList({"ID", u("名称"), u("序号"), u("中文"), "English"}));
        EXPECT_EQ(viewer.size(), QSize(725, 465));
        // Equal minimum and maximum sizes mean the user cannot resize the window.
        EXPECT_EQ(viewer.minimumSize(), viewer.maximumSize());
        EXPECT_EQ(viewer.ui->btn_Export->text(), u("导出"));
        EXPECT_EQ(viewer.ui->btn_Import->text(), u("导入"));
    }
    LanguageSwitcher().applyEnglish();
    g_bEnglish = 1;
    TextViewer viewer(window.get());
    EXPECT_EQ(viewer.windowTitle(), QStringLiteral("List text"));
    // The first three headers belong to the interface, and two of them are translated; the last
    // two are language names and read the same in both interfaces.
    EXPECT_EQ(headers(viewer.ui->tableWidget), QStringList({"ID", "Name", "Serial number", u("中文"), "English"}));
    EXPECT_EQ(viewer.ui->tableWidget->item(0, 3)->toolTip(), QStringLiteral("Double click modify text"));
    EXPECT_EQ(viewer.ui->btn_Export->text(), QStringLiteral("Export"));
    EXPECT_EQ(viewer.ui->btn_Import->text(), QStringLiteral("Import"));

    // The form: one grid, the table over the three buttons, OK alone and only by the slot.
    Ui_TextViewer form;
    // On a bare dialog the form's own title and connections show without anything the viewer class
    // adds, such as the title "List text" above.
    QDialog bare;
    form.setupUi(&bare);
    EXPECT_EQ(bare.objectName(), QStringLiteral("TextViewer"));
    EXPECT_EQ(bare.windowTitle(), QStringLiteral("TextViewer"));
    EXPECT_EQ(bare.layout(), form.gridLayout);
    int row, column, rowSpan, columnSpan;
    const struct {
        QWidget *widget;
        int cell[4];
    } cells[] = {{form.tableWidget, {0, 0, 1, 3}}, {form.btn_Export, {1, 0, 1, 1}}, {form.btn_Import, {1, 1, 1, 1}},
                 {form.buttonBox, {1, 2, 1, 1}}};
    for (const auto &c : cells) {
        // Reads back the grid cell of each widget: the table spans all three columns of row 0, and
        // the buttons share row 1.
        form.gridLayout->getItemPosition(form.gridLayout->indexOf(c.widget), &row, &column, &rowSpan, &columnSpan);
        EXPECT_EQ(QVector<int>({row, column, rowSpan, columnSpan}), QVector<int>(std::begin(c.cell), std::end(c.cell)))
            << c.widget->objectName().toStdString();
    }
    EXPECT_EQ(form.tableWidget->editTriggers(), QAbstractItemView::DoubleClicked);
    EXPECT_TRUE(form.tableWidget->verticalHeader()->isHidden());
    EXPECT_EQ(form.buttonBox->standardButtons(), QDialogButtonBox::Ok);
    form.buttonBox->button(QDialogButtonBox::Ok)->click();
    // A fresh dialog's result is already Rejected, so the check is that the click did not turn it
    // into Accepted.
    EXPECT_NE(bare.result(), QDialog::Accepted) << "the form connects nothing to accept";
}

TEST_F(TextListTest, AnEditReachesTheItemAndMarksTheProjectModified)
{
    ASSERT_NE(window->m_pLanguageCombo, nullptr);
    window->m_pLanguageCombo->clear();
    window->m_pLanguageCombo->addItems({u("中文"), QStringLiteral("English")});
    // Index 1 is English, the value m_shown must take after the edit; it stands at -1 before.
    window->m_pLanguageCombo->setCurrentIndex(1);
    TextViewer viewer(window.get());
    // Set after the viewer is built, so that only the edit below can clear it.
    window->m_bSaved = true;
    EXPECT_EQ(lamp->m_shown, -1);
    // Changing the cell in code sends the same change signal as typing. Row 3 is the lamp's state
    // 1 and column 4 is language 1, which is text(1, 1).
    viewer.ui->tableWidget->item(3, 4)->setText(QStringLiteral("Bright"));
    EXPECT_EQ(lamp->text(1, 1), QStringLiteral("Bright"));
    EXPECT_EQ(lamp->m_shown, 1) << "the item shows the language the window shows";
    EXPECT_FALSE(window->m_bSaved) << "closing must ask before the edit is lost";
}

TEST_F(TextListTest, ExportWritesGb2312LinesWithAHeader)
{
    // Holds both a comma and quotes: the field must be wrapped in quotes and its inner quotes
    // doubled, while plain fields go out bare.
    sw->m_texts[1][0] = QStringLiteral("Off, \"really\"");
    TextViewer viewer(window.get());
    ASSERT_TRUE(viewer.exportTo(csv));
    const QString expected = u("Id,名称,序号,中文,English\n"
                               "3,开关,0,关,\"Off, \"\"really\"\"\"\n"
                               "3,开关,1,开,On\n"
                               "8,指示灯,0,灭,Dark\n"
                               "8,指示灯,1,亮,Lit\n"
                               "8,指示灯,2,闪,Blink\n");
    EXPECT_EQ(fileBytes(csv), Gb2312Codec::fromUnicode(expected));
    EXPECT_EQ(boxes.last(), u("文本导出|文本导出成功"));

    LanguageSwitcher().applyEnglish();
    g_bEnglish = 1;
    TextViewer english(window.get());
    ASSERT_TRUE(english.exportTo(csv));
    // In the file's English header only the name column is translated; the number column keeps its
    // Chinese title, unlike the table's "Serial number".
    EXPECT_TRUE(fileBytes(csv).startsWith(Gb2312Codec::fromUnicode(u("Id,Name,序号,中文,English\n"))));
    EXPECT_EQ(boxes.last(), QStringLiteral("The text is export|The text export successful"));
}

TEST_F(TextListTest, ImportReplacesTextsByRowPosition)
{
    // These titles differ from the exported ones and the import still succeeds, so the header line
    // is not matched by its text.
    const QByteArray header = "Id,Name,No,Chinese,English\n";
    const struct {
        const char *line; // the data line for the first row
        QStringList switchOff; // the first row's texts afterwards, by language
        const char *why;
    } cases[] = {
        {"3,x,0,\"a,b\",c", {"a,b", "c"}, "a quoted comma stays in its field"},
        {"3,x,0,\"say \"\"hi\"\"\",c", {"say \"hi\"", "c"}, "doubled quotes"},
        {"3,x,0,\"two\nlines\",c", {"two\nlines", "c"}, "a line break inside quotes"},
        {"3,x,0,only", {"only", "Off"}, "fewer fields keep the other languages"},
        {"3,x", {u("关"), "Off"}, "fewer than four fields change nothing"},
        {"3,x,0,,c", {"", "c"}, "an empty field empties the text"},
        {"3,x,0,a,b,extra", {"a", "b"}, "fields beyond the languages are dropped"},
    };
    for (const auto &c : cases) {
        // The previous case has overwritten the switch, and the cases with too few fields need the
        // starting texts to compare with.
        sw->m_texts = {{u("关"), u("开")}, {QStringLiteral("Off"), QStringLiteral("On")}};
        // The case's line is followed by four more for the remaining rows and one for id 9, which
        // has no row and must be ignored.
        writeBytes(csv, header + Gb2312Codec::fromUnicode(u(c.line)) + "\n3,x,1,p,q\n8,x,0,r,s\n8,x,1,t,u\n8,x,2,v,w\n9,x,0,extra,line\n");
        TextViewer viewer(window.get());
        window->m_bSaved = true;
        ASSERT_TRUE(viewer.importFrom(csv));
        EXPECT_EQ(QStringList({sw->text(0, 0), sw->text(1, 0)}), c.switchOff) << c.why;
        // The lamp's last state takes the fifth record. A line break in quotes counted as a new
        // record would shift the rows, and "v" and "w" would land elsewhere.
        EXPECT_EQ(QStringList({lamp->text(0, 2), lamp->text(1, 2)}), QStringList({"v", "w"})) << c.why;
        // Holds for the case that leaves the first row alone too, since the other rows still
        // change.
        EXPECT_FALSE(window->m_bSaved) << c.why;
    }
    EXPECT_EQ(boxes.last(), u("文本导入|文本导入成功"));

    // A file of fewer lines leaves the later rows as they were.
    writeBytes(csv, header + "3,x,0,k,l\n");
    TextViewer viewer(window.get());
    ASSERT_TRUE(viewer.importFrom(csv));
    EXPECT_EQ(sw->text(0, 0), QStringLiteral("k"));
    // The "v" is left from the last round of the loop, as this file has a record for row 0 only.
    EXPECT_EQ(lamp->text(0, 2), QStringLiteral("v"));
}

TEST_F(TextListTest, TextsGb2312CannotHoldGoOutAsMarkedUtf8AndComeBack)
{
    window->m_pSysParameter->model.languageNames = {u("한국어"), QStringLiteral("Deutsch")};
    // GB2312 has no Hangul and no ß, so one such text is enough to move the whole file to UTF-8,
    // the Chinese item names included.
    sw->m_texts = {{u("켜짐"), u("꺼짐")}, {u("Größe"), QStringLiteral("Aus")}};
    TextViewer viewer(window.get());
    ASSERT_TRUE(viewer.exportTo(csv));
    const QByteArray bytes = fileBytes(csv);
    // The three bytes are the UTF-8 byte order mark, which sets this file apart from a GB2312 one.
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(bytes.contains(u("3,开关,0,켜짐,Größe\n").toUtf8()));

    // Overwritten so that the original texts can come back only from the file.
    sw->m_texts = {{QStringLiteral("x"), QStringLiteral("y")}, {QStringLiteral("z"), QStringLiteral("w")}};
    TextViewer again(window.get());
    ASSERT_TRUE(again.importFrom(csv));
    EXPECT_EQ(sw->m_texts, QVector<QStringList>({{u("켜짐"), u("꺼짐")}, {u("Größe"), QStringLiteral("Aus")}}));
}

// A file that cannot be opened (a folder that is not there, a folder in the file's place) ends
// the export without a word; a write that fails once the file is open (a full device) says so,
// with the device's reason, in both languages, and the device stays the device it is.
TEST_F(TextListTest, AnExportThatCannotBeOpenedIsSilentAndOneThatCannotBeWrittenSaysSo)
{
    // A folder that bears the file's name, so opening it for writing fails although the path
    // exists.
    ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("taken.csv")));
    // Chinese has to come first, because the switch to English is not undone within the loop.
    for (int english = 0; english < 2; ++english) {
        if (english) {
            LanguageSwitcher().applyEnglish();
            g_bEnglish = 1;
        }
        SCOPED_TRACE(english ? "English" : "Chinese");
        for (const char *unopenable : {"missing/list.csv", "taken.csv"}) {
            SCOPED_TRACE(unopenable);
            TextViewer viewer(window.get());
            boxes.clear();
            EXPECT_FALSE(viewer.exportTo(m_dir.filePath(QLatin1String(unopenable))));
            EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('\n')).toStdString();
        }
        // /dev/full is a Linux device that opens normally and fails each write for lack of space;
        // without it only the silent cases are checked.
        if (!QFileInfo::exists(QStringLiteral("/dev/full")))
            continue;
        TextViewer viewer(window.get());
        boxes.clear();
        EXPECT_FALSE(viewer.exportTo(QStringLiteral("/dev/full")));
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_TRUE(boxes.first().startsWith(english ? QStringLiteral("The text is export|The text export failed\n")
                                                     : u("文本导出|文本导出失败\n")))
            << boxes.first().toStdString();
        // A full disk says so, in the words the device gives in this language.
        QFile full(QStringLiteral("/dev/full"));
        // Provokes the same failure directly to learn the reason's wording. The write only fills
        // QFile's buffer, so the error appears at the flush.
        ASSERT_TRUE(full.open(QIODevice::WriteOnly));
        full.write("x");
        EXPECT_FALSE(full.flush());
        EXPECT_TRUE(boxes.first().endsWith(QLatin1Char('\n') + full.errorString())) << boxes.first().toStdString();
    }
    if (QFileInfo::exists(QStringLiteral("/dev/full"))) {
        // Saving through a temporary file that is then renamed over the target would leave an
        // ordinary file here.
        EXPECT_FALSE(QFileInfo(QStringLiteral("/dev/full")).isFile()) << "the device is never replaced by a file";
    }
    // The failed exports must neither replace the folder nor create the missing one.
    EXPECT_TRUE(QFileInfo(m_dir.filePath(QStringLiteral("taken.csv"))).isDir());
    EXPECT_FALSE(QFileInfo::exists(m_dir.filePath(QStringLiteral("missing"))));
}

TEST_F(TextListTest, AFileThatCannotBeReadChangesNothing)
{
    TextViewer viewer(window.get());
    // Set after construction, so a cleared flag could only come from the failed import.
    window->m_bSaved = true;
    EXPECT_FALSE(viewer.importFrom(m_dir.filePath(QStringLiteral("missing.csv"))));
    EXPECT_TRUE(window->m_bSaved);
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_EQ(sw->text(0, 0), u("关"));
}

} // namespace
