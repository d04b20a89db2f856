// The forms of the numeric display, drop-down list, multi-state, movement track, QR code and
// ring dialogs in English: texts that have no English entry under their form keep their
// Chinese, beside a text of the same form that the English set does translate (so a set that
// failed to load cannot pass for kept Chinese).
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QTabWidget>
#include <QWidget>

#include <functional>
#include <memory>

#include "formtable.h"
#include "languageswitcher.h"
#include "ui_donutdlg.h"
#include "ui_dropdownlistdlg.h"
#include "ui_movetrackdlg.h"
#include "ui_movetrackgeneral.h"
#include "ui_qmstatebtn.h"
#include "ui_qrcodedlg.h"
#include "ui_qrcodegeneral.h"
#include "ui_qvaluebasedlg.h"
#include "ui_qvalueshowdlg.h"

namespace {

template <class Form, class Base> struct FormHost : Base
{
    FormHost() { form.setupUi(this); }
    Form form;
};

// The shown text of a widget: a button's or label's text, a group's title, or a combo item
// ("name#index") or a tab ("name@index"); the top widget's window title for an empty name.
QString shown(QWidget *top, const QString &what)
{
    if (what.isEmpty())
        return top->windowTitle();
    const int item = what.indexOf(QLatin1Char('#'));
    if (item > 0) {
        auto *combo = top->findChild<QComboBox *>(what.left(item));
        return combo ? combo->itemText(what.mid(item + 1).toInt()) : QStringLiteral("<no combo>");
    }
    const int tab = what.indexOf(QLatin1Char('@'));
    if (tab > 0) {
        auto *tabs = top->findChild<QTabWidget *>(what.left(tab));
        return tabs ? tabs->tabText(what.mid(tab + 1).toInt()) : QStringLiteral("<no tabs>");
    }
    QWidget *w = top->findChild<QWidget *>(what);
    return w ? widgetText(w) : QStringLiteral("<no widget>");
}

struct Kept {
    const char *text; // widget, as shown() names it
    const char *chinese;
};

struct FormCase {
    const char *name;
    std::function<QWidget *()> make;
    const char *translated; // a widget of the form that English translates, and its English text
    const char *english;
    std::vector<Kept> kept;
};

} // namespace

TEST(SelectionForms, TextsWithoutAnEnglishEntryKeepTheirChineseInEnglish)
{
    const FormCase forms[] = {
        {"numeric base page", [] { return new FormHost<Ui_QValueBaseDlg, QWidget>; }, "m_HtoLCkBox",
         "High/Low Byte Swap",
         {{"ShowGB2312", "GB2312编码"}, {"check_cloud", "自动换行"}, {"m_DataTypefontCmbBox#11", "16位二进制数"}}},
        {"numeric look page", [] { return new FormHost<Ui_QValueShowDlg, QWidget>; }, "m_fontCbBox#0",
         "General Font", {{"m_fontCbBox#2", "方正中等线简体"}}},
        {"ring page", [] { return new FormHost<Ui::DonutDlg, QDialog>; }, "label_8", "LineWidth:",
         {{"label_5", "线   宽："}}},
        {"multi-state page", [] { return new FormHost<Ui_QMStateBtn, QWidget>; }, "RB_keyinput",
         "Keyboard entry", {{"RB_Holding", "保持"}}},
        {"drop-down list dialog", [] { return new FormHost<Ui_DropDownListDlg, QDialog>; },
         "alignment_comboBox#1", "AlignRight",
         {{"alignment_comboBox#0", "左对齐"}, {"tabWidget@0", "基本属性"}, {"tabWidget@1", "下拉列表"},
          {"m_okBtn", "确定"}, {"label_totalPro", "总项目数："}}},
        {"movement track dialog", [] { return new FormHost<Ui_moveTrackDlg, QDialog>; }, "m_cancelBtn",
         "Cancel", {{"m_okBtn", "确定"}, {"groupBox_2", "预览"}}},
        {"movement track page", [] { return new FormHost<Ui_moveTrackGeneral, QWidget>; }, "groupBox_4",
         "Property Setting", {{"groupBox_3", "范围设置"}, {"range_Combox#1", "地址"}, {"label_10", "移动距离："}}},
        {"QR code dialog", [] { return new FormHost<Ui_QRcodeDlg, QDialog>; }, "", "QR Code",
         {{"pushButton_Ok", "确认"}, {"groupBox", "预览"}}},
        {"QR code page", [] { return new FormHost<Ui_QRcodeGeneral, QWidget>; }, "", "Form",
         {{"groupBox", "地址"}, {"label_writeAddr", "监视地址"}, {"label", "字符长度："}, {"labellink", "描   述："}}},
    };
    LanguageSwitcher().applyEnglish();
    for (const FormCase &form : forms) {
        SCOPED_TRACE(form.name);
        std::unique_ptr<QWidget> top(form.make());
        EXPECT_EQ(shown(top.get(), QString::fromUtf8(form.translated)), QString::fromUtf8(form.english));
        for (const Kept &k : form.kept)
            EXPECT_EQ(shown(top.get(), QString::fromUtf8(k.text)), QString::fromUtf8(k.chinese)) << k.text;
    }
    LanguageSwitcher().applyChinese();
}
