// The recipe group's CSV exchange on real files: the bytes the export writes, the import of
// good, damaged and oversized files, and a round trip through both.
#include "recipefixture.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>

#include <csignal>
#include <sys/resource.h>

namespace {

// Drives the recipe dialog's export and import buttons on real files and checks the bytes, the
// notices and what the dialog shows afterwards. A test fills record, shows it with open(), puts a
// path in chosen as the answer to the file box and clicks. The notices land in messages, the title
// and start path of the file box in captions and starts. A state() taken before an import or
// export is compared with one taken after the import, which proves either that nothing changed or
// that everything came back. goodLines() is the sound file from which the damaged and resized ones
// are made by replacing or dropping lines.
class RecipeCsvTest : public RecipeFixture
{
protected:
    // Everything the dialog shows that an import may change, the working copies included (the
    // second page shows them).
    QStringList state()
    {
        QStringList s = {ui()->sRecipeName->text(), ui()->sDescription->text(),
                         QString::number(ui()->nRecipeLen->value()), QString::number(ui()->nRecipeTotalNum->value()),
                         ui()->nDataType->currentText(), QString::number(ui()->bWRecipeToPlc->isChecked()),
                         ui()->sWRecipeAddr->text(), QString::number(ui()->bRRecipeFromPlc->isChecked()),
                         QString::number(ui()->bRaddrSameWaddr->isChecked()), ui()->sRRecipeAddr->text()};
        // The table is read once on each page because the two views can differ: after a change of
        // size the first page may show RECIPE1 where the second still has the entered name. Going
        // back to index 0 leaves the dialog on the first page, whichever page it was on before.
        s << headers() << rows();
        ui()->tabWidget->setCurrentIndex(1);
        s << headers() << rows();
        ui()->tabWidget->setCurrentIndex(0);
        return s;
    }

    // A file of the dialog's shape (two elements, three recipes) with new names and values.
    static QStringList goodLines()
    {
        // The order is part of the format, and the tests replace lines by their index: 0 to 9 are
        // the labelled lines, 10 the recipe names, 11 and 12 the values. Each value line is one
        // element across all recipes, so recipe A gets -1 and 7. The negative values suit the
        // signed type named on line index 4.
        return {QStringLiteral("名称:New"),       QStringLiteral("描述:from file"),
                QStringLiteral("配方长度:2"),      QStringLiteral("配方总数:3"),
                QStringLiteral("数据类型:16位整数"), QStringLiteral("是否写配方到PLC:1"),
                QStringLiteral("写入地址:LW10"),    QStringLiteral("是否从PLC中读配方:1"),
                QStringLiteral("是否与写地址相同:0"), QStringLiteral("读取地址:LW20"),
                QStringLiteral("A,B,C,"),          QStringLiteral("-1,-2,-3,"),
                QStringLiteral("7,8,9,")};
    }
    QString fileOf(const QStringList &lines, const char *name = "in.csv")
    {
        // Each line, the last one included, ends in CR LF. An empty list would therefore still
        // give a file of two bytes, not an empty one.
        return writeFile(QString::fromLatin1(name), gb(lines.join(QLatin1String("\r\n")) + QLatin1String("\r\n")));
    }
    void importFrom(const QString &path)
    {
        // The path stands in for the user's choice in the file box and has to be set before the
        // click. Notices of an earlier click are dropped, so a test can compare messages as a
        // whole list with what this one import said.
        chosen = path;
        messages.clear();
        boxButtons.clear();
        ui()->ImportButton->click();
    }
};

TEST_F(RecipeCsvTest, ExportWritesTheGroupAsGb2312LinesWithQuotedFields)
{
    record.sRecipeName = QStringLiteral("配方A");
    record.sDescription = QStringLiteral("say \"hi\", ok");
    record.nRecipeLen = 3;
    record.nRecipeTotalNum = 2;
    record.bWRecipeToPlc = true;
    record.sWRecipeAddr.sText = QStringLiteral("LW10");
    record.sRecipeNames = {QStringLiteral("R1"), QStringLiteral("R,2")};
    record.sRecipeRows = {{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")},
                          {QStringLiteral("4"), QStringLiteral("5"), QString()}};
    open();
    // An older, longer file under the name goes completely.
    chosen = writeFile(QStringLiteral("out.csv"), QByteArray(4096, 'x'));
    ui()->ExportButton->click();
    // A field with a comma or a quote is quoted as a whole, label included, and its inner quotes
    // are doubled, as in the description line. Table lines close with a comma after the last
    // field, so the empty last value gives "3,,". The read address stays LW0 beside a same-address
    // flag of 1 and a write address of LW10: the export does not copy one into the other.
    const QByteArray expected = gb(QStringLiteral("名称:配方A\r\n"
                                                  "\"描述:say \"\"hi\"\", ok\"\r\n"
                                                  "配方长度:3\r\n"
                                                  "配方总数:2\r\n"
                                                  "数据类型:16位正整数\r\n"
                                                  "是否写配方到PLC:1\r\n"
                                                  "写入地址:LW10\r\n"
                                                  "是否从PLC中读配方:0\r\n"
                                                  "是否与写地址相同:1\r\n"
                                                  "读取地址:LW0\r\n"
                                                  "R1,\"R,2\",\r\n"
                                                  "1,4,\r\n"
                                                  "2,5,\r\n"
                                                  "3,,\r\n"));
    const QByteArray written = readFile(chosen);
    EXPECT_EQ(written, expected);
    // The expected text went through gb() too, so a wrong encoding in that helper could match
    // itself. These literal bytes tie the result to the real encoding.
    EXPECT_TRUE(written.startsWith("\xC3\xFB\xB3\xC6:")); // "名称:" in GB2312
    EXPECT_EQ(captions, QStringList{QStringLiteral("另存为")});
    EXPECT_EQ(starts, QStringList{RecipePropertyDialog::startFolder() + QStringLiteral("/配方A.csv")});
    EXPECT_EQ(messages, QStringList{QStringLiteral("数据导出成功")});
}

TEST_F(RecipeCsvTest, ExportProposesAFileNameInsideTheStartFolder)
{
    // The slashes of the group name become underscores and the dots stay, so "../a/b" is proposed
    // as the single file name ".._a_b.csv" and cannot lead out of the start folder.
    record.sRecipeName = QStringLiteral("../a/b");
    open();
    // An empty path is what a cancelled file box gives. The export then ends without a notice,
    // though the proposed name has already been recorded in starts.
    chosen.clear();
    ui()->ExportButton->click();
    EXPECT_EQ(starts, QStringList{RecipePropertyDialog::startFolder() + QStringLiteral("/.._a_b.csv")});
    EXPECT_TRUE(messages.isEmpty());
    // With no group name there is nothing to build a file name from, and the proposal falls back
    // to recipe.csv. The first proposal is cleared from starts because the list is compared as a
    // whole.
    record.sRecipeName.clear();
    starts.clear();
    open();
    ui()->ExportButton->click();
    EXPECT_EQ(starts, QStringList{RecipePropertyDialog::startFolder() + QStringLiteral("/recipe.csv")});
}

// The file system refuses the write part-way (the file size limit of the process), as a full
// disk would: the export says so and the file that was there stays whole.
TEST_F(RecipeCsvTest, ExportThatCannotBeWrittenReportsItAndKeepsTheOldFile)
{
    namedGroup();
    // Two hundred value lines, each with three commas and a line end, come to 1000 bytes at least,
    // far over the limit of 64 set below. The write is bound to fail part-way.
    record.nRecipeLen = 200;
    open();
    const QByteArray old = "kept\r\n";
    // The old file has to be written before the limit is lowered, since the limit holds for the
    // whole process and not just for the export.
    chosen = writeFile(QStringLiteral("keep.csv"), old);
    struct rlimit saved;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Working on a copy keeps the hard limit as it was. Just the soft limit goes down, and a
    // process may raise that again up to the hard limit without special rights.
    struct rlimit small = saved;
    small.rlim_cur = 64;
    // Writing past the limit raises SIGXFSZ, which by default ends the process. Ignored, it turns
    // into an ordinary write error that the export can report. For that reason the signal is set
    // before the limit is lowered and put back after the limit is restored.
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    ui()->ExportButton->click();
    // The limit is lifted before any check runs, so a failing check cannot leave the tests that
    // follow with files of 64 bytes at most.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_EQ(messages, QStringList{QStringLiteral("数据导出失败")});
    EXPECT_EQ(readFile(chosen), old);
    // Finding keep.csv alone shows that the failed export left no half-written file with a similar
    // name beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).filter(QStringLiteral("keep")),
              QStringList{QStringLiteral("keep.csv")});
}

// A name GB2312 holds goes out as GB2312; one it cannot hold ("Größe") goes out as UTF-8 after
// a byte-order mark. Either comes back through the import as it was, never as question marks;
// so does a name of 17 characters, the longest the name line takes after its label.
TEST_F(RecipeCsvTest, ARecipeNameInLatinGermanAndChineseComesBackFromTheFile)
{
    // The flag says which encoding the file must have. The last name is at the limit: 17
    // characters and the three of "名称:" make 20.
    const struct {
        const char *name;
        bool gb2312;
    } cases[] = {{"Mixer", true}, {"Größe", false}, {"配方甲", true}, {"ABCDEFGHIJKLMNOPQ", true}};
    for (const auto &c : cases) {
        const QString name = QString::fromUtf8(c.name);
        SCOPED_TRACE(c.name);
        // Each turn starts from a fresh record, so nothing of the previous name or its table can
        // help this one to pass.
        record = RecipeInfo();
        record.sRecipeName = name;
        record.sDescription = name + QStringLiteral(" mix");
        record.nRecipeLen = 1;
        record.nRecipeTotalNum = 2;
        record.sRecipeNames = {name, QStringLiteral("B")};
        record.sRecipeRows = {{QStringLiteral("1"), QStringLiteral("2")}};
        open();
        // The snapshot is taken from the open dialog before the export, so the comparison at the
        // end covers every field and both table views, not just the name.
        const QStringList exported = state();
        chosen = dir.path() + QStringLiteral("/names.csv");
        messages.clear();
        ui()->ExportButton->click();
        // A failed export ends the test here, because the file of the previous turn has the same
        // path and could be read in its place.
        ASSERT_EQ(messages, QStringList{QStringLiteral("数据导出成功")});
        const QByteArray written = readFile(chosen);
        const QString head = QStringLiteral("名称:") + name + QStringLiteral("\r\n");
        if (c.gb2312) {
            EXPECT_TRUE(written.startsWith(gb(head)));
        } else {
            EXPECT_TRUE(written.startsWith(QByteArray("\xEF\xBB\xBF") + head.toUtf8()));
        }
        // A question mark is what an encoder commonly writes for a character it cannot hold. None
        // of the exported texts contains one, so any found here would be a lost character.
        EXPECT_FALSE(written.contains('?'));

        record = RecipeInfo();
        // A new group opens with four elements and the file has one. Without this line the import
        // would ask first whether to shrink the group, and the single notice expected below would
        // not be the only one.
        record.nRecipeLen = 1;
        open();
        importFrom(chosen);
        EXPECT_EQ(messages, QStringList{QStringLiteral("数据导入成功")});
        EXPECT_EQ(ui()->sRecipeName->text(), name);
        EXPECT_EQ(state(), exported);
    }
}

// A full device, a folder that is not there and a folder in the file's place are refused
// with the failure notice, and the device stays the device it is.
TEST_F(RecipeCsvTest, AnExportToAFullDeviceOrAMissingFolderSaysSo)
{
    namedGroup();
    open();
    // A folder takes the very name the export is to write, so the target exists but cannot be
    // opened as a file.
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("taken.csv")));
    QStringList targets = {dir.path() + QStringLiteral("/missing/out.csv"), dir.path() + QStringLiteral("/taken.csv")};
    // On Linux /dev/full accepts being opened and fails each write for lack of space. Where the
    // platform has no such device the case is left out.
    if (QFileInfo::exists(QStringLiteral("/dev/full")))
        targets << QStringLiteral("/dev/full");
    for (const QString &target : targets) {
        SCOPED_TRACE(target.toStdString());
        chosen = target;
        messages.clear();
        ui()->ExportButton->click();
        EXPECT_EQ(messages, QStringList{QStringLiteral("数据导出失败")});
    }
    if (QFileInfo::exists(QStringLiteral("/dev/full"))) {
        // An export that writes a new file and moves it over the target would replace the device
        // with a regular file. This check would notice that, as would the folder check below for
        // taken.csv.
        EXPECT_FALSE(QFileInfo(QStringLiteral("/dev/full")).isFile());
    }
    EXPECT_TRUE(QFileInfo(dir.path() + QStringLiteral("/taken.csv")).isDir());
    // The export is not to create the folder in the path; it reports failure and leaves the disk
    // as it was.
    EXPECT_FALSE(QFileInfo::exists(dir.path() + QStringLiteral("/missing")));
}

TEST_F(RecipeCsvTest, ImportFillsTheDialogFromTheFile)
{
    namedGroup();
    open();
    importFrom(fileOf(goodLines()));
    EXPECT_EQ(messages, QStringList{QStringLiteral("数据导入成功")});
    EXPECT_EQ(captions, QStringList{QStringLiteral("打开")});
    // The import box starts in the folder itself, with no file name proposed, unlike the export
    // box.
    EXPECT_EQ(starts, QStringList{RecipePropertyDialog::startFolder()});
    EXPECT_EQ(ui()->sRecipeName->text(), QStringLiteral("New"));
    EXPECT_EQ(ui()->sDescription->text(), QStringLiteral("from file"));
    // Index 2 is the 16-bit signed type. The file gives the type by its text, and the import has
    // to find the entry with that text.
    EXPECT_EQ(ui()->nDataType->currentIndex(), 2);
    EXPECT_TRUE(ui()->bWRecipeToPlc->isChecked());
    EXPECT_EQ(ui()->sWRecipeAddr->text(), QStringLiteral("LW10"));
    // The edit is enabled because the file turns reading on and the same-address flag off. With
    // either one the other way round it would stay disabled.
    EXPECT_TRUE(ui()->sRRecipeAddr->isEnabled());
    EXPECT_EQ(ui()->sRRecipeAddr->text(), QStringLiteral("LW20"));
    EXPECT_EQ(headers(), (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("-1|-2|-3"), QStringLiteral("7|8|9")}));
    ASSERT_TRUE(pressOk()) << messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(record.sRecipeNames, (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
    // OK turns the table back into one row per recipe: the third recipe, C, gets -3 from the first
    // value line and 9 from the second.
    EXPECT_EQ(record.sRecipeRows.at(2), (QStringList{QStringLiteral("-3"), QStringLiteral("9")}));
}

// One damaged line per case: the notice names it and the dialog is as it was.
TEST_F(RecipeCsvTest, ADamagedFileChangesNothing)
{
    // The general notice serves each case whose message is null, so the table below spells out
    // just the more specific ones.
    const QString damaged = QStringLiteral("文件损坏，数据导入失败！");
    const struct {
        const char *what;
        int line;          // the line to replace (from 0), -1 for none
        const char *text;  // its new text; null removes the line and those after it
        const char *message;
    } cases[] = {
        {"empty file", 0, nullptr, "名称有误，数据导入失败！"},
        {"name without colon", 0, "New", "名称有误，数据导入失败！"},
        {"name of 18 characters", 0, "名称:ABCDEFGHIJKLMNOPQR", "配方名称输入过长！"},
        {"name with a colon", 0, "名称:A:B", "名称有误，数据导入失败！"},
        {"description without colon", 1, "from file", "描述有误，数据导入失败！"},
        {"description with a second colon", 1, "描述:from:file", "描述有误，数据导入失败！"},
        {"length without colon", 2, "2", "配方总数有误，数据导入失败！"},
        {"count without colon", 3, "3", "配方总数有误，数据导入失败！"},
        {"length with a second colon", 2, "配方长度:2:2", "配方总数有误，数据导入失败！"},
        {"count with a second colon", 3, "配方总数:3:", "配方总数有误，数据导入失败！"},
        {"data type with a second colon", 4, "数据类型:16位整数:", "数据类别有误，数据导入失败！"},
        {"unknown data type", 4, "数据类型:16bit", "数据类别有误，数据导入失败！"},
        {"write flag without colon", 5, "1", nullptr},
        {"write address without its label", 6, "地址:LW10", nullptr},
        {"read flag 2", 7, "是否从PLC中读配方:2", nullptr},
        {"same flag 5", 8, "是否与写地址相同:5", nullptr},
        {"same flag without colon", 8, "0", nullptr},
        {"read address without colon", 9, "LW20", nullptr},
        {"a name missing", 10, "A,,C,", nullptr},
        {"an empty data row", 11, "", nullptr},
        {"the file ends early", 12, nullptr, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Record and dialog are built anew for each case, so a change that slipped through in one
        // case cannot hide in the next. The named group has two elements and three recipes like
        // the sample file, so no question about a smaller size gets in before the damage is found.
        record = RecipeInfo();
        namedGroup();
        open();
        const QStringList before = state();
        QStringList lines = goodLines();
        // A null text cuts the file instead of changing it. Index 12 keeps twelve lines, so the
        // file promises two elements and brings one; index 0 keeps no line at all.
        if (c.text)
            lines[c.line] = QString::fromUtf8(c.text);
        else
            lines = lines.mid(0, c.line);
        // The case without lines needs its own call because fileOf() would still write a line end.
        // Here the file has zero bytes.
        const QString path = lines.isEmpty() ? writeFile(QStringLiteral("empty.csv"), QByteArray()) : fileOf(lines);
        importFrom(path);
        EXPECT_EQ(messages, QStringList{c.message ? QString::fromUtf8(c.message) : damaged});
        // Many of the damaged lines come late in the file, after a valid name, description and
        // size. The unchanged state shows that the import takes over nothing before the whole file
        // has been accepted.
        EXPECT_EQ(state(), before);
    }
    open();
    const QStringList before = state();
    // A file that cannot be opened has its own notice, different from the one for a damaged file.
    importFrom(dir.path() + QStringLiteral("/missing.csv"));
    EXPECT_EQ(messages, QStringList{QStringLiteral("数据导入失败")});
    EXPECT_EQ(state(), before);
}

TEST_F(RecipeCsvTest, ASmallerFileAsksFirstAndNoKeepsTheDialog)
{
    namedGroup();
    open();
    QStringList lines = goodLines();
    // The dialog has three recipes and the file now announces two, which is enough to count as
    // smaller. The name and value lines still have three columns.
    lines[3] = QStringLiteral("配方总数:2");
    const QString path = fileOf(lines);
    const QStringList before = state();
    answer = QMessageBox::No;
    importFrom(path);
    EXPECT_EQ(messages, QStringList{QStringLiteral("配方长度或配方总数减少,是否导入？")});
    EXPECT_EQ(boxButtons, QList<int>{2});
    EXPECT_EQ(state(), before);
    answer = QMessageBox::Ok;
    importFrom(path);
    // The question comes first and the success notice second; after the No above, the question
    // stood alone.
    EXPECT_EQ(messages, (QStringList{QStringLiteral("配方长度或配方总数减少,是否导入？"), QStringLiteral("数据导入成功")}));
    EXPECT_EQ(headers(), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    // The third column, C with -3 and 9, is dropped without complaint because the announced count
    // decides how many columns are read.
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("-1|-2"), QStringLiteral("7|8")}));
    chosen.clear();
    messages.clear();
    ui()->ImportButton->click();
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(RecipeCsvTest, AFileASpreadsheetSavedReadsAsItsLayoutSays)
{
    // With one element and one recipe the dialog is smaller than the file, so the import runs
    // without asking.
    record.nRecipeLen = 1;
    open();
    // Padding commas on every line, LF line ends, an unquoted comma in the description, a
    // line 8 without a colon (passed over), flag and address lines whose value ends at a second
    // colon, and more names than recipes.
    const QByteArray bytes = gb(QStringLiteral("名称:Sheet,,,\n描述:a,b,,\n配方长度:2,,,\n配方总数:2,,,\n"
                                               "数据类型:32位浮点数,,,\n是否写配方到PLC:1:yes,,,\n写入地址:LW4:note,,,\n"
                                               "read from plc,,,\n是否与写地址相同:1:,,,\n读取地址:LW8:x,,,\n"
                                               "X,Y,Z,\n0.5,-0.25,9,\n1.5,,9,\n"));
    importFrom(writeFile(QStringLiteral("sheet.csv"), bytes));
    EXPECT_EQ(messages, QStringList{QStringLiteral("数据导入成功")});
    EXPECT_EQ(ui()->sRecipeName->text(), QStringLiteral("Sheet"));
    // The description line is split at its commas and the parts are joined again without them, so
    // "a,b,," reads as "ab". A description that must keep its comma has to be quoted, as the
    // export does.
    EXPECT_EQ(ui()->sDescription->text(), QStringLiteral("ab"));
    EXPECT_EQ(ui()->nDataType->currentIndex(), 4);
    EXPECT_TRUE(ui()->bWRecipeToPlc->isChecked());
    EXPECT_EQ(ui()->sWRecipeAddr->text(), QStringLiteral("LW4"));
    // The passed-over line leaves the flag off, as it was on opening. The write flag has no such
    // leniency: without its colon the file counts as damaged.
    EXPECT_FALSE(ui()->bRRecipeFromPlc->isChecked());
    EXPECT_TRUE(ui()->bRaddrSameWaddr->isChecked());
    EXPECT_EQ(ui()->sRRecipeAddr->text(), QStringLiteral("LW8"));
    EXPECT_EQ(headers(), (QStringList{QStringLiteral("X"), QStringLiteral("Y")}));
    // Column Z and its values 9 go, since the count is 2. The empty field in the second value line
    // stays an empty cell and is not filled with 0.
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("0.5|-0.25"), QStringLiteral("1.5|")}));
}

TEST_F(RecipeCsvTest, AFileOverTheLimitsIsCutAndTheNoticeSaysSo)
{
    open();
    QStringList lines = goodLines();
    lines[2] = QStringLiteral("配方长度:600");
    lines[3] = QStringLiteral("配方总数:250");
    QStringList names, row;
    for (int c = 0; c < 250; ++c) {
        // Each cell holds its own column number, so a cut that shifted the columns would show up
        // as a wrong value in the last cell.
        names << QStringLiteral("N%1").arg(c);
        row << QString::number(c);
    }
    // Just the ten labelled lines of the sample remain; names and values of the large table
    // follow. The joined lines have no closing comma, which the import accepts as well.
    lines = lines.mid(0, 10);
    lines << names.join(QLatin1Char(','));
    for (int r = 0; r < 600; ++r)
        lines << row.join(QLatin1Char(','));
    importFrom(fileOf(lines));
    // Checked with an assertion because reading the first entry of an empty list would crash the
    // test.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().startsWith(QStringLiteral("数据导入成功，但文件超出配方的大小限制")));
    EXPECT_TRUE(messages.first().contains(QStringLiteral("200")));
    EXPECT_TRUE(messages.first().contains(QStringLiteral("512")));
    EXPECT_EQ(ui()->nRecipeTotalNum->value(), 200);
    EXPECT_EQ(ui()->nRecipeLen->value(), 512);
    EXPECT_EQ(headers().last(), QStringLiteral("N199"));
    // This is the last cell of the cut table, row 512 and column 200 counted from one. It comes
    // from the 200th field, whose value is 199.
    EXPECT_EQ(table()->item(511, 199)->text(), QStringLiteral("199"));
}

TEST_F(RecipeCsvTest, AGroupWithCommasColonsQuotesAndLongNamesComesBackWhole)
{
    const QString longName = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY");
    // The group's own name line holds 20 characters with its label and one colon; the recipe
    // names of the table have no such limit.
    record.sRecipeName = QStringLiteral("组1,\"q\"ABCDEFGHIJ");
    // The comma and the quotes force this line to be quoted. A colon is left out on purpose of the
    // format: the import refuses a second colon on the description line.
    record.sDescription = QStringLiteral("a,b;c \"d\"");
    record.nRecipeLen = 2;
    record.nRecipeTotalNum = 5;
    record.nDataType = 3;
    record.bWRecipeToPlc = true;
    record.bRRecipeFromPlc = true;
    // With the same-address flag off, LW2 and LW40 have to travel separately, so mixing up the two
    // address lines would be noticed.
    record.bRaddrSameWaddr = false;
    record.sWRecipeAddr.sText = QStringLiteral("LW2");
    record.sRRecipeAddr.sText = QStringLiteral("LW40");
    record.sRecipeNames = {QStringLiteral("a,b"), QStringLiteral("c:d"), QStringLiteral("say \"x\""),
                           QStringLiteral("中文名"), longName};
    // Several cells are no 32-bit numbers; the round trip carries them as plain text. The line
    // break inside "3\n4" requires the import to respect quotes before it splits the file into
    // lines, and the lone quote and the lone comma test the quoting itself.
    record.sRecipeRows = {{QStringLiteral("1"), QStringLiteral("1,5")},
                          {QStringLiteral("x:y"), QStringLiteral("\"")},
                          {QStringLiteral("3\n4"), QStringLiteral("-2147483648")},
                          {QStringLiteral("配方"), QString()},
                          {QStringLiteral(","), QStringLiteral("9")}};
    open();
    const QStringList exported = state();
    chosen = dir.path() + QStringLiteral("/round.csv");
    ui()->ExportButton->click();
    ASSERT_EQ(messages, QStringList{QStringLiteral("数据导出成功")});
    const QString path = chosen;
    record = RecipeInfo();
    // The file holds two elements against the four of a new group; starting from one keeps the
    // question about shrinking away.
    record.nRecipeLen = 1;
    open();
    importFrom(path);
    EXPECT_EQ(messages, QStringList{QStringLiteral("数据导入成功")});
    EXPECT_EQ(state(), exported);
}

} // namespace

namespace {

// Under the English interface the labels of the file stay Chinese, the notices that have an
// English form use it and the others stay Chinese.
TEST_F(RecipeCsvTest, TheNoticesFollowTheLanguageAndTheFileDoesNot)
{
    useEnglish();
    record.sRecipeName = QStringLiteral("E");
    open();
    chosen = dir.path() + QStringLiteral("/english.csv");
    ui()->ExportButton->click();
    EXPECT_EQ(messages, QStringList{QStringLiteral("Data export succeeded")});
    const QByteArray written = readFile(chosen);
    EXPECT_TRUE(written.startsWith(gb(QStringLiteral("名称:E\r\n描述:\r\n"))));
    EXPECT_TRUE(written.contains(gb(QStringLiteral("数据类型:16位正整数\r\n"))));
    // The first notice has no English form and stays Chinese. The entry with -1 and a null text
    // leaves the sample as it is and expects success.
    const struct {
        int line;
        const char *text;
        const char *message;
    } cases[] = {{0, "New", "名称有误，数据导入失败！"},
                 {5, "1", "File is damaged, data import failed!"},
                 {4, "数据类型:x", "Data classification is wrong, data import failed!"},
                 {-1, nullptr, "Data import is successful"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        QStringList lines = goodLines();
        // The null text of the last entry also keeps its index -1 from being used on the list.
        if (c.text)
            lines[c.line] = QString::fromUtf8(c.text);
        record.nRecipeLen = 1;
        open();
        importFrom(fileOf(lines));
        EXPECT_EQ(messages, QStringList{QString::fromUtf8(c.message)});
    }
    // A file naming the type as the English type box does is read too.
    QStringList lines = goodLines();
    lines[4] = QStringLiteral("数据类型:32-Bit Float");
    // The dialog is opened again so that the index checked below comes from this file and not from
    // the successful import of the loop.
    open();
    importFrom(fileOf(lines));
    EXPECT_EQ(ui()->nDataType->currentIndex(), 4);
}

} // namespace
