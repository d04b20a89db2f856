// The new-project wizard driven as a user would, in both interface languages, over the
// catalogues the build ships, copied into a working folder of the test's own.
#include "compilethrd.h"
#include "itemdatakey.h"
#include "language.h"
#include "mainwindow.h"
#include "mydockwidget.h"
#include "mygraphicsview.h"
#include "ui_mainwindow.h"
#include "mytreewidget.h"
#include "modelcatalog.h"
#include "projectinfo.h"
#include "qnewlinkwizard.h"
#include "qnewprodlgex.h"
#include "qnewprojectwizard.h"
#include "qnewprostartscreen.h"
#include "protocolinfo.h"
#include "serialdriverinfo.h"
#include "sysparameter.h"
#include "tvndatastream.h"
#include "tvndrawscene.h"
#include "ui_qnewlinkwizard.h"
#include "ui_qnewprojectwizard.h"
#include "ui_qnewprostartscreen.h"
#include "ui_qnewprodlgex.h"

#include "../../support/programfolder.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGraphicsRectItem>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidgetItem>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <memory>

namespace {

// Answers every message box that opens while `run` runs, recording its text.
QStringList answerBoxes(const std::function<void()> &run, QMessageBox::StandardButton answer = QMessageBox::Ok)
{
    // A message box runs its own event loop inside `run`, so this function can't answer it
    // afterwards. The timer keeps firing inside that nested loop and clicks the box from within,
    // which lets `run` return. When no box opens, the list comes back empty, and several tests use
    // that to assert silence.
    QStringList texts;
    QTimer timer;
    // The lambda captures the locals by reference. The timer is a local too and takes the
    // connection with it, so the lambda cannot run after the list is gone.
    QObject::connect(&timer, &QTimer::timeout, [&] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(w);
            // A box that was clicked can stay in the list of top-level widgets until it is
            // destroyed. Skipping invisible ones keeps its text from being recorded a second time
            // on a later tick.
            if (!box || !box->isVisible())
                continue;
            texts << box->text();
            QAbstractButton *button = box->button(answer);
            // button() gives null when the box doesn't carry the wanted standard button. The first
            // button is then pressed instead, so that a plain notice still closes when the caller
            // asked for No, for example.
            if (!button)
                button = box->buttons().value(0);
            button->click();
        }
    });
    timer.start(10);
    run();
    return texts;
}

// The fixture behind nearly every wizard test. The parameter is the interface language, 0 for
// Chinese and 1 for English, so each test body runs twice and picks its expected texts through
// english(). Every test gets its own folder, its own MainWindow and its own project records.
class WizardTest : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override { prepare(true); }
    // The working folder, with the shipped catalogues and pictures or without any, and the
    // main window over it.
    void prepare(bool catalogues)
    {
        // The ASSERT macros return from the enclosing function, which therefore has to be void. A
        // fatal failure here leaves the window null and m_previous possibly empty, and googletest
        // then skips the test body but still calls TearDown.
        ASSERT_TRUE(m_dir.isValid());
        const QString bin = QStringLiteral(TVN_BIN_DIR);
        if (catalogues) {
            for (const char *file : {"EAmodel.dat", "EAmodelInfo.dat"})
                ASSERT_TRUE(
                    QFile::copy(bin + QLatin1Char('/') + QLatin1String(file), m_dir.filePath(QLatin1String(file))));
            copyFolderTree(bin + QStringLiteral("/Extern"), m_dir.filePath(QStringLiteral("Extern")));
            copyFolderTree(bin + QStringLiteral("/Link"), m_dir.filePath(QStringLiteral("Link")));
        }
        // The old folder is remembered before the change, so that TearDown can go back to it. From
        // here on relative paths such as "EKbad.dat" or "compile/SheetPara.dat" land in the test's
        // own folder.
        m_previous = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(m_dir.path()));
        // The recent-project list of every save goes to the test's own folder.
        for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(format, QSettings::UserScope, m_dir.filePath(QStringLiteral("settings")));
        // The language is a global flag, not a property of the window, so it is set before the
        // window and its wizard are built. TearDown puts it back to 0 so that an English run
        // doesn't leak into the next test.
        g_bEnglish = GetParam();
        window = std::make_unique<MainWindow>();
        // A project is being created: the state the New command leaves before the wizard.
        window->m_pSysParameter = new SysParameter;
        // One prepared entry stands ready for the wizard to fill in place. The tests rely on this:
        // after two Nexts and a Done the list must still hold exactly one entry.
        window->m_pSysParameter->legacyLinks.append(LegacyLinkEntry());
        // Two ports, COM1 and COM2, numbered from 0. The tests that build the wizard directly work
        // on these.
        window->m_pSysParameter->links = {LinkInfo(0, QStringLiteral("COM1")), LinkInfo(1, QStringLiteral("COM2"))};
        // Both records must exist before a page is built, because the pages write through the
        // window's pointers as soon as they are constructed or changed, even when no wizard
        // surrounds them.
        window->m_pNewProjectInfo = new ProjectInfo;
    }
    void TearDown() override
    {
        // The window goes first, while its working folder is still current and still on disk. The
        // current folder is restored next, since some platforms refuse to remove a folder that is
        // a process's current one, and the temporary folder is removed last with the fixture.
        window.reset();
        g_bEnglish = 0;
        // The text is empty when prepare() stopped early or wasn't called in this process, as in
        // the parent process of the test without catalogues. There is then no folder to go back
        // to.
        if (!m_previous.isEmpty())
            QDir::setCurrent(m_previous);
    }

    bool english() const { return GetParam() != 0; }

    // Declared before the window, so it is destroyed after it: members are destroyed in reverse
    // order of declaration.
    QTemporaryDir m_dir;
    QString m_previous;
    std::unique_ptr<MainWindow> window;
};

// The generator gives the runs readable suffixes, so a failure shows as
// Languages/WizardTest.Name/English rather than as a bare index.
INSTANTIATE_TEST_SUITE_P(Languages, WizardTest, ::testing::Values(0, 1),
                         [](const auto &info) { return info.param ? "English" : "Chinese"; });

// A program folder without the model catalogue, the serial driver catalogue or pictures.
class WizardWithoutCataloguesTest : public WizardTest
{
protected:
    // This replaces the base SetUp without calling it, so the parent process copies nothing and
    // builds no window. The test body calls prepare(false) itself inside the child process. The
    // "threadsafe" style starts the test program anew for that child, so statics filled by earlier
    // tests are not inherited.
    void SetUp() override
    {
        // The model catalogue is read once per process: the test runs in a process of its own.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
    }
};

// A parameterised suite is instantiated by its own name, so the derived fixture needs this line
// although the base class already has one.
INSTANTIATE_TEST_SUITE_P(Languages, WizardWithoutCataloguesTest, ::testing::Values(0, 1),
                         [](const auto &info) { return info.param ? "English" : "Chinese"; });


// Fills the project page: name, model and direction (index 0 horizontal, 1 vertical).
void fillProjectPage(qNewProDlgEx &wizard, const QString &name, const QString &model, int direction)
{
    // The keys are typed at the cursor and don't replace what is there, so callers pass a wizard
    // whose name field is still empty.
    Ui_QNewProjectWizard *p = wizard.m_pProjectPage->ui;
    QTest::keyClicks(p->newprojectwizard_name, name);
    // The combo box holds the models of the current series only. A name from another series makes
    // findText return -1, which leaves no model current, so callers either name a model of the
    // series shown first or choose the series themselves.
    p->HMImodel->setCurrentIndex(p->HMImodel->findText(model));
    // The direction comes after the model on purpose. A model change stores the size as the
    // catalogue gives it, and the direction change then turns it: 800x480 becomes 480x800 for
    // index 1.
    p->showmodel->setCurrentIndex(direction);
}

// Answers the wizard with a project of that name, model and direction, through Done.
void finishWizard(qNewProDlgEx &wizard, const QString &name, const QString &model, int direction)
{
    fillProjectPage(wizard, name, model, direction);
    // The first Next leads from the project page to the link page, the second to the start screen
    // page, the only one that offers Done. The slots are called directly, so the dialog need not
    // be visible.
    wizard.on_pushButton_Next_clicked();
    wizard.on_pushButton_Next_clicked();
    wizard.on_pushButton_Done_clicked();
}

// Runs the New command of the window; `answer` gets its wizard once it is shown. False when
// no wizard was shown.
bool runNewCommand(MainWindow &window, const std::function<void(qNewProDlgEx &)> &answer)
{
    bool driven = false;
    // createprodlg() blocks while the wizard is open, so the answer must be queued beforehand. The
    // zero timer fires once the wizard's event loop runs. The captured locals are still alive
    // then, because this function is waiting in createprodlg().
    QTimer::singleShot(0, [&] {
        auto *wizard = window.findChild<qNewProDlgEx *>();
        if (!wizard)
            return;
        // The answer has to end the wizard by Done or Cancel, otherwise its event loop goes on and
        // createprodlg() doesn't return.
        answer(*wizard);
        // Set after the answer has run, so a true result means that a wizard was found and driven
        // to the end of the callback.
        driven = true;
    });
    window.createprodlg();
    return driven;
}

TEST_P(WizardTest, AWalkThroughMakesTheProjectWithItsModelLinkAndScreens)
{
    // The wizard is built straight over the window, without the New command. What is checked below
    // is therefore the work of the wizard's own pages and of Done, with the records SetUp
    // prepared.
    qNewProDlgEx wizard(window.get());
    Ui_qNewProDlgEx *f = wizard.form;
    EXPECT_EQ(wizard.windowTitle(), english() ? QStringLiteral("New Project") : QString::fromUtf8("新项目"));
    // The dialog isn't shown in this test, so isVisible() would be false for every button.
    // isHidden() reports whether a button was hidden itself, whatever the state of its parent.
    EXPECT_TRUE(f->pushButton_Pre->isHidden());
    EXPECT_TRUE(f->pushButton_Done->isHidden());
    // Next and Done occupy the same rectangle, so exactly one of them may be shown on a page. The
    // test of the page changes checks that for each page.
    EXPECT_EQ(f->pushButton_Next->geometry(), f->pushButton_Done->geometry());

    fillProjectPage(wizard, QStringLiteral("Line1"), QStringLiteral("ULK070"), 1);
    QTest::mouseClick(f->pushButton_Next, Qt::LeftButton);
    EXPECT_EQ(wizard.windowTitle(), english() ? QStringLiteral("Communications Link") : QString::fromUtf8("通信连接"));
    EXPECT_FALSE(wizard.m_pLinkPage->isHidden());
    Ui_QNewLinkWizard *l = wizard.m_pLinkPage->ui;
    EXPECT_EQ(l->newlinkwizard_linkport_combobox_2->currentText(), QStringLiteral("MODBUS"));
    EXPECT_EQ(l->newlinkwizard_linkport_combobox_3->currentText(), QStringLiteral("Modbus_RTU"));
    EXPECT_EQ(l->newlinkwizard_linkport_lineEdit->text(), QStringLiteral("Modbus_RTU"));
    EXPECT_EQ(l->newlinkwizard_plcaddress_combobox->count(), 256);
    // The default choice is followed through to the end of this test: the text 32 must arrive as
    // the number 32 in byte5 and as the text in linkChoiceText.
    EXPECT_EQ(l->newlinkwizard_plcaddress_combobox->currentText(), QStringLiteral("32"));

    QTest::mouseClick(f->pushButton_Next, Qt::LeftButton);
    EXPECT_EQ(wizard.windowTitle(), english() ? QStringLiteral("StartScreen Set") : QString::fromUtf8("启动画面设置"));
    EXPECT_TRUE(f->pushButton_Next->isHidden());
    EXPECT_FALSE(f->pushButton_Done->isHidden());
    // The picture's name follows the model's pixel text and not the chosen direction: the project
    // is vertical, with screens of 480 x 800, yet the proposal stays Start800x480.png.
    const QString picture = QDir::currentPath() + QStringLiteral("/Extern/Start800x480.png");
    EXPECT_EQ(wizard.m_pStartPage->ui->StartScreen_Picture_Lineedit->text(), picture);
    wizard.m_pStartPage->ui->spinBox->setValue(7);

    QTest::mouseClick(f->pushButton_Done, Qt::LeftButton);
    EXPECT_EQ(wizard.result(), QDialog::Accepted);

    const SysParameter &s = *window->m_pSysParameter;
    EXPECT_EQ(s.model.modelName, QStringLiteral("ULK070"));
    EXPECT_EQ(s.model.pixelText, QStringLiteral("800*480"));
    // For the vertical direction the stored pair is turned while the pixel text keeps the
    // catalogue's order, so 800*480 gives width 480 and height 800. The direction code is the
    // combo box index plus one: 1 for horizontal, 2 for vertical.
    EXPECT_EQ(s.model.panelWidth, 480);
    EXPECT_EQ(s.model.panelHeight, 800);
    EXPECT_EQ(s.model.orientation, 2);
    EXPECT_EQ(s.model.languageNames, QVector<QString>({QString::fromUtf8("中文")}));
    EXPECT_EQ(s.model.languageCount, 1);
    // ASSERT rather than EXPECT, since first() on the next line needs an entry.
    ASSERT_EQ(s.legacyLinks.size(), 1);
    const LegacyLinkEntry &e = s.legacyLinks.first();
    // Two Nexts and a Done: still exactly four entries.
    EXPECT_EQ(e.list1, QStringList(4, QStringLiteral("0")));
    EXPECT_EQ(e.byte5, 32);
    EXPECT_EQ(e.short3, 20);
    EXPECT_EQ(e.short4, 1000);
    EXPECT_EQ(e.name, english() ? QStringLiteral("Connect 1") : QString::fromUtf8("连接1"));
    EXPECT_TRUE(s.startLogoEnabled);
    EXPECT_EQ(s.startLogoPicture, picture);
    EXPECT_EQ(s.startLogoTime, 7);

    const ProjectInfo &info = *window->m_pNewProjectInfo;
    EXPECT_EQ(info.projectName, QStringLiteral("Line1"));
    // The folder text ends in a slash. Joining it with the name and ".xdh" gives the project
    // file's path without a separator in between, as the title check below does.
    EXPECT_EQ(info.projectFolder, QDir::currentPath() + QStringLiteral("/Project/"));
    EXPECT_EQ(info.orientationText, english() ? QStringLiteral("vertical") : QString::fromUtf8("垂直"));
    EXPECT_EQ(info.infoText5, QStringLiteral("MODBUS"));
    EXPECT_EQ(info.infoText6, QStringLiteral("Modbus_RTU"));
    EXPECT_EQ(info.infoText7, QStringLiteral("COM1"));
    EXPECT_EQ(info.linkChoiceText, QStringLiteral("32"));

    const QString screen = english() ? QStringLiteral("Screen1") : QString::fromUtf8("画面1");
    ASSERT_EQ(window->m_sceneList.size(), 1);
    EXPECT_EQ(window->m_sceneList[0]->m_sName, screen);
    EXPECT_EQ(window->m_sceneList[0]->sceneRect(), QRectF(0, 0, 480, 800));
    EXPECT_EQ(window->m_sceneList[0]->m_backColor, QColor(197, 222, 255));
    ASSERT_NE(window->sceneTreeEntry(0), nullptr);
    // The tree entry puts the scene's number, padded to three digits, before its name: scene 0
    // reads "000:Screen1" in English.
    EXPECT_EQ(window->sceneTreeEntry(0)->text(0), QStringLiteral("000:") + screen);
    ASSERT_NE(window->startScene, nullptr);
    EXPECT_EQ(window->startScene->m_sName, QString::fromUtf8("启动"));
    // Its tree entry carries that name in both languages; only an open of the saved project
    // labels it by the interface language.
    ASSERT_NE(window->startScreenEntry, nullptr);
    EXPECT_EQ(window->startScreenEntry->text(0), QString::fromUtf8("启动"));
    EXPECT_EQ(window->startScene->sceneRect(), QRectF(0, 0, 480, 800));
    EXPECT_EQ(window->startScene->m_nBackMode, 1);
    EXPECT_EQ(window->startScene->m_sPicturePath, picture);
    EXPECT_TRUE(window->m_bProjectOpen);
    EXPECT_FALSE(window->m_bNoProject);
    // The title is the project file's path; no scene is current yet; the output pane hidden
    // and unticked, the tool box shown.
    EXPECT_EQ(window->windowTitle(), QDir::toNativeSeparators(info.projectFolder) + QStringLiteral("Line1.xdh"));
    EXPECT_EQ(window->m_nCurScene, -1);
    EXPECT_TRUE(window->m_pOutputDock->isHidden());
    EXPECT_FALSE(window->ui->action_41->isChecked());
    EXPECT_FALSE(window->toolboxDock->isHidden());
    EXPECT_TRUE(window->ui->action_tool->isChecked());

    // The first device, as the New command builds it from these choices.
    const ProtocolInfo device = window->firstProtocolOfNewProject();
    EXPECT_EQ(device.deviceName, QStringLiteral("Modbus_RTU"));
    EXPECT_EQ(device.manufacturer, QStringLiteral("MODBUS"));
    EXPECT_EQ(device.protocol, QStringLiteral("Modbus_RTU"));
    EXPECT_FALSE(device.text1.isEmpty());
    EXPECT_FALSE(device.registerLists[0].isEmpty());
    // The current setting equals the driver's default here because the shipped catalogue has the
    // chosen maker with the chosen protocol. Without a matching driver the two differ, 1 against
    // 0, as the test of the first device's fixed values shows.
    EXPECT_EQ(device.commSetting1, device.value1);
    EXPECT_EQ(device.addressText, QStringLiteral("LW0"));
}

// The first connection entry as the project file carries it, place by place in its stream:
// the wizard's defaults, the connection name, the chosen address interval in place 13, and the
// places it does not write as the New command prepared them.
TEST_P(WizardTest, TheFirstConnectionEntryStreamsTheWizardsValuesInTheirPlaces)
{
    qNewProDlgEx wizard(window.get());
    fillProjectPage(wizard, QStringLiteral("Stream"), QStringLiteral("ULK070"), 0);
    wizard.on_pushButton_Next_clicked();
    Ui_QNewLinkWizard *l = wizard.m_pLinkPage->ui;
    l->newlinkwizard_linkname_lineedit->setText(QStringLiteral("Line A"));
    // The entry is looked up by its text and changed from the default 32 to 10, so that the value
    // read back from place 13 can only come from this choice.
    l->newlinkwizard_plcaddress_combobox->setCurrentIndex(l->newlinkwizard_plcaddress_combobox->findText(QStringLiteral("10")));
    wizard.on_pushButton_Next_clicked();
    wizard.on_pushButton_Done_clicked();
    ASSERT_EQ(wizard.result(), QDialog::Accepted);
    ASSERT_EQ(window->m_pSysParameter->legacyLinks.size(), 1);

    QByteArray bytes;
    {
        // The writer is confined to a block, so it is gone before the bytes are read back.
        TvnDataStream out(&bytes, QIODevice::WriteOnly);
        out << window->m_pSysParameter->legacyLinks.first();
    }
    TvnDataStream in(bytes);
    // The declared widths are the layout under test: twelve single bytes, one of four bytes and
    // five of two, 26 bytes in all before the first string. A place with the wrong width would
    // shift everything read after it.
    qint8 p1, p2, p4, p6, p7, p8, p9, p10, p11, p13, p14, p15;
    qint32 p3;
    qint16 p5, p12, p16, p17, p18;
    QString p19, p20, p21, p22, p23, p24, p25;
    QStringList p26, p27;
    in >> p1 >> p2 >> p3 >> p4 >> p5 >> p6 >> p7 >> p8 >> p9 >> p10 >> p11 >> p12 >> p13 >> p14 >> p15 >> p16 >> p17
        >> p18 >> p19 >> p20 >> p21 >> p22 >> p23 >> p24 >> p25 >> p26 >> p27;
    // An Ok status shows that the reads didn't run past the end, and atEnd() that nothing is left
    // over. Together they prove that the 27 places account for every byte of the entry.
    ASSERT_EQ(in.status(), QDataStream::Ok);
    EXPECT_TRUE(in.atEnd());
    // The ten numeric places the wizard writes, gathered so that a mismatch prints the whole row.
    // With the eight checked next they cover all eighteen numbers of the entry.
    const QVector<int> numbers = {p1, p2, p5, p7, p10, p11, p13, p14, p17, p18};
    EXPECT_EQ(numbers, QVector<int>({0, 0, 20, 0, 0, 1, 10, 3, 1000, 5}));
    // Not written by the wizard: as the prepared entry held them.
    const QVector<int> untouched = {p3, p4, p6, p8, p9, p12, p15, p16};
    EXPECT_EQ(untouched, QVector<int>(8, 0));
    EXPECT_EQ(p19, QStringLiteral("Line A"));
    EXPECT_TRUE(p20.isEmpty()) << "the device service, emptied by Done";
    EXPECT_TRUE(p21.isEmpty());
    EXPECT_EQ(QStringList({p22, p23, p24, p25}),
              QStringList({QStringLiteral("0.0.0.0"), QStringLiteral("8000"), QStringLiteral("0.0.0.0"), QStringLiteral("8000")}));
    EXPECT_EQ(p26, QStringList(4, QStringLiteral("0")));
    EXPECT_TRUE(p27.isEmpty());
}

TEST_P(WizardTest, NextChecksNameModelFolderAndOverwriteWithoutTouchingUserFiles)
{
    qNewProDlgEx wizard(window.get());
    Ui_QNewProjectWizard *p = wizard.m_pProjectPage->ui;
    // Nothing has been typed yet. Exactly one text is expected: the name check stops Next before
    // the later checks could add a box of their own.
    QStringList texts = answerBoxes([&] { wizard.on_pushButton_Next_clicked(); });
    EXPECT_EQ(texts, QStringList(english() ? QStringLiteral("Please enter the name of the project")
                                           : QString::fromUtf8("请输入工程的名字")));
    EXPECT_TRUE(wizard.m_bOnProjectPage);

    // A user's own file of the old probe name survives the folder check.
    QTest::keyClicks(p->newprojectwizard_name, QStringLiteral("Line1"));
    // The folder comes from the page and isn't created by the test. Opening files in it below
    // succeeds only because it exists once the wizard has been built.
    const QString folder = p->newpro_label_pos->text();
    QFile own(folder + QStringLiteral("Line1a..xdh"));
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.write("mine");
    own.close();
    // An empty file with the name the new project would get is enough to bring up the overwrite
    // question.
    QFile existing(folder + QStringLiteral("Line1.xdh"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();

    // Answering No must leave the user on the project page with nothing confirmed, so the very
    // same question has to come back on the next press.
    texts = answerBoxes([&] { wizard.on_pushButton_Next_clicked(); }, QMessageBox::No);
    EXPECT_EQ(texts.size(), 1);
    EXPECT_TRUE(wizard.m_bOnProjectPage);
    texts = answerBoxes([&] { wizard.on_pushButton_Next_clicked(); }, QMessageBox::Ok);
    EXPECT_EQ(texts, QStringList(english() ? QStringLiteral("File already exists, is it covered?")
                                           : QString::fromUtf8("文件已经存在，是否覆盖？")));
    EXPECT_FALSE(wizard.m_bOnProjectPage);
    // Confirmed once: the second Next does not ask; Back to the first page asks again.
    EXPECT_TRUE(answerBoxes([&] { wizard.on_pushButton_Next_clicked(); }).isEmpty());
    // The wizard stands on the start screen page after two successful Nexts, so two Backs are
    // needed to reach the project page, where the confirmation is withdrawn.
    wizard.on_pushButton_Pre_clicked();
    wizard.on_pushButton_Pre_clicked();
    EXPECT_FALSE(wizard.m_bOverwriteConfirmed);
    // The question returns and is answered with Ok, the default of answerBoxes, so this press also
    // moves the wizard on to the link page.
    EXPECT_EQ(answerBoxes([&] { wizard.on_pushButton_Next_clicked(); }).size(), 1);
    ASSERT_TRUE(own.open(QIODevice::ReadOnly));
    EXPECT_EQ(own.readAll(), QByteArray("mine"));
    // Two files are exactly the two the test made, so the check of the folder left none of its own
    // behind, and the one with the similar name still has its content.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 2);

    // A folder that does not exist refuses with the path warning.
    p->newpro_label_pos->setText(m_dir.filePath(QStringLiteral("missing/")));
    // Back comes first because the last Next had moved to the link page. Both presses run inside
    // the same call, so a box from either would be recorded and break the comparison with the
    // single expected text.
    texts = answerBoxes([&] { wizard.on_pushButton_Pre_clicked(); wizard.on_pushButton_Next_clicked(); });
    EXPECT_EQ(texts, QStringList(english() ? QStringLiteral("Please check if the path is correct or standard.")
                                           : QString::fromUtf8("请检查路径是否正确或者规范")));

    // The folder exists, but the name leads into a folder that does not: refused as well.
    p->newpro_label_pos->setText(folder);
    // The folder field is valid again and the fault lies in the name alone. The refusal shows that
    // Next checks the path put together from folder and name, not just the folder field.
    p->newprojectwizard_name->setText(QStringLiteral("nosuch/Line1"));
    texts = answerBoxes([&] { wizard.on_pushButton_Next_clicked(); });
    EXPECT_EQ(texts.size(), 1);
    EXPECT_TRUE(wizard.m_bOnProjectPage);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 2);
}

// Every page change shows its buttons, default button and focus, and no page covers a button.
TEST_P(WizardTest, EachPageShowsItsButtonsTitleDefaultAndFocus)
{
    qNewProDlgEx wizard(window.get());
    Ui_qNewProDlgEx *f = wizard.form;
    fillProjectPage(wizard, QStringLiteral("Keys"), QStringLiteral("ULK070"), 0);
    // The spy counts the signals over the whole walk, so the numbers in the table below are
    // running totals and not counts for one step.
    QSignalSpy sent(&wizard, &qNewProDlgEx::sendData);
    wizard.show();
    // Visibility and keyboard focus are real only in a shown, active window. This test therefore
    // shows the dialog and waits for it, which the others avoid.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&wizard));

    QWidget *name = wizard.m_pProjectPage->ui->newprojectwizard_name;
    QWidget *device = wizard.m_pLinkPage->ui->newlinkwizard_linkport_lineEdit;
    enum Press { None, Next, Back };
    // Each row gives a press and the state expected after it. The totals read 0, 1, 2, 2, 2, 3:
    // every Next sends the model once and Back sends nothing. The first row presses nothing and
    // checks the state at opening, and the last goes forward again after going back.
    const struct {
        Press press;
        int page;
        const char *chinese, *english;
        QPushButton *defaultButton;
        QWidget *focus;
        int sent;
    } steps[] = {
        {None, 1, "新项目", "New Project", f->pushButton_Next, name, 0},
        {Next, 2, "通信连接", "Communications Link", f->pushButton_Next, device, 1},
        {Next, 3, "启动画面设置", "StartScreen Set", f->pushButton_Done, f->pushButton_Done, 2},
        {Back, 2, "通信连接", "Communications Link", f->pushButton_Next, device, 2},
        {Back, 1, "新项目", "New Project", f->pushButton_Next, name, 2},
        {Next, 2, "通信连接", "Communications Link", f->pushButton_Next, device, 3},
    };
    for (const auto &step : steps) {
        if (step.press == Next)
            wizard.on_pushButton_Next_clicked();
        else if (step.press == Back)
            wizard.on_pushButton_Pre_clicked();
        SCOPED_TRACE(step.page);
        EXPECT_EQ(wizard.windowTitle(), english() ? QString::fromLatin1(step.english) : QString::fromUtf8(step.chinese));
        EXPECT_EQ(wizard.m_pProjectPage->isVisible(), step.page == 1);
        EXPECT_EQ(wizard.m_pLinkPage->isVisible(), step.page == 2);
        EXPECT_EQ(wizard.m_pStartPage->isVisible(), step.page == 3);
        EXPECT_EQ(f->pushButton_Pre->isVisible(), step.page != 1);
        EXPECT_EQ(f->pushButton_Next->isVisible(), step.page != 3);
        EXPECT_EQ(f->pushButton_Done->isVisible(), step.page == 3);
        EXPECT_TRUE(f->pushButton_Cancel->isVisible());
        EXPECT_TRUE(step.defaultButton->isDefault());
        EXPECT_EQ(QApplication::focusWidget(), step.focus);
        // Checked before the contents, because last() needs at least one recorded signal. The
        // single argument is the model's name, the same text the start page takes in
        // receiveData().
        ASSERT_EQ(sent.size(), step.sent);
        if (step.sent > 0) {
            EXPECT_EQ(sent.last().value(0).toString(), QStringLiteral("ULK070"));
        }
        // A press on the top edge of a button reaches the button, not the page above it.
        for (QPushButton *button : {f->pushButton_Pre, f->pushButton_Next, f->pushButton_Done, f->pushButton_Cancel}) {
            if (button->isVisible()) {
                EXPECT_EQ(wizard.childAt(button->geometry().center().x(), button->y() + 1), button)
                    << button->objectName().toStdString();
            }
        }
    }
}

// Odd data beside the program: no model catalogue and no serial driver catalogue. The wizard
// refuses Next and Done with its messages and nothing crashes.
TEST_P(WizardWithoutCataloguesTest, TheWizardRefusesAndDoesNotCrash)
{
    const bool inEnglish = english();
    // The whole test lives in a lambda because EXPECT_EXIT runs its statement in a child process.
    // Failures of EXPECT macros in that child would not reach the parent, so `check` gathers the
    // faults and the exit code carries the verdict.
    auto run = [&] {
        prepare(false);
        QStringList faults;
        auto check = [&](bool ok, const char *what) {
            if (!ok)
                faults << QString::fromLatin1(what);
        };
        // These two checks establish the condition of the test itself: without them a catalogue
        // loaded from somewhere else would let the later ones succeed or fail for the wrong
        // reason.
        check(ModelCatalog::instance().descMap().isEmpty(), "model catalogue empty");
        check(window->m_serialDriverCatalog.isEmpty(), "serial catalogue empty");
        qNewProDlgEx wizard(window.get());
        Ui_QNewProjectWizard *p = wizard.m_pProjectPage->ui;
        Ui_QNewLinkWizard *l = wizard.m_pLinkPage->ui;
        check(p->HMImodel->count() == 0, "no models listed");
        check(l->newlinkwizard_linkport_combobox_2->count() == 0, "no makers listed");
        check(l->newlinkwizard_linkport_combobox_3->count() == 0, "no protocols listed");
        check(l->newlinkwizard_linkport_lineEdit->text().isEmpty(), "no device name");
        QTest::keyClicks(p->newprojectwizard_name, QStringLiteral("Empty"));
        QStringList texts = answerBoxes([&] { wizard.on_pushButton_Next_clicked(); });
        check(texts == QStringList(inEnglish ? QStringLiteral("Please enter model") : QString::fromUtf8("请输入型号")),
              "model warning");
        check(wizard.m_bOnProjectPage, "stays on the project page");
        // Walked on by hand (a model typed into the system parameters is not in any catalogue).
        wizard.m_pStartPage->receiveData(QStringLiteral("NoSuchModel"));
        // Done is called from the project page, although its button is hidden there. Its own
        // checks must hold whichever page is current, and a lacking maker is the first one
        // reported.
        texts = answerBoxes([&] { wizard.on_pushButton_Done_clicked(); });
        check(texts == QStringList(inEnglish ? QStringLiteral("Cannot be without manufacturer")
                                             : QString::fromUtf8("不能没有制造商")),
              "maker warning");
        // The first item added to an empty combo box becomes the current one, so this alone
        // supplies a maker. The device name follows afterwards because a change of maker may
        // rewrite that field.
        l->newlinkwizard_linkport_combobox_2->addItem(QStringLiteral("MODBUS"));
        l->newlinkwizard_linkport_lineEdit->setText(QStringLiteral("dev"));
        // With maker and device name present, the only obstacle left is a model that no catalogue
        // knows. The message must name that model, and neither a screen nor a start screen may
        // have been made by then.
        window->m_pSysParameter->model.modelName = QStringLiteral("NoSuchModel");
        texts = answerBoxes([&] { wizard.on_pushButton_Done_clicked(); });
        check(texts.size() == 1 && texts.first().contains(QStringLiteral("NoSuchModel")), "missing model reported");
        check(window->m_sceneList.isEmpty() && !window->startScene, "no screens");
        check(wizard.result() != QDialog::Accepted && !window->m_bProjectOpen, "not accepted");
        if (!faults.isEmpty())
            std::fprintf(stderr, "faults: %s\n", faults.join(QStringLiteral(", ")).toLocal8Bit().constData());
        std::fflush(stderr);
        // _Exit ends the child at once, running no destructors and no exit handlers, so nothing in
        // a teardown can alter the verdict. It isn't bound to flush streams either, hence the
        // explicit flush before it.
        std::_Exit(faults.isEmpty() ? 0 : 1);
    };
    // The empty pattern matches whatever the child prints. Only the exit code 0 decides, and the
    // printed list of faults is there for the person reading the log.
    EXPECT_EXIT(run(), ::testing::ExitedWithCode(0), "");
}

TEST_P(WizardTest, DoneRefusesWithoutMakerOrNameAndMakesTheStartScreenTheStartPageAsksFor)
{
    qNewProDlgEx wizard(window.get());
    fillProjectPage(wizard, QStringLiteral("P"), QStringLiteral("ULK035"), 0);
    wizard.on_pushButton_Next_clicked();
    Ui_QNewLinkWizard *l = wizard.m_pLinkPage->ui;
    // Index -1 leaves the combo box filled but with no current maker, which is a different route
    // to the same refusal as the empty list of the test without catalogues.
    l->newlinkwizard_linkport_combobox_2->setCurrentIndex(-1);
    QStringList texts = answerBoxes([&] { wizard.on_pushButton_Done_clicked(); });
    EXPECT_EQ(texts, QStringList(english() ? QStringLiteral("Cannot be without manufacturer")
                                           : QString::fromUtf8("不能没有制造商")));
    EXPECT_TRUE(window->m_sceneList.isEmpty());
    l->newlinkwizard_linkport_combobox_2->setCurrentIndex(0);
    // Choosing a maker writes the first protocol into the device name field. The clearing must
    // therefore come after the line above, or the name would be filled again and Done would
    // accept.
    l->newlinkwizard_linkport_lineEdit->clear();
    texts = answerBoxes([&] { wizard.on_pushButton_Done_clicked(); });
    EXPECT_EQ(texts, QStringList(english() ? QStringLiteral("Please fill in a name") : QString::fromUtf8("请填写一个名称")));
    EXPECT_TRUE(window->m_sceneList.isEmpty());

    // Back to the first page for a model without a start picture: only the folder is proposed,
    // and the start screen that "Need StartScreen" asks for is made on it all the same.
    wizard.on_pushButton_Pre_clicked();
    Ui_QNewProjectWizard *p = wizard.m_pProjectPage->ui;
    // The model list holds one series at a time, so the series is chosen before EK035A is looked
    // up. Otherwise findText would give -1 and no model would be current.
    p->HMISeries->setCurrentIndex(0);
    p->HMImodel->setCurrentIndex(p->HMImodel->findText(QStringLiteral("EK035A")));
    wizard.on_pushButton_Next_clicked();
    wizard.on_pushButton_Next_clicked();
    // The field was cleared above. The two Nexts don't object to an empty device name, but Done
    // does, so it is filled just before the last step.
    l->newlinkwizard_linkport_lineEdit->setText(QStringLiteral("dev"));
    EXPECT_EQ(wizard.m_pStartPage->ui->StartScreen_Picture_Lineedit->text(), QDir::currentPath() + QStringLiteral("/Extern/"));
    // An empty list means that Done went through without a single message, even though the start
    // picture's path names just a folder.
    EXPECT_TRUE(answerBoxes([&] { wizard.on_pushButton_Done_clicked(); }).isEmpty());
    ASSERT_EQ(window->m_sceneList.size(), 1);
    EXPECT_EQ(window->m_sceneList[0]->sceneRect(), QRectF(0, 0, 320, 240));
    const QString folder = QDir::currentPath() + QStringLiteral("/Extern/");
    EXPECT_TRUE(window->m_pSysParameter->startLogoEnabled);
    EXPECT_EQ(window->m_pSysParameter->startLogoPicture, folder);
    ASSERT_NE(window->startScene, nullptr);
    EXPECT_EQ(window->startScene->m_sPicturePath, folder);
    EXPECT_EQ(window->startScene->m_nBackMode, 1);
    EXPECT_EQ(window->startScene->m_sName, QString::fromUtf8("启动"));
    ASSERT_NE(window->startScreenEntry, nullptr);
    EXPECT_EQ(window->startScreenEntry->parent(), window->startScreenBranch);
    EXPECT_EQ(window->startScreenEntry->text(0), QString::fromUtf8("启动"));
}

TEST_P(WizardTest, ProjectPageListsSeriesAndKeepsTheDirectionWhenTheModelChanges)
{
    // The page stands alone here, with no wizard around it, and still writes to the window's
    // records. What changes below is thus the page's own doing and not that of Next.
    QNewProjectWizard page;
    Ui_QNewProjectWizard *p = page.ui;
    EXPECT_EQ(p->HMISeries->currentText(), QStringLiteral("ULK"));
    EXPECT_EQ(p->HMImodel->currentText(), QStringLiteral("ULK043"));
    EXPECT_EQ(p->showmodel->currentText(), english() ? QStringLiteral("Horizontal") : QString::fromUtf8("水平"));
    // The page stores the screens' size (the record's first width and height) and the
    // direction; the model's own pair is Next's to write.
    const ModelSetup &m = window->m_pSysParameter->model;
    const PanelOptions &o = window->m_pSysParameter->options;
    // A copy and not a reference, taken before the first change. At the end it proves that none of
    // the page's handlers wrote the model's own width and height.
    const QSize untouched(m.panelWidth, m.panelHeight);
    EXPECT_EQ(QSize(o.screenWidth, o.screenHeight), QSize(480, 272));

    p->HMImodel->setCurrentIndex(p->HMImodel->findText(QStringLiteral("ULK070")));
    p->showmodel->setCurrentIndex(1);
    EXPECT_EQ(QSize(o.screenWidth, o.screenHeight), QSize(480, 800));
    EXPECT_EQ(m.orientation, 2);
    // A new model under the vertical direction is stored as the catalogue gives it, the
    // direction code untouched; Next then stores the size the page shows, turned.
    p->HMImodel->setCurrentIndex(p->HMImodel->findText(QStringLiteral("ULK043")));
    EXPECT_EQ(QSize(o.screenWidth, o.screenHeight), QSize(480, 272));
    EXPECT_EQ(m.orientation, 2);
    // Back to horizontal from a size that was not turned. The stored 480x272 stays as it is and
    // only the code goes from 2 to 1, so the handler sets the size that fits the direction instead
    // of swapping blindly.
    p->showmodel->setCurrentIndex(0);
    EXPECT_EQ(QSize(o.screenWidth, o.screenHeight), QSize(480, 272));
    EXPECT_EQ(m.orientation, 1);
    EXPECT_EQ(QSize(m.panelWidth, m.panelHeight), untouched);

    // Changing the series refills the model list. The first model of the new one, QRA043, has no
    // version hint, so the prompt is empty until QRA070 is chosen.
    p->HMISeries->setCurrentIndex(1);
    QStringList listed;
    for (int i = 0; i < p->HMImodel->count(); ++i)
        listed << p->HMImodel->itemText(i);
    EXPECT_EQ(listed, QStringList({QStringLiteral("QRA043"), QStringLiteral("QRA070")}));
    EXPECT_TRUE(p->label_prompt->text().isEmpty());
    p->HMImodel->setCurrentIndex(1);
    EXPECT_EQ(p->label_prompt->text(), english() ? QStringLiteral("Version: 7inch 8M") : QString::fromUtf8("7寸8M版本"));
    EXPECT_EQ(p->resolution->text(), QStringLiteral("800*480"));
    EXPECT_FALSE(p->com1->text().isEmpty());
}

// Both pages place their widgets where their forms put them. Three captions have more room
// than the forms give, so that the English caption shows whole: the project name and the folder
// captions, with the two fields beside them moved right by as much, and the maker caption of
// the link page, which starts further left.
TEST_P(WizardTest, BothPagesPlaceTheirWidgetsAsTheirFormsGiveThem)
{
    QNewProjectWizard project;
    QNewLinkWizard link;
    // The same widget names, such as "label" and "label_2", occur in both pages, so each row also
    // says in which page to look. The geometry is compared under both languages, as neither may
    // shift the layout.
    const struct {
        QWidget *page;
        const char *name;
        QRect geometry;
    } widgets[] = {
        {&project, "groupBox", {280, 10, 431, 181}},
        {&project, "label", {10, 22, 105, 20}},
        {&project, "newprojectwizard_name", {120, 20, 291, 20}},
        {&project, "label_2", {10, 60, 105, 20}},
        {&project, "newpro_label_pos", {120, 60, 201, 21}},
        {&project, "newpro_pushButton", {330, 60, 75, 23}},
        {&project, "label_3", {220, 100, 70, 20}},
        {&project, "HMImodel", {290, 100, 121, 20}},
        {&project, "label_5", {10, 140, 65, 20}},
        {&project, "showmodel", {90, 140, 121, 20}},
        {&project, "label_prompt", {290, 140, 121, 20}},
        {&project, "label_6", {10, 100, 72, 20}},
        {&project, "HMISeries", {90, 100, 121, 20}},
        {&project, "groupBox_2", {280, 205, 431, 261}},
        {&project, "label_9", {10, 20, 121, 20}},
        {&project, "label_16", {10, 230, 121, 20}},
        {&project, "usermemory_2", {120, 140, 221, 20}},
        {&project, "label_4", {20, 20, 241, 351}},
        {&link, "label", {305, 290, 80, 16}},
        {&link, "label_3", {305, 260, 80, 16}},
        {&link, "label_5", {305, 370, 80, 20}},
        {&link, "label_7", {305, 330, 150, 22}},
        {&link, "newlinkwizard_server_combobox", {510, 370, 91, 20}},
        {&link, "newlinkwizard_plcaddress_combobox", {450, 330, 151, 22}},
        {&link, "newlinkwizard_device_combobox", {400, 370, 81, 21}},
        {&link, "newlinkwizard_linknum_label", {400, 290, 201, 20}},
        {&link, "newlinkwizard_linkname_lineedit", {400, 260, 201, 21}},
        {&link, "label_2", {290, 60, 96, 21}},
        {&link, "label_4", {330, 130, 51, 21}},
        {&link, "label_8", {330, 200, 41, 21}},
        {&link, "newlinkwizard_linkport_combobox_2", {390, 60, 211, 22}},
        {&link, "newlinkwizard_linkport_combobox_3", {390, 130, 211, 22}},
        {&link, "newlinkwizard_linkport_lineEdit", {390, 200, 211, 20}},
        {&link, "label_6", {20, 20, 241, 351}},
    };
    for (const auto &w : widgets) {
        // findChild returns null for a name that isn't there. The ASSERT stops before the null
        // would be used, and the streamed name tells which row is at fault.
        QWidget *widget = w.page->findChild<QWidget *>(QLatin1String(w.name));
        ASSERT_NE(widget, nullptr) << w.name;
        EXPECT_EQ(widget->geometry(), w.geometry) << w.name;
    }
    EXPECT_EQ(project.size(), QSize(730, 480));
    EXPECT_EQ(link.size(), QSize(669, 451));
    EXPECT_EQ(project.ui->label_3->alignment(), Qt::AlignCenter);
}

// The project the wizard makes after a model change under the vertical direction is turned:
// Next stores the size and direction the page shows, whatever the page stored before.
TEST_P(WizardTest, NextAfterAModelChangeUnderVerticalStoresTheTurnedSize)
{
    qNewProDlgEx wizard(window.get());
    Ui_QNewProjectWizard *p = wizard.m_pProjectPage->ui;
    QTest::keyClicks(p->newprojectwizard_name, QStringLiteral("Turned"));
    p->HMImodel->setCurrentIndex(p->HMImodel->findText(QStringLiteral("ULK070")));
    p->showmodel->setCurrentIndex(1);
    // The step that makes this case different from fillProjectPage: the model changes after the
    // direction. The page then holds 480x272 although the direction box still says vertical, which
    // the first check confirms.
    p->HMImodel->setCurrentIndex(p->HMImodel->findText(QStringLiteral("ULK043")));
    const ModelSetup &m = window->m_pSysParameter->model;
    const PanelOptions &o = window->m_pSysParameter->options;
    EXPECT_EQ(QSize(o.screenWidth, o.screenHeight), QSize(480, 272));
    wizard.on_pushButton_Next_clicked();
    // isVisibleTo() answers whether the page would be visible if the wizard were shown. It shows
    // that Next was accepted without opening a window.
    ASSERT_TRUE(wizard.m_pLinkPage->isVisibleTo(&wizard));
    // Next turns the size for the vertical direction: 480x272 becomes 272x480, written both to the
    // model's own pair and to the options, so that the two agree from here on.
    EXPECT_EQ(QSize(m.panelWidth, m.panelHeight), QSize(272, 480));
    EXPECT_EQ(m.orientation, 2);
    EXPECT_EQ(QSize(o.screenWidth, o.screenHeight), QSize(272, 480));
}

// The page's handlers are slots of its meta-object, so that they can be reached by name, as
// the wizard's other pages are: the series handler called by name refills the model list, the
// direction handler turns the stored size, the unbound refill picks the second-to-last model.
TEST_P(WizardTest, TheProjectPagesHandlersAreSlotsReachedByName)
{
    QNewProjectWizard page;
    Ui_QNewProjectWizard *p = page.ui;
    const QMetaObject *meta = page.metaObject();
    const char *const handlers[] = {"on_HMISeries_currentIndexChanged(QString)", "on_HMImodel_currentIndexChanged(QString)",
                                    "on_showmodel_currentIndexChanged(int)", "on_showmodel_2_currentIndexChanged(QString)",
                                    "on_newpro_pushButton_clicked()"};
    // indexOfSlot gives -1 for a signature it doesn't know. Starting from -1 and asking for a
    // greater index each time therefore checks two things at once: that the slot exists and that
    // it comes after the one before it.
    int previous = -1;
    for (const char *slot : handlers) {
        const int index = meta->indexOfSlot(slot);
        EXPECT_GT(index, previous) << slot << " is a slot, in the page's order";
        previous = index;
    }

    // invokeMethod finds the slot by name and argument type at run time and returns false when
    // nothing fits. The series box itself isn't touched, so the new model list can only come from
    // the handler.
    ASSERT_TRUE(QMetaObject::invokeMethod(&page, "on_HMISeries_currentIndexChanged", Q_ARG(QString, QStringLiteral("QRA"))));
    QStringList listed;
    for (int i = 0; i < p->HMImodel->count(); ++i)
        listed << p->HMImodel->itemText(i);
    EXPECT_EQ(listed, QStringList({QStringLiteral("QRA043"), QStringLiteral("QRA070")}));

    ASSERT_TRUE(QMetaObject::invokeMethod(&page, "on_showmodel_2_currentIndexChanged", Q_ARG(QString, QString())));
    // With the two QRA models listed, the second to last is index 2 - 2 = 0. The empty text handed
    // over plays no part in the choice.
    EXPECT_EQ(p->HMImodel->currentIndex(), p->HMImodel->count() - 2);
    ASSERT_TRUE(QMetaObject::invokeMethod(&page, "on_HMImodel_currentIndexChanged",
                                          Q_ARG(QString, QStringLiteral("QRA070"))));
    EXPECT_EQ(p->resolution->text(), QStringLiteral("800*480"));
    const PanelOptions &o = window->m_pSysParameter->options;
    // Copied before the call, since `o` refers to the live record. After the vertical direction is
    // applied, the stored size must be this one with width and height exchanged.
    const QSize shown(o.screenWidth, o.screenHeight);
    ASSERT_TRUE(QMetaObject::invokeMethod(&page, "on_showmodel_currentIndexChanged", Q_ARG(int, 1)));
    EXPECT_EQ(QSize(o.screenWidth, o.screenHeight), shown.transposed());
}

// A static function is tested without building a page. The rows show that the search looks inside
// longer names, as in EMV070QRB070, that it tells upper from lower case, as qra070 gets no hint,
// and that a name without a match gives an empty text.
TEST_P(WizardTest, VersionHintTakesTheFirstMatchingRow)
{
    const struct {
        const char *model, *chinese, *english;
        QColor background;
    } cases[] = {
        {"QRA070", "7寸8M版本", "Version: 7inch 8M", QColor(85, 255, 255)},
        {"EMV070QRB070", "7寸8M版本", "Version: 7inch 8M", QColor(85, 255, 255)},
        {"MW070", "7寸32M版本", "Version: 7inch 32M", QColor(0, 255, 127)},
        {"ULK050K", "5寸32M高清版本", "Version: 5inch 32M", QColor(0, 255, 127)},
        {"qra070", "", "", QColor(240, 240, 240)},
        {"EK035A", "", "", QColor(240, 240, 240)},
    };
    for (const auto &c : cases) {
        // The colour starts out invalid, so the comparison also proves that it is written for
        // models without a hint, which get the plain grey 240, 240, 240.
        QColor background;
        EXPECT_EQ(QNewProjectWizard::versionHint(QString::fromLatin1(c.model), &background),
                  QString::fromUtf8(english() ? c.english : c.chinese))
            << c.model;
        EXPECT_EQ(background, c.background) << c.model;
    }
}

// The start page writes each change straight to the system parameters, with no Next or Done
// involved. The steps follow the on and off choice, the number in the spin box and finally a model
// the catalogue doesn't know.
TEST_P(WizardTest, StartPageFollowsTheChoiceAndTheModel)
{
    QNewProStartScreen page;
    Ui_QNewProStartScreen *u = page.ui;
    SysParameter &s = *window->m_pSysParameter;
    page.receiveData(QStringLiteral("ULK043"));
    // The file name is made from the model's pixel text with "x" in place of the star: 480*272
    // gives Start480x272.png under Extern.
    EXPECT_EQ(u->StartScreen_Picture_Lineedit->text(), QDir::currentPath() + QStringLiteral("/Extern/Start480x272.png"));
    EXPECT_EQ(page.m_preview->items().size(), 1);
    EXPECT_TRUE(s.startLogoEnabled);
    EXPECT_EQ(s.startLogoTime, 1);
    u->radioUnSelete->click();
    // Turning the start screen off does more than clear the flag: the stored path is emptied, the
    // spin box is disabled and the preview loses its picture. Turning it on again must bring back
    // the same path.
    EXPECT_FALSE(s.startLogoEnabled);
    EXPECT_TRUE(s.startLogoPicture.isEmpty());
    EXPECT_FALSE(u->spinBox->isEnabled());
    EXPECT_TRUE(page.m_preview->items().isEmpty());
    u->radioSelect->click();
    EXPECT_EQ(s.startLogoPicture, QDir::currentPath() + QStringLiteral("/Extern/Start480x272.png"));
    u->spinBox->setValue(7);
    EXPECT_EQ(s.startLogoTime, 7);
    page.receiveData(QStringLiteral("NoSuchModel"));
    // For an unknown model just the folder, with its trailing slash, remains as the path, and the
    // preview has nothing to show.
    EXPECT_EQ(s.startLogoPicture, QDir::currentPath() + QStringLiteral("/Extern/"));
    EXPECT_TRUE(page.m_preview->items().isEmpty());
}

TEST_P(WizardTest, LinkPageListsSerialMakersAndFollowsTheMaker)
{
    QNewLinkWizard page;
    Ui_QNewLinkWizard *u = page.ui;
    QComboBox *makers = u->newlinkwizard_linkport_combobox_2;
    QComboBox *protocols = u->newlinkwizard_linkport_combobox_3;
    // The list leaves out makers without a serial driver, so the equality also says that every
    // maker in the shipped catalogue has at least one.
    EXPECT_EQ(makers->count(), window->m_serialDriverCatalog.size());
    // Picks an index that differs from the current one, because setting the same index again would
    // send no signal and the handler under test would not run.
    const int other = makers->currentIndex() == 0 ? 1 : 0;
    ASSERT_LT(other, makers->count());
    u->newlinkwizard_linkport_lineEdit->setText(QStringLiteral("typed"));
    makers->setCurrentIndex(other);
    ASSERT_GT(protocols->count(), 0);
    EXPECT_EQ(protocols->currentIndex(), 0);
    // The change of maker overwrites the typed name with the first protocol of the new maker.
    // Other tests depend on this when they set the device name after the maker.
    EXPECT_EQ(u->newlinkwizard_linkport_lineEdit->text(), protocols->itemText(0));
    EXPECT_TRUE(u->newlinkwizard_linkname_lineedit->isHidden());
    EXPECT_EQ(u->newlinkwizard_server_combobox->currentText(), QString());
}

// The link page over catalogues of its own: which makers and protocols it lists, and what is
// current after construction.
TEST_P(WizardTest, LinkPageListsOnlySerialDriversAndPresetsModbus)
{
    // Builds a catalogue entry from a key and pairs of driver file and link kind. In the cases
    // below, drivers of kind 1 and 3 are listed and those of kind 2 are left out.
    auto maker = [](const char *key, std::initializer_list<std::pair<const char *, int>> drivers) {
        SerialMakerEntry m;
        m.Maker = QLatin1String(key);
        for (const auto &d : drivers) {
            SerialDriverInfo info;
            info.DriverFile = QLatin1String(d.first);
            info.LinkKind = d.second;
            m.Drivers.append(info);
        }
        return m;
    };
    // The list shows DELTA with its Chinese name in brackets, while the catalogue entry holds the
    // plain key. The refill called by name further down shows the plain key instead.
    const QString delta = QStringLiteral("DELTA") + QString::fromUtf8("(台达)");
    // Traced through the first row: DELTA stays with one driver, OMRON falls out because its only
    // driver is of kind 2, and MODBUS keeps ASCII and RTU without TCP. MODBUS and Modbus_RTU are
    // then current, although neither stands first in its list.
    const struct {
        const char *what;
        QVector<SerialMakerEntry> catalogue;
        QStringList makers;
        QString maker;
        QStringList protocols;
        QString protocol;
    } cases[] = {
        {"modbus preset",
         {maker("DELTA", {{"Delta_DVP", 1}}), maker("OMRON", {{"Omron_Eth", 2}}),
          maker("MODBUS", {{"Modbus_TCP", 2}, {"Modbus_ASCII", 3}, {"Modbus_RTU", 1}})},
         {delta, QStringLiteral("MODBUS")}, QStringLiteral("MODBUS"),
         {QStringLiteral("Modbus_ASCII"), QStringLiteral("Modbus_RTU")}, QStringLiteral("Modbus_RTU")},
        {"modbus without rtu",
         {maker("MODBUS", {{"Modbus_ASCII", 1}})}, {QStringLiteral("MODBUS")}, QStringLiteral("MODBUS"),
         {QStringLiteral("Modbus_ASCII")}, QString()},
        // The first maker's protocols stay listed, but neither a maker nor a protocol is current.
        {"no modbus", {maker("DELTA", {{"Delta_DVP", 1}})}, {delta}, QString(), {QStringLiteral("Delta_DVP")},
         QString()},
        {"empty", {}, {}, QString(), {}, QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        window->m_serialDriverCatalog = c.catalogue;
        // The labels made for the previous catalogue are dropped before the new page is built, so
        // that each row starts from its own makers alone.
        window->m_serialMakerLabels.clear();
        QNewLinkWizard page;
        Ui_QNewLinkWizard *u = page.ui;
        auto texts = [](QComboBox *box) {
            QStringList list;
            for (int i = 0; i < box->count(); ++i)
                list << box->itemText(i);
            return list;
        };
        EXPECT_EQ(texts(u->newlinkwizard_linkport_combobox_2), c.makers);
        EXPECT_EQ(u->newlinkwizard_linkport_combobox_2->currentText(), c.maker);
        EXPECT_EQ(texts(u->newlinkwizard_linkport_combobox_3), c.protocols);
        EXPECT_EQ(u->newlinkwizard_linkport_combobox_3->currentText(), c.protocol);
        // The device name follows the current protocol. Where no protocol is current, both are
        // empty, even if the list itself has entries.
        EXPECT_EQ(u->newlinkwizard_linkport_lineEdit->text(), c.protocol);
    }

    // A maker text no maker shows keeps the protocols, makes the first current and names it.
    window->m_serialDriverCatalog = cases[0].catalogue;
    QNewLinkWizard page;
    Ui_QNewLinkWizard *u = page.ui;
    u->newlinkwizard_linkport_lineEdit->setText(QStringLiteral("typed"));
    // The slot is called with a text that no maker carries. After construction Modbus_RTU was
    // current at index 1; the unknown text moves the choice to index 0 and the typed name gives
    // way to Modbus_ASCII.
    page.on_newlinkwizard_linkport_combobox_2_currentIndexChanged(QStringLiteral("NOBODY"));
    EXPECT_EQ(u->newlinkwizard_linkport_combobox_3->count(), 2);
    EXPECT_EQ(u->newlinkwizard_linkport_combobox_3->currentIndex(), 0);
    EXPECT_EQ(u->newlinkwizard_linkport_lineEdit->text(), QStringLiteral("Modbus_ASCII"));
    // The maker refill that no widget drives is reached by its name: the makers with a serial
    // driver by their plain names, the first current.
    ASSERT_TRUE(QMetaObject::invokeMethod(&page, "on_newlinkwizard_linkport_combobox_currentIndexChanged",
                                          Q_ARG(QString, QString())));
    EXPECT_EQ(u->newlinkwizard_linkport_combobox_2->count(), 2);
    EXPECT_EQ(u->newlinkwizard_linkport_combobox_2->itemText(0), QStringLiteral("DELTA"));
    EXPECT_EQ(u->newlinkwizard_linkport_combobox_2->itemText(1), QStringLiteral("MODBUS"));
    EXPECT_EQ(u->newlinkwizard_linkport_combobox_2->currentIndex(), 0);
    // The hidden fields keep their fixed values.
    EXPECT_EQ(u->newlinkwizard_linknum_label->text(), QStringLiteral("1"));
    EXPECT_EQ(u->newlinkwizard_linkname_lineedit->text(),
              english() ? QStringLiteral("Connect 1") : QString::fromUtf8("连接1"));
    EXPECT_EQ(u->newlinkwizard_device_combobox->count(), 0);
    EXPECT_EQ(u->newlinkwizard_server_combobox->count(), 0);
    for (QWidget *w : {static_cast<QWidget *>(u->label), static_cast<QWidget *>(u->label_3),
                       static_cast<QWidget *>(u->label_5), static_cast<QWidget *>(u->label_7),
                       static_cast<QWidget *>(u->newlinkwizard_plcaddress_combobox)})
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
}

// Calls the two scene makers directly, with the model and direction set by hand. The direction is
// recognised by its word in either language, and a word that is neither, such as "sideways", is
// treated as horizontal.
TEST_P(WizardTest, ScreenScenesFollowTheModelAndAMissingModelMakesNone)
{
    window->m_pSysParameter->model.modelName = QStringLiteral("ULK070");
    const struct {
        const char *direction;
        QRectF page;
    } cases[] = {{"水平", QRectF(0, 0, 800, 480)}, {"垂直", QRectF(0, 0, 480, 800)},
                 {"vertical", QRectF(0, 0, 480, 800)}, {"Horizontal", QRectF(0, 0, 800, 480)},
                 {"sideways", QRectF(0, 0, 800, 480)}};
    for (const auto &c : cases) {
        window->m_pNewProjectInfo->orientationText = QString::fromUtf8(c.direction);
        window->newScreenScene();
        window->newLogoScene();
        // Each round appends another screen, so the newest is the last in the list, while
        // startScene is compared directly as the one current start screen.
        EXPECT_EQ(window->m_sceneList.last()->sceneRect(), c.page) << c.direction;
        EXPECT_EQ(window->startScene->sceneRect(), c.page) << c.direction;
    }
    // The count and the pointer are kept from before the model is changed to an unknown one. Both
    // must be unchanged afterwards: no screen is added and the existing start screen is not
    // replaced.
    const int count = window->m_sceneList.size();
    TvnDrawScene *logo = window->startScene;
    window->m_pSysParameter->model.modelName = QStringLiteral("NoSuchModel");
    window->newScreenScene();
    window->newLogoScene();
    EXPECT_EQ(window->m_sceneList.size(), count);
    EXPECT_EQ(window->startScene, logo);
}

// Both parts must be whole numbers above zero, with one star between them. So "0*480" fails for
// its zero, "800x480" for its separator and "800*480*2" for its third part.
TEST(SplitPixels, TakesOnlyTwoPositiveNumbersJoinedByAStar)
{
    const struct {
        const char *text;
        bool ok;
        int first, second;
    } cases[] = {{"800*480", true, 800, 480}, {"320*240", true, 320, 240}, {"800", false, 0, 0},
                 {"800*", false, 0, 0},      {"*480", false, 0, 0},       {"0*480", false, 0, 0},
                 {"800x480", false, 0, 0},   {"800*480*2", false, 0, 0},  {"-800*480", false, 0, 0},
                 {"", false, 0, 0}};
    for (const auto &c : cases) {
        // Starting from -1 makes it visible that a refused text sets both numbers to 0 and doesn't
        // leave them as they were.
        int first = -1;
        int second = -1;
        EXPECT_EQ(QNewProjectWizard::splitPixels(QString::fromLatin1(c.text), first, second), c.ok) << c.text;
        EXPECT_EQ(first, c.first) << c.text;
        EXPECT_EQ(second, c.second) << c.text;
    }
}

// Catalogue entries whose resolution is not two numbers joined by "*" give no screen size:
// the wizard refuses such a model at Next with a message, and the New command's screen makers
// make no screen for it and say why. The entries join the process's one catalogue, so the
// test runs in a process of its own.
TEST_P(WizardTest, AModelWithoutAScreenSizeIsRefused)
{
    const bool inEnglish = english();
    // As in the test without catalogues, the body runs in a child process and reports through a
    // list of faults and the exit code. Here SetUp has already prepared the shipped catalogues,
    // and the odd models are added to them.
    auto run = [&] {
        const char *const pixels[] = {"800", "800*", "0*480", "800x480"};
        QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<EKModel>\n";
        // Makes the models EKBAD0 to EKBAD3, one for each of the four malformed resolutions. The
        // other elements are the same in all of them, so the resolution is the only difference
        // between the rows.
        for (int i = 0; i < int(std::size(pixels)); ++i)
            xml += "  <Model name=\"EKBAD" + QByteArray::number(i) + "\"><Inch>8</Inch><Pixels>" + pixels[i]
                + "</Pixels><COM1>true</COM1></Model>\n";
        xml += "</EKModel>\n";
        QFile catalogue(QStringLiteral("EKbad.dat"));
        QStringList faults;
        auto check = [&](bool ok, const QString &what) {
            if (!ok)
                faults << what;
        };
        // Comparing the written length catches a short write. The file is then closed so that the
        // bytes are on disk before the catalogue reads them by name.
        check(catalogue.open(QIODevice::WriteOnly) && catalogue.write(xml) == xml.size(), QStringLiteral("written"));
        catalogue.close();
        check(ModelCatalog::instance().loadModelCatalogue(QStringLiteral("EKbad.dat")), QStringLiteral("read"));
        for (int i = 0; i < int(std::size(pixels)); ++i) {
            const QString model = QStringLiteral("EKBAD%1").arg(i);
            // The two languages name the parts in a different order, so the arguments are
            // exchanged as well: resolution first in English, model first in Chinese.
            const QString refusal = inEnglish
                ? QStringLiteral("The resolution \"%1\" of the model %2 is not of the form width*height: it gives "
                                 "no screen size")
                      .arg(QLatin1String(pixels[i]), model)
                : QString::fromUtf8("型号 %1 的分辨率“%2”不是“宽*高”的形式，得不出画面大小")
                      .arg(model, QLatin1String(pixels[i]));
            {
                // The wizard lives in a block of its own and is gone before the scene makers are
                // called below. What they do is therefore independent of any open page.
                qNewProDlgEx wizard(window.get());
                Ui_QNewProjectWizard *p = wizard.m_pProjectPage->ui;
                p->HMISeries->setCurrentIndex(p->HMISeries->findText(QStringLiteral("EK")));
                p->HMImodel->setCurrentIndex(p->HMImodel->findText(model));
                // A model missing from the list would leave the box without a current entry, and
                // Next would then refuse for another reason. This check keeps the two apart.
                check(p->HMImodel->currentText() == model, model + QStringLiteral(" listed"));
                QTest::keyClicks(p->newprojectwizard_name, QStringLiteral("Bad"));
                const QStringList texts = answerBoxes([&] { wizard.on_pushButton_Next_clicked(); });
                check(texts == QStringList(refusal), model + QStringLiteral(" at Next: ") + texts.join(QLatin1Char('/')));
                check(wizard.m_bOnProjectPage && !wizard.m_pProjectPage->isHidden(),
                      model + QStringLiteral(" stays on the project page"));
            }
            // Sets the model past the wizard's refusal, so that newScreenScene and newLogoScene
            // meet the malformed resolution themselves.
            window->m_pSysParameter->model.modelName = model;
            const int rows = window->m_outputTable->rowCount();
            window->newScreenScene();
            window->newLogoScene();
            check(window->m_sceneList.isEmpty() && !window->startScene, model + QStringLiteral(" made a screen"));
            const QTableWidgetItem *row = window->m_outputTable->item(window->m_outputTable->rowCount() - 1, 0);
            // Each of the two makers adds one row to the output table, hence rows + 2. The last
            // row must repeat the wizard's refusal word for word.
            check(window->m_outputTable->rowCount() == rows + 2 && row && row->text() == refusal,
                  model + QStringLiteral(" said nothing"));
        }
        std::fprintf(stderr, "faults: %s\n", faults.join(QStringLiteral(", ")).toLocal8Bit().constData());
        std::fflush(stderr);
        std::_Exit(faults.isEmpty() ? 0 : 1);
    };
    EXPECT_EXIT(run(), ::testing::ExitedWithCode(0), "");
}

TEST_P(WizardTest, ScreenRenameReachesEveryJumpButOnlyOnScreensAndWindows)
{
    // Makes an item as the rename sees it: a list of texts in its data, with the identifier at
    // place 19 and the name of the screen it jumps to at `target`. The remaining places hold "x",
    // so a write to a neighbouring place can be noticed.
    auto item = [](TvnDrawScene *scene, const char *id, int size, int target) {
        auto *rect = new QGraphicsRectItem(0, 0, 10, 10);
        QStringList ids(size, QStringLiteral("x"));
        ids[19] = QLatin1String(id);
        ids[target] = QStringLiteral("Old");
        rect->setData(ItemIdListKey, ids);
        scene->addItem(rect);
        return rect;
    };
    auto *screen = new TvnDrawScene(window.get());
    auto *keyboard = new TvnDrawScene(window.get());
    // Kind 2 marks this scene as one the rename must leave alone. Its item is built exactly like
    // the first one on the screen, so the scene's kind is the sole difference.
    keyboard->m_kind = 2;
    window->m_sceneList = {screen, keyboard};
    QGraphicsItem *sb1 = item(screen, "SB0001", 60, 56);
    QGraphicsItem *sb2 = item(screen, "SB0002", 60, 56);
    QGraphicsItem *mf = item(screen, "MF0001", 95, 94);
    // With 57 texts the last place is 56, and place 57, which the rename also writes, doesn't
    // exist. Such an item must keep its old name instead of being changed halfway.
    QGraphicsItem *shortSb = item(screen, "SB0003", 57, 56);
    QGraphicsItem *kb = item(keyboard, "SB0004", 60, 56);
    QString oldName = QStringLiteral("Old");
    QString newName = QStringLiteral("New");
    // For SB items the rename writes the new name at 56 and "0" at 57. For the MF item the name
    // stands at 94 and the "0" goes before it, at 93.
    window->updateScreenSwitchItems(oldName, newName);
    for (QGraphicsItem *i : {sb1, sb2}) {
        const QStringList ids = i->data(ItemIdListKey).toStringList();
        EXPECT_EQ(ids[56], QStringLiteral("New"));
        EXPECT_EQ(ids[57], QStringLiteral("0"));
    }
    EXPECT_EQ(mf->data(ItemIdListKey).toStringList()[94], QStringLiteral("New"));
    EXPECT_EQ(mf->data(ItemIdListKey).toStringList()[93], QStringLiteral("0"));
    EXPECT_EQ(shortSb->data(ItemIdListKey).toStringList()[56], QStringLiteral("Old"));
    EXPECT_EQ(kb->data(ItemIdListKey).toStringList()[56], QStringLiteral("Old"));
    window->m_sceneList.clear();
}

// Runs the whole New command, unlike the first walk, which uses the wizard alone. The command adds
// what comes after Done: the first device under COM1, the link tree, the selectors and a current
// screen.
TEST_P(WizardTest, NewCommandBuildsTheFirstDeviceAndGreysMissingPorts)
{
    ASSERT_TRUE(runNewCommand(*window, [](qNewProDlgEx &wizard) {
        finishWizard(wizard, QStringLiteral("Cmd"), QStringLiteral("ULK070"), 0);
    }));
    const SysParameter &s = *window->m_pSysParameter;
    ASSERT_EQ(s.links.size(), 2);
    ASSERT_EQ(s.links[0].protocols.size(), 1);
    EXPECT_EQ(s.links[0].protocols[0].manufacturer, QStringLiteral("MODBUS"));
    EXPECT_TRUE(s.links[1].protocols.isEmpty());
    ASSERT_EQ(window->link_tree_items.size(), 2);
    EXPECT_EQ(window->link_tree_items[0]->childCount(), 1);
    // A port is greyed when the model's text of ports doesn't name it. The expectation is computed
    // from the stored model instead of being written out, so it holds for whatever ports the
    // catalogue gives.
    EXPECT_EQ(window->link_tree_items[0]->isDisabled(), !s.model.modelText6.contains(QStringLiteral("COM1")));
    EXPECT_EQ(window->link_tree_items[1]->isDisabled(), !s.model.modelText6.contains(QStringLiteral("COM2")));
    // The project has been made but not saved: no file is recorded, and a compile is still due.
    EXPECT_TRUE(window->m_sProjectFile.isEmpty());
    EXPECT_TRUE(window->m_bNeedCompile);
    EXPECT_FALSE(window->m_bFileChosen);
    // The state selector: 256 states, numbered from 0, named in the interface language.
    const QString state = english() ? QStringLiteral("St") : QString::fromUtf8("状态");
    ASSERT_EQ(window->m_stateCombo->count(), 256);
    EXPECT_EQ(window->m_stateCombo->itemText(0), state + QStringLiteral("0"));
    EXPECT_EQ(window->m_stateCombo->itemText(255), state + QStringLiteral("255"));
    EXPECT_EQ(window->m_pResolutionEdit->text(), s.model.pixelText);
    // The screen selector, filled, makes the first screen current: it is drawn on, and the
    // title rule puts its name after the project file's path.
    EXPECT_EQ(window->m_nCurScene, 0);
    EXPECT_EQ(window->currentDrawScene(), window->m_sceneList.value(0));
    EXPECT_EQ(window->windowTitle(), QDir::toNativeSeparators(window->m_pNewProjectInfo->projectFolder)
                                         + QStringLiteral("Cmd.xdh--") + window->m_sceneList.value(0)->m_sName);
    // COM1 takes its line settings from the shipped Modbus RTU driver: 9600 baud, 8 data
    // bits, no parity, 1 stop bit, RS485.
    const LinkInfo &com1 = s.links[0];
    EXPECT_EQ(com1.baudRate, 9600);
    EXPECT_EQ(com1.dataBitsIndex, 1);
    EXPECT_EQ(com1.parityIndex, 0);
    EXPECT_EQ(com1.stopBitsIndex, 0);
    EXPECT_EQ(com1.rsModeIndex, 1);
}

// The first device of a new project takes the driver of the first catalogue maker named by the
// manufacturer text before its last "(", or, where that maker has no driver of the chosen
// protocol or no maker has the name, keeps its fixed values; the network values are fixed in
// every case.
TEST_P(WizardTest, TheFirstDeviceTakesTheFirstMakersDriverOrKeepsItsFixedValues)
{
    // The driver's values differ from the fixed ones of a device without a driver, such as 7
    // against 1 for the station and 500 against 1000 for the timeout. The checks below can thus
    // tell which source was used.
    SerialDriverInfo rtu;
    rtu.DriverName = QStringLiteral("RTU driver");
    rtu.DriverFile = QStringLiteral("RTU");
    rtu.ALL_ADDR_REG = QStringList{QStringLiteral("D"), QStringLiteral("M")};
    rtu.BIT_ADDR_REG = QStringList{QStringLiteral("M")};
    rtu.WORT_ADDR_REG = QStringList{QStringLiteral("D")};
    rtu.DWORT_ADDR_REG = QStringList{QStringLiteral("D")};
    rtu.ALL_ADDR_RADIX = QStringList{QStringLiteral("10"), QStringLiteral("8")};
    rtu.ADDR_RANGE = QStringList{QStringLiteral("0-999"), QStringLiteral("0-77")};
    rtu.DefaultStation = 7;
    rtu.DefaultTimeout = 500;
    rtu.DefaultMaxRwLen = 64;
    rtu.DefaultRetryTimes = 2;
    rtu.DefaultIntervalTime = 20;
    rtu.DefaultCollectRate = 5;
    rtu.Baud = 19200;
    rtu.Parity = 2;
    rtu.DataBits = 8;
    rtu.StopBits = 1;
    rtu.WorkMode = 2;
    // The copy differs from the first driver in DriverFile alone, even its DriverName is the same.
    // A match must therefore go by DriverFile against the chosen protocol.
    SerialDriverInfo ascii = rtu;
    ascii.DriverFile = QStringLiteral("ASCII");
    // Acme occurs twice, first with ASCII alone and then with RTU. In Beta the wanted driver
    // stands second, so the search has to go through all the drivers of the maker it found.
    window->m_serialDriverCatalog = {{QStringLiteral("Acme"), {ascii}},
                                     {QStringLiteral("Acme"), {rtu}},
                                     {QStringLiteral("Beta"), {ascii, rtu}}};

    // The name is cut at the last bracket: "Beta(Beta Works)" gives Beta, while "Beta(a)(b)" gives
    // "Beta(a)", which no entry is called. The cut text is stored as the manufacturer whether or
    // not a driver was found.
    const struct {
        const char *maker;
        const char *manufacturer;
        bool found;
    } cases[] = {
        {"Beta(Beta Works)", "Beta", true},
        {"Beta", "Beta", true},
        {"Beta(a)(b)", "Beta(a)", false},
        {"Acme", "Acme", false}, // the first Acme has no RTU: the second is not searched
        {"Gamma(Gamma)", "Gamma", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.maker);
        window->m_pNewProjectInfo->infoText4 = QStringLiteral("Dev");
        window->m_pNewProjectInfo->infoText5 = QString::fromUtf8(c.maker);
        window->m_pNewProjectInfo->infoText6 = QStringLiteral("RTU");
        // The device is built from the three texts of the project record and the catalogue, so no
        // wizard is needed.
        const ProtocolInfo p = window->firstProtocolOfNewProject();
        EXPECT_EQ(p.deviceName, QStringLiteral("Dev"));
        EXPECT_EQ(p.manufacturer, QString::fromUtf8(c.manufacturer));
        EXPECT_EQ(p.protocol, QStringLiteral("RTU"));
        EXPECT_EQ(p.deviceIp, QStringLiteral("192.168.1.100"));
        EXPECT_EQ(p.devicePort, 12345);
        EXPECT_FALSE(p.deviceFlag);
        EXPECT_EQ(p.value7, 0);
        EXPECT_EQ(p.addressText, QStringLiteral("LW0"));
        // Three groups are compared: the settings in force, the driver's defaults beside them, and
        // the line values. With a driver the first two are equal. Without one the settings keep 1,
        // 1000, 32, 3, 10, 1 and the other two groups are all zero.
        const QList<int> current{p.commSetting1, p.commSetting2, p.commSetting3,
                                 p.commSetting4, p.commSetting5, p.commSetting6};
        const QList<int> defaults{p.value1, p.value2, p.value3, p.value4, p.value5, p.value6};
        const QList<int> line{p.driverBaud, p.driverParity, p.driverDataBits, p.driverStopBits,
                              p.driverWorkMode, p.driverPortType};
        QList<QStringList> lists;
        for (const QStringList &list : p.registerLists)
            lists << list;
        if (c.found) {
            EXPECT_EQ(current, (QList<int>{7, 500, 64, 2, 20, 5}));
            EXPECT_EQ(defaults, (QList<int>{7, 500, 64, 2, 20, 5}));
            EXPECT_EQ(line, (QList<int>{19200, 2, 8, 1, 2, 1}));
            EXPECT_EQ(p.text1, QStringLiteral("RTU driver"));
            EXPECT_EQ(p.text2, QStringLiteral("RTU"));
            // The driver fills six of the lists, in this order, and the last one stays empty.
            EXPECT_EQ(lists, (QList<QStringList>{rtu.ALL_ADDR_REG, rtu.BIT_ADDR_REG, rtu.WORT_ADDR_REG,
                                                 rtu.DWORT_ADDR_REG, rtu.ALL_ADDR_RADIX, rtu.ADDR_RANGE,
                                                 QStringList()}));
        } else {
            EXPECT_EQ(current, (QList<int>{1, 1000, 32, 3, 10, 1}));
            EXPECT_EQ(defaults, (QList<int>{0, 0, 0, 0, 0, 0}));
            EXPECT_EQ(line, (QList<int>{0, 0, 0, 0, 0, 0}));
            EXPECT_TRUE(p.text1.isEmpty());
            EXPECT_TRUE(p.text2.isEmpty());
            // Builds a list of kRegisterLists empty lists, so both the number of lists and their
            // emptiness are compared.
            EXPECT_EQ(lists, QList<QStringList>(ProtocolInfo::kRegisterLists));
        }
    }
}

// Every model the project page applies sets the same option bytes: twelve in record order from
// the first, then the three after the next eight and the one after those but one (flag12);
// flag11 and the four settings behind the flags keep what they hold, so the New command leaves
// them at their defaults.
TEST_P(WizardTest, AModelChangeSetsItsOptionsAndLeavesTheOthers)
{
    PanelOptions &o = window->m_pSysParameter->options;
    QNewProjectWizard page;
    // The marks are set after the page was built, because building it already applies its first
    // model. They differ from what a model change writes, so every overwritten value and every
    // kept one can be seen.
    o.setting4 = 7;
    o.flag8 = o.flag9 = o.flag10 = o.flag11 = o.flag12 = true;
    o.setting11 = 3;
    o.setting14 = 4;
    window->m_pSysParameter->model.modelText1 = QStringLiteral("old");
    window->m_pSysParameter->model.pixelText = QStringLiteral("1*1");
    page.ui->HMImodel->setCurrentIndex(page.ui->HMImodel->findText(QStringLiteral("ULK070")));
    // The order of this list is the record's own. For instance the marks 7 in setting4 and true in
    // flag8 must have turned to 0, while flag11, setting11 and setting14, checked below, still
    // hold their marks.
    const QList<int> set = {o.setting1, o.screenRefC, o.setting2, o.setting3, o.flag1, o.flag2, o.flag3, o.flag4,
                            o.screenRefA, o.screenRefB, o.setting4, o.setting5, o.flag8, o.flag9, o.flag10, o.flag12};
    EXPECT_EQ(set, (QList<int>{0, 0, 1, 10, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(o.flag11);
    EXPECT_EQ(o.setting11, 3);
    EXPECT_EQ(o.setting14, 4);
    EXPECT_TRUE(window->m_pSysParameter->model.modelText1.isEmpty());

    ASSERT_TRUE(runNewCommand(*window, [](qNewProDlgEx &wizard) {
        finishWizard(wizard, QStringLiteral("Opts"), QStringLiteral("ULK070"), 0);
    }));
    // Fetched anew from the window after the command and not through `o`, which refers to the
    // record from before it. A default PanelOptions gives the values to expect.
    const PanelOptions &made = window->m_pSysParameter->options;
    const PanelOptions fresh;
    EXPECT_EQ((QList<int>{made.setting11, made.setting12, made.setting13, made.setting14, made.flag11}),
              (QList<int>{fresh.setting11, fresh.setting12, fresh.setting13, fresh.setting14, fresh.flag11}));
    EXPECT_EQ(made.setting14, 1);
}

// A new project replaces an open one: while its wizard runs, and after it is cancelled, the
// tree shows no entry of the old project's screens; the status bar's panel size is set only
// by a wizard that is done.
TEST_P(WizardTest, NewAfterAnOpenProjectLeavesNoEntryOfItsScreens)
{
    // Walks the whole tree and leaves out the entries hidden themselves. An entry below a hidden
    // branch is still listed, so an old name would be found there too.
    auto shownEntries = [&] {
        QStringList shown;
        for (QTreeWidgetItemIterator it(window->m_projectTree); *it; ++it) {
            if (!(*it)->isHidden())
                shown << (*it)->text(0);
        }
        return shown;
    };
    auto done = [](const QString &name) {
        // The name is captured by value, since the returned function is called after this lambda
        // and its parameter are gone.
        return [name](qNewProDlgEx &wizard) { finishWizard(wizard, name, QStringLiteral("ULK043"), 0); };
    };
    ASSERT_TRUE(runNewCommand(*window, done(QStringLiteral("Old"))));
    ASSERT_EQ(window->m_sceneList.size(), 1);
    const QString oldEntry = window->sceneTreeEntry(0)->text(0);
    // The old project is saved first, so the second New starts from a saved state, and its panel
    // size text is kept for comparison.
    ASSERT_TRUE(window->createsavedlg());
    ASSERT_TRUE(window->m_bSaved);
    const QString oldSize = window->m_pResolutionEdit->text();
    ASSERT_FALSE(oldSize.isEmpty());
    // Entries the old project's data logs and recipes would have.
    new QTreeWidgetItem(window->dataCollectBranch, QStringList(QStringLiteral("OldLog")));
    new QTreeWidgetItem(window->recipeBranch, QStringList(QStringLiteral("OldRecipe")));

    QStringList during;
    ASSERT_TRUE(runNewCommand(*window, [&](qNewProDlgEx &wizard) {
        // Taken while the wizard is open, before it is cancelled. This is the moment when the old
        // project is already gone and no new one exists.
        during = shownEntries();
        wizard.on_pushButton_Cancel_clicked();
    }));
    EXPECT_FALSE(during.contains(oldEntry)) << during.join(QLatin1Char(' ')).toStdString();
    const QStringList after = shownEntries();
    for (const QString &old : {oldEntry, QStringLiteral("OldLog"), QStringLiteral("OldRecipe")})
        EXPECT_FALSE(after.contains(old)) << after.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(window->m_sceneList.isEmpty());
    EXPECT_EQ(window->m_screenTabs->count(), 0);
    // The cancelled wizard leaves the old size text standing, although the old project's screens,
    // tabs and tree entries are gone.
    EXPECT_EQ(window->m_pResolutionEdit->text(), oldSize);

    // A later New still makes a whole project.
    ASSERT_TRUE(runNewCommand(*window, done(QStringLiteral("Next"))));
    ASSERT_EQ(window->m_sceneList.size(), 1);
    ASSERT_NE(window->screensBranchShown, nullptr);
    // A single child shows that neither the first project nor the cancelled one left an entry
    // behind in the shown branch.
    EXPECT_EQ(window->screensBranchShown->childCount(), 1);
    EXPECT_EQ(window->link_tree_items.size(), 2);
}

} // namespace

namespace {

// The New command opens the project: every project command, the arrange menus, the screen
// selector and the tool box come on (ungroup waits for a group), and the first screen's scene,
// turned by the wizard's direction, is shown in the view, gridded as the grid was left, and
// reports to the window all but its point drags.
TEST_P(WizardTest, TheNewCommandOpensTheProjectCommandsAndShowsTheScreenInTheView)
{
    // The grid command toggles. It is used once before a project exists, so the screen made
    // afterwards must come up with the grid already on.
    window->OnSetSceneGrid();
    ASSERT_TRUE(runNewCommand(*window, [](qNewProDlgEx &wizard) {
        finishWizard(wizard, QStringLiteral("Shown"), QStringLiteral("ULK070"), 1);
    }));
    const QStringList projectActions = {
        "actionRecipeChoice", "action_Animation", "action_ArcItem", "action_DatagroupDisplay",
        "action_GIFoutput", "action_GlobalMacro", "action_InitMacro", "action_Keyboard", "action_M",
        "action_MFbtn", "action_P", "action_Pie", "action_R_2", "action_RoundedRect", "action_TextView",
        "action_USBdownload", "action_User_Keybaor", "action_X_Y", "action_address_find",
        "action_address_table", "action_akTab", "action_arlamcontrol", "action_arrow", "action_bargraph",
        "action_bitbutton", "action_blight_circle", "action_blight_link", "action_bringback",
        "action_bringforward", "action_bringtop", "action_chart", "action_checkall", "action_close",
        "action_compile", "action_compile_download", "action_conalarm", "action_copy", "action_copym",
        "action_cut", "action_dataGroup", "action_datasamp", "action_delete", "action_delock",
        "action_droplist", "action_dynamicarlarm", "action_dynamiccircle", "action_dynamicrect",
        "action_ellipse", "action_flow_block", "action_foldline", "action_frame_mark", "action_freeline",
        "action_grid", "action_group", "action_h", "action_hcenter", "action_heightsame",
        "action_historyrecord", "action_histotyarlarm", "action_horizontal", "action_image",
        "action_items_table", "action_left", "action_line", "action_line_link", "action_lock",
        "action_macro_admin", "action_macro_find", "action_mark", "action_menu", "action_messageboard",
        "action_messagedisplay", "action_moveTrack", "action_new_screen", "action_nextscreen",
        "action_offline_simulation", "action_online_simulation", "action_open_proprerty",
        "action_openpropertiset", "action_panview", "action_paste", "action_polygon", "action_qrcode",
        "action_recipetable", "action_rect", "action_rep", "action_reverse_selection", "action_right",
        "action_rollkey", "action_save", "action_save_as", "action_scheduler", "action_script",
        "action_sengtoback", "action_table", "action_text", "action_tool", "action_top", "action_trendchart",
        "action_under", "action_upgrade", "action_upgrade2", "action_upscreen", "action_v", "action_value",
        "action_vcenter", "action_version", "action_vertcal", "action_waring", "action_widthheightsame",
        "action_widthsame", "action_zoonbig", "action_zoonfit", "action_zoonsmall", "dataplay",
        "graphicsitem", "pictruedisplay"};
    // Multiple copy and the mirrors follow the selection too, and the New command's screen
    // starts with none.
    const QStringList bySelection = {"action_copym", "action_h", "action_v"};
    for (const QString &name : projectActions) {
        if (bySelection.contains(name))
            continue;
        // The actions are found by their object names in the window. A null result stops the test
        // with the name printed, so a renamed action shows up as such and not as a crash.
        QAction *action = window->findChild<QAction *>(name);
        ASSERT_NE(action, nullptr) << qPrintable(name);
        EXPECT_TRUE(action->isEnabled()) << qPrintable(name);
    }
    EXPECT_FALSE(window->ui->action_split->isEnabled());
    for (QMenu *menu : {window->m_alignMenu, window->m_spacingMenu, window->m_layerMenu}) {
        ASSERT_NE(menu, nullptr);
        EXPECT_TRUE(menu->isEnabled());
    }
    EXPECT_TRUE(window->screenCombo->isEnabled());
    // The window isn't shown in this test, so the question is whether the tool box would be
    // visible along with it.
    EXPECT_TRUE(window->toolboxDock->isVisibleTo(window.get()));

    ASSERT_EQ(window->m_sceneList.size(), 1);
    TvnDrawScene *scene = window->m_sceneList.first();
    EXPECT_EQ(scene->sceneRect(), QRectF(0, 0, 480, 800));
    myGraphicsView *view = window->m_sceneView;
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->scene(), scene);
    // The view has a scene rectangle of its own, larger than the 480 x 800 scene inside it. With
    // the alignment to the top left checked below, the panel sits in the corner of the view.
    EXPECT_EQ(view->sceneRect(), QRectF(0, 0, 1920, 1080));
    EXPECT_EQ(view->dragMode(), QGraphicsView::RubberBandDrag);
    EXPECT_TRUE(view->hasMouseTracking());
    EXPECT_EQ(view->alignment(), Qt::AlignLeft | Qt::AlignTop);
    ASSERT_NE(window->ui->centralWidget->layout(), nullptr);
    EXPECT_GE(window->ui->centralWidget->layout()->indexOf(view), 0);
    EXPECT_EQ(scene->backgroundBrush().style(), Qt::Dense7Pattern);

    MainWindow *w = window.get();
    // disconnect() returns true only if there was such a connection, which makes it a probe for
    // the wiring. It also breaks what it finds, so checks that need the scene's signals must come
    // before this point.
    EXPECT_TRUE(QObject::disconnect(scene, &TvnDrawScene::DoubleClickItem, w, &MainWindow::SlotItemDBClick));
    EXPECT_TRUE(QObject::disconnect(scene, &TvnDrawScene::SingleClickItem, w, &MainWindow::OnSingleClickItem));
    EXPECT_TRUE(QObject::disconnect(scene, &TvnDrawScene::SingleClickItem, w, &MainWindow::AddItemToScene));
    EXPECT_TRUE(QObject::disconnect(scene, &TvnDrawScene::itemResize, w, &MainWindow::itemResize));
    EXPECT_TRUE(QObject::disconnect(scene, &TvnDrawScene::Messageout, w, &MainWindow::MessageOutEx));
    EXPECT_TRUE(QObject::disconnect(scene, &TvnDrawScene::itemsMoved, w, &MainWindow::itemsMoved));
    // The two point drags must not be connected when the command ends, so the probe is expected to
    // find nothing.
    EXPECT_FALSE(QObject::disconnect(scene, &TvnDrawScene::lineItemDrag, w, &MainWindow::lineItemchanged));
    EXPECT_FALSE(QObject::disconnect(scene, &TvnDrawScene::polygonDrag, w, &MainWindow::polygonchanged));

    // The grid goes off on every scene, and comes back on it.
    window->OnSetSceneGrid();
    EXPECT_EQ(scene->backgroundBrush().style(), Qt::NoBrush);
    window->OnSetSceneGrid();
    EXPECT_EQ(scene->backgroundBrush().style(), Qt::Dense7Pattern);
}

// New, save, open: the project read back is the one the New command made.
TEST_P(WizardTest, NewSaveOpenGivesTheSameProject)
{
    ASSERT_TRUE(runNewCommand(*window, [](qNewProDlgEx &wizard) {
        finishWizard(wizard, QStringLiteral("Round"), QStringLiteral("ULK070"), 1);
    }));
    ASSERT_EQ(window->m_sceneList.size(), 1);
    ASSERT_NE(window->startScene, nullptr);
    // The New command shows the first screen's tab and the tree copy its entry.
    EXPECT_EQ(window->m_screenTabs->count(), 1);
    ASSERT_NE(window->screensBranchShown, nullptr);
    ASSERT_EQ(window->screensBranchShown->childCount(), 1);
    EXPECT_EQ(window->screensBranchShown->child(0)->text(0), window->sceneTreeEntry(0)->text(0));
    ASSERT_NE(window->startScreenEntry, nullptr);
    EXPECT_EQ(window->startScreenEntry->parent(), window->startScreenBranch);
    const QString startUpEntry = window->startScreenEntry->text(0);

    // Copies, not references: opening the file replaces the project's contents, and a reference
    // would then compare the opened project with itself.
    const SysParameter made = *window->m_pSysParameter;
    const ProjectInfo madeInfo = *window->m_pNewProjectInfo;
    const QRectF screenRect = window->m_sceneList[0]->sceneRect();
    const QString screenName = window->m_sceneList[0]->m_sName;
    const QRectF logoRect = window->startScene->sceneRect();
    const QString logoPicture = window->startScene->m_sPicturePath;

    // The Save command writes the new project where the wizard said, and leaves the
    // wizard's folder text as it was.
    const QString file = madeInfo.projectFolder + QStringLiteral("Round.xdh");
    QStringList boxes;
    bool ok = false;
    // Boxes that the save brings up are answered and recorded, so a failed save prints their texts
    // instead of waiting for a click.
    boxes = answerBoxes([&] { ok = window->createsavedlg(); });
    ASSERT_TRUE(ok) << boxes.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(window->m_pNewProjectInfo->projectFolder, madeInfo.projectFolder);
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // The bytes of the first save are kept until the end of the test, where the second save must
    // reproduce them.
    const QByteArray first = written.readAll();
    written.close();
    ASSERT_FALSE(first.isEmpty());

    boxes = answerBoxes([&] { window->createopenprodlg(file); });
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(window->m_bNoProject);

    // Taken after the open, so it refers to the record the window holds now. The fields are
    // compared in groups with the copies made before.
    const SysParameter &s = *window->m_pSysParameter;
    EXPECT_EQ(s.model.modelName, made.model.modelName);
    EXPECT_EQ(s.model.pixelText, made.model.pixelText);
    EXPECT_EQ(s.model.panelWidth, made.model.panelWidth);
    EXPECT_EQ(s.model.panelHeight, made.model.panelHeight);
    EXPECT_EQ(s.model.orientation, made.model.orientation);
    EXPECT_EQ(s.model.languageNames, made.model.languageNames);
    EXPECT_EQ(s.startLogoEnabled, made.startLogoEnabled);
    EXPECT_EQ(s.startLogoPicture, made.startLogoPicture);
    ASSERT_EQ(s.links.size(), made.links.size());
    for (int i = 0; i < s.links.size(); ++i)
        EXPECT_TRUE(s.links[i] == made.links[i]) << "link " << i;
    ASSERT_EQ(s.links[0].protocols.size(), 1);
    const ProtocolInfo &p = s.links[0].protocols[0];
    const ProtocolInfo &q = made.links[0].protocols[0];
    EXPECT_EQ(p.deviceName, q.deviceName);
    EXPECT_EQ(p.manufacturer, q.manufacturer);
    EXPECT_EQ(p.protocol, q.protocol);
    EXPECT_EQ(p.commSetting1, q.commSetting1);
    EXPECT_EQ(p.commSetting2, q.commSetting2);
    EXPECT_EQ(p.text1, q.text1);
    EXPECT_EQ(p.registerLists[0], q.registerLists[0]);
    EXPECT_EQ(p.driverBaud, q.driverBaud);
    EXPECT_EQ(p.deviceIp, q.deviceIp);
    EXPECT_EQ(p.devicePort, q.devicePort);
    EXPECT_EQ(p.addressText, q.addressText);
    ASSERT_EQ(s.legacyLinks.size(), made.legacyLinks.size());
    EXPECT_EQ(s.legacyLinks[0].name, made.legacyLinks[0].name);
    EXPECT_EQ(s.legacyLinks[0].byte5, made.legacyLinks[0].byte5);

    const ProjectInfo &info = *window->m_pNewProjectInfo;
    EXPECT_EQ(info.linkName, madeInfo.linkName);
    EXPECT_EQ(info.linkChoiceText, madeInfo.linkChoiceText);
    EXPECT_EQ(info.firstScreenName, madeInfo.firstScreenName);
    EXPECT_EQ(info.screenColour1, madeInfo.screenColour1);

    ASSERT_EQ(window->m_sceneList.size(), 1);
    EXPECT_EQ(window->m_sceneList[0]->m_sName, screenName);
    EXPECT_EQ(window->m_sceneList[0]->sceneRect(), screenRect);
    ASSERT_NE(window->startScene, nullptr);
    EXPECT_EQ(window->startScene->sceneRect(), logoRect);
    EXPECT_EQ(window->startScene->m_sPicturePath, logoPicture);
    EXPECT_EQ(window->startScene->m_nBackMode, 1);
    // The wizard's entry carries the start screen's name; the open labels it by the language.
    ASSERT_NE(window->startScreenEntry, nullptr);
    EXPECT_EQ(startUpEntry, QString::fromUtf8("启动"));
    EXPECT_EQ(window->startScreenEntry->text(0), english() ? QStringLiteral("start-up") : QString::fromUtf8("启动"));

    // The open records where the file was read from: its folder and the project's own name,
    // as the wizard gave it. Saving the opened project writes the same bytes.
    EXPECT_EQ(info.projectName, madeInfo.projectName);
    EXPECT_EQ(info.projectFolder, madeInfo.projectFolder);
    // Marks the opened project as changed, as an edit would, so that the save that follows is one
    // of a modified project.
    window->setModified();
    boxes = answerBoxes([&] { ok = window->createsavedlg(); });
    ASSERT_TRUE(ok) << boxes.join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // Equal bytes cover every field the file carries, including those not compared one by one
    // above. EXPECT_TRUE keeps a mismatch from printing the entire content.
    EXPECT_TRUE(written.readAll() == first);
}

} // namespace

// The New command leaves the screens' design size in the chosen orientation, as the model's
// pixel text gives it: the compile centres a window on it, the virtual machine's video mode is
// made of it, and the status bar shows the model's own pixel text, also once the project is
// opened again. A centred 200 x 100 window of the new project lies in the middle of its panel.
TEST_P(WizardTest, TheNewCommandGivesTheScreenSizeACentredWindowIsCompiledWith)
{
    struct Case {
        const char *model;
        int direction; // 0 horizontal, 1 vertical
        QSize design;
        const char *pixels;
    };
    // Each model appears in both directions. The design size turns with the direction while the
    // resolution text doesn't: ULK043 gives 272 x 480 for vertical and still reads 480*272.
    const Case cases[] = {
        {"ULK043", 0, QSize(480, 272), "480*272"},
        {"ULK043", 1, QSize(272, 480), "480*272"},
        {"ULK070", 0, QSize(800, 480), "800*480"},
        {"ULK070", 1, QSize(480, 800), "800*480"},
    };
    int made = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.model) + (c.direction ? " vertical" : " horizontal"));
        // From the second round on, New replaces the project of the round before. It is declared
        // saved, so that the command finds no unsaved work.
        window->m_bSaved = true;
        // The counter gives the names Centre0 to Centre3. Each round thus has a project file of
        // its own, and the wizard's overwrite question doesn't come up.
        const QString name = QStringLiteral("Centre%1").arg(made++);
        ASSERT_TRUE(runNewCommand(*window, [&](qNewProDlgEx &wizard) {
            finishWizard(wizard, name, QLatin1String(c.model), c.direction);
        }));
        const SysParameter &s = *window->m_pSysParameter;
        EXPECT_EQ(QSize(s.options.screenWidth, s.options.screenHeight), c.design);
        EXPECT_EQ(QSize(s.model.panelWidth, s.model.panelHeight), c.design);
        EXPECT_EQ(window->m_pResolutionEdit->text(), QLatin1String(c.pixels));

        // A centred window of 200 x 100 made through the window dialog, then the compile.
        window->dialog_runner = [](QDialog *dialog) {
            if (qobject_cast<QMessageBox *>(dialog))
                return int(QMessageBox::Ok);
            dialog->findChild<QSpinBox *>(QStringLiteral("spinBox_w"))->setValue(200);
            dialog->findChild<QSpinBox *>(QStringLiteral("spinBox_h"))->setValue(100);
            dialog->findChild<QPushButton *>(QStringLiteral("pushButton_ok"))->click();
            return dialog->result();
        };
        window->tree_newWindow();
        ASSERT_EQ(window->m_sceneList.size(), 2);
        ASSERT_TRUE(window->m_sceneList.at(1)->m_bCentered);
        // Removes the output of the round before. If the compile wrote nothing, opening the file
        // below fails instead of reading old values.
        QFile::remove(QStringLiteral("compile/SheetPara.dat"));
        ASSERT_TRUE(window->StartCompileThread());
        // The main thread keeps handling events while the compile runs, so that signals the thread
        // sends to the window are delivered. wait() then confirms that it has ended.
        while (window->m_pCompileThrd->isRunning())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        ASSERT_TRUE(window->m_pCompileThrd->wait());
        // A few more passes deliver what the thread queued just before it finished.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        window->dialog_runner = nullptr;

        QFile file(QStringLiteral("compile/SheetPara.dat"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray entries = file.readAll();
        // Two entries of 60 bytes: the screen first and the window second, so the window's entry
        // starts at offset 60.
        ASSERT_EQ(entries.size(), 120);
        // Reads a 16-bit number stored low byte first. The step through quint8 keeps bytes of 128
        // and more from turning negative: 0x2C and 0x01 give 44 + 256 = 300.
        const auto word = [&](int at) { return int(quint8(entries.at(at))) | (int(quint8(entries.at(at + 1))) << 8); };
        ASSERT_EQ(entries.at(60), 1) << "the second entry is the window";
        // The corner is half the space left over on each axis. For ULK070 horizontal that is (800
        // - 200) / 2 = 300 and (480 - 100) / 2 = 190, and for ULK043 vertical (272 - 200) / 2 = 36
        // and 190.
        EXPECT_EQ(QPoint(word(60 + 50), word(60 + 52)),
                  QPoint((c.design.width() - 200) / 2, (c.design.height() - 100) / 2));

        // The project the compile saved, opened again: the same size, the same resolution text.
        QStringList boxes;
        // This runner answers Ok and notes the title of every dialog, and the open is expected to
        // need none. It refers to the local list, so it is taken off again before the round ends.
        window->dialog_runner = [&boxes](QDialog *dialog) {
            boxes << dialog->windowTitle();
            return int(QMessageBox::Ok);
        };
        window->m_bSaved = true;
        window->createopenprodlg(window->m_pNewProjectInfo->projectFolder + name + QStringLiteral(".xdh"));
        window->dialog_runner = nullptr;
        EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('|')).toStdString();
        // The screen and the centred window must both come back from the file before the size is
        // compared.
        ASSERT_EQ(window->m_sceneList.size(), 2);
        const SysParameter &opened = *window->m_pSysParameter;
        EXPECT_EQ(QSize(opened.options.screenWidth, opened.options.screenHeight), c.design);
        EXPECT_EQ(window->m_pResolutionEdit->text(), QLatin1String(c.pixels));
    }
}
