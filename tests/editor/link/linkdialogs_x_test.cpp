// The connection settings dialog and the wizard's link page as a person meets them on a real
// window system: an X server of the test's own with a window manager, every click and key a real
// input event sent through the server (xdotool). Which widget has the keyboard focus when the
// dialog opens and after a message box closes, and which button Return and Escape reach, are
// the window system's to deliver; offscreen none of it happens.
#include "../../support/ownxserver.h"
#include "../../support/keysdelivered.h"
#include "../../support/programfolder.h"
#include "../../support/realinput.h"
#include "language.h"
#include "linkinfo.h"
#include "midifylogo.h"
#include "mytreewidget.h"
#include "mainwindow.h"
#include "newplcctrl.h"
#include "projectinfo.h"
#include "protocolinfo.h"
#include "qnewlinkwizard.h"
#include "qnewprodlgex.h"
#include "qnewprojectwizard.h"
#include "qnewprostartscreen.h"
#include "sysparameter.h"
#include "textviewer.h"
#include "tvndrawscene.h"
#include "ui_midifylogo.h"
#include "ui_textviewer.h"
#include "ui_newplcctrl.h"
#include "ui_qnewlinkwizard.h"
#include "ui_qnewprodlgex.h"
#include "ui_qnewprojectwizard.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <memory>

namespace {

const char *const kOnXFlag = "TVN_LINKDIALOGS_ON_X";

TEST(LinkDialogsOnX, RealKeysAndClicksOnTheConnectionDialogAndTheWizardsLinkPage)
{
    runOnOwnXServer(QStringLiteral("1600x1000"), true, kOnXFlag, QStringLiteral("LinkDialogsRealInput.*"));
}

class LinkDialogsRealInput : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_previous = QDir::currentPath();
        // The shipped model and driver catalogues, which the wizard's pages list.
        const QString bin = QStringLiteral(TVN_BIN_DIR);
        for (const char *file : {"EAmodel.dat", "EAmodelInfo.dat"})
            ASSERT_TRUE(QFile::copy(bin + QLatin1Char('/') + QLatin1String(file), m_dir.filePath(QLatin1String(file))));
        copyFolderTree(bin + QStringLiteral("/Extern"), m_dir.filePath(QStringLiteral("Extern")));
        copyFolderTree(bin + QStringLiteral("/Link"), m_dir.filePath(QStringLiteral("Link")));
        ASSERT_TRUE(QDir::setCurrent(m_dir.path()));
        for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(format, QSettings::UserScope, m_dir.filePath(QStringLiteral("settings")));
        g_bEnglish = 0;
        window = std::make_unique<MainWindow>();
        window->m_pSysParameter = new SysParameter;
        LinkInfo com2(1, QStringLiteral("COM2"));
        com2.portIndex = 1;
        window->m_pSysParameter->links = {LinkInfo(0, QStringLiteral("COM1")), com2};
    }
    void TearDown() override
    {
        window.reset();
        QDir::setCurrent(m_previous);
    }

    static bool xdotool(const QStringList &args) { return OwnXServer::xdotool(args); }
    static bool clickOn(QWidget *w)
    {
        const QPoint p = w->mapToGlobal(w->rect().center());
        return xdotool({QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y()),
                        QStringLiteral("click"), QStringLiteral("1")});
    }
    static bool key(const QString &name) { return xdotool({QStringLiteral("key"), name}); }

    QTemporaryDir m_dir;
    QString m_previous;
    std::unique_ptr<MainWindow> window;
};

#define LINK_DIALOGS_ON_X_TEST(name) OWN_X_SERVER_TEST(kOnXFlag, LinkDialogsRealInput, name)

// OK is the form's default: the dialog opens with the focus on it, and Return there or in the
// name accepts what is shown and typed, nothing restored. OK on an empty name shows its warning,
// Return closes it and the next keys go into the name; Escape rejects the dialog and the stored
// connection is kept.
LINK_DIALOGS_ON_X_TEST(TheConnectionDialogsFocusReturnAndEscape)
{
    LinkInfo stored = window->m_pSysParameter->links[1];
    stored.portIndex = 0;
    stored.baudRate = 38400;
    // On its own port, which no other connection takes.
    LinkInfo own = stored;
    own.portIndex = 1;
    for (bool typeName : {false, true}) {
        SCOPED_TRACE(typeName ? "Return in the name" : "Return as the dialog opens");
        NewPLCCtrl accepted(1, window.get());
        accepted.setConnection(own, false);
        ASSERT_TRUE(shownActive(&accepted));
        EXPECT_EQ(accepted.focusWidget(), accepted.ui->pushButton_sure);
        EXPECT_TRUE(accepted.ui->pushButton_sure->isDefault());
        if (typeName) {
            ASSERT_TRUE(clickOn(accepted.ui->edit_name));
            ASSERT_TRUE(key(QStringLiteral("ctrl+a")));
            ASSERT_TRUE(xdotool({QStringLiteral("type"), QStringLiteral("Line9")}));
            ASSERT_TRUE(keysDelivered());
        }
        ASSERT_TRUE(key(QStringLiteral("Return")));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !accepted.isVisible(); }, 60000));
        EXPECT_EQ(accepted.result(), QDialog::Accepted);
        EXPECT_EQ(accepted.m_linkInfo.baudRate, 38400);
        EXPECT_EQ(accepted.m_linkInfo.portIndex, 1);
        EXPECT_EQ(accepted.m_linkInfo.name, typeName ? QStringLiteral("Line9") : QStringLiteral("COM2"));
    }

    NewPLCCtrl dialog(1, window.get());
    dialog.setConnection(stored, false);
    ASSERT_TRUE(shownActive(&dialog));

    QString boxTitle;
    QString boxText;
    QStringList boxButtons;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isActiveWindow() || !boxTitle.isEmpty())
            return;
        boxTitle = box->windowTitle();
        boxText = box->text();
        for (QAbstractButton *b : box->buttons())
            boxButtons << b->text();
        key(QStringLiteral("Return"));
    });
    answer.start(50);
    ASSERT_TRUE(clickOn(dialog.ui->edit_name));
    ASSERT_TRUE(key(QStringLiteral("ctrl+a")));
    ASSERT_TRUE(key(QStringLiteral("BackSpace")));
    ASSERT_TRUE(keysDelivered());
    ASSERT_TRUE(dialog.ui->edit_name->text().isEmpty());
    ASSERT_TRUE(clickOn(dialog.ui->pushButton_sure));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxTitle.isEmpty(); }, 60000));
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }, 60000));
    answer.stop();
    EXPECT_EQ(boxTitle, QStringLiteral("Pelrin HMI"));
    EXPECT_EQ(boxText, QString::fromUtf8("连接名称不能为空"));
    EXPECT_EQ(boxButtons, QStringList{QString::fromUtf8("确定")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.isActiveWindow(); }, 60000));
    EXPECT_EQ(QApplication::focusWidget(), dialog.ui->edit_name);
    ASSERT_TRUE(xdotool({QStringLiteral("type"), QStringLiteral("Zq")}));
    ASSERT_TRUE(keysDelivered());
    EXPECT_EQ(dialog.ui->edit_name->text(), QStringLiteral("Zq"));
    EXPECT_TRUE(dialog.isVisible());

    ASSERT_TRUE(key(QStringLiteral("Escape")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.isVisible(); }, 60000));
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(window->m_pSysParameter->links[1].name, QStringLiteral("COM2"));
}

// Next with Return from the project page shows the link page with the focus in the device
// name; keys typed go there, and Return goes on to the start-screen page; Back with a real
// click comes back to the link page as the user left it.
LINK_DIALOGS_ON_X_TEST(TheWizardsLinkPageTakesTheKeys)
{
    window->m_pNewProjectInfo = new ProjectInfo;
    window->m_pSysParameter->legacyLinks.append(LegacyLinkEntry());
    qNewProDlgEx wizard(window.get());
    ASSERT_TRUE(shownActive(&wizard));
    EXPECT_EQ(QApplication::focusWidget(), wizard.m_pProjectPage->ui->newprojectwizard_name);
    ASSERT_TRUE(xdotool({QStringLiteral("type"), QStringLiteral("keys")}));
    ASSERT_TRUE(key(QStringLiteral("Return")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return wizard.m_pLinkPage->isVisible(); }, 60000));
    QLineEdit *device = wizard.m_pLinkPage->ui->newlinkwizard_linkport_lineEdit;
    EXPECT_EQ(QApplication::focusWidget(), device);
    ASSERT_TRUE(key(QStringLiteral("ctrl+a")));
    ASSERT_TRUE(xdotool({QStringLiteral("type"), QStringLiteral("Dev7")}));
    ASSERT_TRUE(keysDelivered());
    EXPECT_EQ(device->text(), QStringLiteral("Dev7"));
    ASSERT_TRUE(key(QStringLiteral("Return")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return wizard.m_pStartPage->isVisible(); }, 60000));
    EXPECT_TRUE(wizard.form->pushButton_Done->isDefault());
    ASSERT_TRUE(clickOn(wizard.form->pushButton_Pre));
    ASSERT_TRUE(QTest::qWaitFor([&] { return wizard.m_pLinkPage->isVisible(); }, 60000));
    EXPECT_EQ(device->text(), QStringLiteral("Dev7"));
    EXPECT_EQ(QApplication::focusWidget(), device);
    EXPECT_TRUE(wizard.form->pushButton_Next->isDefault());
    ASSERT_TRUE(key(QStringLiteral("Escape")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !wizard.isVisible(); }, 60000));
    EXPECT_EQ(wizard.result(), QDialog::Rejected);
}

// Done on the start-screen page with the device name emptied on the link page: the name
// warning, then the link page is on view again with the focus in the name, where the next keys go.
LINK_DIALOGS_ON_X_TEST(DoneWithoutADeviceNameBringsTheLinkPageBackWithTheNameFocused)
{
    window->m_pNewProjectInfo = new ProjectInfo;
    window->m_pSysParameter->legacyLinks.append(LegacyLinkEntry());
    qNewProDlgEx wizard(window.get());
    ASSERT_TRUE(shownActive(&wizard));
    ASSERT_TRUE(xdotool({QStringLiteral("type"), QStringLiteral("NoName")}));
    ASSERT_TRUE(key(QStringLiteral("Return")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return wizard.m_pLinkPage->isVisible(); }, 60000));
    QLineEdit *device = wizard.m_pLinkPage->ui->newlinkwizard_linkport_lineEdit;
    ASSERT_TRUE(key(QStringLiteral("ctrl+a")));
    ASSERT_TRUE(key(QStringLiteral("BackSpace")));
    ASSERT_TRUE(keysDelivered());
    ASSERT_TRUE(device->text().isEmpty());
    ASSERT_TRUE(key(QStringLiteral("Return")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return wizard.m_pStartPage->isVisible(); }, 60000));
    QString warning;
    QTimer watch;
    RealInput::answerNextBox(watch, [&](QMessageBox *box) { warning = box->text(); });
    ASSERT_TRUE(clickOn(wizard.form->pushButton_Done));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !warning.isEmpty(); }, 60000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return wizard.isActiveWindow(); }, 60000));
    EXPECT_EQ(warning, QString::fromUtf8("请填写一个名称"));
    EXPECT_TRUE(wizard.isVisible());
    EXPECT_TRUE(wizard.m_pLinkPage->isVisible());
    EXPECT_FALSE(wizard.m_pStartPage->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == device; }, 60000));
    ASSERT_TRUE(xdotool({QStringLiteral("type"), QStringLiteral("Dev8")}));
    ASSERT_TRUE(keysDelivered());
    EXPECT_EQ(device->text(), QStringLiteral("Dev8"));
    // Next goes on to the start-screen page, as from a link page reached by Next.
    ASSERT_TRUE(key(QStringLiteral("Return")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return wizard.m_pStartPage->isVisible(); }, 60000));
    ASSERT_TRUE(key(QStringLiteral("Escape")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !wizard.isVisible(); }, 60000));
}

// The wizard over Return and Escape alone: Return on an empty name shows the name warning and
// the focus comes back into the name; Return then goes through the pages, Back with a real
// click returns to the project page with the focus in the name, and Return on the start-screen
// page, where Done has the focus, finishes the project. Escape on a fresh wizard leaves it as
// Cancel does: no project open, nothing unsaved.
LINK_DIALOGS_ON_X_TEST(TheWizardGoesThroughItsPagesWithReturnAndLeavesWithEscape)
{
    window->m_pNewProjectInfo = new ProjectInfo;
    window->m_pSysParameter->legacyLinks.append(LegacyLinkEntry());
    {
        qNewProDlgEx wizard(window.get());
        ASSERT_TRUE(shownActive(&wizard));
        QLineEdit *name = wizard.m_pProjectPage->ui->newprojectwizard_name;
        EXPECT_EQ(QApplication::focusWidget(), name);
        QString warning;
        QTimer watch;
        RealInput::answerNextBox(watch, [&](QMessageBox *box) { warning = box->windowTitle() + '|' + box->text(); });
        ASSERT_TRUE(key(QStringLiteral("Return")));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !warning.isEmpty(); }, 60000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return wizard.isActiveWindow(); }, 60000));
        EXPECT_EQ(warning, QString::fromUtf8("警告|请输入工程的名字"));
        EXPECT_TRUE(wizard.m_pProjectPage->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), name);

        ASSERT_TRUE(keysReach(name));
        ASSERT_TRUE(xdotool({QStringLiteral("type"), QStringLiteral("ByKeys")}));
        ASSERT_TRUE(key(QStringLiteral("Return")));
        ASSERT_TRUE(QTest::qWaitFor([&] { return wizard.m_pLinkPage->isVisible(); }, 60000));
        ASSERT_TRUE(clickOn(wizard.form->pushButton_Pre));
        ASSERT_TRUE(QTest::qWaitFor([&] { return wizard.m_pProjectPage->isVisible(); }, 60000));
        EXPECT_EQ(QApplication::focusWidget(), name);
        EXPECT_TRUE(wizard.form->pushButton_Next->isDefault());
        EXPECT_FALSE(wizard.form->pushButton_Pre->isVisible());
        ASSERT_TRUE(key(QStringLiteral("Return")));
        ASSERT_TRUE(QTest::qWaitFor([&] { return wizard.m_pLinkPage->isVisible(); }, 60000));
        ASSERT_TRUE(key(QStringLiteral("Return")));
        ASSERT_TRUE(QTest::qWaitFor([&] { return wizard.m_pStartPage->isVisible(); }, 60000));
        EXPECT_EQ(QApplication::focusWidget(), wizard.form->pushButton_Done);
        EXPECT_EQ(wizard.windowTitle(), QString::fromUtf8("启动画面设置"));
        ASSERT_TRUE(key(QStringLiteral("Return")));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !wizard.isVisible(); }, 60000));
        EXPECT_EQ(wizard.result(), QDialog::Accepted);
        ASSERT_EQ(window->m_sceneList.size(), 1);
        EXPECT_EQ(window->m_sceneList[0]->m_sName, QString::fromUtf8("画面1"));
        EXPECT_TRUE(window->m_bProjectOpen);
    }

    window->m_bSaved = false;
    qNewProDlgEx fresh(window.get());
    ASSERT_TRUE(shownActive(&fresh));
    ASSERT_TRUE(key(QStringLiteral("Escape")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fresh.isVisible(); }, 60000));
    EXPECT_EQ(fresh.result(), QDialog::Rejected);
    EXPECT_FALSE(window->m_bProjectOpen);
    EXPECT_TRUE(window->m_bSaved);
}

// The start picture dialog: Return reaches OK, its default button, and stores the choice;
// Escape leaves and stores nothing.
LINK_DIALOGS_ON_X_TEST(TheStartPictureDialogTakesReturnAsOkAndEscapeAsCancel)
{
    SysParameter &s = *window->m_pSysParameter;
    s.startLogoEnabled = true;
    s.startLogoPicture = QDir::currentPath() + QStringLiteral("/Extern/Start800x480.png");
    s.startLogoTime = 3;
    MidifyLogo dialog(window.get());
    dialog.ModifyLogoScreenDlg();
    ASSERT_TRUE(shownActive(&dialog));
    EXPECT_TRUE(dialog.ui->pushButton_sure->isDefault());
    dialog.ui->radioButton_2->click();
    ASSERT_TRUE(key(QStringLiteral("Return")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.isVisible(); }, 60000));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(s.startLogoEnabled);
    EXPECT_EQ(s.startLogoTime, 3);

    dialog.ModifyLogoScreenDlg();
    dialog.ui->radioButton->click();
    ASSERT_TRUE(shownActive(&dialog));
    ASSERT_TRUE(key(QStringLiteral("Escape")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.isVisible(); }, 60000));
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(s.startLogoEnabled);
}

// The text list's widgets take the keyboard focus in the order the form makes them: the list,
// OK, Export, Import; so Shift+Tab from Export reaches OK.
LINK_DIALOGS_ON_X_TEST(TheTextListsFocusFollowsTheFormsOrder)
{
    TextViewer dialog(window.get());
    ASSERT_TRUE(shownActive(&dialog));
    QPushButton *ok = dialog.ui->buttonBox->button(QDialogButtonBox::Ok);
    ASSERT_NE(ok, nullptr);
    dialog.ui->btn_Export->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == dialog.ui->btn_Export; }, 60000));
    ASSERT_TRUE(key(QStringLiteral("shift+Tab")));
    ASSERT_TRUE(keysDelivered());
    EXPECT_EQ(QApplication::focusWidget(), ok);
    ASSERT_TRUE(key(QStringLiteral("shift+Tab")));
    ASSERT_TRUE(keysDelivered());
    EXPECT_EQ(QApplication::focusWidget(), dialog.ui->tableWidget);
}

// Deleting a device from the tree, with the boxes answered by real keys in both languages:
// Return on the question deletes the device (Yes) and marks the project; Escape is No and
// leaves the device and the project's saved state alone; the refusal has the one button OK.
LINK_DIALOGS_ON_X_TEST(TheDeviceDeletionsBoxesTakeReturnAsYesAndEscapeAsNo)
{
    // The window's language change from its construction is delivered first, as a running
    // program has long done: delivered later it would reach the box as its child and put
    // back its buttons' standard captions.
    QCoreApplication::sendPostedEvents();
    for (const int english : {0, 1}) {
        SCOPED_TRACE(english ? "English" : "Chinese");
        g_bEnglish = english;
        LinkInfo &com2 = window->m_pSysParameter->links[1];
        com2.protocols.clear();
        for (const QString &name : {QStringLiteral("A"), QStringLiteral("B")}) {
            ProtocolInfo device;
            device.deviceName = name;
            com2.protocols.append(device);
        }
        auto *entry = new QTreeWidgetItem(window->linksBranch, QStringList(com2.name));
        for (const ProtocolInfo &p : std::as_const(com2.protocols))
            new QTreeWidgetItem(entry, QStringList(p.deviceName));
        const auto children = [entry] {
            QStringList texts;
            for (int i = 0; i < entry->childCount(); ++i)
                texts << entry->child(i)->text(0);
            return texts;
        };
        struct Box { QString title, text, buttons; };
        struct Case { const char *key; Box box; QStringList left; bool saved; };
        const Box ask{english ? QStringLiteral("Warning") : QString::fromUtf8("提示"),
                      english ? QStringLiteral("Whether or not sure delete the Protocol") : QString::fromUtf8("是否确定删除协议"),
                      english ? QStringLiteral("Yes|No") : QString::fromUtf8("是|否")};
        const Box only{QStringLiteral("Pelrin HMI"),
                       english ? QStringLiteral("The only protocol cannot be deleted") : QString::fromUtf8("唯一一条协议不能删除"),
                       english ? QStringLiteral("OK") : QString::fromUtf8("确定")};
        const Case cases[] = {
            {"Escape", ask, {"A", "B"}, true},
            {"Return", ask, {"B"}, false},
            {"Return", only, {"B"}, true},
        };
        for (const Case &c : cases) {
            SCOPED_TRACE(c.key);
            window->m_bSaved = true;
            window->m_projectTree->setCurrentItem(entry->child(0));
            Box seen;
            QTimer watch;
            RealInput::answerNextBox(watch, [&seen](QMessageBox *box) {
                seen = {box->windowTitle(), box->text(), RealInput::buttonTexts(box)};
            }, c.key);
            window->delProtocol();
            watch.stop();
            EXPECT_EQ(seen.title, c.box.title);
            EXPECT_EQ(seen.text, c.box.text);
            EXPECT_EQ(seen.buttons, c.box.buttons) << seen.buttons.toStdString();
            EXPECT_EQ(children(), c.left);
            QStringList names;
            for (const ProtocolInfo &p : std::as_const(com2.protocols))
                names << p.deviceName;
            EXPECT_EQ(names, c.left);
            EXPECT_EQ(window->m_bSaved, c.saved);
        }
        delete entry;
    }
}

} // namespace
