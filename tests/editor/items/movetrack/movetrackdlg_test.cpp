// The movement track dialog on a new track and on a placed one, driven through its widgets.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QGraphicsScene>
#include <QGraphicsSvgItem>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "dialogharness.h"
#include "languageswitcher.h"
#include "itemmodifier.h"
#include "itemtypeid.h"
#include "movetrackdlg.h"
#include "movetrackgeneral.h"
#include "securitywidget.h"
#include "trackfixture.h"
#include "ui_movetrackgeneral.h"

namespace {

class TrackDialog : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        window = panelProjectWindow();
    }

    // A placed track in address mode with its own range addresses.
    moveTrackItem *placedTrack(int rangeType)
    {
        MoveTrackPara p = newTrackPara();
        p.nRangeType = qint16(rangeType);
        p.minAddr = internalAddr(QStringLiteral("LW"), 10);
        p.maxAddr = internalAddr(QStringLiteral("LW"), 11);
        if (rangeType == 1) {
            p.sMinValue = p.minAddr.sText;
            p.sMaxValue = p.maxAddr.sText;
        } else {
            p.sMinValue = QStringLiteral("20");
            p.sMaxValue = QStringLiteral("80");
        }
        p.nMoveDistance = 0;
        p.nDirection = 0;
        moveTrackItem *item = makeTrack(p);
        screen.addItem(item);
        item->setPos(50, 60);
        ItemModifier(item).setWidth(40);
        return item;
    }

    static void clickOk(moveTrackDlg &dialog)
    {
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("m_okBtn")), Qt::LeftButton);
    }

    QTemporaryDir dir;
    std::unique_ptr<MainWindow> window;
    QGraphicsScene screen;
};

} // namespace

TEST_F(TrackDialog, ANewTrackShowsTheDefaultsAndOkKeepsThem)
{
    moveTrackDlg dialog(nullptr, window.get());
    EXPECT_EQ(dialog.size(), QSize(809, 559));
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("移动轨迹"));
    Ui_moveTrackGeneral *ui = dialog.m_pGeneral->ui;
    EXPECT_EQ(ui->writeAddr_lineEdit->text(), QStringLiteral("LW0"));
    EXPECT_EQ(ui->direction_comboBox->currentIndex(), 3);
    EXPECT_EQ(ui->moveDistance_spinBox->value(), 100);
    EXPECT_EQ(ui->moveDistance_spinBox->maximum(), 900);
    EXPECT_EQ(ui->range_Combox->currentIndex(), 0);
    EXPECT_EQ(ui->min_lineEdit->text(), QStringLiteral("0"));
    EXPECT_EQ(ui->max_lineEdit->text(), QStringLiteral("100"));
    EXPECT_TRUE(ui->min_lineEdit->isEnabled());
    EXPECT_FALSE(ui->minAddr_lineEdit->isEnabled());
    EXPECT_FALSE(ui->maxAddr_btn->isEnabled());
    EXPECT_TRUE(ui->lib_btn->isEnabled());
    ASSERT_TRUE(dialog.m_pItem);
    EXPECT_EQ(dialog.m_pItem->getPicItem()->type(), QGraphicsSvgItem::Type);

    dialog.show();
    clickOk(dialog);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const MoveTrackPara &p = dialog.m_pItem->trackPara();
    EXPECT_EQ(p.nMoveDistance, 100);
    EXPECT_EQ(p.nDirection, 3);
    EXPECT_EQ(p.nRangeType, 0);
    EXPECT_EQ(p.sMinValue, QStringLiteral("0"));
    EXPECT_EQ(p.sMaxValue, QStringLiteral("100"));
    EXPECT_EQ(p.sWriteAddr, QStringLiteral("LW0"));
    EXPECT_EQ(p.writeAddr.sText, QStringLiteral("LW0"));
    EXPECT_EQ(p.writeAddr.nAddrType, 1);
    EXPECT_EQ(p.minAddr, PlcAddr());
    EXPECT_EQ(p.maxAddr, PlcAddr());
    EXPECT_EQ(p.picture.nPicType, 1);
    EXPECT_EQ(p.picture.sPicPath, QString::fromLatin1(moveTrackItem::kGrayPicture));
}

// Editing in constant mode brings the range addresses back as the default address record,
// whatever the item held: the page fills them only in address mode. A distance of 0 stays 0.
TEST_F(TrackDialog, EditingInConstantModeBringsTheRangeAddressesBackAsTheDefault)
{
    moveTrackItem *item = placedTrack(0);
    moveTrackDlg dialog(item, window.get());
    Ui_moveTrackGeneral *ui = dialog.m_pGeneral->ui;
    EXPECT_EQ(ui->min_lineEdit->text(), QStringLiteral("20"));
    EXPECT_EQ(ui->max_lineEdit->text(), QStringLiteral("80"));
    EXPECT_EQ(ui->direction_comboBox->currentIndex(), 0);
    // The preview shows a copy at 100 x 100; the screen's item keeps its size.
    EXPECT_NEAR(dialog.m_pItem->sceneBoundingRect().width(), 100, 0.5);
    EXPECT_NEAR(item->sceneBoundingRect().width(), 40, 0.5);
    dialog.show();
    clickOk(dialog);
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    const MoveTrackPara &p = dialog.m_pItem->trackPara();
    EXPECT_EQ(p.minAddr, PlcAddr());
    EXPECT_EQ(p.maxAddr, PlcAddr());
    EXPECT_EQ(p.minAddr.sText, QStringLiteral("LB0"));
    EXPECT_EQ(p.nMoveDistance, 0);
    EXPECT_EQ(p.nDirection, 0);
    EXPECT_EQ(p.sMinValue, QStringLiteral("20"));
}

TEST_F(TrackDialog, AnEmptyMinimumAddressKeepsTheDialogOpenAndTheItemUnchanged)
{
    moveTrackItem *item = placedTrack(1);
    const QByteArray before = savedItem(*item);
    moveTrackDlg dialog(item, window.get());
    Ui_moveTrackGeneral *ui = dialog.m_pGeneral->ui;
    EXPECT_EQ(ui->range_Combox->currentIndex(), 1);
    EXPECT_EQ(ui->minAddr_lineEdit->text(), QStringLiteral("LW10"));
    EXPECT_EQ(ui->min_lineEdit->text(), QStringLiteral("0"));
    EXPECT_FALSE(ui->min_lineEdit->isEnabled());
    const QByteArray previewBefore = savedItem(*dialog.m_pItem);
    ui->minAddr_lineEdit->clear();
    ui->moveDistance_spinBox->setValue(300);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    MessageWatcher messages;
    clickOk(dialog);
    QTest::qWait(20);
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(messages.texts.first().startsWith(QString::fromUtf8("最小值地址"))) << messages.texts.first().toStdString();
    EXPECT_EQ(dialog.focusWidget(), ui->minAddr_lineEdit);
    EXPECT_EQ(savedItem(*dialog.m_pItem), previewBefore);
    EXPECT_EQ(savedItem(*item), before);
}

TEST_F(TrackDialog, SwitchingTheRangeKeepsEveryText)
{
    moveTrackDlg dialog(nullptr, window.get());
    Ui_moveTrackGeneral *ui = dialog.m_pGeneral->ui;
    ui->min_lineEdit->setText(QStringLiteral("7"));
    ui->maxAddr_lineEdit->setText(QStringLiteral("LW77"));
    const QStringList texts{ui->min_lineEdit->text(), ui->max_lineEdit->text(), ui->minAddr_lineEdit->text(),
                            ui->maxAddr_lineEdit->text(), ui->writeAddr_lineEdit->text()};
    for (int index : {1, 0, 1}) {
        ui->range_Combox->setCurrentIndex(index);
        EXPECT_EQ(ui->min_lineEdit->isEnabled(), index == 0);
        EXPECT_EQ(ui->maxAddr_btn->isEnabled(), index == 1);
        EXPECT_EQ((QStringList{ui->min_lineEdit->text(), ui->max_lineEdit->text(), ui->minAddr_lineEdit->text(),
                               ui->maxAddr_lineEdit->text(), ui->writeAddr_lineEdit->text()}),
                  texts);
    }
    // In address mode OK stores the address texts as the range texts.
    dialog.show();
    clickOk(dialog);
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.m_pItem->trackPara().sMaxValue, QStringLiteral("LW77"));
    EXPECT_EQ(dialog.m_pItem->trackPara().maxAddr.sText, QStringLiteral("LW77"));
    // Only digits can be typed into the constants.
    ui->range_Combox->setCurrentIndex(0);
    ui->min_lineEdit->clear();
    QTest::keyClicks(ui->min_lineEdit, QStringLiteral("1a2-"));
    EXPECT_EQ(ui->min_lineEdit->text(), QStringLiteral("12"));
}

// A ".tvg" file is a vector picture, a raster file that loads a raster picture; a file that
// is neither changes nothing. The preview shows each choice at once.
TEST_F(TrackDialog, PictureFilesByKind)
{
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(Qt::blue);
    const QString png = dir.filePath("p.png");
    ASSERT_TRUE(image.save(png));
    const QString tvg = dir.filePath("v.tvg");
    QFile v(tvg);
    ASSERT_TRUE(v.open(QIODevice::WriteOnly));
    v.write(R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><circle cx="5" cy="5" r="4"/></svg>)");
    v.close();
    const QString text = dir.filePath("notes.txt");
    QFile t(text);
    ASSERT_TRUE(t.open(QIODevice::WriteOnly));
    t.write("plain words");
    t.close();

    moveTrackDlg dialog(nullptr, window.get());
    moveTrackGeneral *page = dialog.m_pGeneral;
    struct Case {
        QString path;
        bool taken;
        int kind;
        int childType;
    };
    const Case cases[] = {
        {tvg, true, 1, QGraphicsSvgItem::Type},
        {png, true, 0, PixmapItemType},
        {text, false, 0, PixmapItemType},
        {QString(), false, 0, PixmapItemType},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        EXPECT_EQ(page->takePictureFile(c.path), c.taken);
        EXPECT_EQ(page->picture().nPicType, c.kind);
        EXPECT_EQ(dialog.m_pItem->getPicItem()->type(), c.childType);
        if (c.taken) {
            EXPECT_EQ(window->m_strLastPicPath, c.path);
        }
    }
    EXPECT_EQ(page->picture().sPicPath, png);
    dialog.show();
    clickOk(dialog);
    EXPECT_EQ(dialog.m_pItem->trackPara().picture.nPicType, 0);
    EXPECT_EQ(dialog.m_pItem->trackPara().picture.sPicPath, png);
}

TEST_F(TrackDialog, CancelLeavesTheScreensItemUntouched)
{
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(Qt::green);
    const QString png = dir.filePath("g.png");
    ASSERT_TRUE(image.save(png));
    moveTrackItem *item = placedTrack(1);
    const QByteArray before = savedItem(*item);
    const QRectF area = item->sceneBoundingRect();
    moveTrackDlg dialog(item, window.get());
    ASSERT_TRUE(dialog.m_pGeneral->takePictureFile(png));
    dialog.m_pGeneral->ui->moveDistance_spinBox->setValue(5);
    dialog.show();
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("m_cancelBtn")), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(savedItem(*item), before);
    EXPECT_EQ(item->sceneBoundingRect(), area);
    EXPECT_EQ(item->getPicItem()->type(), QGraphicsSvgItem::Type);
}

// A track whose copy comes out empty opens as a new one.
TEST_F(TrackDialog, AnItemWithoutChildrenOpensAsANewTrack)
{
    moveTrackItem bare;
    moveTrackDlg dialog(&bare, window.get());
    ASSERT_TRUE(dialog.m_pItem);
    EXPECT_NE(dialog.m_pItem, &bare);
    EXPECT_EQ(dialog.m_pItem->childItems().size(), 2);
    EXPECT_EQ(dialog.m_pGeneral->ui->moveDistance_spinBox->value(), 100);
}

// In English the dialog and the page take the catalogue's texts; the rest stays Chinese.
TEST_F(TrackDialog, FormTextsInEnglish)
{
    LanguageSwitcher().applyEnglish();
    {
        moveTrackDlg dialog(nullptr, window.get());
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Move Track"));
        EXPECT_EQ(dialog.findChild<QPushButton *>(QStringLiteral("m_okBtn"))->text(), QString::fromUtf8("确定"));
        EXPECT_EQ(dialog.findChild<QPushButton *>(QStringLiteral("m_cancelBtn"))->text(), QStringLiteral("Cancel"));
        EXPECT_EQ(dialog.findChild<QPushButton *>(QStringLiteral("m_helpBtn"))->text(), QStringLiteral("Help"));
        EXPECT_EQ(dialog.findChild<QGroupBox *>(QStringLiteral("groupBox_2"))->title(), QString::fromUtf8("预览"));
        auto *tabs = dialog.findChild<QTabWidget *>(QStringLiteral("tabWidget"));
        EXPECT_EQ(tabs->tabText(0), QStringLiteral("AppearanceSet"));
        EXPECT_EQ(tabs->tabText(1), QStringLiteral("PermissionSet"));
        Ui_moveTrackGeneral *ui = dialog.m_pGeneral->ui;
        EXPECT_EQ(ui->groupBox_4->title(), QStringLiteral("Property Setting"));
        EXPECT_EQ(ui->groupBox_3->title(), QString::fromUtf8("范围设置"));
        EXPECT_EQ(ui->label_5->text(), QStringLiteral("RangeType:"));
        EXPECT_EQ(ui->label_4->text(), QString::fromUtf8("写入地址："));
        EXPECT_EQ(ui->range_Combox->itemText(0), QStringLiteral("Const"));
        EXPECT_EQ(ui->range_Combox->itemText(1), QString::fromUtf8("地址"));
        const QStringList directions{QStringLiteral("Up"), QStringLiteral("Down"), QStringLiteral("Left"), QStringLiteral("Right")};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(ui->direction_comboBox->itemText(i), directions.at(i));
        EXPECT_EQ(ui->lib_btn->text(), QStringLiteral("Import pictures from the gallery"));
        EXPECT_EQ(ui->btn_picture->text(), QStringLiteral("Imported pictures from file"));
    }
    LanguageSwitcher().applyChinese();
}

// The page's form alone, on a bare widget.
TEST(TrackForm, TheBareFormStartsAtItsOwnValues)
{
    QWidget page;
    Ui_moveTrackGeneral ui;
    ui.setupUi(&page);
    EXPECT_EQ(page.size(), QSize(669, 471));
    EXPECT_EQ(ui.direction_comboBox->currentText(), QString::fromUtf8("向上"));
    EXPECT_EQ(ui.moveDistance_spinBox->value(), 0);
    EXPECT_EQ(ui.moveDistance_spinBox->maximum(), 900);
    EXPECT_EQ(ui.range_Combox->currentText(), QString::fromUtf8("常量"));
    for (QLineEdit *edit : {ui.max_lineEdit, ui.min_lineEdit, ui.maxAddr_lineEdit, ui.minAddr_lineEdit, ui.writeAddr_lineEdit})
        EXPECT_TRUE(edit->text().isEmpty()) << edit->objectName().toStdString();
    EXPECT_TRUE(ui.write_btn->isFlat());
}
