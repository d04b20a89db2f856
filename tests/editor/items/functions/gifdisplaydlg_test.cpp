// The GIF display dialog driven through its widgets, with GIF files written by the test.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QTranslator>

#include "formtable.h"
#include "functionsfixture.h"
#include "gifdisplaydlg.h"
#include "giffixture.h"
#include "securitywidget.h"
#include "switchfake.h"
#include "ui_gifdisplaydlg.h"

namespace {

// A main window whose message boxes are answered at once and remembered.
struct DialogWindow {
    // The runner installed in the constructor captures this, so the object has to stay where it
    // was built: after a move or copy the messages would still go to the old texts.
    std::unique_ptr<MainWindow> window = gifWindow(0);
    QStringList texts;
    DialogWindow()
    {
        // The main window hands its dialogs to this function instead of running them modally, so
        // no test blocks on a box. Other kinds of dialog also get the answer Ok, but leave nothing
        // in texts.
        window->dialog_runner = [this](QDialog *d) {
            if (auto *box = qobject_cast<QMessageBox *>(d))
                texts << box->text();
            return int(QMessageBox::Ok);
        };
    }
};

// Reads one pixel well inside the frame that the preview currently shows. The GIF frames differ in
// colour, so frameOfColour can turn this pixel back into a frame number. The preview picture has
// to be larger than 50 pixels each way.
QColor previewColour(QStaticPictureDlg &d)
{
    const QImage image = d.m_pPreview->pixmap().toImage();
    return image.pixelColor(50, 50);
}

// Answers the next message box that an address check opens by itself.
void answerNextBox(QStringList &texts)
{
    // A zero timer fires as soon as an event loop runs, here the one inside the box's own modal
    // run. It therefore has to be armed before the click that opens the box; armed afterwards, it
    // would come too late because the click would not return. The list is held by reference and
    // must outlive the timer.
    QTimer::singleShot(0, [&texts] {
        // If something other than a message box is modal, or nothing is, no text is recorded, and
        // a test that counts the texts notices.
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            texts << box->text();
            box->accept();
        }
    });
}

// Steps the run without waiting for real time, so the number of frames advanced is exact. The
// signal is invoked by name because QTimer keeps timeout private to itself, and the direct
// connection finishes each step before the next begins.
void tick(QStaticPictureDlg &d, int times)
{
    for (int i = 0; i < times; ++i)
        QMetaObject::invokeMethod(d.m_pTimer, "timeout", Qt::DirectConnection);
}

} // namespace

// With a null item the dialog starts as a new one: no item exists until a picture is chosen, and
// the controls that belong to the control bit stay disabled until its check box is ticked.
TEST(GifDialog, ANewDialogRefusesOkWithoutAPictureAndHasTheControlBitOff)
{
    DialogWindow w;
    QStaticPictureDlg d(nullptr, w.window.get());
    EXPECT_EQ(d.m_pItem, nullptr);
    // The field carries a default address although it is disabled.
    EXPECT_EQ(d.ui->ControlBit->text(), QStringLiteral("LB0"));
    for (QWidget *c : {static_cast<QWidget *>(d.ui->label_3), static_cast<QWidget *>(d.ui->ControlBit),
                       static_cast<QWidget *>(d.ui->pushButton), static_cast<QWidget *>(d.ui->label_4),
                       static_cast<QWidget *>(d.ui->available_0), static_cast<QWidget *>(d.ui->available_1)})
        EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
    EXPECT_FALSE(d.ui->IfBitControl->isChecked());
    EXPECT_EQ(d.ui->tabWidget->count(), 2);
    EXPECT_EQ(d.ui->tabWidget->tabText(1), pickText("权限设置", "permissionSet"));

    // Without a picture there is nothing to run, so the click must change neither the caption nor
    // the timer.
    d.ui->m_runstopbtn->click();
    EXPECT_EQ(d.ui->m_runstopbtn->text(), QStringLiteral("运行测试"));
    EXPECT_FALSE(d.m_pTimer->isActive());

    d.ui->m_okBtn->click();
    EXPECT_EQ(w.texts, QStringList{pickText("没有选择图片！", "No image selection!")});
    // A dialog's result starts at 0, which is also the value of Rejected; an accept would show
    // here as 1.
    EXPECT_EQ(d.result(), 0);
    EXPECT_TRUE(d.isVisible() || d.result() == 0);
}

// The limit is checked on both sides of its edge: 1024000 bytes pass and 1024001 are refused. The
// padding adds bytes to a small two-frame GIF, so the picture itself stays tiny and only the file
// size can decide.
TEST(GifDialog, TheSizeLimitIsTheFileSizeOnDiskTheLimitIncluded)
{
    DialogWindow w;
    GifFiles files;
    const QByteArray gif = Gif89a::make(10, 10, 2);
    const QString small = files.gif(QStringLiteral("small.gif"), 3);
    const QString atLimit = files.write(QStringLiteral("limit.gif"), Gif89a::padded(gif, 1024000));
    const QString over = files.write(QStringLiteral("over.gif"), Gif89a::padded(gif, 1024001));
    // Confirms the sizes on disk first, since a file off by one byte would make the checks of the
    // edge meaningless.
    ASSERT_EQ(QFileInfo(atLimit).size(), 1024000);
    ASSERT_EQ(QFileInfo(over).size(), 1024001);

    QStaticPictureDlg d(nullptr, w.window.get());
    // A valid picture goes in first, so that the refusals below have an item, a path and a frame
    // count to leave untouched.
    ASSERT_TRUE(d.choosePicture(small));
    QStaticPictureItem *before = d.m_pItem;
    EXPECT_FALSE(d.choosePicture(over));
    EXPECT_EQ(w.texts, QStringList{pickText("GIF大小超过1M，无法添加！", "GIF size over 1M, cannot be added!")});
    // The pointer is compared, not just the contents: a refused file must not even replace the
    // item by an equal one.
    EXPECT_EQ(d.m_pItem, before);
    EXPECT_EQ(d.m_pItem->m_sGifPath, small);
    EXPECT_EQ(d.m_nFrameCount, 3);

    ASSERT_TRUE(d.choosePicture(atLimit));
    EXPECT_EQ(d.m_pItem->m_sGifPath, atLimit);
    // Two frames instead of the earlier three show that the padded file was really read.
    EXPECT_EQ(d.m_nFrameCount, 2);
    // The one text is still the refusal of the larger file; accepting a file adds no message.
    EXPECT_EQ(w.texts.size(), 1);
    // The picture folder is the file's folder without the final slash.
    EXPECT_EQ(w.window->m_strLastPicPath, files.dir.path());
    EXPECT_FALSE(w.window->m_strLastPicPath.endsWith(QLatin1Char('/')));

    // Not a picture at all: nothing changes and nothing is said.
    const QString text = files.write(QStringLiteral("text.gif"), QByteArray("not a picture"));
    EXPECT_FALSE(d.choosePicture(text));
    EXPECT_EQ(d.m_pItem->m_sGifPath, atLimit);
    EXPECT_EQ(w.texts.size(), 1);
}

// Follows one dialog through run, stop, resume, a change of file and both ways of closing. The
// steps build on each other: each expected frame depends on the ticks before it.
TEST(GifDialog, TheTestRunStepsTenTimesASecondStopsAndResumesWhereItStopped)
{
    DialogWindow w;
    GifFiles files;
    QStaticPictureDlg d(nullptr, w.window.get());
    ASSERT_TRUE(d.choosePicture(files.gif(QStringLiteral("five.gif"), 5)));
    EXPECT_EQ(frameOfColour(previewColour(d), 5), 0);
    d.ui->m_runstopbtn->click();
    EXPECT_EQ(d.ui->m_runstopbtn->text(), QStringLiteral("停止运行"));
    ASSERT_TRUE(d.m_pTimer->isActive());
    // 100 ms between frames gives ten steps a second.
    EXPECT_EQ(d.m_pTimer->interval(), 100);
    tick(d, 7);
    d.ui->m_runstopbtn->click();
    EXPECT_EQ(d.ui->m_runstopbtn->text(), QStringLiteral("运行测试"));
    EXPECT_FALSE(d.m_pTimer->isActive());
    // Seven steps through five frames wrap once: 7 % 5 = 2.
    EXPECT_EQ(d.m_nCurFrame, 2);
    EXPECT_EQ(frameOfColour(previewColour(d), 5), 2);
    d.ui->m_runstopbtn->click();
    // Starting again neither rewinds nor steps; the preview moves with the next tick, from 2 to 3.
    EXPECT_EQ(frameOfColour(previewColour(d), 5), 2);
    tick(d, 1);
    EXPECT_EQ(frameOfColour(previewColour(d), 5), 3);

    // A new file while running: the run goes on from its frame 0.
    ASSERT_TRUE(d.choosePicture(files.gif(QStringLiteral("three.gif"), 3)));
    // Choosing a file does not stop the timer, but the frame index must restart: frame 3 of the
    // old file would lie outside the three frames of the new one.
    EXPECT_TRUE(d.m_pTimer->isActive());
    EXPECT_EQ(d.m_nCurFrame, 0);
    EXPECT_EQ(frameOfColour(previewColour(d), 3), 0);
    tick(d, 4);
    // Four steps through three frames: 4 % 3 = 1.
    EXPECT_EQ(frameOfColour(previewColour(d), 3), 1);

    // Cancel stops the run, and so does Escape.
    d.ui->m_cancelBtn->click();
    EXPECT_FALSE(d.m_pTimer->isActive());
    EXPECT_EQ(d.result(), QDialog::Rejected);
    // Shown again so that the check at the end, that the dialog is hidden, can be put down to
    // Escape.
    d.show();
    // Cancel left the caption as it was: the next click stops, the one after runs.
    d.ui->m_runstopbtn->click();
    EXPECT_EQ(d.ui->m_runstopbtn->text(), QStringLiteral("运行测试"));
    d.ui->m_runstopbtn->click();
    ASSERT_TRUE(d.m_pTimer->isActive());
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Sent directly to the dialog, so it is handled before the next line and does not depend on
    // which window has the keyboard. QDialog turns Escape into a reject.
    QCoreApplication::sendEvent(&d, &escape);
    EXPECT_FALSE(d.m_pTimer->isActive());
    EXPECT_FALSE(d.isVisible());
}

// The run button's captions are compared as the interface shows them: in English too a click
// starts the run and the next one stops it.
TEST(GifDialog, TheRunButtonTogglesUnderTheEnglishCaptions)
{
    DialogWindow w;
    GifFiles files;
    // Created before the dialog, whose texts are translated while it is being built, and destroyed
    // after it.
    EnglishInterface english;
    // If the catalogue failed to load, the captions would stay Chinese and the comparisons below
    // would say nothing about English.
    ASSERT_TRUE(english.loaded());
    QStaticPictureDlg d(nullptr, w.window.get());
    ASSERT_TRUE(d.choosePicture(files.gif(QStringLiteral("five.gif"), 5)));
    ASSERT_EQ(d.ui->m_runstopbtn->text(), QStringLiteral("Run Testing"));
    d.ui->m_runstopbtn->click();
    EXPECT_EQ(d.ui->m_runstopbtn->text(), QStringLiteral("Stop Running"));
    EXPECT_TRUE(d.m_pTimer->isActive());
    d.ui->m_runstopbtn->click();
    EXPECT_EQ(d.ui->m_runstopbtn->text(), QStringLiteral("Run Testing"));
    EXPECT_FALSE(d.m_pTimer->isActive());
}

// Three cases share one GIF: bit control off, on with a valid address, and on with a bad one. The
// file is 30 by 20, so its recorded size cannot be confused with the 100 by 100 size of the item.
TEST(GifDialog, OkWritesTheControlBitOnlyUnderBitControlAndMakesAHundredSquareItem)
{
    DialogWindow w;
    GifFiles files;
    const QString path = files.gif(QStringLiteral("a.gif"), 3, 30, 20);
    {
        QStaticPictureDlg d(nullptr, w.window.get());
        ASSERT_TRUE(d.choosePicture(path));
        // An address that could not pass the check is accepted here because bit control is off: it
        // is neither checked nor stored, and the item keeps its empty default address.
        d.ui->ControlBit->setText(QStringLiteral("nonsense"));
        d.ui->m_runstopbtn->click();
        d.ui->m_okBtn->click();
        EXPECT_EQ(d.result(), QDialog::Accepted);
        // OK ends a test run that is still going, as Cancel does.
        EXPECT_FALSE(d.m_pTimer->isActive());
        EXPECT_EQ(d.m_pItem->m_nBitControl, 0);
        EXPECT_TRUE(d.m_pItem->m_sControlBit.isEmpty());
        EXPECT_EQ(d.m_pItem->m_controlAddr.sText, PlcAddr().sText);
        EXPECT_EQ(d.m_pItem->m_nGifWidth, 30);
        EXPECT_EQ(d.m_pItem->m_nGifHeight, 20);
        EXPECT_EQ(d.m_pItem->sceneBoundingRect().size(), QSizeF(100, 100));
        EXPECT_EQ(d.m_pItem->childItems().size(), 2);
    }
    {
        QStaticPictureDlg d(nullptr, w.window.get());
        ASSERT_TRUE(d.choosePicture(path));
        d.ui->IfBitControl->click();
        EXPECT_TRUE(d.ui->ControlBit->isEnabled());
        d.ui->ControlBit->setText(QStringLiteral("LB17"));
        // A new dialog starts with the other button, 1, selected, so a stored state of 0 proves
        // that the choice was read.
        d.ui->available_0->click();
        d.ui->m_okBtn->click();
        ASSERT_EQ(d.result(), QDialog::Accepted) << w.texts.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(d.m_pItem->m_nBitControl, 1);
        EXPECT_EQ(d.m_pItem->m_nValidState, 0);
        EXPECT_EQ(d.m_pItem->m_sControlBit, QStringLiteral("LB17"));
        EXPECT_EQ(d.m_pItem->m_controlAddr.sText, QStringLiteral("LB17"));
    }
    // A bad control bit keeps the dialog open with the focus on it; the refusal is headed by
    // the field's Chinese name in either interface language.
    inBothLanguages([&] {
        QStaticPictureDlg d(nullptr, w.window.get());
        d.show();
        ASSERT_TRUE(d.choosePicture(path));
        d.ui->IfBitControl->click();
        d.ui->ControlBit->setText(QStringLiteral("QQ9"));
        // The list is shared by both rounds; without clearing it the second round would count two
        // texts.
        w.texts.clear();
        // The address check opens its box itself and does not pass through dialog_runner, so the
        // answer has to be prepared before OK is clicked.
        answerNextBox(w.texts);
        d.ui->m_okBtn->click();
        EXPECT_NE(d.result(), QDialog::Accepted);
        ASSERT_EQ(w.texts.size(), 1);
        EXPECT_TRUE(w.texts.last().startsWith(QStringLiteral("控制位地址"))) << w.texts.last().toStdString();
        // The refused address must leave nothing half written: the item has not been switched to
        // bit control either.
        EXPECT_EQ(d.m_pItem->m_nBitControl, 0);
        EXPECT_EQ(d.focusWidget(), d.ui->ControlBit);
    });
}

// Each setting differs from what a new dialog would give, such as state 0 and bit LB21, so a value
// lost on the way through the dialog cannot pass as a default.
TEST(GifDialog, AnEditedItemAcceptedUnchangedComesBackTheSame)
{
    DialogWindow w;
    GifFiles files;
    std::unique_ptr<QStaticPictureItem> item(makeGifItem(files.gif(QStringLiteral("a.gif"), 4, 24, 18)));
    item->m_nBitControl = 1;
    item->m_nValidState = 0;
    item->m_controlAddr = internalAddr(QStringLiteral("LB"), 21);
    item->m_sControlBit = QStringLiteral("LB21");
    item->m_security.showEnabled = true;
    item->m_security.showMode = ByBit;
    item->m_security.showAddr = internalAddr(QStringLiteral("LB"), 22);
    // The scale is not meant to come back: the item made by the dialog measures 100 by 100 again,
    // as checked below.
    item->setTransform(QTransform::fromScale(2, 3));

    QStaticPictureDlg d(item.get(), w.window.get());
    EXPECT_TRUE(d.ui->IfBitControl->isChecked());
    EXPECT_TRUE(d.ui->available_0->isChecked());
    EXPECT_TRUE(d.ui->ControlBit->isEnabled());
    EXPECT_EQ(d.ui->ControlBit->text(), QStringLiteral("LB21"));
    EXPECT_EQ(d.m_nFrameCount, 4);
    ASSERT_NE(d.m_pItem, nullptr);
    // The dialog works on an item of its own; the edited one still belongs to the test and serves
    // as the reference for the comparisons.
    EXPECT_NE(d.m_pItem, item.get());
    d.ui->m_okBtn->click();
    ASSERT_EQ(d.result(), QDialog::Accepted) << w.texts.join(QLatin1Char('\n')).toStdString();
    QStaticPictureItem *made = d.m_pItem;
    EXPECT_EQ(made->m_sGifPath, item->m_sGifPath);
    EXPECT_EQ(made->m_nGifWidth, 24);
    EXPECT_EQ(made->m_nGifHeight, 18);
    EXPECT_EQ(made->m_nBitControl, 1);
    EXPECT_EQ(made->m_nValidState, 0);
    EXPECT_EQ(made->m_controlAddr.sText, QStringLiteral("LB21"));
    EXPECT_TRUE(made->m_security.showEnabled);
    EXPECT_EQ(made->m_security.showAddr.sText, QStringLiteral("LB22"));
    EXPECT_EQ(made->sceneBoundingRect().size(), QSizeF(100, 100));

    // The edited item's file gone: the settings come back with an empty picture.
    QFile::remove(item->m_sGifPath);
    QStaticPictureDlg gone(item.get(), w.window.get());
    ASSERT_NE(gone.m_pItem, nullptr);
    // OK goes through although the file cannot be read, unlike in a new dialog without a picture.
    // The path is kept, so the item still names its file.
    gone.ui->m_okBtn->click();
    EXPECT_EQ(gone.result(), QDialog::Accepted);
    EXPECT_EQ(gone.m_pItem->m_sGifPath, item->m_sGifPath);
}

// Checks the bare form against a table, then the initial states in the real dialog, then its texts
// in English and back in Chinese.
TEST(GifDialog, TheFormHasItsWidgetsInitialStatesAndEnglishTexts)
{
    DialogWindow w;
    QStaticPictureDlg d(nullptr, w.window.get());
    EXPECT_EQ(d.objectName(), QStringLiteral("QStaticPictureDlg"));
    EXPECT_EQ(d.size(), QSize(834, 541));
    EXPECT_EQ(d.minimumSize(), d.maximumSize());
    // The form alone: the permission page the dialog adds has widgets of the same names.
    QDialog bare;
    Ui_QStaticPictureDlg form;
    // setupUi also gives the unnamed dialog its object name, which is the parent name that the
    // top-level rows expect.
    form.setupUi(&bare);
    EXPECT_EQ(bare.size(), QSize(834, 541));
    // Geometry is relative to the parent named in the row. A null text skips the text check, while
    // an empty one demands that the button has no caption.
    expectForm(bare, {
        {"QPushButton", "m_helpBtn", "QStaticPictureDlg", QRect(650, 500, 75, 30), "帮助"},
        {"QPushButton", "m_okBtn", "QStaticPictureDlg", QRect(470, 500, 75, 30), "确定"},
        {"QPushButton", "m_cancelBtn", "QStaticPictureDlg", QRect(560, 500, 75, 30), "取消"},
        {"QTabWidget", "tabWidget", "QStaticPictureDlg", QRect(20, 10, 611, 471), nullptr},
        {"QGroupBox", "groupBox_2", "tab", QRect(10, 10, 471, 111), "图片属性"},
        {"QLabel", "label_7", "groupBox_2", QRect(30, 40, 91, 31), "选择图片："},
        {"QPushButton", "m_runstopbtn", "groupBox_2", QRect(130, 40, 281, 31), "运行测试"},
        {"QPushButton", "m_pathbtn", "groupBox_2", QRect(410, 40, 31, 31), ""},
        {"QGroupBox", "groupBox_3", "tab", QRect(10, 130, 471, 181), "控制"},
        {"QRadioButton", "available_0", "groupBox_3", QRect(130, 140, 51, 16), "0"},
        {"QLabel", "label_3", "groupBox_3", QRect(30, 69, 91, 21), "控制位："},
        {"QLineEdit", "ControlBit", "groupBox_3", QRect(130, 70, 211, 21), nullptr},
        {"QRadioButton", "available_1", "groupBox_3", QRect(130, 115, 51, 16), "1"},
        {"QCheckBox", "IfBitControl", "groupBox_3", QRect(30, 30, 271, 16), "受位控制"},
        {"QPushButton", "pushButton", "groupBox_3", QRect(340, 70, 21, 23), ""},
        {"QLabel", "label_4", "groupBox_3", QRect(30, 115, 91, 16), "有效状态："},
        {"QGroupBox", "groupBox_4", "QStaticPictureDlg", QRect(650, 30, 171, 221), "预览"},
        {"QGraphicsView", "MainView", "groupBox_4", QRect(10, 20, 151, 191), nullptr},
    });
    EXPECT_TRUE(d.ui->available_1->isChecked());
    EXPECT_FALSE(d.ui->available_0->isChecked());
    EXPECT_FALSE(d.ui->IfBitControl->isChecked());
    EXPECT_EQ(d.ui->tabWidget->currentIndex(), 0);
    EXPECT_EQ(d.ui->tabWidget->tabText(0), QStringLiteral("基本"));
    EXPECT_EQ(d.ui->m_pathbtn->focusPolicy(), Qt::NoFocus);
    EXPECT_FALSE(d.ui->m_pathbtn->icon().isNull());
    EXPECT_FALSE(d.ui->pushButton->icon().isNull());
    EXPECT_EQ(d.ui->MainView->styleSheet(), QStringLiteral("background-color: rgba(255, 255, 255, 0);"));
    EXPECT_EQ(d.windowTitle(), QStringLiteral("GIF显示器"));

    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(":/language/images/language/En.qm")));
    QCoreApplication::installTranslator(&english);
    // Installing the catalogue does not by itself rewrite texts already set on the widgets, so the
    // form is told to fetch them again.
    d.ui->retranslateUi(&d);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("GIF Display"));
    EXPECT_EQ(d.ui->m_okBtn->text(), QStringLiteral("Ok"));
    EXPECT_EQ(d.ui->tabWidget->tabText(0), QStringLiteral("BasicSet"));
    EXPECT_EQ(d.ui->groupBox_2->title(), QStringLiteral("Picture Prop"));
    EXPECT_EQ(d.ui->label_7->text(), QStringLiteral("Select Pic"));
    EXPECT_EQ(d.ui->m_runstopbtn->text(), QStringLiteral("Run Testing"));
    EXPECT_EQ(d.ui->IfBitControl->text(), QStringLiteral("By Bit Control"));
    EXPECT_EQ(d.ui->label_4->text(), QStringLiteral("Valid State:"));
    EXPECT_EQ(d.ui->available_0->text(), QStringLiteral("0"));
    // The translator applies to the whole application, so it is taken out before later tests run.
    // The second retranslation then falls back to the Chinese source texts.
    QCoreApplication::removeTranslator(&english);
    d.ui->retranslateUi(&d);
    EXPECT_EQ(d.ui->m_okBtn->text(), QStringLiteral("确定"));
}
