// The forms of the wizard frame and of the picture library as their set-up leaves a bare dialog,
// in both interface languages: the dialog's own name, its size, the widgets' places and texts,
// which buttons the form connects, and which of two widgets on one place lies on top.
#include "languageswitcher.h"
#include "toolsproject.h"
#include "ui_imagelibrarydialog.h"
#include "ui_qnewprodlgex.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGraphicsView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include <cstddef>

namespace {

// Sets the form up on a bare dialog and checks what every form gives it: its name, size and title.
template <class Form>
void expectSetUp(Form &form, QDialog &bare, const char *name, const QSize &size, const char *title)
{
    form.setupUi(&bare);
    EXPECT_EQ(bare.objectName(), QLatin1String(name));
    EXPECT_EQ(bare.size(), size);
    EXPECT_EQ(bare.windowTitle(), u(title));
}

class ToolFormsTest : public ToolsProject
{
protected:
    void TearDown() override
    {
        LanguageSwitcher().applyChinese();
        ToolsProject::TearDown();
    }

    // Runs check for each case, Chinese first, with the English translation in force for the
    // cases that ask for it.
    template <class Case, std::size_t N, class Check>
    static void inEachLanguage(const Case (&cases)[N], Check check)
    {
        for (const Case &c : cases) {
            SCOPED_TRACE(c.english ? "English" : "Chinese");
            if (c.english)
                LanguageSwitcher().applyEnglish();
            check(c);
        }
    }
};

TEST_F(ToolFormsTest, TheWizardFrameFormPlacesDoneOnNextAndTitlesItselfByLanguage)
{
    struct Case {
        bool english;
        const char *title, *next, *back, *done, *cancel;
    } cases[] = {{false, "Dialog", "下一步", "上一步", "完成", "取消"}, {true, "NewPro", "Next", "Back", "Done", "Cancel"}};
    inEachLanguage(cases, [](const Case &c) {
        Ui_qNewProDlgEx form;
        QDialog bare;
        expectSetUp(form, bare, "qNewProDlgEx", QSize(735, 516), c.title);
        const struct {
            QPushButton *button;
            QRect place;
            const char *text;
        } buttons[] = {{form.pushButton_Next, {470, 470, 91, 31}, c.next},
                       {form.pushButton_Pre, {360, 470, 91, 31}, c.back},
                       {form.pushButton_Done, {470, 470, 91, 31}, c.done},
                       {form.pushButton_Cancel, {580, 470, 91, 31}, c.cancel}};
        for (const auto &b : buttons) {
            EXPECT_EQ(b.button->parentWidget(), &bare);
            EXPECT_EQ(b.button->geometry(), b.place) << b.button->objectName().toStdString();
            EXPECT_EQ(b.button->text(), u(b.text));
        }
        // Both shown: Done, made later, is the one a click on their place reaches.
        bare.show();
        EXPECT_EQ(bare.childAt(QPoint(515, 485)), form.pushButton_Done);
    });
    Ui_qNewProDlgEx form;
    QDialog named;
    named.setObjectName(QStringLiteral("named"));
    form.setupUi(&named);
    EXPECT_EQ(named.objectName(), QStringLiteral("named")) << "a dialog keeps a name it has";
}

TEST_F(ToolFormsTest, ThePictureLibraryFormTranslatesTwoTextsAndConnectsItsButtonBox)
{
    struct Case {
        bool english;
        const char *title, *addFile;
    } cases[] = {{false, "图库", "添加自定义图库文件"}, {true, "Library", "Add custom gallery"}};
    inEachLanguage(cases, [](const Case &c) {
        Ui_ImageLibraryDialog form;
        QDialog bare;
        expectSetUp(form, bare, "ImageLibraryDialog", QSize(1100, 663), c.title);
        EXPECT_EQ(form.pushButton->text(), u(c.addFile));
        // These have no English entry: Chinese in both languages.
        EXPECT_EQ(form.addmenu->text(), u("添加自定义图库目录"));
        EXPECT_EQ(form.changecolor->text(), u("修改图库底色"));
        EXPECT_EQ(form.label->text(), u("注意:添加图库太小太大的不建议添加到自定义图库，点击图片右键可以删掉图片"));
        EXPECT_EQ(form.libraryBrowser->headerItem()->text(0), QStringLiteral("1"));
        EXPECT_TRUE(form.libraryBrowser->isHeaderHidden());
        EXPECT_EQ(form.libraryBrowser->parentWidget(), form.widget);
        EXPECT_EQ(form.imageBrowser->parentWidget(), form.widget);
        EXPECT_EQ(form.libraryBrowser->geometry(), QRect(0, 0, 250, 561));
        EXPECT_EQ(form.imageBrowser->geometry(), QRect(256, 0, 831, 561));
        EXPECT_EQ(form.buttonBox->geometry(), QRect(780, 612, 156, 31));
        EXPECT_EQ(form.label->geometry(), QRect(10, 570, 751, 30));
        EXPECT_EQ(form.label->styleSheet(), QStringLiteral("color: rgb(255, 0, 0);"));
        EXPECT_EQ(form.imageBrowser->styleSheet(), QStringLiteral("background-color: rgb(255, 255, 255);"));
        EXPECT_EQ(form.buttonBox->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        bare.resize(1300, 800);
        EXPECT_EQ(form.imageBrowser->geometry(), QRect(256, 0, 831, 561)) << "no layout moves the widgets";
    });
    // OK accepts and Cancel rejects through the form's own connections.
    struct Press {
        QDialogButtonBox::StandardButton button;
        int result;
    } presses[] = {{QDialogButtonBox::Ok, QDialog::Accepted}, {QDialogButtonBox::Cancel, QDialog::Rejected}};
    for (const Press &p : presses) {
        Ui_ImageLibraryDialog form;
        QDialog bare;
        form.setupUi(&bare);
        bare.setResult(-1);
        form.buttonBox->button(p.button)->click();
        EXPECT_EQ(bare.result(), p.result);
    }
}

} // namespace
