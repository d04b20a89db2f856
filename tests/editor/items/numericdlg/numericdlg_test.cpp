// The numeric display dialog driven as a user drives it: its pages on a new display and on
// displays of each kind, the data types with their input ranges, the preview, the checks on OK,
// and both interface languages.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QDir>
#include <QFileDialog>
#include <QPainter>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSvgGenerator>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTranslator>

#include "../../../support/disabledlook.h"
#include "datadisplayfixture.h"
#include "doublevalidator.h"
#include "itemkind.h"
#include "itemmodifier.h"
#include "language.h"
#include "mainwindow.h"
#include "numericdlgfixture.h"
#include "projectrecords.h"
#include "qitemgroup.h"
#include "securitywidget.h"
#include "addkeyboardcommand.h"
#include "datadisplaykeyboards.h"
#include "deletekeyboardcommand.h"
#include "tvndatastream.h"
#include "tvndrawscene.h"

namespace {

// The stored form of what an item holds besides its children: the same children for every
// item, so that only the records and the display type tell two items apart.
QByteArray recordBytes(const DataDisplayItem &source)
{
    DataDisplayItem *item = makeDisplay(source.nDisplayType);
    item->m_numeric = source.m_numeric;
    item->m_ascii = source.m_ascii;
    item->m_dateTime = source.m_dateTime;
    item->nPicType = source.nPicType;
    QByteArray bytes;
    {
        TvnDataStream out(&bytes, QIODevice::WriteOnly);
        item->save(out);
    }
    delete item;
    return bytes;
}

// An address as the address checks read it, so that a re-check on OK gives the same record.
PlcAddr word(MainWindowServices &fake, const QString &text)
{
    PlcAddr a;
    EXPECT_EQ(checkAddressText(fake.addressCheckContext(), a, text, 1), int(kAddressValid)) << qPrintable(text);
    return a;
}

// The services of the dialog's tests; the item a paste prepares for placing is kept and freed.
class DialogFake : public SwitchFake
{
public:
    ~DialogFake() override { delete pending; }
    QGraphicsItem *pendingItem() const override { return pending; }
    void setPendingItem(QGraphicsItem *item) override { pending = item; }
    QGraphicsItem *pending = nullptr;
};

class NumericDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_bEnglish = 0;
        fake.addMacro(QStringLiteral("calc"), true);
        fake.addMacro(QStringLiteral("text"), true);
        fake.addMacro(QStringLiteral("draft"), false);
    }
    void TearDown() override
    {
        if (english) {
            QCoreApplication::removeTranslator(english.get());
            english.reset();
        }
        g_bEnglish = 0;
    }
    void useEnglish()
    {
        english = std::make_unique<QTranslator>();
        ASSERT_TRUE(english->load(QStringLiteral(":/language/images/language/En.qm")));
        QCoreApplication::installTranslator(english.get());
        g_bEnglish = 1;
    }

    // A numeric display whose every stored field a user could have set.
    DataDisplayItem *numericItem()
    {
        DataDisplayItem *item = makeDisplay(0);
        ValueDisplayPara n = fullNumeric();
        n.sFontName = g_bEnglish ? QStringLiteral("Digital Font") : QStringLiteral("数码字体");
        n.nFontIndex = 1;
        n.sMacroName = QStringLiteral("calc");
        n.monitorAddr = word(fake, QStringLiteral("LW10"));
        n.inputAddr = word(fake, QStringLiteral("LW40"));
        n.maxLimitAddr = word(fake, QStringLiteral("LW30"));
        n.minLimitAddr = word(fake, QStringLiteral("LW32"));
        n.highLimitAddr = word(fake, QStringLiteral("LW20"));
        n.lowLimitAddr = word(fake, QStringLiteral("LW22"));
        n.sCustomText = QStringLiteral("1.5");
        item->setNumericPara(n);
        return item;
    }
    DataDisplayItem *asciiItem()
    {
        DataDisplayItem *item = makeDisplay(1);
        AsciiDisplayPara a = fullAscii();
        a.sFontName = g_bEnglish ? QStringLiteral("Chinese font") : QStringLiteral("汉字库字体");
        a.nFontIndex = 0;
        a.monitorAddr = word(fake, QStringLiteral("LW50"));
        a.inputAddr = word(fake, QStringLiteral("LW70"));
        item->setAsciiPara(a);
        return item;
    }
    DataDisplayItem *dateTimeItem()
    {
        DataDisplayItem *item = makeDisplay(2);
        DateTimeDisplayPara d;
        d.sFontName = g_bEnglish ? QStringLiteral("Chinese font") : QStringLiteral("汉字库字体");
        d.nFontSizeIndex = 2;
        d.nDateFormat = 4;
        d.nTimeFormat = 1;
        d.bShowDate = true;
        d.bShowTime = true;
        d.sTextColor = QStringLiteral("1+2+3");
        d.sBackColor = QStringLiteral("4+5+6");
        d.nReserved1 = 1;
        d.nReserved2 = 7;
        d.nReserved3 = 9;
        d.nTransparency = 200;
        d.sPreview = QStringLiteral("kept as stored");
        item->setDateTimePara(d);
        return item;
    }

    DialogFake fake;
    std::unique_ptr<QTranslator> english;
};

QStringList tabTitles(QValueDlg &dialog)
{
    QStringList titles;
    for (int i = 0; i < dialog.m_pTabWidget->count(); ++i)
        titles << dialog.m_pTabWidget->tabText(i);
    return titles;
}

// The double click on the locked macro group that unlocks it, as the page receives it.
void doubleClickMacroGroup(QValueDlg &dialog)
{
    QWidget *page = dialog.m_pBaseDlg;
    const QPointF at = dialog.m_pBaseDlg->ui->m_UseMacroCkkgroupBox->geometry().center();
    QMouseEvent click(QEvent::MouseButtonDblClick, at, page->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(page, &click);
}

// A small raster picture file in the folder; an empty path when it cannot be written.
QString greenPicture(const QTemporaryDir &dir)
{
    const QString path = dir.filePath(QStringLiteral("back.png"));
    QPixmap pixels(20, 10);
    pixels.fill(Qt::green);
    return pixels.save(path) ? path : QString();
}

} // namespace

TEST_F(NumericDialog, ANewDisplayStartsAsAFiveDigitNumericAndOkHandsItOver)
{
    QValueDlg dialog(nullptr);
    EXPECT_EQ(dialog.kind(), 0);
    EXPECT_EQ(tabTitles(dialog), QStringList({"基本", "显示", "权限设置"}));
    EXPECT_EQ(dialog.m_pTabWidget->widget(0), static_cast<QWidget *>(dialog.m_pBaseDlg));
    EXPECT_EQ(dialog.m_pTabWidget->widget(2), static_cast<QWidget *>(dialog.m_pSecurityWidget));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("数值显示器"));
    EXPECT_EQ(dialog.size(), QSize(776, 587));
    ASSERT_NE(dialog.previewItem(), nullptr);
    EXPECT_EQ(dialog.previewItem()->getText(), QStringLiteral("88888"));
    EXPECT_EQ(dialog.previewItem()->scene(), dialog.ui->MainView->scene());
    EXPECT_EQ(dialog.m_pBaseDlg->ui->m_MaxLimitspBox->text(), QStringLiteral("32767"));
    EXPECT_EQ(dialog.m_pBaseDlg->ui->m_MinLimitspBox->text(), QStringLiteral("-32768"));
    // Only compiled macros of the library are offered.
    EXPECT_EQ(dialog.m_pBaseDlg->ui->m_MacroCmBox->count(), 2);

    dialog.ui->m_okBtn->click();
    ASSERT_EQ(dialog.result(), int(QDialog::Accepted));
    const DataDisplayItem *item = dialog.previewItem();
    EXPECT_EQ(item->nDisplayType, 0);
    EXPECT_EQ(item->m_numeric.nReserved1, 1);
    EXPECT_EQ(item->m_numeric.nTotalDigits, 5);
    EXPECT_EQ(item->m_numeric.sMonitorAddr, QStringLiteral("LW0"));
    EXPECT_EQ(item->m_numeric.sMacroEntry, QStringLiteral("MACRO_MAIN"));
    EXPECT_EQ(item->m_numeric.sValueColor, QStringLiteral("0+0+0"));
    EXPECT_EQ(item->m_numeric.sValueBackColor, QStringLiteral("160+160+255"));
    EXPECT_EQ(item->m_numeric.sHighColor, QStringLiteral("0+255+255"));
    EXPECT_EQ(item->m_numeric.sLowColor, QStringLiteral("255+0+0"));
    EXPECT_EQ(item->m_numeric.sMaxLimit, QStringLiteral("32767"));
    EXPECT_FALSE(item->m_numeric.bRangeShow);
}

TEST_F(NumericDialog, EachDataTypeSetsItsInputRangeLimitsAndValidator)
{
    struct Row {
        const char *max, *min, *high, *low;
        int digits;
    };
    const Row rows[12] = {
        {"32767", "-32768", "32767", "-32768", 5}, {"65535", "0", "65535", "0", 5},
        {"9999", "0", "9999", "0", 4}, {"177777", "0", "177777", "0", 6},
        {"FFFF", "0", "ffff", "0", 4}, {"2147483647", "-2147483648", "2147483647", "-2147483648", 10},
        {"4294967295", "0", "4294967295", "0", 10}, {"99999999", "0", "99999999", "0", 8},
        {"2147483647", "-2147483648", "2147483647", "-2147483648", 10}, {"17777777777", "0", "37777777777", "0", 11},
        {"FFFFFFFF", "0", "ffffffff", "0", 8}, {"11111", "0", "100000", "0", 5},
    };
    QValueDlg dialog(nullptr);
    Ui_QValueBaseDlg *base = dialog.m_pBaseDlg->ui;
    Ui_QValueShowDlg *show = dialog.m_pShowDlg->ui;
    for (int i = 11; i >= 0; --i) {
        base->m_DataTypefontCmbBox->setCurrentIndex(i);
        EXPECT_EQ(base->m_MaxLimitspBox->text(), QLatin1String(rows[i].max)) << i;
        EXPECT_EQ(base->m_MinLimitspBox->text(), QLatin1String(rows[i].min)) << i;
        EXPECT_EQ(show->m_nHightNumberspBox->text(), QLatin1String(rows[i].high)) << i;
        EXPECT_EQ(show->m_nLowerNumberspBox->text(), QLatin1String(rows[i].low)) << i;
        // The look page may show up to the type's digits, or all 10 a float needs.
        EXPECT_EQ(show->m_totalspBox->maximum(), i == 8 ? 10 : rows[i].digits) << i;
    }

    base->m_DataTypefontCmbBox->setCurrentIndex(4);
    const QValidator *hex = base->m_MaxLimitspBox->validator();
    ASSERT_NE(hex, nullptr);
    QString text = QStringLiteral("FFFF");
    int pos = 0;
    EXPECT_EQ(hex->validate(text, pos), QValidator::Acceptable);
    text = QStringLiteral("10000");
    EXPECT_EQ(hex->validate(text, pos), QValidator::Invalid);
    // Three digits on the look page: the largest three-digit hexadecimal number, minimum kept.
    show->m_totalspBox->setValue(3);
    EXPECT_EQ(base->m_MaxLimitspBox->text(), QStringLiteral("FFF"));
    EXPECT_EQ(base->m_MinLimitspBox->text(), QStringLiteral("0"));

    // A new type brings its own defaults; the look page's next digit count shrinks them again.
    base->m_DataTypefontCmbBox->setCurrentIndex(0);
    EXPECT_EQ(base->m_MaxLimitspBox->text(), QStringLiteral("32767"));
    show->m_totalspBox->setValue(4);
    show->m_totalspBox->setValue(3);
    EXPECT_EQ(base->m_MaxLimitspBox->text(), QStringLiteral("999"));
    EXPECT_EQ(base->m_MinLimitspBox->text(), QStringLiteral("-999"));

    base->m_DataTypefontCmbBox->setCurrentIndex(8);
    text = QStringLiteral("1.2345");
    EXPECT_EQ(base->m_MaxLimitspBox->validator()->validate(text, pos), QValidator::Acceptable);
    base->m_DataTypefontCmbBox->setCurrentIndex(5);
    EXPECT_EQ(base->m_MaxLimitspBox->validator()->validate(text, pos), QValidator::Invalid);
}

// The project's links as the data-type rule reads them.
class LinkRecords : public ProjectRecords
{
public:
    explicit LinkRecords(SysParameter *sys) : m_sys(sys), m_before(g_projectRecords) { g_projectRecords = this; }
    ~LinkRecords() override { g_projectRecords = m_before; }
    SysParameter *sysParam() override { return m_sys; }
    void setModified() override {}

private:
    SysParameter *m_sys;
    ProjectRecords *m_before;
};

TEST_F(NumericDialog, ADoubleWordRegisterOfAnS7200DeviceTakesTheThirtyTwoBitTwin)
{
    LinkInfo link(0, QStringLiteral("COM1"));
    ProtocolInfo device;
    device.deviceName = QStringLiteral("S7");
    device.protocol = QStringLiteral("Siemens_S7_200");
    link.protocols.append(device);
    const struct {
        int in, out;
    } cases[] = {{0, 5}, {1, 6}, {2, 7}, {3, 9}, {4, 10}, {11, 11}, {8, 8}};
    // Without a main window there is no project link to look up: nothing changes.
    for (const auto &c : cases)
        EXPECT_EQ(QValueBaseDlg::adjustTypeForS7Vd(1, QStringLiteral("S7"), QStringLiteral("VD"), c.in), c.in);

    fake.sys.links.append(link);
    LinkRecords records(&fake.sys);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(QValueBaseDlg::adjustTypeForS7Vd(1, QStringLiteral("S7"), QStringLiteral("VD"), c.in), c.out);
        EXPECT_EQ(QValueBaseDlg::adjustTypeForS7Vd(1, QStringLiteral("S7"), QStringLiteral("VW"), c.in), c.in);
        EXPECT_EQ(QValueBaseDlg::adjustTypeForS7Vd(1, QStringLiteral("Other"), QStringLiteral("VD"), c.in), c.in);
        EXPECT_EQ(QValueBaseDlg::adjustTypeForS7Vd(0, QStringLiteral("S7"), QStringLiteral("VD"), c.in), c.in);
    }

    PlcAddr vd;
    vd.nLinkNo = 1;
    vd.sLinkName = QStringLiteral("S7");
    vd.sRegister = QStringLiteral("VD");
    vd.sNumber = QStringLiteral("100");
    vd.sText = QStringLiteral("[S7]VD100");

    // A stored 16-bit type on such an address opens as its twin, with the twin's range.
    std::unique_ptr<DataDisplayItem> item(numericItem());
    item->m_numeric.monitorAddr = vd;
    item->m_numeric.nDataType = 0;
    item->m_numeric.bAllowInput = false;
    item->m_numeric.sMaxLimit.clear();
    item->m_numeric.sMinLimit.clear();
    QValueDlg dialog(item.get());
    Ui_QValueBaseDlg *base = dialog.m_pBaseDlg->ui;
    EXPECT_EQ(base->m_DataTypefontCmbBox->currentIndex(), 5);
    EXPECT_EQ(base->m_MaxLimitspBox->text(), QStringLiteral("2147483647"));

    // Choosing a 16-bit type for the address chosen in the address dialog selects the twin,
    // and the range edits take the twin's range whole: 70000 is a 32-bit value.
    dialog.m_pBaseDlg->m_workAddr = vd;
    base->m_DataTypefontCmbBox->setCurrentIndex(1);
    EXPECT_EQ(base->m_DataTypefontCmbBox->currentIndex(), 6);
    EXPECT_EQ(base->m_MaxLimitspBox->text(), QStringLiteral("4294967295"));
    EXPECT_EQ(base->m_MinLimitspBox->text(), QStringLiteral("0"));
    QString big = QStringLiteral("70000");
    int at = 0;
    EXPECT_EQ(base->m_MaxLimitspBox->validator()->validate(big, at), QValidator::Acceptable);
    base->m_DataTypefontCmbBox->setCurrentIndex(11);
    EXPECT_EQ(base->m_DataTypefontCmbBox->currentIndex(), 11);
}

TEST_F(NumericDialog, OkWithoutChangesKeepsEveryStoredFieldOfEachKindInBothLanguages)
{
    for (int language = 0; language < 2; ++language) {
        if (language == 1)
            useEnglish();
        std::unique_ptr<DataDisplayItem> items[] = {std::unique_ptr<DataDisplayItem>(numericItem()),
                                                    std::unique_ptr<DataDisplayItem>(asciiItem()),
                                                    std::unique_ptr<DataDisplayItem>(dateTimeItem())};
        // Fields no page edits: the ASCII auxiliary address and, with input off, the input
        // and limit addresses of a numeric display.
        items[1]->m_ascii.sAuxAddr = QStringLiteral("LW60");
        std::unique_ptr<DataDisplayItem> noInput(numericItem());
        noInput->m_numeric.bAllowInput = false;
        noInput->m_numeric.nLimitSource = 0;
        noInput->m_numeric.sMaxLimit = QStringLiteral("500");
        noInput->m_numeric.sMinLimit = QStringLiteral("-20");
        // A gain and an offset set while scaling was on stay stored once it is off.
        std::unique_ptr<DataDisplayItem> unscaled(numericItem());
        unscaled->m_numeric.bScale = false;
        unscaled->m_numeric.sGain = QStringLiteral("2.5");
        unscaled->m_numeric.sOffset = QStringLiteral("170.0");
        for (DataDisplayItem *item : {items[0].get(), items[1].get(), items[2].get(), noInput.get(), unscaled.get()}) {
            const QByteArray before = recordBytes(*item);
            QValueDlg dialog(item);
            EXPECT_EQ(dialog.kind(), item->nDisplayType);
            dialog.ui->m_okBtn->click();
            ASSERT_EQ(dialog.result(), int(QDialog::Accepted)) << language << " " << item->nDisplayType;
            EXPECT_EQ(recordBytes(*dialog.previewItem()).toHex().toStdString(), before.toHex().toStdString())
                << "language " << language << ", kind " << item->nDisplayType;
        }
    }
}

TEST_F(NumericDialog, AnExistingDisplayShowsItsKindTabsAndPermissionTouchPart)
{
    useEnglish();
    std::unique_ptr<DataDisplayItem> text(asciiItem());
    QValueDlg ascii(text.get());
    EXPECT_EQ(ascii.windowTitle(), QStringLiteral("Data Display"));
    EXPECT_EQ(ascii.ui->m_okBtn->text(), QStringLiteral("Ok"));
    EXPECT_EQ(ascii.ui->m_cancelBtn->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(ascii.ui->m_helpBtn->text(), QStringLiteral("Help"));
    EXPECT_EQ(ascii.ui->groupBox->title(), QStringLiteral("preview"));
    EXPECT_EQ(tabTitles(ascii), QStringList({"BasicSet", "Display", "PermissionSet"}));
    EXPECT_EQ(ascii.m_pBaseDlg->m_nKind, 1);
    EXPECT_FALSE(ascii.m_pBaseDlg->ui->m_asciiInputBtn->isEnabled());
    EXPECT_TRUE(ascii.m_pBaseDlg->ui->m_asciiInputBtn->isChecked());
    EXPECT_FALSE(ascii.m_pBaseDlg->ui->m_DataTypefontCmbBox->isVisibleTo(ascii.m_pBaseDlg));
    // The preview is 70 x 50 with its corner at the origin; the edited item is untouched.
    const QRectF box = ascii.previewItem()->sceneBoundingRect();
    EXPECT_NEAR(box.left(), 0.0, 0.01);
    EXPECT_NEAR(box.top(), 0.0, 0.01);
    EXPECT_NEAR(box.width(), 70.0, 0.5);
    EXPECT_NEAR(box.height(), 50.0, 0.5);
    EXPECT_NE(ascii.previewItem(), text.get());
    EXPECT_EQ(text->sceneBoundingRect().size(), QSizeF(80, 30));

    // English texts of the pages; the sizes keep "64", the base-2 type and the line-wrap box
    // their source texts.
    Ui_QValueBaseDlg *base = ascii.m_pBaseDlg->ui;
    Ui_QValueShowDlg *show = ascii.m_pShowDlg->ui;
    EXPECT_EQ(base->m_DataTypefontCmbBox->itemText(4), QStringLiteral("16-Bit Hex"));
    EXPECT_EQ(base->m_DataTypefontCmbBox->itemText(11), QStringLiteral("16位二进制数"));
    EXPECT_EQ(base->check_cloud->text(), QStringLiteral("自动换行"));
    EXPECT_EQ(base->label_4->text(), QStringLiteral("Max"));
    QValueShowDlg fresh;
    QStringList sizes;
    for (int i = 0; i < fresh.ui->m_fontSizecbBox->count(); ++i)
        sizes << fresh.ui->m_fontSizecbBox->itemText(i);
    EXPECT_EQ(sizes, QStringList({"16", "24", "32", "40", "48", "64", "96"}));
    EXPECT_EQ(fresh.ui->m_fontCbBox->itemText(2), QStringLiteral("方正中等线简体"));
    EXPECT_EQ(show->m_DataColorlabel->text(), QStringLiteral("TextClr"));

    std::unique_ptr<DataDisplayItem> clock(dateTimeItem());
    QValueDlg date(clock.get());
    EXPECT_EQ(date.kind(), 2);
    EXPECT_EQ(date.m_pBaseDlg->ui->m_ShowlineEdit->text(), QStringLiteral("kept as stored"));
    EXPECT_FALSE(date.m_pBaseDlg->isShowMonitorAddr());
    EXPECT_FALSE(date.m_pShowDlg->ui->m_totalspBox->isEnabled());
}

// OK hands over the preview as it was shown, 70 x 50 at the origin, whatever the edited item's
// size and place: the main window gives its copy the old item's place and size.
TEST_F(NumericDialog, OkHandsOverThePreviewAtTheSizeAndPlaceItWasShownAt)
{
    QGraphicsScene screen;
    DataDisplayItem *source = numericItem();
    screen.addItem(source);
    {
        ItemModifier resize(source);
        resize.setWidth(157.0);
        resize.setHeight(83.0);
    }
    source->setPos(source->pos() + QPointF(33, 47));
    const QRectF before = source->sceneBoundingRect();
    QValueDlg dialog(source);
    dialog.ui->m_okBtn->click();
    ASSERT_EQ(dialog.result(), int(QDialog::Accepted));
    const QRectF handed = dialog.previewItem()->sceneBoundingRect();
    EXPECT_NEAR(handed.left(), 0.0, 0.01);
    EXPECT_NEAR(handed.top(), 0.0, 0.01);
    EXPECT_NEAR(handed.width(), 70.0, 0.5);
    EXPECT_NEAR(handed.height(), 50.0, 0.5);
    EXPECT_EQ(source->sceneBoundingRect(), before);
}

TEST_F(NumericDialog, PreviewTextsFollowDigitsDecimalsCustomTextAndKind)
{
    QValueDlg dialog(nullptr);
    Ui_QValueShowDlg *show = dialog.m_pShowDlg->ui;
    Ui_QValueBaseDlg *base = dialog.m_pBaseDlg->ui;
    show->m_totalspBox->setValue(3);
    show->m_DecimalspBox->setValue(1);
    EXPECT_EQ(dialog.previewItem()->getText(), QStringLiteral("88.8"));
    show->m_DecimalspBox->setValue(0);
    EXPECT_EQ(dialog.previewItem()->getText(), QStringLiteral("888"));
    // Decimals at or above the total snap back below it.
    show->m_DecimalspBox->setValue(3);
    EXPECT_EQ(show->m_DecimalspBox->value(), 2);
    show->m_totalspBox->setValue(2);
    EXPECT_EQ(show->m_DecimalspBox->value(), 1);

    show->m_customBox->click();
    EXPECT_EQ(show->m_totalspBox->value(), 5);
    EXPECT_FALSE(show->m_totalspBox->isEnabled());
    show->m_totalspBox->setEnabled(true);
    show->m_DecimalspBox->setEnabled(true);
    show->m_DecimalspBox->setValue(1);
    show->CustomLineEdit->setText(QStringLiteral("12"));
    EXPECT_EQ(dialog.previewItem()->getText(), QStringLiteral("12  ."));
    show->m_customBox->click();

    base->showAddrBox->click();
    base->Monitor_Address->setText(QStringLiteral("[PLC]D100"));
    EXPECT_EQ(dialog.previewItem()->getText(), QStringLiteral("8888.8\nD100"));
    base->showAddrBox->click();

    base->m_asciiInputBtn->click();
    EXPECT_EQ(dialog.kind(), 1);
    show->m_totalspBox->setValue(30);
    EXPECT_EQ(dialog.previewItem()->getText(), QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZABCD"));

    base->m_timeInputBtn->click();
    EXPECT_EQ(dialog.kind(), 2);
    EXPECT_EQ(dialog.previewItem()->getText(), QStringLiteral("YYYY/MM/DD"));
    base->m_WeekckBox->click();
    base->m_TimeckBox->click();
    EXPECT_EQ(dialog.previewItem()->getText(), QStringLiteral("YYYY/MM/DD (Mon) HH:MM"));
    EXPECT_EQ(dialog.previewItem()->getTextAlignment(), 5);
    base->m_DateckBox->click();
    base->m_WeekckBox->click();
    EXPECT_EQ(base->m_ShowlineEdit->text(), QStringLiteral(" HH:MM"));
}

TEST_F(NumericDialog, UntickingTheLastDateTimePartIsRefusedWithTheBoxTitleOfThatPart)
{
    QValueDlg dialog(nullptr);
    Ui_QValueBaseDlg *base = dialog.m_pBaseDlg->ui;
    base->m_timeInputBtn->click();
    BoxWatcher boxes;
    base->m_DateckBox->click();
    EXPECT_TRUE(base->m_DateckBox->isChecked());
    EXPECT_EQ(base->m_ShowlineEdit->text(), QStringLiteral("YYYY/MM/DD"));
    base->m_TimeckBox->click();
    base->m_DateckBox->click();
    base->m_TimeckBox->click();
    EXPECT_TRUE(base->m_TimeckBox->isChecked());
    EXPECT_EQ(boxes.titles, QStringList({"Pelrin HMI", "日期/时间显示"}));
    EXPECT_EQ(boxes.texts, QStringList({"不能隐藏所有时间和星期", "不能隐藏所有时间和星期"}));
    EXPECT_EQ(boxes.buttons, QStringList({"确定", "确定"}));

    useEnglish();
    QValueDlg english(nullptr);
    Ui_QValueBaseDlg *page = english.m_pBaseDlg->ui;
    page->m_timeInputBtn->click();
    page->m_TimeckBox->click();
    page->m_DateckBox->click();
    page->m_TimeckBox->click();
    EXPECT_TRUE(page->m_TimeckBox->isChecked());
    EXPECT_EQ(boxes.titles.value(2), QStringLiteral("Date/Time Display"));
    EXPECT_EQ(boxes.texts.value(2), QStringLiteral("Cannot hide all the time and week"));
    EXPECT_EQ(boxes.buttons.value(2), QStringLiteral("Ok"));
}

// The input address is named by its Chinese label in the English interface too; the reason
// follows in English.
TEST_F(NumericDialog, TheInputAddressIsNamedByItsChineseLabelInEitherLanguage)
{
    useEnglish();
    QValueDlg dialog(nullptr);
    Ui_QValueBaseDlg *base = dialog.m_pBaseDlg->ui;
    BoxWatcher boxes;
    base->Monitor_Address->setText(QStringLiteral("LW5"));
    base->m_AllowInputckBox->click();
    if (base->checkBox_2->isChecked())
        base->checkBox_2->click();
    ASSERT_TRUE(base->m_offsetAddress_2->isEnabled());
    base->m_offsetAddress_2->setText(QStringLiteral("nonsense"));
    dialog.ui->m_okBtn->click();
    EXPECT_NE(dialog.result(), int(QDialog::Accepted));
    ASSERT_EQ(boxes.texts.size(), 1);
    EXPECT_EQ(boxes.texts[0], QString::fromUtf8("输入地址") + QStringLiteral("Input format error!"));
}

TEST_F(NumericDialog, ABadAddressKeepsTheDialogOpenAndNamesTheField)
{
    QValueDlg dialog(nullptr);
    Ui_QValueBaseDlg *base = dialog.m_pBaseDlg->ui;
    BoxWatcher boxes;
    base->Monitor_Address->clear();
    dialog.ui->m_okBtn->click();
    EXPECT_NE(dialog.result(), int(QDialog::Accepted));
    ASSERT_EQ(boxes.texts.size(), 1);
    EXPECT_TRUE(boxes.texts[0].startsWith(QStringLiteral("监视地址"))) << qPrintable(boxes.texts[0]);

    base->m_asciiInputBtn->click();
    dialog.ui->m_okBtn->click();
    ASSERT_EQ(boxes.texts.size(), 2);
    EXPECT_TRUE(boxes.texts[1].startsWith(QStringLiteral("写入地址"))) << qPrintable(boxes.texts[1]);

    base->m_dateInputBtn->click();
    base->Monitor_Address->setText(QStringLiteral("LW5"));
    base->m_AllowInputckBox->click();
    EXPECT_TRUE(base->checkBox_2->isChecked());
    EXPECT_EQ(base->m_offsetAddress_2->text(), QStringLiteral("LW5"));
    EXPECT_FALSE(base->m_offsetAddress_2->isEnabled());
    base->m_LimitSourcecbBox->setCurrentIndex(1);
    base->m_MaxLimitlineEdit->setText(QStringLiteral("nonsense"));
    dialog.ui->m_okBtn->click();
    ASSERT_EQ(boxes.texts.size(), 3);
    EXPECT_TRUE(boxes.texts[2].startsWith(QStringLiteral("输入最大值地址"))) << qPrintable(boxes.texts[2]);

    base->m_MaxLimitlineEdit->setText(QStringLiteral("LW7"));
    dialog.ui->m_okBtn->click();
    EXPECT_EQ(dialog.result(), int(QDialog::Accepted));
    EXPECT_EQ(boxes.texts.size(), 3);
    EXPECT_EQ(dialog.previewItem()->m_numeric.maxLimitAddr.sText, QStringLiteral("LW7"));
    EXPECT_EQ(dialog.previewItem()->m_numeric.nLimitSource, 1);
    EXPECT_TRUE(dialog.previewItem()->m_numeric.bInputIsMonitor);
}

TEST_F(NumericDialog, AnAsciiDisplayWhoseMacroIsGoneStaysUnboundAndFailsTheCompile)
{
    std::unique_ptr<DataDisplayItem> item(asciiItem());
    item->m_ascii.sMacroName = QStringLiteral("gone");
    QValueDlg dialog(item.get());
    EXPECT_EQ(dialog.m_pBaseDlg->ui->m_MacroCmBox->currentIndex(), -1);
    dialog.ui->m_okBtn->click();
    ASSERT_EQ(dialog.result(), int(QDialog::Accepted));
    DataDisplayItem *saved = dialog.previewItem();
    EXPECT_TRUE(saved->m_ascii.bUseMacro);
    EXPECT_NE(saved->m_ascii.sMacroName, QStringLiteral("calc"));
    QString name;
    EXPECT_EQ(saved->checkMacro(name), -1);
    QByteArray record;
    QStringList errors;
    EXPECT_FALSE(saved->buildRecord(record, fake.context, 0, &errors));
    EXPECT_FALSE(errors.isEmpty());
}

// A macro edited since its last build is not offered, so the box shows no choice for a display
// bound to it: OK keeps the binding, with the group locked as the dialog opens and unlocked by
// a double click; only a choice in the box replaces it.
TEST_F(NumericDialog, OkKeepsABindingToAMacroThatIsNotCompiledNow)
{
    for (const int kind : {int(DataDisplayItem::Numeric), int(DataDisplayItem::Ascii)}) {
        SCOPED_TRACE(kind);
        for (const bool unlock : {false, true}) {
            SCOPED_TRACE(unlock);
            std::unique_ptr<DataDisplayItem> item(kind == DataDisplayItem::Numeric ? numericItem() : asciiItem());
            if (kind == DataDisplayItem::Numeric) {
                item->m_numeric.bUseMacro = true;
                item->m_numeric.sMacroName = QStringLiteral("draft");
            } else {
                item->m_ascii.bUseMacro = true;
                item->m_ascii.sMacroName = QStringLiteral("draft");
            }
            QValueDlg dialog(item.get());
            Ui_QValueBaseDlg *base = dialog.m_pBaseDlg->ui;
            EXPECT_EQ(base->m_MacroCmBox->currentIndex(), -1);
            EXPECT_FALSE(base->m_UseMacroCkkgroupBox->isEnabled());
            if (unlock) {
                dialog.show();
                doubleClickMacroGroup(dialog);
                ASSERT_TRUE(base->m_UseMacroCkkgroupBox->isEnabled());
            }
            dialog.ui->m_okBtn->click();
            ASSERT_EQ(dialog.result(), int(QDialog::Accepted));
            DataDisplayItem *saved = dialog.previewItem();
            QString name;
            EXPECT_EQ(saved->checkMacro(name), 0) << "bound to the macro, which is not compiled";
            EXPECT_EQ(name, QStringLiteral("draft"));
        }
    }

    std::unique_ptr<DataDisplayItem> item(numericItem());
    item->m_numeric.sMacroName = QStringLiteral("draft");
    QValueDlg dialog(item.get());
    Ui_QValueBaseDlg *base = dialog.m_pBaseDlg->ui;
    dialog.show();
    doubleClickMacroGroup(dialog);
    base->m_MacroCmBox->setCurrentIndex(base->m_MacroCmBox->findText(QStringLiteral("text")));
    dialog.ui->m_okBtn->click();
    ASSERT_EQ(dialog.result(), int(QDialog::Accepted));
    EXPECT_EQ(dialog.previewItem()->m_numeric.sMacroName, QStringLiteral("text"));
}

// An unlisted macro name that binds nothing, of a display that runs no macro or an empty name,
// means nothing to the panel: the box shows what it shows for such a name, no choice for a
// numeric display and its first entry for an ASCII one, and OK stores what the box shows.
TEST_F(NumericDialog, AnUnlistedMacroThatBindsNothingShowsAndStoresTheBoxsEntry)
{
    struct Case {
        int kind;
        bool use;
        QString name;
        int index;
        QString stored;
    };
    const Case cases[] = {
        {int(DataDisplayItem::Numeric), false, QStringLiteral("draft"), -1, QString()},
        {int(DataDisplayItem::Ascii), false, QStringLiteral("draft"), 0, QStringLiteral("calc")},
        {int(DataDisplayItem::Ascii), true, QString(), 0, QStringLiteral("calc")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << ' ' << c.use << ' ' << c.name.toStdString());
        std::unique_ptr<DataDisplayItem> item(c.kind == DataDisplayItem::Numeric ? numericItem() : asciiItem());
        if (c.kind == DataDisplayItem::Numeric) {
            item->m_numeric.bUseMacro = c.use;
            item->m_numeric.sMacroName = c.name;
        } else {
            item->m_ascii.bUseMacro = c.use;
            item->m_ascii.sMacroName = c.name;
        }
        QValueDlg dialog(item.get());
        Ui_QValueBaseDlg *base = dialog.m_pBaseDlg->ui;
        EXPECT_EQ(base->m_MacroCmBox->currentIndex(), c.index);
        EXPECT_EQ(base->m_MacroCmBox->placeholderText(), QString());
        dialog.ui->m_okBtn->click();
        ASSERT_EQ(dialog.result(), int(QDialog::Accepted));
        DataDisplayItem *saved = dialog.previewItem();
        const QString name = c.kind == DataDisplayItem::Numeric ? saved->m_numeric.sMacroName : saved->m_ascii.sMacroName;
        EXPECT_EQ(name, c.stored);
    }
}

// The page holds its kind as the one disabled kind button, drawn as any disabled button is;
// the other two are enabled.
TEST_F(NumericDialog, TheChosenKindIsTheOneDisabledKindButtonAndLooksDisabled)
{
    QValueDlg dialog(nullptr);
    dialog.show();
    Ui_QValueBaseDlg *base = dialog.m_pBaseDlg->ui;
    const QList<QRadioButton *> kinds = {base->m_asciiInputBtn, base->m_timeInputBtn, base->m_dateInputBtn};
    for (QRadioButton *chosen : kinds) {
        SCOPED_TRACE(chosen->objectName().toStdString());
        chosen->click();
        for (QRadioButton *kind : kinds)
            EXPECT_EQ(kind->isEnabled(), kind != chosen);
        ASSERT_TRUE(chosen->isChecked());
        EXPECT_TRUE(looksDisabled(chosen)) << "the chosen kind is drawn as an enabled button";
    }
}

TEST_F(NumericDialog, APictureGoesUnderTheTextAndRemovingItRestoresTheSolidBack)
{
    QTemporaryDir dir;
    const QString raster = greenPicture(dir);
    ASSERT_FALSE(raster.isEmpty());
    const QString vector = dir.filePath(QStringLiteral("back.TVG"));
    {
        QSvgGenerator svg;
        svg.setFileName(vector);
        svg.setSize(QSize(40, 40));
        svg.setViewBox(QRect(0, 0, 40, 40));
        QPainter p(&svg);
        p.fillRect(QRect(0, 0, 40, 40), Qt::blue);
    }

    QValueDlg dialog(nullptr);
    QValueShowDlg *show = dialog.m_pShowDlg;
    DataDisplayItem *before = dialog.previewItem();
    show->takePicture(dir.filePath(QStringLiteral("missing.png")));
    EXPECT_EQ(dialog.previewItem(), before);

    show->takePicture(raster);
    DataDisplayItem *withPicture = dialog.previewItem();
    ASSERT_EQ(withPicture->childItems().size(), 2);
    EXPECT_EQ(withPicture->getTextPattern(), 0);
    EXPECT_EQ(withPicture->nPicType, 0);
    EXPECT_EQ(withPicture->getText(), QStringLiteral("88888"));

    show->takePicture(vector);
    EXPECT_EQ(dialog.previewItem()->nPicType, 1);
    EXPECT_EQ(dialog.previewItem()->getPicPath(), vector);

    show->ui->m_deletepicbtn->click();
    DataDisplayItem *plain = dialog.previewItem();
    EXPECT_EQ(plain->childItems().size(), 1);
    EXPECT_EQ(plain->getTextPattern(), 1);
    EXPECT_EQ(plain->nPicType, 0);
    dialog.ui->m_okBtn->click();
    ASSERT_EQ(dialog.result(), int(QDialog::Accepted));
    EXPECT_TRUE(dialog.previewItem()->m_numeric.sPicPath.isEmpty());
}

// The file choice starts where the last picture choice of any picture page left off and
// leaves its own choice there, as the library choice of the same page does; the exterior
// page's own picture place is not touched.
TEST_F(NumericDialog, AFilePictureStartsAtAndSavesTheLastPicturePlaceOfThePicturePages)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("first")));
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("second")));
    const QString first = dir.filePath(QStringLiteral("first/a.png"));
    const QString second = dir.filePath(QStringLiteral("second/b.png"));
    QPixmap pixels(8, 8);
    pixels.fill(Qt::red);
    ASSERT_TRUE(pixels.save(first));
    ASSERT_TRUE(pixels.save(second));

    auto window = std::make_unique<MainWindow>();
    window->m_strLastPicPath = first;
    window->m_sPicturePath = QStringLiteral("/exterior/page.png");
    QValueDlg dialog(nullptr);
    QValueShowDlg *show = dialog.m_pShowDlg;

    // Answers the file dialog the button opens with file, noting the folder it started in.
    auto choose = [&](const QString &file) {
        QString started;
        bool opened = false;
        QTimer::singleShot(0, [&] {
            auto *files = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!files)
                return;
            opened = true;
            started = files->directory().absolutePath();
            if (file.isEmpty()) {
                files->reject();
            } else {
                files->selectFile(file);
                static_cast<QDialog *>(files)->accept();
            }
        });
        show->ui->m_SelectPicpushBtn->click();
        EXPECT_TRUE(opened);
        return started;
    };

    EXPECT_EQ(choose(second), QFileInfo(first).absolutePath());
    EXPECT_EQ(window->m_strLastPicPath, second);
    EXPECT_EQ(dialog.previewItem()->m_numeric.sPicPath, second);
    EXPECT_EQ(choose(QString()), QFileInfo(second).absolutePath());
    EXPECT_EQ(window->m_strLastPicPath, second) << "a cancelled choice leaves the place as it was";
    EXPECT_EQ(window->m_sPicturePath, QStringLiteral("/exterior/page.png"));
}

TEST_F(NumericDialog, KeyboardCommandsAndAPasteLeaveTheNumericEntriesAsTheyAre)
{
    // A screen with a numeric entry and an ASCII one, and a custom keyboard.
    auto *screen = new TvnDrawScene();
    screen->m_kind = 0;
    screen->m_sName = QStringLiteral("Main");
    auto *keyboard = new TvnDrawScene();
    keyboard->m_kind = 2;
    keyboard->m_sName = QStringLiteral("Keys");
    fake.sceneList = {screen, keyboard};
    DataDisplayItem *entry = numericItem();
    DataDisplayItem *text = asciiItem();
    screen->addItemEx(entry, 1);
    screen->addItemEx(text, 2);
    const QByteArray entryBytes = recordBytes(*entry);
    const QByteArray textBytes = recordBytes(*text);

    {
        AddKeyBoardCommand add(keyboard, 1, 0, true);
        add.redo();
        add.undo();
        DeleteKeyBoardCommand removal(keyboard, 1, 0, false);
        removal.undo();
        removal.redo();
    }
    EXPECT_EQ(recordBytes(*entry), entryBytes);
    EXPECT_EQ(recordBytes(*text), textBytes);

    entry->setFlag(QGraphicsItem::ItemIsSelectable, true);
    entry->setSelected(true);
    screen->copyItems();
    screen->pasteItems();
    ASSERT_EQ(screen->m_pasteItems.size(), 1);
    auto *pasted = dynamic_cast<DataDisplayItem *>(screen->m_pasteItems.first());
    ASSERT_NE(pasted, nullptr);
    EXPECT_EQ(pasted->getItemKind(), KIND_NUMERIC);
    EXPECT_EQ(recordBytes(*pasted), entryBytes);
    EXPECT_TRUE(pasted->getKeyboardName().isEmpty());

    fake.sceneList.clear();
    delete keyboard;
    delete screen;
}

// Displays of each kind the user grouped with other items come back inside their group.
TEST_F(NumericDialog, DisplaysInsideAGroupAreReadBackWhole)
{
    QGraphicsScene scene;
    auto *group = new QItemGroup;
    DataDisplayItem *made[] = {numericItem(), asciiItem(), dateTimeItem()};
    for (DataDisplayItem *item : made)
        group->addToGroup(item);
    scene.addItem(group);
    QByteArray bytes;
    {
        TvnDataStream out(&bytes, QIODevice::WriteOnly);
        group->save(out);
    }
    QItemGroup back;
    TvnDataStream in(bytes);
    back.load(in);
    EXPECT_EQ(in.status(), QDataStream::Ok);
    EXPECT_TRUE(QItemGroup::loadError().isEmpty());
    const QList<QGraphicsItem *> children = back.childItems();
    ASSERT_EQ(children.size(), 3);
    for (int i = 0; i < 3; ++i) {
        auto *read = dynamic_cast<DataDisplayItem *>(children[i]);
        ASSERT_NE(read, nullptr) << i;
        EXPECT_EQ(read->nDisplayType, made[i]->nDisplayType);
        EXPECT_EQ(recordBytes(*read), recordBytes(*made[i])) << i;
    }
}

// A new date and time display shows its whole text in the preview: its box grows to the text,
// where "YYYY/MM/DD" once showed as "YYY/MM/I" and "HH:MM:SS" as "HH:MM:S".
TEST_F(NumericDialog, TheDateTimePreviewShowsItsWholeText)
{
    QValueDlg dialog(nullptr);
    Ui_QValueBaseDlg *base = dialog.m_pBaseDlg->ui;
    dialog.show();
    base->m_timeInputBtn->click();
    const auto textFits = [&dialog]() -> testing::AssertionResult {
        auto *text = dynamic_cast<QSimpleTextItem *>(dialog.previewItem()->getTextItem());
        if (!text)
            return testing::AssertionFailure() << "no text";
        const int needed = QFontMetrics(text->getFont()).horizontalAdvance(text->getText());
        const double box = text->sceneBoundingRect().width();
        if (box < needed)
            return testing::AssertionFailure() << qPrintable(text->getText()) << " needs " << needed << " in " << box;
        // The view shows the whole item.
        QGraphicsView *view = dialog.ui->MainView;
        const QRect shown = view->mapFromScene(dialog.previewItem()->sceneBoundingRect()).boundingRect();
        if (!view->viewport()->rect().adjusted(-1, -1, 1, 1).contains(shown))
            return testing::AssertionFailure() << qPrintable(text->getText()) << " beyond the view " << shown.x() << "," << shown.y() << " " << shown.width() << "x" << shown.height() << " in " << view->viewport()->width() << "x" << view->viewport()->height();
        return testing::AssertionSuccess();
    };
    EXPECT_EQ(dialog.previewItem()->getText(), QStringLiteral("YYYY/MM/DD"));
    EXPECT_TRUE(textFits());
    base->m_TimeckBox->click();
    base->m_DateckBox->click();
    base->m_TimecbBox->setCurrentIndex(base->m_TimecbBox->findText(QStringLiteral("HH:MM:SS")));
    EXPECT_EQ(base->m_ShowlineEdit->text(), QStringLiteral(" HH:MM:SS"));
    EXPECT_TRUE(textFits());
    base->m_DateckBox->click();
    base->m_WeekckBox->click();
    EXPECT_EQ(base->m_ShowlineEdit->text(), QStringLiteral("YYYY/MM/DD (Mon) HH:MM:SS"));
    EXPECT_TRUE(textFits());
}

// The slots no widget of the forms reaches still act for a caller as the dialog's pages say:
// the pattern slot lays the preview's text on its back colour or leaves it unfilled, and the
// look page's text-font and transparency slots name their preview keys.
TEST_F(NumericDialog, TheUnboundSlotsSetThePreviewPatternAndNameTheirPreviewKeys)
{
    QValueDlg dialog(nullptr);
    ASSERT_TRUE(dialog.previewItem());
    for (bool noFill : {true, false, true}) {
        ASSERT_TRUE(QMetaObject::invokeMethod(&dialog, "on_m_PatternckBox_clicked", Q_ARG(bool, noFill)));
        EXPECT_EQ(dialog.previewItem()->getTextPattern(), noFill ? 0 : 1) << noFill;
    }

    QValueShowDlg *show = dialog.m_pShowDlg;
    QStringList keys;
    QObject::connect(show, &QValueShowDlg::onDrawSence, [&](const QString &key) { keys << key; });
    show->on_m_textcbBox_currentIndexChanged(1);
    show->on_m_TransparentspBox_valueChanged(100);
    EXPECT_EQ(keys, QStringList({QStringLiteral("FontType"), QStringLiteral("BackColor")}));
}

// Turning the GB2312 text mode on or off refills the font and size lists; the size that the
// list then shows is the one the preview draws with.
TEST_F(NumericDialog, TheGb2312TextModeRefillsTheSizesAndThePreviewTakesTheShownSize)
{
    QValueDlg dialog(nullptr);
    Ui_QValueShowDlg *show = dialog.m_pShowDlg->ui;
    Ui_QValueBaseDlg *base = dialog.m_pBaseDlg->ui;
    base->m_asciiInputBtn->click();
    show->m_fontSizecbBox->setCurrentIndex(show->m_fontSizecbBox->findText(QStringLiteral("32")));
    auto previewSize = [&dialog] {
        return static_cast<QSimpleTextItem *>(dialog.previewItem()->getTextItem())->getFont().pixelSize();
    };
    ASSERT_EQ(previewSize(), 32);

    base->ShowGB2312->click();
    ASSERT_TRUE(base->ShowGB2312->isChecked());
    EXPECT_EQ(show->m_fontSizecbBox->currentText(), QStringLiteral("12"));
    EXPECT_EQ(show->m_fontCbBox->currentText(), QStringLiteral("汉字库字体"));
    EXPECT_EQ(previewSize(), 12);

    show->m_fontSizecbBox->setCurrentIndex(show->m_fontSizecbBox->findText(QStringLiteral("192")));
    EXPECT_EQ(previewSize(), 192);
    base->ShowGB2312->click();
    EXPECT_EQ(show->m_fontSizecbBox->currentText(), QStringLiteral("192"));
    show->m_fontSizecbBox->setCurrentIndex(show->m_fontSizecbBox->findText(QStringLiteral("40")));
    base->ShowGB2312->click();
    EXPECT_EQ(show->m_fontSizecbBox->currentText(), QStringLiteral("12"));
    EXPECT_EQ(previewSize(), 12);
}

// The picture the dialog puts under the text is a plain child of the display, not its frame
// part; the copy placed on the screen and each later redraw and reading back keep one picture.
TEST_F(NumericDialog, ThePictureUnderTheTextStaysOnePictureThroughCopiesRedrawsAndReading)
{
    QTemporaryDir dir;
    const QString raster = greenPicture(dir);
    ASSERT_FALSE(raster.isEmpty());
    QValueDlg dialog(nullptr);
    dialog.m_pShowDlg->takePicture(raster);
    EXPECT_EQ(dialog.previewItem()->findFrameRect(), nullptr);
    dialog.ui->m_okBtn->click();
    ASSERT_EQ(dialog.result(), int(QDialog::Accepted));
    std::unique_ptr<DataDisplayItem> placed(static_cast<DataDisplayItem *>(dialog.previewItem()->Clone()));
    ASSERT_TRUE(placed);
    QGraphicsScene scene;
    scene.addItem(placed.get());
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        placed->changePicture(0, 0);
        placed->changeItem(1, 0);
        QByteArray bytes;
        {
            TvnDataStream out(&bytes, QIODevice::WriteOnly);
            placed->save(out);
        }
        std::unique_ptr<DataDisplayItem> read(new DataDisplayItem());
        TvnDataStream in(bytes);
        read->load(in);
        ASSERT_EQ(in.status(), QDataStream::Ok);
        scene.removeItem(placed.get());
        placed.reset(static_cast<DataDisplayItem *>(read->Clone()));
        ASSERT_TRUE(placed);
        scene.addItem(placed.get());
        EXPECT_EQ(placed->childItems().size(), 2);
        EXPECT_EQ(placed->getText(), QStringLiteral("88888"));
    }
    scene.removeItem(placed.get());
}

// Each save calls the font size slot with the list's place, as a choice in the list does, and
// the page tells the preview, also for a stored size the list lacks.
TEST_F(NumericDialog, EverySaveTellsThePreviewTheFontSize)
{
    std::unique_ptr<DataDisplayItem> clock(dateTimeItem());
    clock->m_dateTime.nFontSizeIndex = 7; // the date and time sizes end at place 6
    for (DataDisplayItem *item : {static_cast<DataDisplayItem *>(nullptr), clock.get()}) {
        SCOPED_TRACE(item ? "a stored size the list lacks" : "a new display");
        QValueDlg dialog(item);
        QSignalSpy sent(dialog.m_pShowDlg, &QValueShowDlg::onDrawSence);
        dialog.ui->m_okBtn->click();
        ASSERT_EQ(dialog.result(), int(QDialog::Accepted));
        QStringList keys;
        for (const QList<QVariant> &signal : sent)
            keys << signal.at(0).toString();
        EXPECT_TRUE(keys.contains(QStringLiteral("FontSize"))) << keys.join(' ').toStdString();
    }
}
