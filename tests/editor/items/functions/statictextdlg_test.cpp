// The static text dialog and its appearance page, driven through their widgets: defaults per
// language, the language switch, the auto-fit rule, the preview, OK and Cancel.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QGraphicsScene>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>

#include <memory>

#include "formtable.h"
#include "functionsfixture.h"
#include "itemdatakey.h"
#include "mainwindow.h"
#include "modelparam.h"
#include "qrectitem.h"
#include "qsimpletextitem.h"
#include "securitywidget.h"
#include "statictextdlg.h"
#include "statictextitem.h"
#include "statictexts.h"
#include "sysparameter.h"
#include "ui_scatterwidget.h"
#include "ui_statictexts.h"

namespace {

// A placed static text with `records` language records, as a dialog once made it.
std::unique_ptr<StaticTextItem> placedText(int records)
{
    std::unique_ptr<StaticTextItem> item(makeStaticText(QStringLiteral("old")));
    StaticTextPara p;
    for (int i = 0; i < records; ++i) {
        StaticTextLanRecord r;
        r.sText = QStringLiteral("text%1").arg(i);
        r.nTextSize = 20 + i;
        r.nTextSizeIndex = 15 + i;
        r.sFontName = QStringLiteral("Sans");
        r.nAlignment = i == 0 ? 4 : 9;
        r.sFontColor = QStringLiteral("#00ff00");
        r.sBackColor = QStringLiteral("#0000ff");
        r.sFrontColor = QStringLiteral("#ffff00");
        r.nAlpha = 100;
        p.vLanguages.append(r);
    }
    p.nLanCount = records;
    p.nCurLan = records - 1;
    p.sBackColor = QStringLiteral("0+0+255");
    p.sFrontColor = QStringLiteral("255+255+0");
    p.nAlpha = 100;
    item->setPara(p);
    item->setData(ItemNameKey, QStringLiteral("label7"));
    return item;
}

} // namespace

TEST(StaticTextPage, ANewTextHasTheDefaultsInEveryLanguage)
{
    auto window = projectWindow(3);
    StaticTexts dialog(nullptr, window.get());
    StaticTextDlg *page = dialog.m_pPage;
    ASSERT_EQ(page->m_lanStyles.size(), 3);
    for (const StaticTextDlg::LanStyle &r : page->m_lanStyles) {
        EXPECT_EQ(r.sText, QStringLiteral("TEXT"));
        EXPECT_EQ(r.nFontSize, 16);
        EXPECT_EQ(r.sFont, QStringLiteral("微软雅黑"));
        EXPECT_EQ(r.sFontColor, QStringLiteral("#000000"));
        EXPECT_EQ(r.sBackColor, QStringLiteral("#ffffff"));
        EXPECT_EQ(r.sFrontColor, QStringLiteral("#ff0000"));
        EXPECT_EQ(r.nPattern, 0);
        EXPECT_EQ(r.nAlpha, 255);
        EXPECT_EQ(r.nWordInterval, 0);
        EXPECT_EQ(r.nAlignment, 0);
    }
    EXPECT_EQ(child<QComboBox>(*page, "FontSize")->itemText(page->m_lanStyles.at(0).nFontSizeIndex),
              QStringLiteral("16"));
    EXPECT_EQ(child<QComboBox>(*page, "lanCombox")->count(), 3);
    // The tabs and the permission page's parts.
    auto *tabs = child<QTabWidget>(dialog, "tabWidget");
    EXPECT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("外观设置"));
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("权限设置"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("静态文本"));
    EXPECT_EQ(dialog.size(), QSize(812, 550));
    // The preview is the result: text part and frame, 100 x 100.
    StaticTextItem *preview = dialog.previewItem();
    ASSERT_TRUE(preview);
    EXPECT_EQ(textPart(preview)->getText(), QStringLiteral("TEXT"));
    EXPECT_EQ(rectPart(preview)->data(ItemNameKey).toString(), QStringLiteral("mFramRect"));
    EXPECT_NEAR(preview->sceneBoundingRect().width(), 100, 1);
}

namespace {

QStringList g_fontWarnings;

void keepFontWarnings(QtMsgType, const QMessageLogContext &, const QString &text)
{
    if (text.startsWith(QLatin1String("QFont")))
        g_fontWarnings << text;
}

} // namespace

// Opening the dialog on a new text draws its preview at the default size: no text part is ever
// given a font size of 0 while the page fills its records.
TEST(StaticTextPage, ANewTextIsNeverDrawnAtSizeZero)
{
    auto window = projectWindow(2);
    g_fontWarnings.clear();
    const QtMessageHandler before = qInstallMessageHandler(keepFontWarnings);
    {
        StaticTexts dialog(nullptr, window.get());
        EXPECT_EQ(textPart(dialog.previewItem())->getFontSize(), 16);
    }
    qInstallMessageHandler(before);
    EXPECT_TRUE(g_fontWarnings.isEmpty()) << g_fontWarnings.join(QLatin1Char('|')).toStdString();
}

// The font box shows the family a text names when the system has it, "System" when it lacks it;
// either way the records keep the family the item names for the panel.
TEST(StaticTextPage, AFamilyTheSystemLacksShowsSystemAndIsKept)
{
    auto window = projectWindow(1);
    const auto installed = [](const QString &family) {
        QFontComboBox probe;
        return probe.findText(family, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0;
    };
    const QString system = QStringLiteral("System");
    for (const QString &family : {QStringLiteral("微软雅黑"), QStringLiteral("NoSuchFamily")}) {
        SCOPED_TRACE(family.toStdString());
        std::unique_ptr<StaticTextItem> item = placedText(1);
        StaticTextPara p = item->para();
        p.vLanguages[0].sFontName = family;
        item->setPara(p);
        StaticTexts dialog(item.get(), window.get());
        auto *font = child<QComboBox>(*dialog.m_pPage, "font");
        EXPECT_EQ(font->currentText(), installed(family) ? family : system);
        EXPECT_EQ(dialog.m_pPage->m_lanStyles.at(0).sFont, family);
    }
    StaticTexts fresh(nullptr, window.get());
    const QString yaHei = QStringLiteral("微软雅黑");
    EXPECT_EQ(child<QComboBox>(*fresh.m_pPage, "font")->currentText(), installed(yaHei) ? yaHei : system);
    EXPECT_EQ(fresh.m_pPage->m_lanStyles.at(0).sFont, yaHei);
}

// In a project opened from a file older than version 112 the old fallback family of the
// language shown becomes "宋体" when the page is filled; once the project is of the current
// version the family stays. The versions are as an open of such a file leaves them: the file
// read as the older form, the reading itself over.
TEST(StaticTextPage, TheOldFallbackFamilyIsRenamedOnlyInAProjectOpenedFromAnOlderFile)
{
    auto window = projectWindow(1);
    for (int opened : {111, 112, 114}) {
        SCOPED_TRACE(opened);
        window->m_nOpenedFileVersion = opened;
        window->m_nFileVersion = 114;
        std::unique_ptr<StaticTextItem> item = placedText(1);
        StaticTextPara p = item->para();
        p.vLanguages[0].sFontName = QStringLiteral("Droid Sans Fallback");
        item->setPara(p);
        StaticTexts dialog(item.get(), window.get());
        EXPECT_EQ(dialog.m_pPage->m_lanStyles.at(0).sFont,
                  opened < 112 ? QStringLiteral("宋体") : QStringLiteral("Droid Sans Fallback"));
    }
}

// Edits land in the language shown; switching shows the other record unchanged.
TEST(StaticTextPage, EditsBelongToTheLanguageShown)
{
    auto window = projectWindow(2);
    StaticTexts dialog(nullptr, window.get());
    StaticTextDlg *page = dialog.m_pPage;
    auto *languages = child<QComboBox>(*page, "lanCombox");
    auto *text = child<QPlainTextEdit>(*page, "plainTextEdit");
    languages->setCurrentIndex(1);
    text->setPlainText(QStringLiteral("second"));
    EXPECT_EQ(page->m_lanStyles.at(1).sText, QStringLiteral("second"));
    EXPECT_EQ(page->m_lanStyles.at(0).sText, QStringLiteral("TEXT"));
    EXPECT_EQ(textPart(dialog.previewItem())->getText(), QStringLiteral("second"));
    languages->setCurrentIndex(0);
    EXPECT_EQ(text->toPlainText(), QStringLiteral("TEXT"));
    EXPECT_EQ(textPart(dialog.previewItem())->getText(), QStringLiteral("TEXT"));

    // Alignment positions preview as the text part's codes.
    auto *align = child<QComboBox>(*page, "combo_Alignment");
    const int codes[] = {5, 4, 6};
    for (int i = 0; i < 3; ++i) {
        align->setCurrentIndex(i);
        EXPECT_EQ(textPart(dialog.previewItem())->getAlignment(), codes[i]);
    }
    // Auto-fit: size and alignment rows off, the language centred, the preview at size 5.
    align->setCurrentIndex(2);
    child<QCheckBox>(*page, "adaptText")->click();
    EXPECT_FALSE(child<QComboBox>(*page, "FontSize")->isEnabled());
    EXPECT_FALSE(align->isEnabled());
    EXPECT_EQ(align->currentIndex(), 0);
    EXPECT_EQ(page->m_lanStyles.at(0).nAlignment, 0);
    EXPECT_TRUE(page->m_lanStyles.at(0).bAdaptText);
    EXPECT_EQ(textPart(dialog.previewItem())->getFontSize(), 5);
    EXPECT_EQ(textPart(dialog.previewItem())->getAlignment(), 5);
    child<QCheckBox>(*page, "adaptText")->click();
    EXPECT_TRUE(align->isEnabled());
    EXPECT_EQ(align->currentIndex(), 0);

    // Bold and underline store as style 9; colours by name per language, "r+g+b" once.
    child<QCheckBox>(*page, "IfBold")->click();
    child<QCheckBox>(*page, "m_underlinecheck")->click();
    page->setCurrentBKColor(QColor(10, 20, 30));
    StaticTextPara p;
    page->saveData(&p);
    EXPECT_EQ(p.nStyle, 9);
    EXPECT_EQ(p.sBackColor, QStringLiteral("10+20+30"));
    EXPECT_EQ(p.vLanguages.at(0).sBackColor, QStringLiteral("#0a141e"));
    EXPECT_EQ(p.vLanguages.at(0).nAlignment, 5);
    EXPECT_EQ(p.vLanguages.at(1).sText, QStringLiteral("second"));
    EXPECT_EQ(p.sFontColor, QStringLiteral("#000000"));
    EXPECT_EQ(p.nLanCount, 2);
}

// Opening an item of four records in a two-language project keeps the first two and shows
// language 0; the item's alignment codes show as list positions, an unknown code as centre.
TEST(StaticTextPage, AnItemIsFittedToTheProjectsLanguages)
{
    auto window = projectWindow(2);
    auto item = placedText(4);
    StaticTexts dialog(item.get(), window.get());
    StaticTextDlg *page = dialog.m_pPage;
    ASSERT_EQ(page->m_lanStyles.size(), 2);
    EXPECT_EQ(page->m_lanStyles.at(0).sText, QStringLiteral("text0"));
    EXPECT_EQ(page->m_lanStyles.at(0).nAlignment, 1);
    EXPECT_EQ(page->m_lanStyles.at(1).nAlignment, 0);
    EXPECT_EQ(child<QComboBox>(*page, "lanCombox")->currentIndex(), 0);
    EXPECT_EQ(child<QPlainTextEdit>(*page, "plainTextEdit")->toPlainText(), QStringLiteral("text0"));
    EXPECT_EQ(child<QComboBox>(*page, "combo_Alignment")->currentText(), QStringLiteral("左对齐"));
    // The edited item is read through a copy only.
    EXPECT_EQ(item->para().vLanguages.size(), 4);

    // A record added for a new language: size 16 stored at list place 10, the place the
    // records have always carried (the place of "15"), family "宋体".
    auto grown = projectWindow(3);
    auto two = placedText(2);
    StaticTexts wider(two.get(), grown.get());
    const StaticTextDlg::LanStyle &added = wider.m_pPage->m_lanStyles.at(2);
    EXPECT_EQ(added.nFontSize, 16);
    EXPECT_EQ(added.nFontSizeIndex, 10);
    EXPECT_EQ(added.sFont, QStringLiteral("宋体"));
    // OK without touching that language gives it back as it was added.
    StaticTextPara saved;
    wider.m_pPage->saveData(&saved);
    ASSERT_EQ(saved.vLanguages.size(), 3);
    EXPECT_EQ(saved.vLanguages.at(2).nTextSize, 16);
    EXPECT_EQ(saved.vLanguages.at(2).nTextSizeIndex, 10);
    // Looking at that language shows size 16 and leaves its record at 16.
    child<QComboBox>(*wider.m_pPage, "lanCombox")->setCurrentIndex(2);
    EXPECT_EQ(child<QComboBox>(*wider.m_pPage, "FontSize")->currentText(), QStringLiteral("16"));
    EXPECT_EQ(wider.m_pPage->m_lanStyles.at(2).nFontSize, 16);

    // A language the compile added to an item shows its size 16 when the page switches to it.
    auto window2 = projectWindow(2);
    auto compiled = placedText(1);
    compiled->fitLanguages(1, 2);
    StaticTexts reopened(compiled.get(), window2.get());
    child<QComboBox>(*reopened.m_pPage, "lanCombox")->setCurrentIndex(1);
    EXPECT_EQ(child<QComboBox>(*reopened.m_pPage, "FontSize")->currentText(), QStringLiteral("16"));
    EXPECT_EQ(reopened.m_pPage->m_lanStyles.at(1).nFontSize, 16);
}

// A record whose size the size list lacks, at a place beyond the list (as another writer left
// it): the page shows that size, and looking at another language and back keeps it.
TEST(StaticTextPage, ASizeTheListLacksIsShownAndKeptAcrossLanguages)
{
    auto window = projectWindow(2);
    auto item = placedText(2);
    StaticTextPara p = item->para();
    p.vLanguages[1].nTextSize = 300;
    p.vLanguages[1].nTextSizeIndex = 295;
    item->setPara(p);
    StaticTexts dialog(item.get(), window.get());
    StaticTextDlg *page = dialog.m_pPage;
    auto *sizes = child<QComboBox>(*page, "FontSize");
    auto *languages = child<QComboBox>(*page, "lanCombox");
    ASSERT_EQ(languages->currentIndex(), 1);
    EXPECT_EQ(sizes->currentText(), QStringLiteral("300"));
    languages->setCurrentIndex(0);
    EXPECT_EQ(sizes->currentText(), QStringLiteral("20"));
    languages->setCurrentIndex(1);
    EXPECT_EQ(sizes->currentText(), QStringLiteral("300"));
    EXPECT_EQ(page->m_lanStyles.at(1).nFontSize, 300);
    EXPECT_EQ(page->m_lanStyles.at(0).nFontSize, 20);
}

// OK on an edited item keeps its name and takes the page; Cancel leaves it as it was.
TEST(StaticTextDialog, OkGivesTheResultThePageAndTheNameCancelLeavesTheItem)
{
    auto window = projectWindow(2);
    auto item = placedText(2);
    {
        StaticTexts dialog(item.get(), window.get());
        child<QComboBox>(*dialog.m_pPage, "lanCombox")->setCurrentIndex(1);
        child<QPlainTextEdit>(*dialog.m_pPage, "plainTextEdit")->setPlainText(QStringLiteral("changed"));
        dialog.on_cancel_clicked();
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    }
    EXPECT_EQ(item->para().vLanguages.at(1).sText, QStringLiteral("text1"));
    EXPECT_EQ(textPart(item.get())->getText(), QStringLiteral("old"));

    StaticTexts dialog(item.get(), window.get());
    child<QComboBox>(*dialog.m_pPage, "lanCombox")->setCurrentIndex(1);
    child<QPlainTextEdit>(*dialog.m_pPage, "plainTextEdit")->setPlainText(QStringLiteral("changed"));
    dialog.on_accept_clicked();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    StaticTextItem *result = dialog.previewItem();
    EXPECT_EQ(result->data(ItemNameKey).toString(), QStringLiteral("label7"));
    EXPECT_EQ(result->para().vLanguages.at(1).sText, QStringLiteral("changed"));
    EXPECT_EQ(result->para().vLanguages.at(0).sText, QStringLiteral("text0"));
    EXPECT_EQ(result->getCurLanguage(), 1);
    EXPECT_EQ(textPart(result)->getText(), QStringLiteral("changed"));
    // Each language shows its own fill and transparency although the frame is "mFramRect".
    result->changeLanguage(0);
    EXPECT_EQ(rectPart(result)->getBackColor(), QColor(0, 0, 255, 100));
}

// A bad show-by-bit address keeps the dialog open; a corrected one is accepted.
// The transparency set on the page is the frame's, per language: the placed item keeps it, and
// each language the compile shows (one picture each) has its own, not an opaque frame.
TEST(StaticTextDialog, TheFramesTransparencyIsKeptOnOkAndInEveryLanguage)
{
    auto window = projectWindow(2);
    StaticTexts dialog(nullptr, window.get());
    StaticTextDlg &page = *dialog.m_pPage;
    const int alphas[] = {100, 50};
    for (int language = 0; language < 2; ++language) {
        child<QComboBox>(page, "lanCombox")->setCurrentIndex(language);
        child<QComboBox>(page, "Pattern")->setCurrentIndex(1);
        child<QSpinBox>(page, "Alpha")->setValue(alphas[language]);
    }
    ASSERT_EQ(rectPart(dialog.previewItem())->getAlpha(), 50);
    dialog.on_accept_clicked();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    StaticTextItem *result = dialog.previewItem();
    EXPECT_EQ(rectPart(result)->getAlpha(), 50);
    EXPECT_EQ(rectPart(result)->getBackColor().alpha(), 50);
    for (int language = 0; language < 2; ++language) {
        SCOPED_TRACE(language);
        result->changeItem(0, language);
        EXPECT_EQ(rectPart(result)->getPattern(), 1);
        EXPECT_EQ(rectPart(result)->getAlpha(), alphas[language]);
        EXPECT_EQ(rectPart(result)->getBackColor().alpha(), alphas[language]);
    }
}

TEST(StaticTextDialog, ABadPermissionAddressKeepsTheDialogOpen)
{
    auto window = projectWindow(1);
    window->dialog_runner = [](QDialog *) { return int(QMessageBox::Ok); };
    StaticTexts dialog(nullptr, window.get());
    dialog.show();
    SecurityWidget *security = dialog.m_pSecurity;
    child<QGroupBox>(*security, "GroupV")->setChecked(true);
    child<QGroupBox>(*security, "groupBox_ShowByBit")->setChecked(true);
    auto *address = child<QLineEdit>(*security, "edit_ctlAddrV");
    ASSERT_TRUE(address);
    address->setText(QStringLiteral("nonsense%"));
    // The address check's own warning box is answered as it comes up.
    QStringList warnings;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&warnings] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            warnings << box->text();
            box->done(QMessageBox::Ok);
        }
    });
    answer.start(20);
    dialog.on_accept_clicked();
    answer.stop();
    EXPECT_EQ(warnings.size(), 1);
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.m_pSecurity->focusWidget(), address);
    address->setText(QStringLiteral("LB10"));
    dialog.on_accept_clicked();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.previewItem()->m_security.showEnabled);
}

TEST(StaticTextForms, TheDialogPageAndTrajectoryFormsAreBuiltAsLaidOut)
{
    auto window = projectWindow(1);
    StaticTexts dialog(nullptr, window.get());
    expectForm(dialog, {
        {"QPushButton", "help", "StaticTexts", QRect(650, 510, 75, 30), "帮助"},
        {"QPushButton", "cancel", "StaticTexts", QRect(560, 510, 75, 30), "取消"},
        {"QPushButton", "accept", "StaticTexts", QRect(470, 510, 71, 30), "确定"},
        {"QGroupBox", "groupBox_preview", "StaticTexts", QRect(640, 20, 161, 171), "预览"},
        {"QGraphicsView", "MainView", "groupBox_preview", QRect(10, 22, 141, 141), nullptr},
        {"QTabWidget", "tabWidget", "StaticTexts", QRect(20, 20, 611, 471), nullptr},
    });
    EXPECT_EQ(child<QPushButton>(dialog, "help")->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(child<QPushButton>(dialog, "accept")->isDefault());
    // Stacking, bottom to top: the tabs, the three buttons, the preview.
    const QObjectList order = dialog.children();
    const auto at = [&](const char *name) { return order.indexOf(dialog.findChild<QWidget *>(QLatin1String(name))); };
    EXPECT_LT(at("tabWidget"), at("help"));
    EXPECT_LT(at("help"), at("cancel"));
    EXPECT_LT(at("cancel"), at("accept"));
    EXPECT_LT(at("accept"), at("groupBox_preview"));

    StaticTextDlg &page = *dialog.m_pPage;
    expectForm(page, {
        {"QPlainTextEdit", "plainTextEdit", "StaticTextDlg", QRect(20, 20, 461, 121), nullptr},
        {"QGroupBox", "groupBox", "StaticTextDlg", QRect(20, 250, 221, 181), "属性"},
        {"QFontComboBox", "font", "groupBox", QRect(70, 20, 131, 22), nullptr},
        {"QSpinBox", "WordInterval", "groupBox", QRect(70, 60, 131, 22), nullptr},
        {"QComboBox", "FontSize", "groupBox", QRect(70, 100, 131, 22), nullptr},
        {"QComboBox", "combo_Alignment", "groupBox", QRect(70, 140, 131, 22), nullptr},
        {"QGroupBox", "groupBox_4", "StaticTextDlg", QRect(20, 150, 221, 91), ""},
        {"QCheckBox", "IfItalic", "groupBox_4", QRect(15, 10, 90, 22), "斜体"},
        {"QCheckBox", "IfBold", "groupBox_4", QRect(115, 10, 90, 22), "粗体"},
        {"QCheckBox", "adaptText", "groupBox_4", QRect(15, 50, 90, 22), "自适应"},
        {"QCheckBox", "m_underlinecheck", "groupBox_4", QRect(115, 50, 100, 22), "下划线"},
        {"QGroupBox", "groupBox_2", "StaticTextDlg", QRect(260, 150, 221, 91), ""},
        {"QSpinBox", "Alpha", "groupBox_2", QRect(70, 10, 131, 22), nullptr},
        {"QComboBox", "lanCombox", "groupBox_2", QRect(70, 50, 131, 22), nullptr},
        {"QGroupBox", "groupBox_3", "StaticTextDlg", QRect(260, 250, 286, 181), "填充"},
        {"QPushButton", "FontColor", "groupBox_3", QRect(70, 20, 200, 22), ""},
        {"QPushButton", "BackColor", "groupBox_3", QRect(70, 60, 200, 22), ""},
        {"QPushButton", "FrontColor", "groupBox_3", QRect(70, 100, 200, 22), ""},
        {"QComboBox", "Pattern", "groupBox_3", QRect(70, 140, 200, 22), nullptr},
    });
    // Every label fits its text.
    for (QLabel *label : page.findChildren<QLabel *>())
        EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text())) << qPrintable(label->objectName());
    EXPECT_EQ(child<QSpinBox>(page, "WordInterval")->maximum(), 99);
    EXPECT_EQ(child<QSpinBox>(page, "Alpha")->maximum(), 255);
    EXPECT_EQ(child<QComboBox>(page, "combo_Alignment")->itemText(1), QStringLiteral("左对齐"));

    QWidget trajectory;
    Ui_ScatterWidget form;
    form.setupUi(&trajectory);
    EXPECT_EQ(trajectory.objectName(), QStringLiteral("ScatterWidget"));
    EXPECT_EQ(trajectory.size(), QSize(589, 207));
    expectForm(trajectory, {
        {"QGroupBox", "groupBox_3", "ScatterWidget", QRect(10, 10, 571, 181), "移动控制"},
        {"QLabel", "m_MoveCondtionlabel", "groupBox_3", QRect(10, 20, 115, 22), "移动切换条件："},
        {"QComboBox", "m_MoveCondtionCmBox", "groupBox_3", QRect(130, 20, 121, 22), nullptr},
        {"QLineEdit", "m_LocusTotallineEdit", "groupBox_3", QRect(130, 50, 121, 22), nullptr},
        {"QPushButton", "m_MoveCtrlAddressEntryBtn", "groupBox_3", QRect(525, 20, 16, 21), ""},
        {"QLabel", "m_MoveAddrlabel", "groupBox_3", QRect(260, 20, 130, 20), "移动控制地址："},
        {"QSpinBox", "m_TrackspBox", "groupBox_3", QRect(130, 80, 121, 22), nullptr},
        {"QSpinBox", "m_MoveTimeSpBox", "groupBox_3", QRect(380, 110, 120, 22), nullptr},
        {"QComboBox", "m_StartCmBox", "groupBox_3", QRect(380, 50, 141, 22), nullptr},
        {"QLabel", "m_Movelabel", "groupBox_3", QRect(500, 110, 62, 21), "100毫秒"},
        {"QComboBox", "m_moveTypecmBox", "groupBox_3", QRect(380, 80, 141, 22), nullptr},
        {"QPushButton", "btn_customValue", "groupBox_3", QRect(290, 140, 231, 23), "设定轨迹点预设值"},
    });
    EXPECT_EQ(form.m_MoveCondtionCmBox->itemText(0), QStringLiteral("按时间切换"));
    EXPECT_EQ(form.m_MoveCondtionCmBox->itemText(1), QStringLiteral("按预设值切换"));
    EXPECT_EQ(form.m_moveTypecmBox->itemText(1), QStringLiteral("往返移动"));
    EXPECT_TRUE(form.m_LocusTotallineEdit->isReadOnly());
    EXPECT_EQ(form.m_MoveTimeSpBox->minimum(), 1);
    EXPECT_EQ(form.m_MoveTimeSpBox->maximum(), 100);
    EXPECT_EQ(form.m_TrackspBox->maximum(), 99);
    EXPECT_FALSE(form.m_MoveCtrlAddressEntryBtn->icon().isNull());
    QWidget named;
    named.setObjectName(QStringLiteral("mine"));
    Ui_ScatterWidget().setupUi(&named);
    EXPECT_EQ(named.objectName(), QStringLiteral("mine"));
}

TEST(StaticTextForms, TheFormsReadInEnglish)
{
    auto window = projectWindow(1);
    EnglishInterface english;
    ASSERT_TRUE(english.loaded());
    StaticTexts dialog(nullptr, window.get());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("StaticText"));
    EXPECT_EQ(child<QPushButton>(dialog, "accept")->text(), QStringLiteral("Ok"));
    EXPECT_EQ(child<QPushButton>(dialog, "cancel")->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(child<QPushButton>(dialog, "help")->text(), QStringLiteral("Help"));
    EXPECT_EQ(child<QGroupBox>(dialog, "groupBox_preview")->title(), QStringLiteral("preview"));
    auto *tabs = child<QTabWidget>(dialog, "tabWidget");
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("AppearanceSet"));
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("permission setting"));
    EXPECT_EQ(child<QComboBox>(*dialog.m_pPage, "combo_Alignment")->itemText(1), QStringLiteral("Alignleft"));
    // The form's own title, before the dialog sets its own.
    QDialog bare;
    Ui::StaticTexts staticForm;
    staticForm.setupUi(&bare);
    EXPECT_EQ(bare.windowTitle(), QStringLiteral("StaticTexts"));
    // Every label of the page still fits its English text.
    for (QLabel *label : dialog.m_pPage->findChildren<QLabel *>())
        EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text())) << qPrintable(label->objectName());

    QWidget trajectory;
    Ui_ScatterWidget form;
    form.setupUi(&trajectory);
    EXPECT_EQ(trajectory.windowTitle(), QStringLiteral("Form"));
    EXPECT_EQ(form.m_moveTypecmBox->itemText(1), QStringLiteral("shuttlecock "));
    EXPECT_EQ(form.groupBox_3->title(), QStringLiteral("MobileCtrl"));
}
