// The forms of the data-log, data transfer and file password dialogs in both interface
// languages: object names, classes, texts, ranges and items, as the dialogs and the English
// catalogue give them.
#include "datalogtest.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QTabWidget>
#include <QTreeWidget>

#include "datatransdialog.h"
#include "datatranspropertydialog.h"
#include "fileprotectiondialog.h"
#include "hisdatalogpropertydialog.h"

namespace {

// One expected widget of a dialog. Rows are written as aggregates, so what a row leaves out keeps
// its default: a plain label gives only four values, a spin box adds its range, and a combo box
// must write 0, 0 for the range to reach its items.
struct Row
{
    const char *name;
    const char *className;
    const char *chinese;
    const char *english; // nullptr: the same as the Chinese
    // Compared only when the widget turns out to be a QSpinBox. A spin box row that leaves them
    // out is therefore expected to have the range 0 to 0.
    int minimum = 0, maximum = 0;
    // The entries in display order, compared as one joined string, so a missing, extra or moved
    // entry fails. Left at nullptr, the entries go unchecked.
    const char *items = nullptr; // "|"-separated
    // With nullptr the English dialog is expected to show the same entries as items.
    const char *englishItems = nullptr;
};

// The caption a user sees on a widget, wherever its class keeps it. The QAbstractButton cast
// covers push buttons, check boxes and radio buttons alike.
QString textOf(QWidget *w)
{
    if (auto *label = qobject_cast<QLabel *>(w))
        return label->text();
    if (auto *button = qobject_cast<QAbstractButton *>(w))
        return button->text();
    if (auto *group = qobject_cast<QGroupBox *>(w))
        return group->title();
    // QTabWidget keeps its pages in an inner stacked widget, so the tab widget is the page's
    // grandparent, not its parent. The caption belongs to the tab bar and has to be looked up by
    // the page's index. A widget without a parent gives a null cast and falls through.
    if (auto *tabs = qobject_cast<QTabWidget *>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr))
        return tabs->tabText(tabs->indexOf(w));
    // Line edits, spin boxes, combo boxes and plain containers end here: their contents are not
    // captions and are not reported.
    return QString();
}

// Fixture of the form tests. Each test lists its rows once, and inBothLanguages runs a lambda that
// builds the dialog and hands it to check, followed by the expectations peculiar to that dialog.
class DataLogForms : public DataLogTest
{
protected:
    // Compares a freshly built dialog with its table. The ASSERT on a missing widget leaves only
    // this function: the remaining rows and the buttons are then skipped, while the calling lambda
    // goes on.
    void check(int english, QDialog *dialog, const char *title, const char *englishTitle, QSize size,
               const std::vector<Row> &rows, const QStringList &buttons)
    {
        EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8(english ? englishTitle : title));
        EXPECT_EQ(dialog->size(), size);
        EXPECT_EQ(dialog->minimumSize(), size) << "the size is fixed";
        EXPECT_EQ(dialog->maximumSize(), size);
        for (const Row &r : rows) {
            // The expectations below are shared by all rows, so the trace is what tells which
            // widget failed.
            SCOPED_TRACE(r.name);
            // findChild searches the whole tree, so rows may name nested widgets in any order.
            // Asking for plain QWidget leaves the class to the next comparison.
            QWidget *w = dialog->findChild<QWidget *>(QLatin1String(r.name));
            ASSERT_NE(w, nullptr);
            // This is the exact class, not a base: a QFrame in place of a row's QWidget would
            // fail, though the lookup above accepts it.
            EXPECT_STREQ(w->metaObject()->className(), r.className);
            EXPECT_EQ(textOf(w), QString::fromUtf8(english && r.english ? r.english : r.chinese));
            if (auto *spin = qobject_cast<QSpinBox *>(w)) {
                EXPECT_EQ(spin->minimum(), r.minimum);
                EXPECT_EQ(spin->maximum(), r.maximum);
            }
            if (r.items) {
                EXPECT_EQ(comboItems(qobject_cast<QComboBox *>(w)).join(QLatin1Char('|')),
                          QString::fromUtf8(english && r.englishItems ? r.englishItems : r.items));
            }
            // The first letter picks out the pushButton_ rows. The push buttons of the transfer
            // list, such as HelpButton and OKButton, start with other letters and are not held to
            // the flat icon look.
            if (auto *button = qobject_cast<QPushButton *>(w); button && r.name[0] == 'p') {
                EXPECT_TRUE(button->isFlat());
                EXPECT_TRUE(button->autoDefault());
                EXPECT_FALSE(button->icon().isNull());
            }
        }
        // Stays empty when the dialog has no button box, so such a dialog passes only with an
        // empty buttons argument.
        QStringList shown;
        if (auto *box = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))) {
            for (QAbstractButton *b : box->buttons())
                shown << b->text();
        }
        // QDialogButtonBox arranges its buttons by role and platform style, so both lists are
        // sorted and only the set of captions counts: OK, Cancel, Help becomes Cancel, Help, OK on
        // either side.
        shown.sort();
        QStringList expected = buttons;
        expected.sort();
        EXPECT_EQ(shown, expected);
    }

    // Calls run with 0 for Chinese and 1 for English. reopen comes first, so the lambda must build
    // its dialog itself, from window as it stands after that call, and not keep one from the
    // earlier pass.
    template <typename Run> void inBothLanguages(Run run)
    {
        for (int english : {0, 1}) {
            SCOPED_TRACE(english ? "English" : "Chinese");
            reopen(english);
            run(english);
        }
    }
};

// Given as both items and englishItems, so the English dialog is expected to list these five
// entries unchanged.
const char kTriggers[] = "OFF->ON触发|ON->OFF触发|OFF<->ON触发|OFF->ON触发-自动复位|ON->OFF触发-自动复位";
// Matched whole, line breaks and leading spaces included. By its formula 100 samples of length 2
// need (20 + 2 * 2) * 100 = 2400 bytes.
const char kNote[] = "备注：单位是字节，所需内存 = （20 + 取样长度 * 2）* 取样总数\n"
                     "      20是存储的时间和日期\n"
                     "      型号为7.0寸的触摸屏：数据采集内存总数不能超过512kbyte";

TEST_F(DataLogForms, DataLogForm)
{
    // Texts must match character for character: the English of label_16 ends in a full-width colon
    // where its neighbours have an ASCII one, and label_27 has two spaces inside its Chinese text.
    const std::vector<Row> rows = {
        {"tab", "QWidget", "一般", "General"},
        {"tab_2", "QWidget", "数据项", "Data Item"},
        {"sHisdatalogName", "QLineEdit", "", nullptr},
        {"groupBox_2", "QGroupBox", "取满处理", "Sample Full Processing"},
        {"bFullStop", "QCheckBox", "停止取样", "Stop Sampling"},
        {"bFullNotic", "QCheckBox", "通知", "Notice"},
        {"fbFullNotic", "QWidget", "", nullptr},
        {"label_8", "QLabel", "%", nullptr},
        {"nFullNoticPercent", "QSpinBox", "", nullptr, 0, 100},
        {"label_7", "QLabel", "满界限", "Full Limit"},
        {"sFullNoticAddr", "QLineEdit", "", nullptr},
        {"pushButton_addrBegin_3", "QPushButton", "", nullptr},
        {"label", "QLabel", "名称：", "Name:"},
        {"label_6", "QLabel", "取样地址：", "Sample Addr"},
        {"groupBox_3", "QGroupBox", "取样方式", "Sample Method"},
        {"bTimeInterval", "QRadioButton", "计时", "Timed"},
        {"bTriggerAddr", "QRadioButton", "触发", "Triggered"},
        {"bTriggerTime", "QRadioButton", "整点", "Clocked"},
        {"fTimeInterval", "QWidget", "", nullptr},
        {"label_9", "QLabel", "时距", "Interval"},
        {"label_10", "QLabel", "秒", "Sec"},
        {"nTimeInterval", "QSpinBox", "", nullptr, 1, 3600},
        {"fbTriggerAddr", "QWidget", "", nullptr},
        {"sTriggerAddr", "QLineEdit", "", nullptr},
        {"pushButton_addrBegin_2", "QPushButton", "", nullptr},
        {"combox_Trigger", "QComboBox", "", nullptr, 0, 0, kTriggers, kTriggers},
        {"fTriggerTime", "QWidget", "", nullptr},
        {"label_12", "QLabel", "分钟", "Min"},
        {"label_13", "QLabel", "于", "At"},
        {"nTriggerTime", "QSpinBox", "", nullptr, 1, 255},
        {"groupBox", "QGroupBox", "内存", "Memory"},
        {"nSampleLen", "QSpinBox", "", nullptr, 1, 32},
        {"label_3", "QLabel", "取样长度：", "Sample Length:"},
        {"label_4", "QLabel", "取样总数：", "Number of Sampling:"},
        {"nSampleSize", "QSpinBox", "", nullptr, 1, 65535},
        {"label_2", "QLabel", "所需内存：", "Required memory"},
        {"nSampleMemorySize", "QLineEdit", "", nullptr},
        {"label_5", "QLabel", kNote, nullptr}, // the note has no English form
        {"sReadAddr", "QLineEdit", "", nullptr},
        {"pushButton_addrBegin", "QPushButton", "", nullptr},
        {"upload", "QCheckBox", "上传云端", "Upload"},
        {"HisdatalogDataTable", "QTableWidget", "", nullptr},
        {"groupBox_4", "QGroupBox", "数据项属性", "Data Item Property"},
        {"label_14", "QLabel", "地址：", "Addr:"},
        {"sDataAddr", "QLineEdit", "", nullptr},
        {"label_15", "QLabel", "名称：", "Name:"},
        {"sAddrName", "QLineEdit", "", nullptr},
        {"label_16", "QLabel", "数据类别：", "DataType："},
        {"label_17", "QLabel", "显示类别：", "Display Type:"},
        {"label_18", "QLabel", "总位数：", "Total Digits:"},
        {"label_19", "QLabel", "小数位数：", "Fractional Digits:"},
        {"bZoom", "QCheckBox", "缩放", "Scaling"},
        {"nDataType", "QComboBox", "", nullptr, 0, 0, "16位正整数|32位正整数|16位整数|32位整数|32位浮点数",
         "16-Bit Unsigned Int|32-Bit Unsigned Int|16-Bit Signed Int|32-Bit Signed Int|32-Bit Float"},
        {"nDataShowType", "QComboBox", "", nullptr, 0, 0, "十进制|十六进制|八进制", "Decimal|Hexadecimal|Octal"},
        {"nDataLen", "QSpinBox", "", nullptr, 1, 10},
        {"nDataPointLen", "QSpinBox", "", nullptr, 0, 9},
        {"label_26", "QLabel", "偏移量：", "Offset:"},
        {"label_27", "QLabel", "增  益：", "Gain:"},
        {"sZoomStr", "QLineEdit", "", nullptr},
        {"sOffsetStr", "QLineEdit", "", nullptr},
    };
    inBothLanguages([&](int english) {
        // Declared before the dialog that receives its address, so it is destroyed after it. A new
        // one for each language keeps the passes independent.
        DataLogGroup group;
        HisdatalogPropertyDialog dialog(window.get(), &group, -1);
        check(english, &dialog, "数据采集", "Data Collect", QSize(648, 582), rows,
              english ? QStringList{"OK", "Cancel", "Help"} : QStringList{"确定", "取消", "帮助"});
        EXPECT_EQ(dialog.findChild<QTabWidget *>(QStringLiteral("tabWidget"))->currentIndex(), 0);
        auto *table = dialog.findChild<QTableWidget *>(QStringLiteral("HisdatalogDataTable"));
        EXPECT_EQ(table->editTriggers(), QAbstractItemView::NoEditTriggers);
        EXPECT_EQ(table->horizontalHeaderItem(0)->text(), QString::fromUtf8(english ? "Name" : "名称"));
        EXPECT_EQ(table->columnWidth(0), 380);
        EXPECT_TRUE(dialog.findChild<QLineEdit *>(QStringLiteral("nSampleMemorySize"))->isReadOnly());
        EXPECT_TRUE(dialog.findChild<QLineEdit *>(QStringLiteral("sDataAddr"))->isReadOnly());
        // The rows carry their channels as variants of the registered type.
        EXPECT_EQ(QMetaType::fromName("HisdatalogData"), QMetaType::fromType<HisdatalogData>());
        // The group was passed in as constructed, yet a first row with its channel data is
        // expected.
        EXPECT_EQ(table->item(0, 0)->data(Qt::UserRole).metaType(), QMetaType::fromType<HisdatalogData>());
        EXPECT_EQ(dialog.findChild<QCheckBox *>(QStringLiteral("upload"))->styleSheet(),
                  QStringLiteral("font: 10pt \"Adobe Arabic\";"));
    });
}

TEST_F(DataLogForms, DataTransferEntryForm)
{
    const std::vector<Row> rows = {
        {"widget", "QWidget", "", nullptr},
        {"groupBox", "QGroupBox", "属性", "Property"},
        {"bAddrTrigger", "QRadioButton", "触发", "Triggered"},
        {"fTimeInterval", "QWidget", "", nullptr},
        {"label_5", "QLabel", "s", nullptr},
        {"label_4", "QLabel", "间隔：", "Interval"},
        {"nTimeInterval", "QSpinBox", "", nullptr, 1, 60},
        {"fAddrTrigger", "QWidget", "", nullptr},
        {"label_8", "QLabel", "触发位：", "Trig Bit"},
        {"sTriggerAddr", "QLineEdit", "", nullptr},
        {"pushButton_addrBegin", "QPushButton", "", nullptr},
        {"bTimeInterval", "QRadioButton", "计时", "Timed"},
        {"label_9", "QLabel", "数据类型：", "DataType"},
        {"nDataType", "QComboBox", "", nullptr, 0, 0, "位|字|双字", "Bit|Word|Double Word"},
        {"label_10", "QLabel", "长  度：", "Length:"},
        {"nDataLen", "QSpinBox", "", nullptr, 1, 999999},
        {"groupBox_2", "QGroupBox", "", nullptr},
        {"label_6", "QLabel", "源地址：", "Source Addr:"},
        {"label_7", "QLabel", "目标地址：", "TargetAddr:"},
        {"sSrcAddr", "QLineEdit", "", nullptr},
        {"sDestAddr", "QLineEdit", "", nullptr},
        {"pushButton_addrBegin_2", "QPushButton", "", nullptr},
        {"pushButton_addrBegin_3", "QPushButton", "", nullptr},
    };
    inBothLanguages([&](int english) {
        DataTransProperty entry;
        DataTransPropertyDialog dialog(window.get(), &entry);
        check(english, &dialog, "资料传输项", "Data transmission Item", QSize(420, 411), rows,
              english ? QStringList{"OK", "Cancel"} : QStringList{"确定", "取消"});
    });
}

TEST_F(DataLogForms, DataTransferListForm)
{
    // These buttons are ordinary children of the dialog and not part of a button box, so they are
    // listed as rows and check gets an empty button list.
    const std::vector<Row> rows = {
        {"vDataTrans", "QTreeWidget", "", nullptr},
        {"HelpButton", "QPushButton", "帮助", "Help"},
        {"CancelButton", "QPushButton", "取消", "Cancel"},
        {"NewButton", "QPushButton", "新建", "New"},
        {"DeleteButton", "QPushButton", "删除", "Delete"},
        {"EditButton", "QPushButton", "更改", "Change"},
        {"OKButton", "QPushButton", "确定", "Ok"},
    };
    inBothLanguages([&](int english) {
        QVector<DataTransProperty> list;
        DataTransDialog dialog(window.get(), &list);
        check(english, &dialog, "资料传输", "Data Transmission", QSize(900, 415), rows, {});
        auto *tree = dialog.findChild<QTreeWidget *>(QStringLiteral("vDataTrans"));
        EXPECT_FALSE(tree->rootIsDecorated());
        EXPECT_EQ(QMetaType::fromName("DataTransProperty"), QMetaType::fromType<DataTransProperty>());
        QStringList headers;
        for (int c = 0; c < tree->columnCount(); ++c)
            headers << tree->headerItem()->text(c);
        const QStringList expectedHeaders = english
            ? QStringList{"Source Addr", "Target Addr", "Transmission Mode", "Trigger mode", "Length"}
            : QStringList{"源地址", "目标地址", "传输方式", "触发方式", "长度"};
        EXPECT_EQ(headers, expectedHeaders);
        // The columns as given, but the transfer mode's as wide as its English heading, which the
        // trigger column gives up: the list keeps its width and shows every heading whole.
        QHeaderView *header = tree->header();
        // The width a heading needs: its text in the header's own font plus the style's margin on
        // both sides. It is measured because it varies with font and style.
        const int heading = header->fontMetrics().horizontalAdvance(headers.value(2))
            + 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        const int mode = english ? heading : 80;
        // The widths below rest on this: only the English heading outgrows the given 80 pixels.
        // Should the fonts make it otherwise, the lambda stops here.
        ASSERT_EQ(heading > 80, bool(english)) << heading;
        // With an English heading of 110 pixels, the mode column gets 110 and the trigger column
        // 320 - 30 = 290. The sum is 840, the same as the Chinese 200 + 200 + 80 + 320 + 40.
        const int widths[] = {200, 200, mode, 320 - (mode - 80), 40};
        for (int c = 0; c < 5; ++c)
            EXPECT_EQ(tree->columnWidth(c), widths[c]) << c;
        // The buttons stand in one row: New, Delete, Change, then OK, Cancel, Help.
        QStringList order;
        // findChildren follows the object tree, not the screen, hence the sort by x, which is
        // relative to each button's parent.
        QList<QPushButton *> buttons = dialog.findChildren<QPushButton *>();
        std::sort(buttons.begin(), buttons.end(), [](QPushButton *a, QPushButton *b) { return a->x() < b->x(); });
        for (QPushButton *b : buttons)
            order << b->objectName();
        const QStringList expected = {"NewButton", "DeleteButton", "EditButton", "OKButton", "CancelButton", "HelpButton"};
        EXPECT_EQ(order, expected);
        // The form makes none of its buttons the dialog's default.
        for (QPushButton *b : buttons)
            EXPECT_FALSE(b->isDefault()) << b->objectName().toStdString();
        // A scroll bar in a hidden window always reports itself invisible, so the dialog has to be
        // shown and its pending events handled before the check below means anything. The
        // default-button checks come earlier because an auto-default button can become the default
        // on gaining focus.
        dialog.show();
        QApplication::processEvents();
        EXPECT_FALSE(tree->horizontalScrollBar()->isVisible()) << "the columns fit the list";
    });
}

TEST_F(DataLogForms, FilePasswordForm)
{
    const std::vector<Row> rows = {
        {"widget", "QWidget", "", nullptr},
        {"bUsePWD", "QCheckBox", "使用密码保护文件", "Use Password To Protect File"},
        {"label_3", "QLabel", "设置密码后，该文件需要密码才能打开，请牢记您的密码。（密码区分大小写）",
         "After the file to encrypted password to open, Please remember your password;Passwords are case sensitive"},
        {"label_2", "QLabel", "", nullptr},
        {"sPWD", "QLineEdit", "", nullptr},
        {"label", "QLabel", "密码：", "Password:"},
    };
    inBothLanguages([&](int english) {
        FileProtectSetting setting;
        FileProtectionDialog dialog(window.get(), &setting);
        check(english, &dialog, "保护文件", "Protect File", QSize(386, 220), rows,
              english ? QStringList{"OK", "Cancel", "Help"} : QStringList{"确定", "取消", "帮助"});
        EXPECT_TRUE(dialog.findChild<QLabel *>(QStringLiteral("label_3"))->wordWrap());
        EXPECT_EQ(dialog.findChild<QLabel *>(QStringLiteral("label_2"))->styleSheet(),
                  QStringLiteral("image: url(:/btn/images/war.bmp);"));
        // The style sheet comparison covers only the path as text; loading the image proves that
        // the resource is built in and readable.
        EXPECT_FALSE(QImage(QStringLiteral(":/btn/images/war.bmp")).isNull()) << "the warning picture is there";
        EXPECT_EQ(dialog.findChild<QLineEdit *>(QStringLiteral("sPWD"))->echoMode(), QLineEdit::Password);
    });
}

} // namespace
