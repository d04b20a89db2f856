// The picture display dialog driven through its own widgets, with real picture files.
#include <gtest/gtest.h>

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTranslator>

#include "../../address/pagetesting.h"
#include "functions/formtable.h"
#include "language.h"
#include "mainwindow.h"
#include "modelparam.h"
#include "librarydisplay.h"
#include "pictureitemsupport.h"
#include "qimageshowdlg.h"
#include "sysparameter.h"
#include "ui_qimageshowdlg.h"

using pagetesting::closingBoxes;

namespace {

// Drives the picture display dialog by clicking its buttons and filling its fields, then compares
// its states, table, preview scene and result item with what is expected. Each fixture test gets a
// fresh project window and three one-colour PNG files, builds the dialog on that window, and
// replaces the file or library chooser with a lambda where a picture must be picked. OK is pressed
// through a helper that returns the texts of the boxes raised, so an empty list stands for an OK
// without complaint. The window carries the last picture path from one choice to the next. The
// form tests need no project: they lay the bare form on a plain dialog and read its widgets.
std::unique_ptr<MainWindow> projectWindow()
{
    auto window = std::make_unique<MainWindow>();
    // The model has to be in the map before resetProject() runs, and its name and language count
    // go into the system parameters only afterwards, so that the reset cannot replace them.
    ModelParam model;
    model.addrRange = 9999;
    window->m_modelParamMap.insert(QStringLiteral("TestPanel"), model);
    window->resetProject();
    window->m_pSysParameter->model.modelName = QStringLiteral("TestPanel");
    window->m_pSysParameter->model.languageCount = 1;
    return window;
}

class ImageShowDialog : public testing::Test
{
protected:
    // A failed assertion here keeps the test body from running, so the tests may use the window
    // and the files unchecked.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        window = projectWindow();
        // The files are 40 x 30 by writePng's default, so the item sizes of 100 x 86 and 100 x 100
        // in the tests do not come from the files themselves.
        red = writePng(dir.path(), "red.png", Qt::red);
        green = writePng(dir.path(), "green.png", Qt::green);
        blue = writePng(dir.path(), "blue.png", Qt::blue);
    }

    // The file chooser answers with these files and notes where it started.
    void answer(QImageShowDlg &dialog, const QStringList &files)
    {
        // The list is captured by value and outlives the caller's temporary. A later answer() on
        // the same dialog replaces the files, while startedAt keeps growing through the whole
        // test.
        dialog.chooseFiles = [this, files](QWidget *, const QString &, const QString &start, const QString &) {
            startedAt << start;
            return files;
        };
    }

    // A multi-picture display switched by time with the state count given.
    void multiByTime(QImageShowDlg &dialog, int states)
    {
        // The time button is not clicked here: the helper relies on time being the condition in
        // force when the display becomes a multiple one.
        dialog.ui->m_MutilradioBtn->click();
        dialog.ui->m_StatuspBox->setValue(states);
        // A fatal assertion in a helper leaves only the helper, so the calling test goes on after
        // a wrong state count.
        ASSERT_EQ(dialog.m_states.size(), states);
        ASSERT_EQ(dialog.ui->m_tableWidget->rowCount(), states);
    }

    // Reads the file name in column 1; column 0 holds the state number. A row without an item
    // gives a null string, which isEmpty() and a comparison with "" treat like an empty one.
    QString cell(QImageShowDlg &dialog, int row) const
    {
        QTableWidgetItem *item = dialog.ui->m_tableWidget->item(row, 1);
        return item ? item->text() : QString();
    }

    // Clicks OK and returns the texts of the boxes it raised. A refusal gives one text; an
    // accepted dialog gives an empty list.
    QStringList okBoxes(QImageShowDlg &dialog)
    {
        return closingBoxes([&] { dialog.ui->m_okBtn->click(); });
    }

    // Members are destroyed in reverse order, so the window goes before the directory and its
    // picture files.
    QTemporaryDir dir;
    std::unique_ptr<MainWindow> window;
    QString red, green, blue;
    QStringList startedAt;
};

} // namespace

TEST_F(ImageShowDialog, ANewDisplayIsOneStaticStateWithoutPicture)
{
    QImageShowDlg dialog(nullptr, window.get());
    EXPECT_EQ(dialog.size(), QSize(779, 539));
    EXPECT_EQ(dialog.ui->tabWidget->currentIndex(), 1);
    EXPECT_EQ(dialog.ui->tabWidget->count(), 3);
    EXPECT_TRUE(dialog.ui->m_SingleradioBtn->isChecked());
    // The dialog is never shown here, so isVisible() would be false for every widget.
    // isVisibleTo() tells whether the button would appear once the dialog does.
    EXPECT_FALSE(dialog.ui->m_FixedradioBtn->isVisibleTo(&dialog));
    EXPECT_EQ(dialog.ui->m_tableWidget->rowCount(), 1);
    EXPECT_EQ(dialog.ui->m_tableWidget->item(0, 0)->text(), QStringLiteral("0"));
    EXPECT_EQ(dialog.m_states.size(), 1);
    EXPECT_TRUE(dialog.ui->m_SelectLibpushBtn->isEnabled());
    EXPECT_EQ(dialog.ui->Monitor_Address_EntryBtn->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(dialog.ui->m_deletepicbtn->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(dialog.ui->m_TimespBox->minimum(), 1);
    EXPECT_EQ(dialog.ui->m_TimespBox->maximum(), 1000);
    const QStringList boxes = okBoxes(dialog);
    EXPECT_EQ(boxes, QStringList{pickText("没有选择图片!", "No choice pictures!")});
    // 0 is also the result of a dialog nobody has closed; the check shows that the refused OK did
    // not accept.
    EXPECT_EQ(dialog.result(), 0);
}

TEST_F(ImageShowDialog, ChoosingFilesFillsStatesFromTheCurrentRow)
{
    // Files go to consecutive rows from the current one. Two files into three states leave the
    // third cell empty and make an item; three files into two states fill both rows, drop blue,
    // and leave the dialog without an item or preview.
    const struct {
        const char *name;
        int states;
        QStringList files;
        QStringList cells;
        bool newItem;
    } cases[] = {
        {"two files at state 0 of three", 3, {"red", "green"}, {"red.png", "green.png", ""}, true},
        {"three files into two states", 2, {"red", "green", "blue"}, {"red.png", "green.png"}, false},
    };
    for (const auto &c : cases) {
        // The dialog is new for each case, but the window and its last picture path are shared by
        // both.
        QImageShowDlg dialog(nullptr, window.get());
        multiByTime(dialog, c.states);
        QStringList files;
        for (const QString &f : c.files)
            files << dir.filePath(f + QStringLiteral(".png"));
        answer(dialog, files);
        dialog.ui->m_SelectPicpushBtn->click();
        QStringList cells;
        for (int r = 0; r < c.states; ++r)
            cells << cell(dialog, r);
        EXPECT_EQ(cells, c.cells) << c.name;
        EXPECT_EQ(window->m_strLastPicPath, files.first()) << c.name;
        EXPECT_EQ(dialog.m_pNewItem != nullptr, c.newItem) << c.name;
        if (c.newItem) {
            // A chosen file makes a 100 x 86 item; the preview shows the first file.
            EXPECT_EQ(dialog.m_pNewItem->curState(), 0);
            EXPECT_EQ(dialog.m_pNewItem->sceneBoundingRect().size(), QSizeF(100, 86));
            // items() lists children as well, so a count of one means that a lone pixmap item is
            // on show, not a display group together with its picture child.
            ASSERT_EQ(dialog.m_pScene->items().size(), 1) << c.name;
            auto *shown = dynamic_cast<QGraphicsPixmapItem *>(dialog.m_pScene->items().first());
            ASSERT_NE(shown, nullptr);
            // Each file has a single colour, so one pixel is enough to tell which file is shown.
            EXPECT_EQ(shown->pixmap().toImage().pixelColor(3, 3), QColor(Qt::red));
        } else {
            EXPECT_TRUE(dialog.m_pScene->items().isEmpty()) << c.name;
        }
    }
}

// OK hands over the display at the state the table previewed last, with that state's picture.
TEST_F(ImageShowDialog, OkGivesTheDisplayAtTheStatePreviewedLast)
{
    QImageShowDlg dialog(nullptr, window.get());
    multiByTime(dialog, 3);
    // The files fill states 0, 1 and 2 in this order, so a display handed over at state 2 must
    // carry blue.
    answer(dialog, {red, green, blue});
    dialog.ui->m_SelectPicpushBtn->click();
    dialog.ui->m_tableWidget->setCurrentCell(2, 1);
    // setCurrentCell() moves the current row without emitting clicked, so the slot that previews
    // the row is called directly.
    dialog.on_m_tableWidget_clicked(dialog.ui->m_tableWidget->currentIndex());
    ASSERT_TRUE(dialog.m_pNewItem);
    ASSERT_EQ(dialog.m_pNewItem->curState(), 2);
    EXPECT_TRUE(okBoxes(dialog).isEmpty());
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.m_pNewItem->curState(), 2);
    // value(0) gives null for a display without children, which the next assertion catches before
    // the cast.
    QGraphicsItem *picture = dialog.m_pNewItem->childItems().value(0);
    ASSERT_TRUE(picture && picture->type() == PixmapItemType);
    EXPECT_EQ(static_cast<QPixmapItem *>(picture)->pixmap().toImage().pixelColor(3, 3), QColor(Qt::blue));
}

TEST_F(ImageShowDialog, TheNextChooserStartsAtTheLastPictureAndANonPictureChangesNothing)
{
    QImageShowDlg dialog(nullptr, window.get());
    // The name ends in .png but the content is text, so the refusal has to come from reading the
    // file and not from its extension.
    const QString text = dir.filePath("notes.png");
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();
    // The unreadable file comes first and a good one second. The whole choice is dropped: red does
    // not reach the table either, and the last path stays empty.
    answer(dialog, {text, red});
    dialog.ui->m_SelectPicpushBtn->click();
    EXPECT_TRUE(cell(dialog, 0).isEmpty());
    EXPECT_EQ(dialog.m_pNewItem, nullptr);
    EXPECT_TRUE(window->m_strLastPicPath.isEmpty());
    answer(dialog, {red});
    dialog.ui->m_SelectPicpushBtn->click();
    answer(dialog, {green});
    dialog.ui->m_SelectPicpushBtn->click();
    // Three choosers were opened. The second still starts at the empty path because the refused
    // choice noted nothing; the third starts at red, noted by the second.
    EXPECT_EQ(startedAt, QStringList({QString(), QString(), red}));
}

TEST_F(ImageShowDialog, ConditionsBoundTheStateCount)
{
    QImageShowDlg dialog(nullptr, window.get());
    multiByTime(dialog, 5);
    // The states are written straight into the dialog, past the chooser: red at even states, green
    // at odd ones. Red at state 0 is thus the lowest picture left after the cut to two states.
    for (int r = 0; r < 5; ++r)
        dialog.m_states[r] = fileState(r % 2 ? green : red, qint16(r));
    EXPECT_TRUE(dialog.ui->m_TimespBox->isEnabled());
    EXPECT_FALSE(dialog.ui->m_MonitorAddress->isEnabled());

    // A bit has two values, so the count drops from 5 to 2 and its box is locked. The interval and
    // the address swap their enabled state, as the time condition no longer applies.
    dialog.ui->m_BitradioBtn->click();
    EXPECT_EQ(dialog.ui->m_StatuspBox->value(), 2);
    EXPECT_FALSE(dialog.ui->m_StatuspBox->isEnabled());
    EXPECT_EQ(dialog.m_states.size(), 2);
    EXPECT_EQ(dialog.ui->m_tableWidget->rowCount(), 2);
    EXPECT_FALSE(dialog.ui->m_TimespBox->isEnabled());
    EXPECT_TRUE(dialog.ui->m_MonitorAddress->isEnabled());
    // The lowest state with a picture is shown again, as a 100 x 100 item.
    ASSERT_NE(dialog.m_pNewItem, nullptr);
    EXPECT_EQ(dialog.m_pNewItem->sceneBoundingRect().size(), QSizeF(100, 100));

    dialog.ui->m_FixedradioBtn->click();
    // The value condition limits the count to 32, below the 512 the form is built with, and
    // unlocks the box again.
    EXPECT_EQ(dialog.ui->m_StatuspBox->maximum(), 32);
    EXPECT_TRUE(dialog.ui->m_StatuspBox->isEnabled());

    // Going back to a static picture leaves one state, hides the condition buttons and makes time
    // the chosen condition again.
    dialog.ui->m_SingleradioBtn->click();
    EXPECT_EQ(dialog.ui->m_StatuspBox->value(), 1);
    EXPECT_EQ(dialog.m_states.size(), 1);
    EXPECT_FALSE(dialog.ui->m_FixedradioBtn->isVisibleTo(&dialog));
    EXPECT_TRUE(dialog.ui->m_TimeradioBtn->isChecked());
}

TEST_F(ImageShowDialog, BitAndValueConditionsRememberTheirOwnAddressTexts)
{
    QImageShowDlg dialog(nullptr, window.get());
    // The condition buttons are hidden while the display is static, so the multiple display is
    // chosen first.
    dialog.ui->m_MutilradioBtn->click();
    QLineEdit *edit = dialog.ui->m_MonitorAddress;
    dialog.ui->m_BitradioBtn->click();
    EXPECT_EQ(edit->text(), QStringLiteral("LB0"));
    edit->setText(QStringLiteral("LB77"));
    // setText() does not emit editingFinished, so the signal is sent by hand, as if the user had
    // left the field.
    emit edit->editingFinished();
    dialog.ui->m_FixedradioBtn->click();
    EXPECT_EQ(edit->text(), QStringLiteral("LW0"));
    edit->setText(QStringLiteral("LW300"));
    emit edit->editingFinished();
    // Each condition keeps its own text: returning to the bit brings back LB77, not the LW300
    // typed in between.
    dialog.ui->m_BitradioBtn->click();
    EXPECT_EQ(edit->text(), QStringLiteral("LB77"));
    dialog.ui->m_FixedradioBtn->click();
    EXPECT_EQ(edit->text(), QStringLiteral("LW300"));
}

TEST_F(ImageShowDialog, OkRefusesUntilAPictureAndAnItemAndAGoodAddressAreThere)
{
    ImageItem placed;
    // State 0 has a picture and state 1 has none. With state 1 current, the dialog opens with a
    // picture among its states but no item to preview.
    placed.m_states = {fileState(red, 0), StatePicture{}};
    // These two numbers decide the buttons checked on opening: show type 1 is the multiple display
    // and switch condition 1 is the bit.
    placed.m_para.nShowType = 1;
    placed.m_para.nSwitchCond = 1;
    placed.m_para.nStatusCount = 2;
    placed.m_para.monitorAddr = PlcAddr();
    placed.setCurState(1); // a state without a picture
    auto *child = new QPixmapItem(QPixmap(red), QSize(100, 86));
    // The group takes over the child and deletes it with itself, so the child needs no delete of
    // its own.
    placed.addToGroup(child);

    QImageShowDlg dialog(&placed, window.get());
    dialog.show();
    EXPECT_TRUE(dialog.ui->m_MutilradioBtn->isChecked());
    EXPECT_TRUE(dialog.ui->m_BitradioBtn->isChecked());
    EXPECT_EQ(dialog.m_pNewItem, nullptr);
    // The text differs from the one for a display without pictures: state 0 does have one, but no
    // item has been made yet.
    EXPECT_EQ(okBoxes(dialog), QStringList{pickText("图片有误，请重新选择!", "Picture is wrong, please choose!")});

    dialog.ui->m_tableWidget->setCurrentCell(0, 0);
    // Previewing state 0 makes the missing item, so the next OK gets as far as the address check.
    emit dialog.ui->m_tableWidget->clicked(dialog.ui->m_tableWidget->currentIndex());
    ASSERT_NE(dialog.m_pNewItem, nullptr);
    EXPECT_EQ(dialog.m_pNewItem->sceneBoundingRect().size(), QSizeF(100, 100));

    // LW9 is a word address, which the bit condition refuses. No editingFinished is sent here, so
    // OK has to work from the text in the field.
    dialog.ui->m_MonitorAddress->setText(QStringLiteral("LW9"));
    const QStringList refused = okBoxes(dialog);
    ASSERT_EQ(refused.size(), 1);
    EXPECT_TRUE(refused.first().startsWith(pickText("位地址", "bit addr")));
    // focusWidget() on a dialog is the child that has the focus inside it, whether or not its
    // window is active, so this does not depend on a window manager.
    EXPECT_EQ(dialog.focusWidget(), dialog.ui->m_MonitorAddress);
    EXPECT_EQ(dialog.result(), 0);

    dialog.ui->m_MonitorAddress->setText(QStringLiteral("LB31"));
    EXPECT_TRUE(okBoxes(dialog).isEmpty());
    EXPECT_EQ(dialog.result(), int(QDialog::Accepted));
    // The accepted item is separate from the placed one. The typed address is stored in it twice,
    // in monitorAddr and as the plain text sMonitorAddr, and both must agree.
    ImageItem *made = dialog.m_pNewItem;
    EXPECT_EQ(made->m_para.nShowType, 1);
    EXPECT_EQ(made->m_para.nSwitchCond, 1);
    EXPECT_EQ(made->m_para.nStatusCount, 2);
    EXPECT_EQ(made->m_para.monitorAddr.sText, QStringLiteral("LB31"));
    EXPECT_EQ(made->m_para.sMonitorAddr, QStringLiteral("LB31"));
    EXPECT_EQ(made->m_states.size(), 2);
    EXPECT_EQ(made->curState(), 0);
    // The edited item is untouched.
    EXPECT_EQ(placed.m_para.monitorAddr, PlcAddr());
    EXPECT_EQ(placed.curState(), 1);
}

// A placed display of library pictures: an OK refused for its monitor address leaves the
// preview showing the state's picture; the OK that passes gives the display back as stored, with
// the address typed.
TEST_F(ImageShowDialog, ARefusedOkLeavesThePreviewOfAPlacedDisplayAsItStands)
{
    const QString vector = writeVector(dir.path(), "lamp.tvg");
    // Made by a dialog of its own that was accepted with LB3, the address the placed display must
    // still hold at the end.
    const std::unique_ptr<ImageItem> placed = libraryDisplay(window.get(), vector);
    ASSERT_NE(placed, nullptr);
    ASSERT_EQ(placed->m_para.nSwitchCond, 1);

    QImageShowDlg dialog(placed.get(), window.get());
    dialog.show();
    ImageItem *shown = dialog.m_pNewItem;
    ASSERT_NE(shown, nullptr);
    // For this placed display the item itself stands in the preview scene, so an OK that took it
    // out before checking the address would leave the preview empty.
    ASSERT_EQ(shown->scene(), dialog.m_pScene);
    dialog.ui->m_MonitorAddress->setText(QStringLiteral("LW9"));
    const QStringList refused = okBoxes(dialog);
    ASSERT_EQ(refused.size(), 1);
    EXPECT_TRUE(refused.first().startsWith(pickText("位地址", "bit addr")));
    EXPECT_EQ(dialog.result(), 0);
    EXPECT_EQ(dialog.focusWidget(), dialog.ui->m_MonitorAddress);
    EXPECT_FALSE(dialog.m_pScene->items().isEmpty());
    // The same pointer in the same scene shows that the refused OK neither rebuilt the item nor
    // moved it.
    ASSERT_EQ(dialog.m_pNewItem, shown);
    EXPECT_EQ(shown->scene(), dialog.m_pScene);

    dialog.ui->m_MonitorAddress->setText(QStringLiteral("LB7"));
    EXPECT_TRUE(okBoxes(dialog).isEmpty());
    ASSERT_EQ(dialog.result(), int(QDialog::Accepted));
    // The OK that passes hands over another item. Only the pointer is compared; the earlier
    // preview item is not read again.
    EXPECT_NE(dialog.m_pNewItem, shown);
    EXPECT_EQ(dialog.m_pNewItem->m_para.monitorAddr.sText, QStringLiteral("LB7"));
    EXPECT_EQ(dialog.m_pNewItem->m_para.sMonitorAddr, QStringLiteral("LB7"));
    EXPECT_EQ(dialog.m_pNewItem->m_states.size(), 2);
    EXPECT_EQ(placed->m_para.monitorAddr.sText, QStringLiteral("LB3"));
}

TEST_F(ImageShowDialog, DeletingTheOnlyPictureClearsThePreview)
{
    QImageShowDlg dialog(nullptr, window.get());
    answer(dialog, {red});
    dialog.ui->m_SelectPicpushBtn->click();
    ASSERT_NE(dialog.m_pNewItem, nullptr);
    // The delete button works on the current row, so the row is set first.
    dialog.ui->m_tableWidget->setCurrentCell(0, 1);
    dialog.ui->m_deletepicbtn->click();
    EXPECT_EQ(dialog.m_pNewItem, nullptr);
    EXPECT_TRUE(dialog.m_pScene->items().isEmpty());
    EXPECT_TRUE(cell(dialog, 0).isEmpty());
    EXPECT_EQ(dialog.m_states[0].sPath, red); // the path stays, the name goes
    // The path left behind does not count as a picture: with the name gone, OK refuses as it does
    // for a new display.
    EXPECT_EQ(okBoxes(dialog), QStringList{pickText("没有选择图片!", "No choice pictures!")});
}

TEST(ImageShowForm, EnglishTexts)
{
    // The translator must be in place before setupUi(), which sets the texts once. It can be
    // removed right after, since the plain host dialog does not translate them again, and later
    // tests then run without it.
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(":/language/images/language/En.qm")));
    QCoreApplication::installTranslator(&english);
    QDialog host;
    Ui_QImageShowDlg form;
    form.setupUi(&host);
    QCoreApplication::removeTranslator(&english);
    // The rows mix buttons and labels, so the text is read through the property system, which
    // serves both by the same name.
    const struct {
        QWidget *widget;
        const char *text;
    } cases[] = {
        {form.m_helpBtn, "Help"}, {form.m_okBtn, "Ok"}, {form.m_cancelBtn, "Cancel"},
        {form.m_SingleradioBtn, "Static Picture"}, {form.m_MutilradioBtn, "Multiple Switch"},
        {form.m_TimeradioBtn, "Time"}, {form.m_BitradioBtn, "Bit"}, {form.m_FixedradioBtn, "Value"},
        {form.label_6, "Total state number:"}, {form.label_25, "Monitor Addr:"}, {form.label_3, "Interval Time:"},
        {form.label_4, "x100ms"}, {form.m_deletepicbtn, "Delete Picture"}, {form.m_SelectPicpushBtn, "Extern Picture"},
        {form.m_SelectLibpushBtn, "System Library"}, {form.Monitor_Address_EntryBtn, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.widget->property("text").toString(), QString::fromUtf8(c.text)) << c.widget->objectName().toStdString();
    // The leading blank belongs to the translated title.
    EXPECT_EQ(form.groupBox_3->title(), QStringLiteral(" state-switch conditions"));
    EXPECT_EQ(form.groupBox_2->title(), QStringLiteral("Display Type"));
    EXPECT_EQ(form.groupBox_5->title(), QStringLiteral("Controlled Settings"));
    EXPECT_EQ(form.groupBox_4->title(), QStringLiteral("Shape prop"));
    EXPECT_EQ(form.groupBox_6->title(), QStringLiteral("preview"));
    EXPECT_EQ(form.tabWidget->tabText(0), QStringLiteral("BasicSet"));
    EXPECT_EQ(form.tabWidget->tabText(1), QStringLiteral("Picture"));
    EXPECT_EQ(form.m_tableWidget->horizontalHeaderItem(0)->text(), QStringLiteral("S#"));
    EXPECT_EQ(form.m_tableWidget->horizontalHeaderItem(1)->text(), QStringLiteral("Picture"));
    EXPECT_EQ(host.windowTitle(), QStringLiteral("Picture Display"));
    EXPECT_EQ(form.tabWidget->currentIndex(), 1);
}

// Runs the refusal for both conditions that watch an address: the bit refuses a word address and
// the value refuses a bit address, each box beginning with its own label.
TEST_F(ImageShowDialog, ARefusedMonitorAddressNamesItsCondition)
{
    const struct {
        const char *button;
        const char *text;
        QString label;
    } cases[] = {
        {"m_BitradioBtn", "LW9", pickText("位地址", "bit addr")},
        {"m_FixedradioBtn", "LB9", pickText("写入地址", "Write address")},
    };
    for (const auto &c : cases) {
        QImageShowDlg dialog(nullptr, window.get());
        dialog.show();
        // Two states suit both cases, as the bit condition fixes the count at two anyway.
        multiByTime(dialog, 2);
        dialog.findChild<QRadioButton *>(QLatin1String(c.button))->click();
        // Without a picture OK would stop at the picture refusal and never reach the address.
        answer(dialog, {red});
        dialog.ui->m_SelectPicpushBtn->click();
        dialog.ui->m_MonitorAddress->setText(QString::fromLatin1(c.text));
        const QStringList boxes = okBoxes(dialog);
        ASSERT_EQ(boxes.size(), 1) << c.button;
        EXPECT_TRUE(boxes.first().startsWith(c.label)) << c.button;
        EXPECT_EQ(dialog.result(), 0) << c.button;
        EXPECT_EQ(dialog.focusWidget(), dialog.ui->m_MonitorAddress) << c.button;
    }
}

// A library picture fills the current row and shows at 100 x 100. The picker opens on the last
// picture; the dialog itself leaves that path alone (the picker notes its own pick), so with a
// picker that notes nothing the next file chooser starts where the last file was.
TEST_F(ImageShowDialog, ALibraryPictureFillsTheRowAndLeavesTheLastPathToThePicker)
{
    QImageShowDlg dialog(nullptr, window.get());
    multiByTime(dialog, 2);
    answer(dialog, {red});
    dialog.ui->m_SelectPicpushBtn->click();
    ASSERT_EQ(window->m_strLastPicPath, red);

    const QString vector = writeVector(dir.path(), "lamp.tvg");
    QStringList pickerOpenedAt;
    // The lambda refers to locals declared after the dialog, which are destroyed before it; it may
    // run only while the test body does, as the click below makes it.
    dialog.chooseLibraryPicture = [&](QWidget *parent, const QString &current) {
        EXPECT_EQ(parent, &dialog);
        pickerOpenedAt << current;
        return vector;
    };
    dialog.ui->m_tableWidget->setCurrentCell(1, 1);
    dialog.ui->m_SelectLibpushBtn->click();
    EXPECT_EQ(pickerOpenedAt, QStringList({red}));
    EXPECT_EQ(cell(dialog, 1), QStringLiteral("lamp.tvg"));
    EXPECT_EQ(dialog.m_states.at(1).sPath, vector);
    // Source 1 marks the library picture, where fileState() gives a file 0 by default.
    EXPECT_EQ(dialog.m_states.at(1).nSource, 1);
    ASSERT_TRUE(dialog.m_pNewItem);
    EXPECT_EQ(dialog.m_pNewItem->curState(), 1);
    EXPECT_EQ(dialog.m_pNewItem->sceneBoundingRect().size(), QSizeF(100, 100));

    EXPECT_EQ(window->m_strLastPicPath, red);
    answer(dialog, {green});
    dialog.ui->m_SelectPicpushBtn->click();
    // Only the file chooser is noted here. Its second start is red and not lamp.tvg, as the
    // library pick left the last path alone.
    EXPECT_EQ(startedAt, QStringList({QString(), red}));
}

// The form as built: every widget under its parent in its place, its properties and Chinese texts.
TEST(ImageShowForm, WidgetsPlacesPropertiesAndOrder)
{
    QDialog host;
    Ui_QImageShowDlg form;
    form.setupUi(&host);
    EXPECT_EQ(host.objectName(), QStringLiteral("QImageShowDlg"));
    EXPECT_EQ(host.size(), QSize(779, 539));
    EXPECT_EQ(host.windowTitle(), QString::fromUtf8("图片显示器"));
    // Each row gives class, object name, parent, geometry within that parent, and text. A null
    // text is for widgets that have none to compare, while "" on the entry button expects an empty
    // one. No translator is installed, so the texts are the Chinese source texts.
    const QList<FormRow> rows = {
        {"QPushButton", "m_helpBtn", "QImageShowDlg", QRect(620, 490, 75, 30), "帮助"},
        {"QPushButton", "m_okBtn", "QImageShowDlg", QRect(460, 490, 75, 30), "确定"},
        {"QPushButton", "m_cancelBtn", "QImageShowDlg", QRect(540, 490, 75, 30), "取消"},
        {"QTabWidget", "tabWidget", "QImageShowDlg", QRect(10, 10, 601, 471), nullptr},
        {"QGroupBox", "groupBox_2", "tab", QRect(30, 20, 541, 51), "显示类型"},
        {"QRadioButton", "m_SingleradioBtn", "groupBox_2", QRect(90, 20, 151, 16), "静态图片"},
        {"QRadioButton", "m_MutilradioBtn", "groupBox_2", QRect(330, 20, 131, 16), "多幅切换"},
        {"QGroupBox", "groupBox_3", "tab", QRect(30, 90, 541, 61), "状态切换条件"},
        {"QRadioButton", "m_TimeradioBtn", "groupBox_3", QRect(100, 30, 89, 16), "时间"},
        {"QRadioButton", "m_BitradioBtn", "groupBox_3", QRect(390, 30, 81, 16), "位"},
        {"QRadioButton", "m_FixedradioBtn", "groupBox_3", QRect(240, 30, 89, 16), "数值"},
        {"QGroupBox", "groupBox_5", "tab", QRect(30, 180, 541, 191), "受控设置"},
        {"QSpinBox", "m_StatuspBox", "groupBox_5", QRect(147, 30, 161, 30), nullptr},
        {"QLabel", "label_6", "groupBox_5", QRect(47, 30, 71, 30), "总状态数："},
        {"QPushButton", "Monitor_Address_EntryBtn", "groupBox_5", QRect(320, 70, 21, 23), ""},
        {"QLabel", "label_25", "groupBox_5", QRect(47, 70, 71, 16), "监视地址："},
        {"QLineEdit", "m_MonitorAddress", "groupBox_5", QRect(147, 70, 161, 20), nullptr},
        {"QLabel", "label_3", "groupBox_5", QRect(47, 110, 71, 30), "间隔时间："},
        {"QSpinBox", "m_TimespBox", "groupBox_5", QRect(147, 110, 161, 30), nullptr},
        {"QLabel", "label_4", "groupBox_5", QRect(320, 110, 81, 30), "x100ms"},
        {"QTableWidget", "m_tableWidget", "tab_2", QRect(10, 90, 581, 351), nullptr},
        {"QGroupBox", "groupBox_4", "tab_2", QRect(10, 10, 581, 61), "外形属性"},
        {"QPushButton", "m_deletepicbtn", "groupBox_4", QRect(40, 20, 141, 31), "删除该状态图片"},
        {"QPushButton", "m_SelectPicpushBtn", "groupBox_4", QRect(420, 20, 131, 31), "选择外部图片"},
        {"QPushButton", "m_SelectLibpushBtn", "groupBox_4", QRect(230, 20, 141, 31), "选择图库"},
        {"QGroupBox", "groupBox_6", "QImageShowDlg", QRect(620, 30, 141, 171), "预览"},
        {"QGraphicsView", "MainView", "groupBox_6", QRect(10, 20, 121, 131), nullptr},
    };
    expectForm(host, rows);
    EXPECT_EQ(form.tabWidget->currentIndex(), 1);
    EXPECT_EQ(form.tabWidget->tabText(0), QString::fromUtf8("基本"));
    EXPECT_EQ(form.tabWidget->tabText(1), QString::fromUtf8("图片"));
    EXPECT_TRUE(form.m_SingleradioBtn->isChecked());
    EXPECT_TRUE(form.m_SingleradioBtn->hasMouseTracking());
    EXPECT_TRUE(form.groupBox_3->isCheckable());
    EXPECT_FALSE(form.groupBox_3->isChecked());
    // These are the form's own values before any dialog code runs; a new dialog starts with one
    // state, and the conditions set other limits.
    EXPECT_EQ(form.m_StatuspBox->maximum(), 512);
    EXPECT_EQ(form.m_StatuspBox->value(), 2);
    EXPECT_EQ(form.m_TimespBox->minimum(), 1);
    EXPECT_EQ(form.m_TimespBox->maximum(), 1000);
    QPushButton *entry = form.Monitor_Address_EntryBtn;
    EXPECT_EQ(entry->focusPolicy(), Qt::NoFocus);
    EXPECT_FALSE(entry->icon().isNull());
    EXPECT_FALSE(entry->autoRepeat());
    EXPECT_TRUE(entry->autoDefault());
    EXPECT_TRUE(entry->isFlat());
    EXPECT_EQ(form.m_deletepicbtn->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(form.m_tableWidget->columnCount(), 2);
    EXPECT_EQ(form.m_tableWidget->frameShape(), QFrame::WinPanel);
    EXPECT_EQ(form.m_tableWidget->horizontalHeaderItem(0)->text(), QStringLiteral("S#"));
    EXPECT_EQ(form.m_tableWidget->horizontalHeaderItem(1)->text(), QString::fromUtf8("图片"));
    // An alpha of 0 makes the view's background transparent, so the preview shows its pictures on
    // whatever lies behind it.
    EXPECT_EQ(form.MainView->styleSheet(), QStringLiteral("background-color: rgba(255, 255, 255, 0);"));
}
