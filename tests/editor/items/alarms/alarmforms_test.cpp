// The forms of the alarm page and of the alarm list, alarm bar and history data dialog frames,
// as their form files build them, in Chinese and with the English catalogue.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGraphicsView>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

#include "alarmsfixture.h"
#include "functions/formtable.h"
#include "ui_alarmbardlg.h"
#include "ui_alarmlistdlg.h"
#include "ui_qalarmcontrolgendlg.h"
#include "ui_qhistorydatashow.h"

namespace {

// English texts in the rows' order where they differ from the Chinese ones.
struct Texts {
    // Object name of the widget as the form file sets it; expectEnglish finds the widget by this
    // name, so a rename in the form needs the same rename here.
    const char *name;
    const char *english;
};

// Compares texts only. A widget whose text is empty in both languages, such as groupBox_3 or a
// colour button, has no row and so is not looked at.
void expectEnglish(QWidget &form, const QList<Texts> &texts)
{
    for (const Texts &t : texts) {
        SCOPED_TRACE(t.name);
        auto *w = form.findChild<QWidget *>(QLatin1String(t.name));
        // A missing widget ends this helper at once, so the rows after it go unchecked, while the
        // calling test carries on with its other checks.
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(widgetText(w), QString::fromUtf8(t.english));
    }
}

// Each row gives class, object name, parent, geometry and text. Geometry is relative to the
// parent: lanLabel at (20, 30) inside groupBox_4 at (20, 10) stands at (40, 40) on the page. The
// strings must match the form exactly, with the padding spaces inside "语   言：" and the plain colon
// of label_9, where its neighbours have the full-width one. Rows with nullptr belong to combo
// boxes, line edits and the spin box, which bring no text of their own.
const QList<FormRow> kPageRows = {
    {"QGroupBox", "groupBox_4", "QAlarmControlGenDlg", {20, 10, 271, 211}, "标题填充"},
    {"QLabel", "lanLabel", "groupBox_4", {20, 30, 61, 21}, "语   言："},
    {"QComboBox", "lanCombox", "groupBox_4", {100, 30, 141, 22}, nullptr},
    {"QLabel", "label_16", "groupBox_4", {20, 60, 71, 21}, "背 景 色："},
    {"QPushButton", "m_tbackcolorbtn", "groupBox_4", {100, 60, 141, 21}, ""},
    {"QLabel", "label_19", "groupBox_4", {20, 90, 71, 21}, "文字颜色："},
    {"QPushButton", "m_ttextcolorbtn", "groupBox_4", {100, 90, 141, 21}, ""},
    {"QLabel", "fontLabel", "groupBox_4", {20, 120, 71, 21}, "字    体："},
    {"QComboBox", "fontCombox", "groupBox_4", {100, 120, 141, 20}, nullptr},
    {"QLabel", "fontSizeLabel", "groupBox_4", {20, 150, 71, 21}, "大    小："},
    {"QComboBox", "fontSize", "groupBox_4", {100, 150, 141, 22}, nullptr},
    {"QLabel", "label_20", "groupBox_4", {20, 180, 71, 21}, "消    息："},
    {"QLineEdit", "m_msgedit", "groupBox_4", {100, 180, 141, 21}, nullptr},
    {"QGroupBox", "groupBox_2", "QAlarmControlGenDlg", {300, 10, 261, 91}, "边框填充"},
    {"QLabel", "label_8", "groupBox_2", {20, 20, 71, 21}, "边框色："},
    {"QPushButton", "m_fframcolorbtn", "groupBox_2", {100, 20, 141, 23}, ""},
    {"QLabel", "label_9", "groupBox_2", {20, 50, 71, 21}, "背景色:"},
    {"QPushButton", "m_fbackcolorbtn", "groupBox_2", {100, 50, 141, 23}, ""},
    {"QGroupBox", "groupBox", "QAlarmControlGenDlg", {300, 120, 261, 101}, "文本属性"},
    {"QLabel", "label_6", "groupBox", {20, 20, 81, 20}, "文 本 色："},
    {"QPushButton", "m_fontcolorbtn", "groupBox", {110, 20, 121, 21}, ""},
    {"QLabel", "label_7", "groupBox", {20, 50, 81, 30}, "行    数："},
    {"QSpinBox", "m_rowspin", "groupBox", {110, 50, 121, 30}, nullptr},
    {"QGroupBox", "groupBox_5", "QAlarmControlGenDlg", {20, 230, 271, 91}, ""},
    {"QCheckBox", "m_datecheck", "groupBox_5", {20, 10, 100, 20}, "日期显示"},
    {"QLabel", "m_datalable", "groupBox_5", {20, 50, 71, 20}, "日    期："},
    {"QLineEdit", "m_dateedit", "groupBox_5", {100, 50, 121, 20}, nullptr},
    {"QGroupBox", "groupBox_3", "QAlarmControlGenDlg", {300, 230, 261, 91}, ""},
    {"QCheckBox", "m_timecheck", "groupBox_3", {20, 10, 100, 20}, "时间显示"},
    {"QLabel", "m_timelable", "groupBox_3", {20, 50, 71, 20}, "时    间："},
    {"QLineEdit", "m_timeedit", "groupBox_3", {100, 50, 141, 20}, nullptr},
};

const QList<Texts> kPageEnglish = {
    {"groupBox_4", "Title fill"}, {"lanLabel", "Language:"}, {"label_16", "BG Color:"},
    {"label_19", "Text Color:"}, {"fontLabel", "Font:"}, {"fontSizeLabel", "Fontsize:"},
    {"label_20", "Message:"}, {"groupBox_2", "Border pad"}, {"label_8", "BD Color:"},
    {"label_9", "BG Color:"}, {"groupBox", "Text"}, {"label_6", "Text Color:"}, {"label_7", "Rows:"},
    {"m_datecheck", "Date Display"}, {"m_datalable", "Date:"}, {"m_timecheck", "Time Display"},
    {"m_timelable", "Time:"},
};

// The parts every frame has, and the frame's own.
struct Frame {
    // Tabs and preview are in the dialog's coordinates. The view rectangle below is relative to
    // groupBox_preview, which expectFrame requires as the view's parent.
    QRect tabs;
    QRect preview;
    const char *viewName;
    QRect view;
    // Only the English title is kept per frame, because in Chinese the three frames share the
    // title "Dialog".
    const char *englishTitle;
    const char *englishPreview;
};

// A template because the generated Ui classes share no base class; all it needs from Form is
// setupUi.
template <typename Form>
void expectFrame(Form &form, const QSize &size, const Frame &f)
{
    // The dialog is destroyed when this function returns and takes its widgets with it, so the
    // pointers in the caller's form must not be used afterwards. DialogFrames therefore sets up
    // fresh forms for its later checks.
    QDialog dialog;
    form.setupUi(&dialog);
    EXPECT_EQ(dialog.size(), size);
    auto *tabs = dialog.findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->geometry(), f.tabs);
    // The bare form has no pages yet, and an empty QTabWidget reports -1 as its current index.
    EXPECT_EQ(tabs->count(), 0);
    EXPECT_EQ(tabs->currentIndex(), -1);
    auto *view = dialog.findChild<QGraphicsView *>(QLatin1String(f.viewName));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->geometry(), f.view);
    EXPECT_EQ(view->parentWidget()->objectName(), QStringLiteral("groupBox_preview"));
    // An alpha of 0 makes the view's background fully transparent, so the group box shows through.
    EXPECT_EQ(view->styleSheet(), QStringLiteral("background-color: rgba(255, 255, 255, 0);"));
    auto *preview = dialog.findChild<QGroupBox *>(QStringLiteral("groupBox_preview"));
    EXPECT_EQ(preview->geometry(), f.preview);
    if (g_bEnglish) {
        EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(f.englishTitle));
        EXPECT_EQ(preview->title(), QString::fromUtf8(f.englishPreview));
    } else {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Dialog"));
        EXPECT_EQ(preview->title(), QStringLiteral("预览"));
    }
    // The list and bar frames have a button box. The history frame has three push buttons instead,
    // so findChild gives null and this block is skipped for it.
    if (auto *box = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))) {
        EXPECT_EQ(box->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help);
        EXPECT_EQ(box->orientation(), Qt::Horizontal);
        // OK and Cancel close the bare frame as accepted and rejected.
        box->button(QDialogButtonBox::Ok)->click();
        // The order of the clicks matters. A new dialog's result is already 0, which is Rejected,
        // so clicking Cancel first would prove nothing; OK takes it to 1, and Cancel must then
        // bring it back to 0.
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        box->button(QDialogButtonBox::Cancel)->click();
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    }
}

} // namespace

TEST(AlarmForms, AlarmPageForm)
{
    for (bool english : {false, true}) {
        SCOPED_TRACE(english);
        // Must exist before setupUi, which looks the texts up as it builds the widgets. It is
        // declared before the page, so it also outlives it; in the Chinese round the pointer stays
        // null.
        std::unique_ptr<EnglishInterface> texts(english ? new EnglishInterface() : nullptr);
        QWidget page;
        Ui_QAlarmControlGenDlg ui;
        ui.setupUi(&page);
        EXPECT_EQ(page.objectName(), QStringLiteral("QAlarmControlGenDlg"));
        EXPECT_EQ(page.size(), QSize(584, 357));
        EXPECT_EQ(page.windowTitle(), QStringLiteral("Form"));
        // Geometry, classes and parents are compared in the Chinese round only; the English round
        // adds just the translated texts.
        if (english)
            expectEnglish(page, kPageEnglish);
        else
            expectForm(page, kPageRows);
        QStringList sizes;
        for (int i = 0; i < ui.fontSize->count(); ++i)
            sizes << ui.fontSize->itemText(i);
        EXPECT_EQ(sizes, QStringList({"12", "16", "24", "48", "64", "96", "192"}));
        EXPECT_EQ(ui.fontSize->currentIndex(), 0);
        EXPECT_FALSE(ui.fontSize->isEditable());
        EXPECT_EQ(ui.fontSize->inputMethodHints(), Qt::ImhDigitsOnly);
        for (QLineEdit *edit : {ui.m_msgedit, ui.m_dateedit, ui.m_timeedit}) {
            EXPECT_TRUE(edit->text().isEmpty());
            // 32767 is QLineEdit's own default, so the form sets no limit. A title can thus be
            // longer than the 10 bytes its field in the compiled record keeps, and it is cut
            // there, not here.
            EXPECT_EQ(edit->maxLength(), 32767);
            EXPECT_EQ(edit->validator(), nullptr);
        }
        // Creation order differs from the row order of kPageRows, for example fontCombox comes
        // before fontLabel. Qt builds its default focus chain from creation order, so moving a
        // widget in the form can change how Tab travels.
        EXPECT_EQ(creationOrder(page),
                  QStringList({"groupBox_4", "label_16", "m_tbackcolorbtn", "label_19", "m_ttextcolorbtn", "fontCombox",
                               "fontLabel", "lanCombox", "lanLabel", "m_msgedit", "label_20", "fontSizeLabel", "fontSize",
                               "groupBox", "label_6", "m_fontcolorbtn", "label_7", "m_rowspin", "groupBox_2", "label_8",
                               "m_fframcolorbtn", "label_9", "m_fbackcolorbtn", "groupBox_3", "m_timecheck", "m_timeedit",
                               "m_timelable", "groupBox_5", "m_datecheck", "m_dateedit", "m_datalable"}));
        EXPECT_EQ(ui.m_rowspin->minimum(), 1);
        EXPECT_EQ(ui.m_rowspin->maximum(), 20);
        EXPECT_EQ(ui.m_rowspin->value(), 5);
        EXPECT_FALSE(ui.m_timecheck->isChecked());
        EXPECT_FALSE(ui.m_datecheck->isChecked());
        // The form leaves the language and font lists empty, unlike the font sizes, which are
        // fixed entries in the form itself.
        EXPECT_EQ(ui.lanCombox->count(), 0);
        EXPECT_EQ(ui.fontCombox->count(), 0);
        for (QPushButton *b : {ui.m_tbackcolorbtn, ui.m_ttextcolorbtn, ui.m_fframcolorbtn, ui.m_fbackcolorbtn})
            EXPECT_EQ(b->focusPolicy(), Qt::NoFocus) << b->objectName().toStdString();
        // The one colour button that can take keyboard focus, which is why it has a place in the
        // focus order below.
        EXPECT_NE(ui.m_fontcolorbtn->focusPolicy(), Qt::NoFocus);
        // The focus order runs through the three titles, the text colour and the rows.
        QStringList order;
        // The chain also holds widgets that refuse focus, so these five must follow each other
        // directly with nothing between them. The order is the form's own choice: by creation,
        // m_msgedit would come before both other edits.
        QWidget *w = ui.m_timeedit;
        for (int i = 0; i < 5; ++i, w = w->nextInFocusChain())
            order << w->objectName();
        EXPECT_EQ(order, QStringList({"m_timeedit", "m_dateedit", "m_msgedit", "m_fontcolorbtn", "m_rowspin"}));
    }
}

TEST(AlarmForms, DialogFrames)
{
    for (bool english : {false, true}) {
        SCOPED_TRACE(english);
        std::unique_ptr<EnglishInterface> texts(english ? new EnglishInterface() : nullptr);
        Ui_AlarmListDlg list;
        expectFrame(list, QSize(818, 526),
                    {{20, 20, 611, 451}, {650, 20, 152, 160}, "View", {11, 18, 131, 131}, "AlarmList", "Preview"});
        Ui_AlarmbarDlg bar;
        expectFrame(bar, QSize(818, 528),
                    {{20, 10, 611, 471}, {650, 20, 152, 161}, "View", {11, 18, 131, 131}, "Dynamic Alarm List",
                     "Preview"});
        Ui_QHistoryDataShow history;
        expectFrame(history, QSize(811, 561),
                    {{10, 10, 611, 491}, {640, 10, 151, 151}, "graphicsView", {10, 20, 131, 121},
                     "HistoryDataDisplay", "preview"});
    }
    // The frames' own parts.
    QDialog listDialog;
    // Set up after the loop, when the last round's English texts are gone, so the history buttons
    // below are expected in Chinese.
    Ui_AlarmListDlg list;
    list.setupUi(&listDialog);
    EXPECT_EQ(list.buttonBox->geometry(), QRect(390, 480, 341, 32));
    EXPECT_EQ(list.tabWidget->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    EXPECT_EQ(list.tabWidget->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    QDialog barDialog;
    Ui_AlarmbarDlg bar;
    bar.setupUi(&barDialog);
    EXPECT_EQ(bar.buttonBox->geometry(), QRect(390, 490, 341, 30));
    QDialog historyDialog;
    Ui_QHistoryDataShow history;
    history.setupUi(&historyDialog);
    const QList<FormRow> buttons = {
        {"QPushButton", "accept", "QHistoryDataShow", {470, 520, 71, 30}, "确定"},
        {"QPushButton", "cancel", "QHistoryDataShow", {550, 520, 75, 30}, "取消"},
        {"QPushButton", "help", "QHistoryDataShow", {630, 520, 75, 30}, "帮助"},
    };
    expectForm(historyDialog, buttons);
    // As the default button, accept answers the Enter key, while cancel and help are kept out of
    // the Tab order.
    EXPECT_TRUE(history.accept->isDefault());
    EXPECT_FALSE(history.accept->isCheckable());
    EXPECT_EQ(history.cancel->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(history.help->focusPolicy(), Qt::NoFocus);
    // Its buttons close nothing by themselves.
    historyDialog.setResult(-1);
    history.accept->click();
    history.cancel->click();
    // -1 is neither Rejected (0) nor Accepted (1), so a click that closed the dialog would have
    // replaced it.
    EXPECT_EQ(historyDialog.result(), -1);
    EXPECT_EQ(historyDialog.findChild<QDialogButtonBox *>(), nullptr);

    // Each frame makes its widgets in its own order.
    const auto madeOrder = [](QWidget &w) {
        // children() lists direct children in the order they were added; the filter leaves out
        // objects that are not widgets, such as layouts.
        QStringList names;
        for (QObject *o : w.children())
            if (o->isWidgetType())
                names << o->objectName();
        return names;
    };
    EXPECT_EQ(madeOrder(historyDialog),
              QStringList({"accept", "tabWidget", "cancel", "help", "groupBox_preview"}));
    EXPECT_EQ(madeOrder(listDialog), QStringList({"buttonBox", "tabWidget", "groupBox_preview"}));
    EXPECT_EQ(madeOrder(barDialog), QStringList({"buttonBox", "tabWidget", "groupBox_preview"}));
    // The history frame's own buttons read in English from the catalogue.
    EnglishInterface english;
    // A second dialog is needed because historyDialog received its texts in setupUi, before the
    // English interface existed.
    QDialog englishHistory;
    Ui_QHistoryDataShow englishForm;
    englishForm.setupUi(&englishHistory);
    EXPECT_EQ(englishForm.accept->text(), QStringLiteral("Ok"));
    EXPECT_EQ(englishForm.cancel->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(englishForm.help->text(), QStringLiteral("Help"));
}
