// The QR code dialog on a new QR code and on a placed one, driven through its widgets.
#include <gtest/gtest.h>

#include <QGraphicsScene>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include "dialogharness.h"
#include "languageswitcher.h"
#include "itemmodifier.h"
#include "qrcodedlg.h"
#include "qrcodegeneral.h"
#include "qrcodeitem.h"
#include "securitywidget.h"
#include "trackfixture.h"
#include "ui_qrcodegeneral.h"

namespace {

// Fixture for the QR code dialog. The dialog edits an item of its own, m_pItem, so the tests read
// the outcome of OK there and check by its saved bytes that the placed item has not changed.
class QrDialog : public testing::Test
{
protected:
    void SetUp() override { window = panelProjectWindow(); }

    // Puts a code on the screen, which owns it from then on. The length goes straight into the
    // parameters, past the dialog's spin box, so a test can pass a value such as 120 that a user
    // could not type.
    QRcodeItem *placedCode(int length, const QString &link)
    {
        auto *item = new QRcodeItem;
        item->initDefaultLook();
        QRcodePara p;
        p.sWriteAddr = QStringLiteral("LW30");
        p.writeAddr = internalAddr(QStringLiteral("LW"), 30);
        p.nLength = length;
        p.sLink = link;
        p.picture.nPicType = 1;
        p.picture.sPicPath = QRcodeItem::markPath();
        item->setQRcodePara(p);
        screen.addItem(item);
        item->setPos(10, 20);
        // A width of 60 differs from the 100 of the dialog's preview, so a dialog that resized the
        // placed item instead of a copy would show in its scene rectangle.
        ItemModifier(item).setWidth(60);
        return item;
    }

    // Uses show() and not exec(), so control comes back after the click and the test can look at
    // result(), or at a dialog that stayed open.
    static void clickOk(QRcodeDlg &dialog)
    {
        dialog.show();
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("pushButton_Ok")), Qt::LeftButton);
    }

    // Declared before the screen and so destroyed after it: the items left on the screen go while
    // the window still exists.
    std::unique_ptr<MainWindow> window;
    QGraphicsScene screen;
};

} // namespace

// Without an item to edit the dialog starts a new code. OK with nothing touched must store the
// same values the widgets showed, in both the typed text and the parsed address.
TEST_F(QrDialog, ANewQrCodeShowsTheDefaultsAndOkKeepsThem)
{
    QRcodeDlg dialog(nullptr, window.get());
    EXPECT_EQ(dialog.size(), QSize(809, 559));
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("二维码"));
    Ui_QRcodeGeneral *ui = dialog.m_pGeneral->ui;
    EXPECT_EQ(ui->lineEdit_writeAddr->text(), QStringLiteral("LW0"));
    EXPECT_EQ(ui->spinBox_Length->value(), 25);
    EXPECT_EQ(ui->spinBox_Length->maximum(), 99);
    EXPECT_EQ(ui->spinBox_Length->minimum(), 0);
    EXPECT_TRUE(ui->lineEdit_link->text().isEmpty());
    clickOk(dialog);
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    const QRcodePara &p = dialog.m_pItem->qrPara();
    EXPECT_EQ(p.sWriteAddr, QStringLiteral("LW0"));
    EXPECT_EQ(p.writeAddr.sText, QStringLiteral("LW0"));
    EXPECT_EQ(p.nLength, 25);
    EXPECT_TRUE(p.sLink.isEmpty());
    EXPECT_EQ(p.picture.nPicType, 1);
    EXPECT_EQ(p.picture.sPicPath, QRcodeItem::markPath());
}

// Blanks before, after and between the words: one blank between words is kept.
TEST_F(QrDialog, TheDescriptionIsSimplified)
{
    QRcodeDlg dialog(nullptr, window.get());
    dialog.m_pGeneral->ui->lineEdit_link->setText(QStringLiteral("  scan \t  this   code "));
    // Zero is the spin box's minimum and a valid length; it must not turn into the default 25.
    dialog.m_pGeneral->ui->spinBox_Length->setValue(0);
    clickOk(dialog);
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.m_pItem->qrPara().sLink, QStringLiteral("scan this code"));
    EXPECT_EQ(dialog.m_pItem->qrPara().nLength, 0);
}

// QSpinBox clamps a value to its maximum, so 120 is shown as 99, and OK stores what is shown even
// though the user changed nothing.
TEST_F(QrDialog, ALoadedLengthAboveTheSpinBoxShowsAndSaves99)
{
    QRcodeItem *item = placedCode(120, QStringLiteral("old"));
    // Saved and read back first, so the dialog opens on an item that came out of the project
    // stream.
    std::unique_ptr<QRcodeItem> back = rereadItem<QRcodeItem>(KIND_QR_CODE, savedItem(*item));
    ASSERT_TRUE(back);
    screen.addItem(back.get());
    QRcodeDlg dialog(back.get(), window.get());
    EXPECT_EQ(dialog.m_pGeneral->ui->spinBox_Length->value(), 99);
    EXPECT_EQ(dialog.m_pGeneral->ui->lineEdit_link->text(), QStringLiteral("old"));
    EXPECT_EQ(dialog.m_pGeneral->ui->lineEdit_writeAddr->text(), QStringLiteral("LW30"));
    clickOk(dialog);
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.m_pItem->qrPara().nLength, 99);
    // The scene owns what is added to it; removing the item leaves the unique_ptr as its only
    // owner.
    screen.removeItem(back.get());
}

// A compile gives the monitor address the words of the character length (13 for 25) and the
// item keeps them: OK without a change hands the code back as it was; an OK that changed the
// length stores the checked address, and the next compile gives it the new length's words.
TEST_F(QrDialog, TheMonitorAddressLengthIsTheCompiles)
{
    // Holds a clone of the first dialog's result, because the item is needed after that dialog has
    // ended with its block.
    std::unique_ptr<QRcodeItem> item;
    {
        QRcodeDlg dialog(nullptr, window.get());
        dialog.m_pGeneral->ui->lineEdit_writeAddr->setText(QStringLiteral("LW30"));
        clickOk(dialog);
        ASSERT_EQ(dialog.result(), QDialog::Accepted);
        item.reset(dynamic_cast<QRcodeItem *>(dialog.m_pItem->Clone()));
    }
    ASSERT_TRUE(item);
    screen.addItem(item.get());
    QByteArray record;
    QStringList errors;
    // Building the record also writes the word count into the item's own address, which is the
    // effect the rest of this test relies on.
    ASSERT_TRUE(item->buildRecord(record, ItemCompileContext(), 0, &errors)) << errors.join(' ').toStdString();
    // Two characters share a word and an odd one takes a word of its own: 25 characters give 13
    // words.
    ASSERT_EQ(item->qrPara().writeAddr.nLength, 13);
    {
        QRcodeDlg dialog(item.get(), window.get());
        clickOk(dialog);
        ASSERT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.m_pItem->qrPara().writeAddr.nLength, 13);
        EXPECT_EQ(dialog.m_pItem->qrPara().writeAddr.sText, QStringLiteral("LW30"));
    }
    QRcodeDlg dialog(item.get(), window.get());
    dialog.m_pGeneral->ui->spinBox_Length->setValue(8);
    clickOk(dialog);
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    // Compared with a freshly constructed address: the changed length has dropped the compiled 13,
    // and no new count exists until the next compile.
    EXPECT_EQ(dialog.m_pItem->qrPara().writeAddr.nLength, PlcAddr().nLength);
    EXPECT_EQ(dialog.m_pItem->qrPara().writeAddr.sText, QStringLiteral("LW30"));
    ASSERT_TRUE(dialog.m_pItem->buildRecord(record, ItemCompileContext(), 0, &errors)) << errors.join(' ').toStdString();
    // 8 characters at two to a word.
    EXPECT_EQ(dialog.m_pItem->qrPara().writeAddr.nLength, 4);
    screen.removeItem(item.get());
}

// A description is stored as typed, however long: the compile cuts what the panel's field
// cannot hold and says so.
TEST_F(QrDialog, ADescriptionLongerThanThePanelsFieldIsStoredWhole)
{
    QRcodeItem *item = placedCode(25, QStringLiteral("keep"));
    const QByteArray before = savedItem(*item);
    QRcodeDlg dialog(item, window.get());
    // One byte for the letter and two for each of the 128 Chinese characters in GB2312. The
    // record's field has 256 bytes with its closing zero, so 257 cannot fit.
    const QString longer = QStringLiteral("a") + QString(128, QChar(0x4E2D)); // 257 bytes
    dialog.m_pGeneral->ui->lineEdit_link->setText(longer);
    // Has to exist before the click, since a message box would open while OK is being handled.
    MessageWatcher messages;
    clickOk(dialog);
    // Lets the event loop run, so that a message arriving after the click is counted too.
    QTest::qWait(20);
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.m_pItem->qrPara().sLink, longer);
    // Even an accepted dialog leaves the placed item alone; the new description is only in
    // m_pItem.
    EXPECT_EQ(savedItem(*item), before);
}

// A refused OK shows one message, keeps the dialog open and puts the focus into the empty field.
TEST_F(QrDialog, AnEmptyMonitorAddressIsRefused)
{
    QRcodeDlg dialog(nullptr, window.get());
    dialog.m_pGeneral->ui->lineEdit_writeAddr->clear();
    MessageWatcher messages;
    clickOk(dialog);
    QTest::qWait(20);
    // Visibility is checked because result() is already 0, the value of Rejected, before any
    // button is pressed.
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(messages.texts.first().startsWith(QString::fromUtf8("写入地址")));
    // QWidget::focusWidget() gives the focus child within the dialog, which does not depend on the
    // window being the active one.
    EXPECT_EQ(dialog.focusWidget(), dialog.m_pGeneral->ui->lineEdit_writeAddr);
}

// Of the security page's three groups, a QR code offers the display condition alone; touch and
// notice are hidden.
TEST_F(QrDialog, OnlyTheDisplayConditionCanBeSet)
{
    QRcodeDlg dialog(nullptr, window.get());
    dialog.show();
    auto *tabs = dialog.findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    ASSERT_TRUE(tabs);
    ASSERT_EQ(tabs->count(), 2);
    // Widgets on a tab that is not current report isVisible() as false. Without this switch the
    // two checks for hidden groups would pass whatever the page does; the check for the visible
    // group guards against that.
    tabs->setCurrentIndex(1);
    EXPECT_FALSE(dialog.m_pSecurity->findChild<QGroupBox *>(QStringLiteral("groupBox_Touch"))->isVisible());
    EXPECT_FALSE(dialog.m_pSecurity->findChild<QGroupBox *>(QStringLiteral("groupBox_Notice"))->isVisible());
    EXPECT_TRUE(dialog.m_pSecurity->findChild<QGroupBox *>(QStringLiteral("GroupV"))->isVisible());
}

// Cancel leaves the screen's item as it was; the preview showed a copy at 100 x 100.
TEST_F(QrDialog, CancelLeavesTheScreensItemUntouched)
{
    QRcodeItem *item = placedCode(10, QStringLiteral("same"));
    const QByteArray before = savedItem(*item);
    // Bytes and area are both taken before the dialog exists, because building its preview is
    // already a chance to alter the item.
    const QRectF area = item->sceneBoundingRect();
    QRcodeDlg dialog(item, window.get());
    EXPECT_NEAR(dialog.m_pItem->sceneBoundingRect().width(), 100, 0.5);
    dialog.m_pGeneral->ui->lineEdit_link->setText(QStringLiteral("changed"));
    dialog.show();
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("pushButton_Cancel")), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(savedItem(*item), before);
    EXPECT_EQ(item->sceneBoundingRect(), area);
}

// In English the dialog's title, Cancel and Help read in English; its OK button, its preview
// group and every text of its page have no English entry and keep their Chinese.
TEST_F(QrDialog, FormTextsInEnglish)
{
    // The switch comes before the dialog is built, so its texts are set up in English.
    LanguageSwitcher().applyEnglish();
    {
        QRcodeDlg dialog(nullptr, window.get());
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("QR Code"));
        EXPECT_EQ(dialog.findChild<QPushButton *>(QStringLiteral("pushButton_Ok"))->text(), QStringLiteral("确认"));
        EXPECT_EQ(dialog.findChild<QPushButton *>(QStringLiteral("pushButton_Cancel"))->text(), QStringLiteral("Cancel"));
        EXPECT_EQ(dialog.findChild<QPushButton *>(QStringLiteral("pushButton_Help"))->text(), QStringLiteral("Help"));
        EXPECT_EQ(dialog.findChild<QGroupBox *>(QStringLiteral("groupBox"))->title(), QStringLiteral("预览"));
        Ui_QRcodeGeneral *ui = dialog.m_pGeneral->ui;
        EXPECT_EQ(ui->groupBox->title(), QStringLiteral("地址"));
        EXPECT_EQ(ui->label_writeAddr->text(), QStringLiteral("监视地址"));
        EXPECT_EQ(ui->label->text(), QStringLiteral("字符长度："));
        EXPECT_EQ(ui->labellink->text(), QStringLiteral("描   述："));
    }
    // The language outlives the switcher object, so it is set back for later tests that expect
    // Chinese texts. The checks above are EXPECTs, which do not leave the test early and skip this
    // line.
    LanguageSwitcher().applyChinese();
}

// The form alone has an empty address and length 0, so the LW0 and 25 of a new code come from the
// code that fills the page, not from the form.
TEST(QrForm, TheBareFormStartsEmpty)
{
    QWidget page;
    Ui_QRcodeGeneral ui;
    ui.setupUi(&page);
    EXPECT_TRUE(ui.lineEdit_writeAddr->text().isEmpty());
    EXPECT_EQ(ui.spinBox_Length->value(), 0);
    EXPECT_EQ(ui.spinBox_Length->minimum(), 0);
    EXPECT_EQ(ui.spinBox_Length->maximum(), 99);
    EXPECT_TRUE(ui.lineEdit_link->text().isEmpty());
    EXPECT_TRUE(ui.btn_writeAddr->isFlat());
}
