#include "languageswitcher.h"
#include "scenecopydialog.h"
#include "toolsproject.h"
#include "ui_scenecopydialog.h"

#include <QLineEdit>

namespace {

class SceneCopyTest : public ToolsProject
{
protected:
    void SetUp() override
    {
        ToolsProject::SetUp();
        addScene(QStringLiteral("Main"));
        window->m_sceneList.append(nullptr); // an empty slot of the list is passed over
        addScene(u("弹出窗口"))->m_kind = 1;
    }
    void TearDown() override
    {
        window->m_sceneList.removeAll(nullptr);
        LanguageSwitcher().applyChinese();
        ToolsProject::TearDown();
    }

    // Types each text in turn and presses OK, then leaves with Cancel if the dialog is still
    // open; the warnings shown on the way are kept in boxes.
    QString run(const QStringList &typed)
    {
        play = [typed](QDialog *dialog) {
            auto *copy = qobject_cast<SceneCopyDialog *>(dialog);
            if (!copy)
                return int(QDialog::Rejected);
            for (const QString &text : typed) {
                copy->ui->sSceneName->setText(text);
                copy->accept();
                if (copy->result() == QDialog::Accepted)
                    return int(QDialog::Accepted);
            }
            return int(QDialog::Rejected);
        };
        return SceneCopyDialog::getSceneName(window.get());
    }
};

TEST_F(SceneCopyTest, NamesAreCheckedInOrderAndOnlyAnAcceptedOneComesBack)
{
    const QString empty = u("Pelrin HMI|名称不能为空。");
    const QString leading = u("Pelrin HMI|名称首位不能为空格或者数字。");
    const QString taken = u("Pelrin HMI|该名称已经存在！");
    struct Case {
        QString name;
        QString warning; // empty: accepted
    } cases[] = {
        {QString(), empty},
        {QStringLiteral("   "), leading},
        {QStringLiteral(" Main2"), leading},
        {QStringLiteral("2Main"), leading},
        {u("٣Main"), leading}, // any decimal digit, not only 0 to 9
        {QStringLiteral("Main"), taken},
        {u("弹出窗口"), taken}, // a window's name counts as a screen's does
        {QStringLiteral("main"), QString()},
        {QStringLiteral("Main "), QString()},
        {QStringLiteral("M 2"), QString()},
    };
    for (const Case &c : cases) {
        boxes.clear();
        const QString result = run({c.name});
        if (c.warning.isEmpty()) {
            EXPECT_EQ(result, c.name);
            EXPECT_TRUE(boxes.isEmpty()) << qPrintable(c.name);
        } else {
            EXPECT_TRUE(result.isNull()) << qPrintable(c.name);
            EXPECT_EQ(boxes, QStringList{c.warning}) << qPrintable(c.name);
        }
    }
}

TEST_F(SceneCopyTest, ARefusedNameKeepsTheDialogOpenWithTheTextSelected)
{
    SceneCopyDialog dialog(window.get());
    EXPECT_EQ(dialog.objectName(), QStringLiteral("SceneCopyDialog"));
    EXPECT_EQ(dialog.windowTitle(), u("复制"));
    EXPECT_TRUE(dialog.m_sceneName.isNull());
    dialog.ui->sSceneName->setText(QStringLiteral("Main"));
    dialog.accept();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.m_sceneName, QStringLiteral("Main"));
    EXPECT_EQ(dialog.ui->sSceneName->selectedText(), QStringLiteral("Main"));

    // A second try in the same dialog, and the names of a refused try then a good one.
    EXPECT_EQ(run({QStringLiteral("Main"), QStringLiteral("Copy of Main")}), QStringLiteral("Copy of Main"));
    window->m_sceneList.clear();
    EXPECT_EQ(run({QStringLiteral("Main")}), QStringLiteral("Main")) << "no scene, no clash";
}

TEST_F(SceneCopyTest, WarningsAndFormReadInEnglish)
{
    LanguageSwitcher().applyEnglish();
    g_bEnglish = 1;
    SceneCopyDialog dialog(window.get());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Copy"));
    EXPECT_EQ(dialog.ui->label->text(), QStringLiteral("Name"));
    run({QString(), QStringLiteral("1"), QStringLiteral("Main")});
    EXPECT_EQ(boxes, QStringList({"Pelrin HMI|Name Cannot be empty.", "Pelrin HMI|The name first cannot be blank or number.",
                                  "Pelrin HMI|The name already exists!"}));
}

} // namespace
