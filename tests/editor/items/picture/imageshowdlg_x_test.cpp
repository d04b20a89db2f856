// The picture display dialog as a person uses it on a real window system: an X server of the
// test's own with a window manager, every click and key a real input event sent through it.
#include "../../../support/keyopensbox.h"

#include <QGraphicsView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include "functions/functionsfixture.h"
#include "functions/giffixture.h"
#include "librarydisplay.h"
#include "pictureitemsupport.h"
#include "qimageshowdlg.h"
#include "ui_qimageshowdlg.h"

using namespace RealInput;

namespace {

const char *const kOnXFlag = "TVN_PICTUREDIALOG_ON_X";

TEST(PictureDialogOnX, RealClicksAndKeysOnTheDialog)
{
    runOnOwnXServer(QStringLiteral("1400x900"), true, kOnXFlag, QStringLiteral("PictureDialogRealInput.*"));
}

class PictureDialogRealInput : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        red = writePng(dir.path(), QStringLiteral("red.png"), Qt::red);
        window = gifWindow(0);
    }

    void open()
    {
        dialog = std::make_unique<QImageShowDlg>(nullptr, window.get());
        dialog->chooseFiles = [this](QWidget *, const QString &, const QString &, const QString &) {
            return QStringList{red};
        };
        ASSERT_TRUE(showActive(dialog.get()));
    }

    bool closed() const { return !dialog->isVisible(); }
    Ui_QImageShowDlg *ui() const { return dialog->ui; }

    QTemporaryDir dir;
    QString red;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<QImageShowDlg> dialog;
};

#define REAL_INPUT_TEST(name) OWN_X_SERVER_TEST(kOnXFlag, PictureDialogRealInput, name)

// The dialog opens on the picture tab with the focus on OK. A picture chosen by a click and a
// click on its row in the table leave Return to OK, which hands over the previewed state.
REAL_INPUT_TEST(OkHasTheFirstFocusAndReturnAfterTheClicksAccepts)
{
    open();
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::focusWidget() == ui()->m_okBtn; }, 60000));
    EXPECT_EQ(ui()->tabWidget->currentIndex(), 1);
    ASSERT_TRUE(clickOn(ui()->m_SelectPicpushBtn));
    ASSERT_TRUE(QTest::qWaitFor([this] { return dialog->m_states.value(0).sPath == red; }, 60000));
    QTableWidget *table = ui()->m_tableWidget;
    const QRect cell = table->visualRect(table->model()->index(0, 1));
    ASSERT_TRUE(clickAt(table->viewport(), cell.center()));
    ASSERT_TRUE(QTest::qWaitFor([table] { return table->hasFocus() && table->currentRow() == 0; }, 60000));
    ASSERT_TRUE(key("Return"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return closed(); }, 60000));
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    ASSERT_NE(dialog->m_pNewItem, nullptr);
    EXPECT_EQ(dialog->m_pNewItem->m_states.value(0).sPath, red);
    EXPECT_EQ(dialog->m_pNewItem->m_para.nShowType, 0);
}

// Return with no picture chosen meets the refusal box, titled and with its one button as the
// dialog's own in either interface language; the dialog stays open. Escape then cancels.
REAL_INPUT_TEST(ReturnWithoutAPictureIsRefusedAndEscapeCancels)
{
    inBothLanguages([this] {
        open();
        BoxSeen box;
        ASSERT_TRUE(keyOpensBox("Return", box));
        EXPECT_EQ(box.title, QStringLiteral("Pelrin HMI"));
        EXPECT_EQ(box.text, pickText("没有选择图片!", "No choice pictures!"));
        EXPECT_EQ(box.buttons, pickText("确定", "Ok"));
        EXPECT_TRUE(dialog->isVisible());
        ASSERT_TRUE(QTest::qWaitFor([this] { return dialog->isActiveWindow(); }, 60000));
        ASSERT_TRUE(key("Escape"));
        ASSERT_TRUE(QTest::qWaitFor([this] { return closed(); }, 60000));
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
        dialog.reset();
    });
}

// A placed display of library pictures: OK clicked with a monitor address its bit condition
// refuses meets the refusal box, and once the box is closed the preview still shows the
// state's picture.
REAL_INPUT_TEST(AnOkRefusedForItsAddressLeavesThePreviewShowingThePicture)
{
    const QString vector = writeVector(dir.path(), QStringLiteral("lamp.tvg"));
    const std::unique_ptr<ImageItem> placed = libraryDisplay(window.get(), vector);
    ASSERT_NE(placed, nullptr);
    dialog = std::make_unique<QImageShowDlg>(placed.get(), window.get());
    ASSERT_TRUE(showActive(dialog.get()));
    // The picture's green, as the preview shows it.
    const auto greenShown = [this] {
        const QImage seen = ui()->MainView->viewport()->grab().toImage();
        int green = 0;
        for (int y = 0; y < seen.height(); ++y)
            for (int x = 0; x < seen.width(); ++x)
                green += seen.pixelColor(x, y) == QColor(0, 255, 0);
        return green;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return greenShown() > 0; }, 60000));
    ui()->m_MonitorAddress->setText(QStringLiteral("LW9"));
    QTimer watch;
    ShownBox shown;
    noteNextBox(watch, shown);
    ASSERT_TRUE(clickOn(ui()->m_okBtn));
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return !shown.text.isEmpty() && !qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    }, 60000));
    EXPECT_TRUE(shown.text.startsWith(pickText("位地址", "bit addr"))) << shown.text.toStdString();
    EXPECT_TRUE(dialog->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([this] { return dialog->isActiveWindow(); }, 60000));
    dialog->repaint();
    EXPECT_GT(greenShown(), 0);
    EXPECT_EQ(QApplication::focusWidget(), ui()->m_MonitorAddress);
}

} // namespace
