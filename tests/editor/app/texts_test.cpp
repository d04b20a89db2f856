// The interface texts in both languages: a live switch gives the window the texts a start in
// that language gives, and every widget whose width a form fixes shows its text whole in
// either language.
#include "mainwindow.h"

#include "fontsubstitution.h"
#include "language.h"
#include "languageswitcher.h"
#include "mytreewidget.h"
#include "projectinfo.h"
#include "projectsysdata.h"
#include "qnewlinkwizard.h"
#include "qnewprodlgex.h"
#include "qnewprojectwizard.h"
#include "qnewprostartscreen.h"
#include "qmulticopy.h"
#include "sysparameter.h"
#include "textwidth.h"
#include "tvndrawscene.h"
#include "ui_bitwidget.h"
#include "ui_qdatagroup.h"
#include "ui_qrcodedlg.h"
#include "ui_qrcodegeneral.h"
#include "ui_wordwidget.h"
#include "ui_hisdatalogpropertydialog.h"
#include "ui_mainwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMap>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTreeWidgetItemIterator>

#include <QRegularExpression>

#include <gtest/gtest.h>

#include "../../support/programfolder.h"

#include <functional>
#include <memory>

namespace {

// A working folder with the shipped catalogues, as the program folder has them.
class TextsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        copyProgramData(QStringLiteral(TVN_BIN_DIR), dir.path());
        oldDir = QDir::currentPath();
        QDir::setCurrent(dir.path());
        g_bEnglish = 0;
        // The fonts the forms name are found as the program finds them.
        installFontSubstitutions();
    }
    void TearDown() override
    {
        window.reset();
        g_bEnglish = 0;
        QDir::setCurrent(oldDir);
    }

    // The window in a language, with a project read into it: a screen, a window and the start
    // screen, the tree rebuilt as an open rebuilds it.
    MainWindow *openProject(int english)
    {
        window.reset();
        g_bEnglish = english;
        window = std::make_unique<MainWindow>();
        MainWindow *w = window.get();
        w->resetProject();
        for (int kind : {0, 1}) {
            auto *scene = new TvnDrawScene(w);
            scene->m_kind = qint8(kind);
            scene->m_sNumber = QStringLiteral("00%1").arg(kind);
            scene->m_sName = kind ? QStringLiteral("Pop") : QStringLiteral("Main");
            w->m_sceneList.append(scene);
        }
        w->startScene = new TvnDrawScene(w);
        w->openPro_reTreeCtl();
        return w;
    }

    QTemporaryDir dir;
    QString oldDir;
    std::unique_ptr<MainWindow> window;
};

// The status bar's captions but the item name field, which a live switch fills with its caption
// until a selection names a kind.
QStringList statusCaptions(MainWindow *w)
{
    QStringList texts;
    for (QLabel *label : w->ui->statusBar->findChildren<QLabel *>())
        if (label != w->item_name_label)
            texts << label->objectName() + QLatin1Char('=') + label->text();
    texts << w->ui->statusBar->currentMessage();
    return texts;
}

QStringList shownTree(MainWindow *w)
{
    QStringList texts;
    for (QTreeWidgetItemIterator it(w->m_projectTree); *it; ++it) {
        if (!(*it)->isHidden())
            texts << (*it)->text(0);
    }
    return texts;
}

// Every label and button of a form whose width the form fixes: placed without a layout, or
// given a fixed width.
QList<QWidget *> fixedWidthTextWidgets(QWidget *form)
{
    QList<QWidget *> found;
    const QList<QWidget *> all = form->findChildren<QWidget *>();
    for (QWidget *widget : all) {
        if (!qobject_cast<QLabel *>(widget) && !qobject_cast<QAbstractButton *>(widget))
            continue;
        // The pages of a wizard are forms of their own.
        bool onPage = false;
        for (QWidget *up = widget->parentWidget(); up && up != form; up = up->parentWidget())
            onPage = onPage || up->inherits("QWizardPage");
        if (onPage)
            continue;
        const bool laidOut = TextWidth::laidOut(widget);
        const bool fixed = widget->minimumWidth() == widget->maximumWidth();
        if (!laidOut || fixed)
            found << widget;
    }
    return found;
}

QString textOf(QWidget *widget)
{
    if (auto *label = qobject_cast<QLabel *>(widget))
        return label->text();
    return static_cast<QAbstractButton *>(widget)->text();
}

// The texts of the fixed-width widgets of a form, by the widgets' places, in one language.
using FormTexts = QMap<QString, QString>;
FormTexts formTexts(QWidget *form)
{
    FormTexts texts;
    const QList<QWidget *> widgets = fixedWidthTextWidgets(form);
    for (int i = 0; i < widgets.size(); ++i)
        texts.insert(QStringLiteral("%1#%2").arg(widgets.at(i)->objectName()).arg(i), textOf(widgets.at(i)));
    return texts;
}

// Where a widget's text lies inside it, given the width the text needs: labels place it by
// their alignment; buttons are drawn over their whole width.
QRect textExtent(QWidget *widget, int needed)
{
    const QRect g = widget->geometry();
    auto *label = qobject_cast<QLabel *>(widget);
    if (!label || needed >= g.width())
        return g;
    const Qt::Alignment a = label->alignment();
    const int left = a & Qt::AlignRight ? g.right() + 1 - needed
                   : a & Qt::AlignHCenter ? g.left() + (g.width() - needed) / 2
                                          : g.left();
    return QRect(left, g.top(), needed, g.height());
}

// The height a label needs for each of the texts at its present width, the largest of them;
// 0 for other widgets.
int neededHeight(QWidget *widget, const QStringList &texts)
{
    auto *label = qobject_cast<QLabel *>(widget);
    if (!label)
        return 0;
    const QString kept = label->text();
    int height = 0;
    for (const QString &text : texts) {
        label->setText(text);
        height = qMax(height, label->wordWrap() ? label->heightForWidth(label->width())
                                                : label->minimumSizeHint().height());
    }
    label->setText(kept);
    return height;
}

// Labels that show data rather than an interface text (a chosen folder of any length).
bool showsData(const QWidget *widget)
{
    return widget->objectName() == QLatin1String("newpro_label_pos");
}

// Checks that each fixed-width widget of the form is wide enough for its Chinese and English
// text, and that no text runs into a widget placed beside it on the same line.
void expectWideEnough(const char *formName, QWidget *form, const FormTexts &chinese, const FormTexts &english)
{
    SCOPED_TRACE(formName);
    const QList<QWidget *> widgets = fixedWidthTextWidgets(form);
    ASSERT_FALSE(widgets.isEmpty());
    QMap<QWidget *, QRect> occupied;
    for (int i = 0; i < widgets.size(); ++i) {
        QWidget *widget = widgets.at(i);
        const QString key = QStringLiteral("%1#%2").arg(widget->objectName()).arg(i);
        const QStringList texts = {chinese.value(key), english.value(key)};
        if (texts.join(QString()).isEmpty() || showsData(widget) || widget->isHidden())
            continue; // a picture, an icon, data or a field the page keeps hidden
        const std::string what = key.toStdString() + " \"" + texts.join(QStringLiteral("\" / \"")).toStdString() + "\"";
        const int needed = TextWidth::needed(widget, texts);
        EXPECT_GE(widget->width(), needed) << what;
        EXPECT_GE(widget->height(), neededHeight(widget, texts)) << what;
        occupied.insert(widget, textExtent(widget, needed));
    }
    for (auto it = occupied.cbegin(); it != occupied.cend(); ++it) {
        QWidget *widget = it.key();
        if (!widget->parentWidget() || widget->parentWidget()->layout())
            continue;
        for (QObject *child : widget->parentWidget()->children()) {
            auto *sibling = qobject_cast<QWidget *>(child);
            // The pages of a wizard lie under its buttons by design.
            if (!sibling || sibling == widget || sibling->isWindow() || sibling->isHidden()
                || sibling->inherits("QWizardPage"))
                continue;
            // A sibling is its text where it has one, its whole self otherwise.
            const QRect other = occupied.value(sibling, qobject_cast<QLabel *>(sibling) ? QRect() : sibling->geometry());
            EXPECT_FALSE(it.value().intersects(other))
                << widget->objectName().toStdString() << " runs into " << sibling->objectName().toStdString();
        }
    }
}

} // namespace

// Switched to English while a project is open, the status bar and the project tree read as they
// read when the editor starts in English; and back to Chinese as it starts in Chinese. The item
// name field, empty at a start, shows its caption after a switch with nothing selected.
TEST_F(TextsTest, LiveSwitchGivesTheTextsOfAStartInThatLanguage)
{
    MainWindow *w = openProject(1);
    const QStringList englishStatus = statusCaptions(w);
    const QStringList englishTree = shownTree(w);
    ASSERT_TRUE(englishStatus.contains(QStringLiteral("=Compressed size")) || englishStatus.join(QString()).contains(QStringLiteral("Compressed size")));
    ASSERT_TRUE(englishTree.contains(QStringLiteral("Screen")));
    ASSERT_TRUE(englishTree.contains(QStringLiteral("start-up")));

    w = openProject(0);
    const QStringList chineseStatus = statusCaptions(w);
    const QStringList chineseTree = shownTree(w);
    ASSERT_NE(chineseStatus, englishStatus);
    ASSERT_NE(chineseTree, englishTree);

    EXPECT_EQ(w->item_name_label->text(), QString());
    w->ui->action_english->trigger();
    ASSERT_EQ(g_bEnglish, 1);
    EXPECT_EQ(statusCaptions(w), englishStatus);
    // The start screen's entry keeps the label the open gave it.
    QStringList englishOverChinese = englishTree;
    englishOverChinese.replaceInStrings(QRegularExpression(QStringLiteral("^start-up$")), QString::fromUtf8("启动"));
    EXPECT_EQ(shownTree(w), englishOverChinese);
    ASSERT_NE(w->startScreenEntry, nullptr);
    EXPECT_EQ(w->startScreenEntry->text(0), QString::fromUtf8("启动"));
    EXPECT_EQ(w->item_name_label->text(), QStringLiteral("Control Name"));

    w->ui->action_chinese->trigger();
    ASSERT_EQ(g_bEnglish, 0);
    EXPECT_EQ(statusCaptions(w), chineseStatus);
    EXPECT_EQ(shownTree(w), chineseTree);
    EXPECT_EQ(w->item_name_label->text(), QString::fromUtf8("按钮名称"));
}

// The status bar and the tool box fix widths: each caption shows whole in both languages, in a
// window started in either.
TEST_F(TextsTest, StatusBarAndToolboxFitBothLanguages)
{
    MainWindow *w = openProject(0);
    const FormTexts statusChinese = formTexts(w->ui->statusBar);
    const FormTexts toolboxChinese = formTexts(w->ui->m_toolwidgetCtl);
    w = openProject(1);
    const FormTexts statusEnglish = formTexts(w->ui->statusBar);
    const FormTexts toolboxEnglish = formTexts(w->ui->m_toolwidgetCtl);
    ASSERT_NE(statusChinese, statusEnglish);
    ASSERT_NE(toolboxChinese, toolboxEnglish);
    expectWideEnough("status bar, English", w->ui->statusBar, statusChinese, statusEnglish);
    expectWideEnough("tool box, English", w->ui->m_toolwidgetCtl, toolboxChinese, toolboxEnglish);
    w = openProject(0);
    expectWideEnough("status bar, Chinese", w->ui->statusBar, statusChinese, statusEnglish);
    expectWideEnough("tool box, Chinese", w->ui->m_toolwidgetCtl, toolboxChinese, toolboxEnglish);
}

// The pages of the new-project wizard fix the place and width of every caption.
TEST_F(TextsTest, WizardPagesFitBothLanguages)
{
    MainWindow *w = openProject(0);
    w->m_pSysParameter = w->m_pSysParameter ? w->m_pSysParameter : new SysParameter;
    struct Page {
        const char *name;
        std::function<QWidget *(QWidget *)> make;
    };
    const Page pages[] = {
        {"project page", [](QWidget *parent) { return new QNewProjectWizard(parent); }},
        {"link page", [](QWidget *parent) { return new QNewLinkWizard(parent); }},
        {"start screen page", [](QWidget *parent) { return new QNewProStartScreen(parent); }},
        {"wizard frame", [](QWidget *parent) { return new qNewProDlgEx(parent); }},
    };
    for (const Page &page : pages) {
        LanguageSwitcher().applyChinese();
        std::unique_ptr<QWidget> chinesePage(page.make(nullptr));
        const FormTexts chinese = formTexts(chinesePage.get());
        LanguageSwitcher().applyEnglish();
        std::unique_ptr<QWidget> englishPage(page.make(nullptr));
        const FormTexts english = formTexts(englishPage.get());
        ASSERT_EQ(chinese.keys(), english.keys()) << page.name;
        expectWideEnough(page.name, englishPage.get(), chinese, english);
        expectWideEnough(page.name, chinesePage.get(), chinese, english);
    }
    LanguageSwitcher().applyChinese();
}

namespace {

// A bare form on the widget that carries it, the form kept as long as the widget.
template <class Form, class Base> struct FormHost : Base
{
    FormHost() { form.setupUi(this); }
    Form form;
};

} // namespace

// The multiple-copy dialog in English has an English text for each of its sixteen captions, and
// it, the bit and word operation pages, the QR code and data group dialogs and the data log form
// show every caption whole in either language.
TEST_F(TextsTest, MultipleCopyBitOperationAndDataLogFormsFitBothLanguages)
{
    openProject(0);
    struct Form {
        const char *name;
        std::function<QWidget *()> make;
        bool allTranslated;
    };
    const Form forms[] = {
        {"multiple copy",
         [] {
             auto *dialog = new QMultiCopy(nullptr);
             // The address row shows once its box is ticked: measured too.
             dialog->findChild<QAbstractButton *>(QStringLiteral("if_Increse_Address"))->click();
             return dialog;
         },
         true},
        {"bit operation page", [] { return new FormHost<Ui_BitWidget, QWidget>; }, false},
        {"word operation page", [] { return new FormHost<Ui_WordWidget, QWidget>; }, false},
        {"QR code dialog", [] { return new FormHost<Ui_QRcodeDlg, QDialog>; }, false},
        {"QR code page", [] { return new FormHost<Ui_QRcodeGeneral, QWidget>; }, false},
        {"data group dialog", [] { return new FormHost<Ui_QDataGroup, QDialog>; }, false},
        {"data log form", [] { return new FormHost<Ui_HisdatalogPropertyDialog, QDialog>; }, false},
    };
    for (const Form &form : forms) {
        LanguageSwitcher().applyChinese();
        std::unique_ptr<QWidget> chineseForm(form.make());
        const FormTexts chinese = formTexts(chineseForm.get());
        LanguageSwitcher().applyEnglish();
        std::unique_ptr<QWidget> englishForm(form.make());
        const FormTexts english = formTexts(englishForm.get());
        ASSERT_EQ(chinese.keys(), english.keys()) << form.name;
        if (form.allTranslated) {
            // Eleven labels and buttons, four group titles and the window title.
            EXPECT_EQ(chinese.size(), 11) << form.name;
            for (const QString &key : chinese.keys())
                EXPECT_NE(chinese.value(key), english.value(key)) << form.name << " " << key.toStdString();
            const QList<QGroupBox *> chineseGroups = chineseForm->findChildren<QGroupBox *>();
            const QList<QGroupBox *> englishGroups = englishForm->findChildren<QGroupBox *>();
            ASSERT_EQ(chineseGroups.size(), 4);
            ASSERT_EQ(englishGroups.size(), 4);
            for (int i = 0; i < 4; ++i)
                EXPECT_NE(chineseGroups.at(i)->title(), englishGroups.at(i)->title()) << form.name << " " << i;
            EXPECT_NE(chineseForm->windowTitle(), englishForm->windowTitle()) << form.name;
        }
        expectWideEnough(form.name, englishForm.get(), chinese, english);
        expectWideEnough(form.name, chineseForm.get(), chinese, english);
    }
    LanguageSwitcher().applyChinese();
}
