/*
 * Checks the text list and the item usage list against a small project with two screens. The
 * fixture gives the first screen a lamp with three states and an item without texts, and the
 * second a note with one state, so the text list starts with four rows. Texts travel from items to
 * table cells to a GB2312 file and back, and the tests compare both ends. The items record the
 * last language they were told to show, which reveals whether a dialog wrote to them.
 */
#include "addresscsv.h"
#include "gb2312codec.h"
#include "qrectitem.h"
#include "textviewer.h"
#include "toolsproject.h"
#include "tvn_finditemsdlg.h"
#include "ui_textviewer.h"
#include "ui_tvn_finditemsdlg.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QTableWidget>

namespace {

class TextListsTest : public ToolsProject
{
protected:
    void SetUp() override
    {
        // The base part comes first because it makes the window that addScene hands to the scenes.
        ToolsProject::SetUp();
        TvnDrawScene *main = addScene(QStringLiteral("Main"));
        TvnDrawScene *second = addScene(QStringLiteral("Second"));
        // The outer list is the language and the inner one the state, so text(1, 2) is "Blink".
        // The lamp fills table rows 0 to 2.
        lamp = addItem(main, u("指示灯"), {{u("关"), u("开"), u("闪")}, {QStringLiteral("Off"), QStringLiteral("On"), QStringLiteral("Blink")}});
        lamp->m_itemId = 7;
        blank = addItem(main, QStringLiteral("Blank"), {}); // no texts, no rows
        // Both texts hold characters with a meaning in CSV: the comma must not split the field,
        // and the quotes around q belong to the text. As the blank item gives no row, this one is
        // row 3.
        note = addItem(second, QStringLiteral("Note"), {{QStringLiteral("a,b")}, {QStringLiteral("\"q\"")}});
        note->m_itemId = 9;
        csv = m_dir.filePath(QStringLiteral("texts.csv"));
    }

    // The scenes own these items once they are added, so a test that deletes one must clear its
    // pointer here.
    TextedItem *lamp = nullptr;
    TextedItem *blank = nullptr;
    TextedItem *note = nullptr;
    QString csv;
};

TEST_F(TextListsTest, TextListShowsOneRowPerStateWithTheItemsIdCellsMerged)
{
    TextViewer viewer(window.get());
    EXPECT_EQ(viewer.windowTitle(), u("文本一览表"));
    QTableWidget *table = viewer.ui->tableWidget;
    ASSERT_EQ(table->rowCount(), 4);
    // Three fixed columns (id, name, state number) and one for each of the two languages: language
    // l sits in column 3 + l.
    ASSERT_EQ(table->columnCount(), 2 + 3);
    EXPECT_EQ(table->horizontalHeaderItem(1)->text(), u("名称"));
    EXPECT_EQ(table->horizontalHeaderItem(4)->text(), QStringLiteral("English"));
    EXPECT_EQ(tableRow(viewer.ui->tableWidget, 1), QStringList({"7", u("指示灯"), "1", u("开"), "On"}));
    EXPECT_EQ(table->rowSpan(0, 0), 3);
    EXPECT_EQ(table->rowSpan(3, 0), 1);
    EXPECT_FALSE(table->item(0, 1)->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(table->item(0, 3)->flags() & Qt::ItemIsEditable);
    EXPECT_EQ(lamp->m_shown, -1) << "filling writes nothing back";

    // Cell (2, 4) is state 2 in language 1, so the edit lands in text(1, 2). It also tells the
    // item to show language 0, which moves m_shown off its initial -1.
    table->item(2, 4)->setText(QStringLiteral("Flash"));
    EXPECT_EQ(lamp->text(1, 2), QStringLiteral("Flash"));
    EXPECT_EQ(lamp->m_shown, 0);
}

TEST_F(TextListsTest, TextListExportAndImportRoundTripTextsWithCommasQuotesAndChinese)
{
    TextViewer viewer(window.get());
    ASSERT_TRUE(viewer.exportTo(csv));
    EXPECT_EQ(boxes.last(), u("文本导出|文本导出成功"));
    EXPECT_EQ(window->m_sDialogDir, m_dir.path() + QLatin1Char('/'));
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QVector<QStringList> lines = parseCsv(Gb2312Codec::toUnicode(file.readAll()));
    file.close();
    // The header and four rows, so table row r is line r + 1 in the changes below.
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0], QStringList({"Id", u("名称"), u("序号"), u("中文"), "English"}));
    EXPECT_EQ(lines[2][0], QStringLiteral("7")) << "a merged id cell still writes its row's id";
    EXPECT_EQ(lines[4], QStringList({"9", "Note", "0", "a,b", "\"q\""}));

    // Set by hand, because a project that already counted as changed could not show that the
    // import marks it.
    window->m_bSaved = true;
    lines[1][3] = u("熄灭,灯");
    lines[3] = QStringList({"7", "x"}); // too short: the row keeps its texts
    // An empty field is a value: unlike the short line above, it clears the note's English text.
    lines[4][4] = QString();
    lines.append({"1", "2", "3", "ignored"}); // more lines than rows
    QString text;
    for (const QStringList &line : lines)
        text += csvLine(line, QStringLiteral("\n"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(Gb2312Codec::fromUnicode(text));
    file.close();

    ASSERT_TRUE(viewer.importFrom(csv));
    EXPECT_EQ(lamp->text(0, 0), u("熄灭,灯"));
    EXPECT_EQ(lamp->text(0, 2), u("闪"));
    EXPECT_EQ(note->text(0, 0), QStringLiteral("a,b"));
    EXPECT_EQ(note->text(1, 0), QString());
    EXPECT_EQ(boxes.last(), u("文本导入|文本导入成功"));
    EXPECT_FALSE(window->m_bSaved);
}

TEST_F(TextListsTest, TextListReadsThePlainFormAsWrittenAndEndsShortRowsWithTheSeparator)
{
    // Has a text in one language while the table has two language columns, so its row needs an
    // empty last field.
    TextedItem *single = addItem(addScene(QStringLiteral("Third")), QStringLiteral("Single"), {{QStringLiteral("one")}});
    single->m_itemId = 11;
    TextViewer viewer(window.get());
    ASSERT_EQ(viewer.m_rows.size(), 5);

    // A row with a text for fewer languages than the table has columns ends in the separator.
    ASSERT_TRUE(viewer.exportTo(csv));
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> written = file.readAll().split('\n');
    file.close();
    ASSERT_GE(written.size(), 6);
    EXPECT_EQ(written[5], QByteArray("11,Single,0,one,"));
    EXPECT_EQ(written[1], Gb2312Codec::fromUnicode(u("7,指示灯,0,关,Off")));

    // A file as the list is written without any quoting: quotes are part of the texts, also one
    // that begins a text or is never closed.
    const QString plain = u("Id,名称,序号,中文,English\n"
                            "7,指示灯,0,7\" 屏,7\" panel\n"
                            "7,指示灯,1,\"开\" 键,On\n"
                            "7,指示灯,2,闪,Blink\n"
                            "9,Note,0,a,\"q\n"
                            "11,Single,0,uno,\n");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(Gb2312Codec::fromUnicode(plain));
    file.close();
    ASSERT_TRUE(viewer.importFrom(csv));
    EXPECT_EQ(lamp->text(0, 0), u("7\" 屏"));
    EXPECT_EQ(lamp->text(1, 0), QStringLiteral("7\" panel"));
    EXPECT_EQ(lamp->text(0, 1), u("\"开\" 键"));
    EXPECT_EQ(lamp->text(1, 1), QStringLiteral("On"));
    EXPECT_EQ(lamp->text(0, 2), u("闪"));
    EXPECT_EQ(note->text(0, 0), QStringLiteral("a"));
    EXPECT_EQ(note->text(1, 0), QStringLiteral("\"q"));
    EXPECT_EQ(single->text(0, 0), QStringLiteral("uno"));
    EXPECT_EQ(tableRow(viewer.ui->tableWidget, 0), QStringList({"7", u("指示灯"), "0", u("7\" 屏"), "7\" panel"}));
}

// A quote inside a text goes out as it is; a text with a line break goes out quoted and comes
// back whole. A text of a plain file that opens with a quote it never closes is read on its own
// line, even when a later line holds a text ending in a quote: no row takes another's texts.
TEST_F(TextListsTest, TextListWritesInnerQuotesAsTheyAreAndReadsAnUnclosedQuoteOnItsLine)
{
    lamp->setLanText(1, 0, QStringLiteral("7\" panel"));
    // From the line break on, this text looks like a row of its own, and it ends in a quote. A
    // reader that split the file at line breaks first would take its second half for the lamp's.
    note->setLanText(0, 0, QStringLiteral("two\n7,x,0,lines\""));
    TextViewer viewer(window.get());
    ASSERT_TRUE(viewer.exportTo(csv));
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    file.close();
    const QList<QByteArray> lines = written.split('\n');
    ASSERT_GE(lines.size(), 6);
    EXPECT_EQ(lines[1], Gb2312Codec::fromUnicode(u("7,指示灯,0,关,7\" panel")));
    EXPECT_EQ(lines[4], QByteArray("9,Note,0,\"two"));
    // The text's last quote is doubled and then followed by the closing one, which makes three.
    // The text "q" begins with a quote, so it is quoted as well and has three on either side.
    EXPECT_EQ(lines[5], QByteArray("7,x,0,lines\"\"\",\"\"\"q\"\"\""));

    // Changed directly on the items: the viewer was filled before, so the import has to write to
    // the items even where its rows already hold the same text.
    lamp->setLanText(1, 0, QStringLiteral("changed"));
    note->setLanText(0, 0, QStringLiteral("changed"));
    ASSERT_TRUE(viewer.importFrom(csv));
    EXPECT_EQ(lamp->text(1, 0), QStringLiteral("7\" panel"));
    EXPECT_EQ(note->text(0, 0), QStringLiteral("two\n7,x,0,lines\""));
    EXPECT_EQ(note->text(1, 0), QStringLiteral("\"q\""));

    // Reading the quote before Auto as an opening one would run on to the quote after the 7 in the
    // next line, join the two rows into one and shift the rows after them.
    const QString plain = u("Id,名称,序号,中文,English\n"
                            "7,指示灯,0,\"Auto mode,x\n"
                            "7,指示灯,1,7\",y\n"
                            "7,指示灯,2,r,s\n"
                            "9,Note,0,m,n\n");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(Gb2312Codec::fromUnicode(plain));
    file.close();
    ASSERT_TRUE(viewer.importFrom(csv));
    EXPECT_EQ(lamp->text(0, 0), QStringLiteral("\"Auto mode"));
    EXPECT_EQ(lamp->text(1, 0), QStringLiteral("x"));
    EXPECT_EQ(lamp->text(0, 1), QStringLiteral("7\""));
    EXPECT_EQ(lamp->text(1, 1), QStringLiteral("y"));
    EXPECT_EQ(lamp->text(0, 2), QStringLiteral("r"));
    EXPECT_EQ(lamp->text(1, 2), QStringLiteral("s"));
    EXPECT_EQ(note->text(0, 0), QStringLiteral("m"));
    EXPECT_EQ(note->text(1, 0), QStringLiteral("n"));
}

TEST_F(TextListsTest, TextListEditOfAnItemFreedSinceWritesNothing)
{
    TextViewer viewer(window.get());
    // Deleting a graphics item also takes it out of its scene, so the scene does not free it
    // again. The viewer still has row 3 for it.
    delete note;
    note = nullptr;
    viewer.ui->tableWidget->item(3, 3)->setText(QStringLiteral("late"));
    EXPECT_EQ(viewer.m_rows[3].texts[0], QStringLiteral("a,b"));
}

TEST_F(TextListsTest, ItemUsageListNamesKindsAndCountsTheClickedKind)
{
    auto *rect = new QRectItem(QRectF(0, 0, 40, 20), nullptr);
    rect->setPos(-5, 12.5);
    // Without this flag Qt ignores setSelected, and the click below could not select the item.
    rect->setFlag(QGraphicsItem::ItemIsSelectable);
    window->m_sceneList[1]->addItem(rect);
    window->m_sceneList[1]->addItem(new QRectItem(QRectF(0, 0, 10, 10), nullptr));

    Tvn_FindItemsDlg dialog(window.get());
    EXPECT_EQ(dialog.windowTitle(), u("控件使用一览表"));
    QTableWidget *table = dialog.ui->m_table;
    // Two items on the first screen, the note and two rectangles on the second: unlike the text
    // list, this one also lists the item without texts.
    ASSERT_EQ(table->rowCount(), 2 + 3);
    EXPECT_EQ(table->item(0, 0)->text(), QStringLiteral("Main"));
    QStringList names;
    for (int r = 0; r < table->rowCount(); ++r)
        names << table->item(r, 1)->text();
    EXPECT_TRUE(names.contains(u("指示灯")));
    EXPECT_EQ(names.count(u("矩形")), 2);
    int rectRow = -1;
    for (int r = 0; r < table->rowCount(); ++r) {
        if (table->item(r, 2)->text().startsWith(u("左：-5")))
            rectRow = r;
    }
    ASSERT_GE(rectRow, 0);
    EXPECT_EQ(table->item(rectRow, 2)->text(),
              u("左：") + QString::number(rect->sceneBoundingRect().left()) + u("\t  上：") +
                  QString::number(rect->sceneBoundingRect().top()) + u(" \t宽：") +
                  QString::number(rect->boundingRect().width()) + u("\t  高：") +
                  QString::number(rect->boundingRect().height()));

    // The click has to switch to the second scene (index 1), select this rectangle and count both
    // rectangles of that screen.
    dialog.on_m_table_cellClicked(rectRow, 1);
    EXPECT_EQ(window->m_nCurScene, 1);
    EXPECT_TRUE(rect->isSelected());
    EXPECT_EQ(dialog.ui->label_info->text(), u("Second有：2个矩形"));

    dialog.ui->m_radio2->click();
    // isHidden gives the widget's own setting; isVisible would be false here in either case, as
    // the dialog itself is not shown.
    EXPECT_FALSE(dialog.ui->m_sheetcmb->isHidden());
    EXPECT_EQ(table->rowCount(), 2);
    dialog.ui->m_sheetcmb->setCurrentIndex(1);
    EXPECT_EQ(table->rowCount(), 3);
    EXPECT_TRUE(dialog.ui->showType->isHidden());
}

TEST_F(TextListsTest, CommandsRunTheirDialogs)
{
    QStringList seen;
    // Message boxes are answered before play is asked, so seen holds the other dialogs, in the
    // order they ran.
    play = [&seen](QDialog *dialog) {
        seen << QString::fromLatin1(dialog->metaObject()->className());
        return int(QDialog::Accepted);
    };
    window->OnTextViewDlg();
    window->OnFindItemsDlg();
    EXPECT_EQ(seen, QStringList({"TextViewer", "Tvn_FindItemsDlg"}));
}

} // namespace
