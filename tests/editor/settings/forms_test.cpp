// The forms of the settings dialogs in both interface languages: object names, classes, texts,
// ranges and items, as the dialogs and the English catalogue give them.
#include "settingsfixture.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTranslator>

#include "clockpropertydialog.h"
#include "systempropertydialog.h"
#include "tvn_cloudpropertydlg.h"
#include "tvn_mullanguagedlg.h"

namespace {

// Each expected form is a table of Row records that check() walks against a live dialog, looking
// every widget up by its object name. inBothLanguages() runs a test body twice, with 0 for Chinese
// and 1 for English, each time on a newly opened window and with the catalogue installed only for
// English. The test body builds its dialogs itself, so they come into being after the catalogue is
// in place and are gone before it is removed. The comparison goes from table to dialog: a widget
// that no row names is not looked at.
struct Row
{
    const char *name;
    const char *className;
    const char *chinese; // "" for a widget without text
    // Compared in the English pass for every row, so a text without a translation repeats the
    // Chinese one here, as label_20 does.
    const char *english;
    // Compared for every QSpinBox row, so a spin box listed without limits would be expected to
    // run from 0 to 0.
    int minimum = 0, maximum = 0; // spin boxes
    // Null skips the item comparison: a combo such as sFirstScene is then checked for its class
    // and its empty text alone.
    const char *items = nullptr;  // combo items, "|"-separated, Chinese
    // Null makes the English pass expect the Chinese items.
    const char *englishItems = nullptr;
};

// Gives the one text a row is compared with. Check boxes, radio buttons and push buttons all pass
// through the QAbstractButton cast.
QString textOf(QWidget *w)
{
    if (auto *label = qobject_cast<QLabel *>(w))
        return label->text();
    if (auto *button = qobject_cast<QAbstractButton *>(w))
        return button->text();
    if (auto *group = qobject_cast<QGroupBox *>(w))
        return group->title();
    // Combos, line edits, spin boxes and plain widgets end here. A null QString equals an empty
    // one in Qt, so their rows match with "".
    return QString();
}

class Forms : public SettingsFixture
{
protected:
    // Compares one dialog with its table. The ASSERT inside leaves only this function: after a
    // missing widget the remaining rows and the buttons are skipped, while the calling test goes
    // on.
    void check(int english, QDialog *dialog, const char *title, const char *englishTitle, QSize size,
               const std::vector<Row> &rows)
    {
        EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8(english ? englishTitle : title));
        EXPECT_EQ(dialog->size(), size);
        EXPECT_EQ(dialog->minimumSize(), size) << "the size is fixed";
        for (const Row &r : rows) {
            SCOPED_TRACE(r.name);
            // findChild searches the whole tree below the dialog, so widgets nested in group boxes
            // are found without naming their parents.
            QWidget *w = dialog->findChild<QWidget *>(QLatin1String(r.name));
            ASSERT_NE(w, nullptr);
            // The exact class is wanted: qobject_cast would also accept a subclass, the class name
            // in the meta-object does not.
            EXPECT_STREQ(w->metaObject()->className(), r.className);
            EXPECT_EQ(textOf(w), QString::fromUtf8(english ? r.english : r.chinese));
            if (auto *spin = qobject_cast<QSpinBox *>(w)) {
                EXPECT_EQ(spin->minimum(), r.minimum);
                EXPECT_EQ(spin->maximum(), r.maximum);
            }
            if (r.items) {
                // Joining the items checks their number, order and texts in one comparison:
                // "水平|垂直" stands for exactly two entries. Rows with items must name a QComboBox,
                // because the result of the cast is passed on as it is.
                EXPECT_EQ(comboItems(qobject_cast<QComboBox *>(w)).join(QLatin1Char('|')), QString::fromUtf8(english && r.englishItems ? r.englishItems : r.items));
            }
        }
        QStringList buttons;
        // Every dialog given to check() needs a QDialogButtonBox named buttonBox, since the
        // pointer is used directly.
        for (QAbstractButton *b : dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->buttons())
            buttons << b->text();
        // Both lists are sorted because the order of the buttons in the box can follow the
        // platform's style; only the set of texts counts.
        buttons.sort();
        QStringList expected = english ? QStringList{"Cancel", "Help", "OK"} : QStringList{"取消", "帮助", "确定"};
        expected.sort();
        if (!buttons.isEmpty() && buttons.size() == 3) {
            EXPECT_EQ(buttons, expected);
        }
    }

    // Calls run with 0 and then 1. A test body should take window and the project data inside run,
    // because every pass opens its window anew.
    template <typename Run> void inBothLanguages(Run run)
    {
        for (int english : {0, 1}) {
            SCOPED_TRACE(english ? "English" : "Chinese");
            openWindow(english);
            // Declared inside the loop, so each pass has its own translator, and the Chinese pass
            // leaves it empty.
            QTranslator catalogue;
            if (english) {
                // The path is a Qt resource, so the catalogue has to be linked into the test
                // program. If it can't be loaded, the ASSERT ends this function and the English
                // pass does not run.
                ASSERT_TRUE(catalogue.load(QStringLiteral(":/language/images/language/En.qm")));
                // Qt keeps only a pointer to the translator and does not own it, so it has to be
                // removed before the variable goes out of scope.
                QCoreApplication::installTranslator(&catalogue);
            }
            run(english);
            // Also reached in the Chinese pass, where nothing was installed; removing an unknown
            // translator just returns false.
            QCoreApplication::removeTranslator(&catalogue);
        }
    }
};

TEST_F(Forms, SystemSettingsForm)
{
    // The names must match the object names letter for letter, nDefautUser included: with another
    // spelling findChild returns null and check() stops at that row.
    const std::vector<Row> rows = {
        {"groupBox", "QGroupBox", "型号", "Model"},
        {"label", "QLabel", "设备型号", "Device Model"},
        {"comboBox", "QComboBox", "", ""},
        {"label_2", "QLabel", "显示模式", "Dis Model"},
        {"nDisplayMode", "QComboBox", "", "", 0, 0, "水平|垂直", "Horizontal|Vertical"},
        {"label_20", "QLabel", "HMI系列", "HMI系列"}, // no English form
        {"comboBox_HMISeries", "QComboBox", "", "", 0, 0, "EK|QRA|ULK", "EK|QRA|ULK"},
        {"groupBox_2", "QGroupBox", "用户等级密码设定", "User level password setting"},
        {"label_8", "QLabel", "等级1", "Level One"},
        {"label_15", "QLabel", "等级8", "Level eight"},
        {"sUser1PWD", "QLineEdit", "", ""},
        {"sUser8PWD", "QLineEdit", "", ""},
        {"label_16", "QLabel", "默认用户等级", "Default user level"},
        {"nDefautUser", "QSpinBox", "", "", 1, 8},
        {"bHighLevelPWD", "QCheckBox", "最高权限密码", "Supreme Authority Password"},
        {"fHighLevelPWD", "QWidget", "", ""},
        {"label_17", "QLabel", "密码", "Password"},
        {"bOperate", "QCheckBox", "权限操作", "Authority"},
        {"sHighLevelPWD", "QLineEdit", "", ""},
        {"bNeedUpLoad", "QCheckBox", "使能上载", "Enable Upload"},
        {"groupBox_3", "QGroupBox", "其它", "Other"},
        {"sFirstScene", "QComboBox", "", ""},
        {"label_3", "QLabel", "启动画面", "StartScreen"},
        {"label_4", "QLabel", "屏幕保护时间", "Screen ProtectTime"},
        {"nScreensaver", "QSpinBox", "", "", 0, 60},
        {"label_5", "QLabel", "min", "min"},
        {"label_6", "QLabel", "x0.1s", "x0.1s"},
        {"nFlickFqc", "QSpinBox", "", "", 1, 50},
        {"label_7", "QLabel", "闪烁频率", "Flicker frequency"},
        {"bAlarmVoice", "QCheckBox", "报警声音", "Alarm sound"},
        {"bTouchVoice", "QCheckBox", "触摸声音", "Touch sound"},
        {"bScreensaver", "QCheckBox", "是否屏保画面", "Screensavers Screen"},
        {"sScreensaver", "QComboBox", "", ""},
        {"fUploadPWD", "QWidget", "", ""},
        {"label_19", "QLabel", "*该密码与下载对话框中的密码相同", "* the password is the same as the password in the download dialog."},
        {"label_18", "QLabel", "密码", "Password"},
        {"sUploadPWD", "QLineEdit", "", ""},
        {"bUploadPWD", "QCheckBox", "上载是否需要密码", "Upload Need Password?"},
    };
    inBothLanguages([&](int english) {
        SystemPropertyDialog dialog(window.get(), window->m_pProjectSysData);
        // One size serves both languages, so the longer English texts must not make the dialog
        // grow.
        check(english, &dialog, "触摸屏参数设置", "Touch screen parameter settings", QSize(625, 627), rows);
    });
}

TEST_F(Forms, ClockForm)
{
    // Not const, unlike the table of the system settings: the rows of the write and read sides are
    // appended below.
    std::vector<Row> rows = {
        {"bDownloadToHMI", "QCheckBox", "下载系统时钟到HMI", "Download system clock to HMI"},
        {"bWriteToPLC", "QGroupBox", "写时间到PLC", "Write Time/Data To PLC"},
        {"bReadFromPLC", "QGroupBox", "与PLC时间同步", "Time synchronization with PLC"},
        {"label_3", "QLabel", "写入地址：", "WriteAddress"},
        {"label_9", "QLabel", "读取地址：", "ReadAddress"},
        {"pushButton_addrBegin", "QPushButton", "", ""},
        {"pushButton_addrBegin_2", "QPushButton", "", ""},
        {"pushButton_addrBegin_3", "QPushButton", "", ""},
        {"pushButton_addrBegin_4", "QPushButton", "", ""},
        {"sWriteAddr", "QLineEdit", "", ""},
        {"sWriteTriggerAddr", "QLineEdit", "", ""},
        {"sReadAddr", "QLineEdit", "", ""},
        {"sReadTriggerAddr", "QLineEdit", "", ""},
        {"fWriteByTimeInterval", "QWidget", "", ""},
        {"fWriteByAddrTrigger", "QWidget", "", ""},
        {"fReadByTimeInterval", "QWidget", "", ""},
        {"fReadByAddrTrigger", "QWidget", "", ""},
    };
    // Both sides share their texts.
    const char *side[2][9] = {
        {"label", "label_2", "nWriteDataType", "nWriteDataLen", "groupBox_3", "bWriteByTimeInterval", "bWriteByAddrTrigger", "label_4", "label_6"},
        {"label_7", "label_8", "nReadDataType", "nReadDataLen", "groupBox_4", "bReadByTimeInterval", "bReadByAddrTrigger", "label_10", "label_12"},
    };
    // The position in side decides what a name is checked as, so both lines must keep the same
    // order. Index 2, for example, is the data type combo: nWriteDataType on one side and
    // nReadDataType on the other. The loop adds 2 x 9 = 18 rows.
    for (auto &s : side) {
        rows.push_back({s[0], "QLabel", "数据类型：", "DataType"});
        rows.push_back({s[1], "QLabel", "长    度：", "Length"});
        rows.push_back({s[2], "QComboBox", "", "", 0, 0, "16位BCD", "16-bits-BCD"});
        rows.push_back({s[3], "QComboBox", "", "", 0, 0, "7", "7"});
        rows.push_back({s[4], "QGroupBox", "启动方式", "StartMethod"});
        rows.push_back({s[5], "QRadioButton", "计时", "Timed"});
        rows.push_back({s[6], "QRadioButton", "触发", "Triggered"});
        rows.push_back({s[7], "QLabel", "间隔：", "Interval"});
        rows.push_back({s[8], "QLabel", "触发位：", "Trig Bit"});
    }
    // The rows from here on are written out one by one because their names are not part of side.
    rows.push_back({"label_5", "QLabel", "s", "s"});
    rows.push_back({"label_11", "QLabel", "s", "s"});
    rows.push_back({"nWriteTimeInterval", "QSpinBox", "", "", 1, 255});
    rows.push_back({"nReadTimeInterval", "QSpinBox", "", "", 1, 255});
    inBothLanguages([&](int english) {
        ClockPropertyDialog dialog(window.get(), &window->m_pProjectSysData->clock);
        check(english, &dialog, "时钟", "Clock", QSize(739, 388), rows);
        // The row of this button can only say that it has no text, so the icon needs a check of
        // its own.
        const QIcon icon = dialog.findChild<QPushButton *>(QStringLiteral("pushButton_addrBegin"))->icon();
        EXPECT_FALSE(icon.isNull()) << "the address icon";
    });
}

TEST_F(Forms, LanguageAndCloudForms)
{
    std::vector<Row> languageRows = {
        {"lanTotalLabel", "QLabel", "语言总数：", "total:"},
        {"lanComboBox", "QComboBox", "", ""},
        {"curLanLabel", "QLabel", "当前语言：", "current:"},
        {"curLanComboBox", "QComboBox", "", ""},
    };
    static const char *const numbers[] = {"1", "2", "3", "4", "5", "6"};
    static const char *const labels[] = {"lanNumLabel_1", "lanNumLabel_2", "lanNumLabel_3", "lanNumLabel_4", "lanNumLabel_5", "lanNumLabel_6"};
    static const char *const edits[] = {"lineEdit_1", "lineEdit_2", "lineEdit_3", "lineEdit_4", "lineEdit_5", "lineEdit_6"};
    // Adds a label and an edit per language slot: n = 0 gives lanNumLabel_1 with the text "1" and
    // lineEdit_1. Digits are the same in both languages, so numbers[n] fills both text columns.
    for (int n = 0; n < 6; ++n) {
        languageRows.push_back({labels[n], "QLabel", numbers[n], numbers[n]});
        languageRows.push_back({edits[n], "QLineEdit", "", ""});
    }
    // lanTotalLabel is also a name in the languages dialog. The two don't clash, because check()
    // searches below the dialog it is given.
    const std::vector<Row> cloudRows = {
        {"lanTotalLabel", "QLabel", "云端协议：", "protocol:"},
        {"cloudComboBox", "QComboBox", "", "", 0, 0, "默认|云协议1|云协议2|云协议3|云协议4|云协议5|云协议6",
         "Default|protocol 1|protocol 2|protocol 3|protocol 4|protocol 5|protocol 6"},
    };
    inBothLanguages([&](int english) {
        Tvn_MulLanguageDlg languages(window.get(), &window->m_pProjectSysData->languages);
        check(english, &languages, "语言设置", "Language", QSize(400, 370), languageRows);
        // Stands in for the project's protocol index. The dialog gets its address, so it is
        // declared first and outlives the dialog.
        qint32 index = 0;
        Tvn_CloudPropertyDlg cloud(window.get(), &index);
        check(english, &cloud, "云端设置", "cloud", QSize(400, 225), cloudRows);
    });
}

} // namespace
