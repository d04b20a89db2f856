// The compile thread's table steps on a real main window in a folder of its own: what they
// write from the thread's tables, how a step that fails on its own ends the compile, and the
// picture-count message of a scene.

#include "../screens/windowinfolder.h"
#include "compilefilenames.h"

#include "compilethrd.h"
#include "macrofiles.h"
#include "mainwindow.h"
#include "plcaddrfixture.h"
#include "systemcompilefake.h"
#include "tvndrawscene.h"

#include <QMessageBox>

namespace {

// Calls single steps of the compile thread directly from the test and checks the files, flags and
// messages they leave. SetUp opens an empty project, adds two scenes and raises the model's
// limits; the tests then fill the thread's tables by hand and compare the bytes in the compile
// folder. Messages collect in lines as type:text, and the window's m_bCompileOk carries the
// failure of one step on to checkCompileLimits.
class CompileThrdTablesTest : public WindowInFolder
{
protected:
    void SetUp() override
    {
        WindowInFolder::SetUp();
        openEmptyProject();
        QDir().mkpath(QStringLiteral("compile"));
        for (const char *name : {"Pump", "Valves"}) {
            auto *scene = new TvnDrawScene(w);
            scene->m_sName = QString::fromLatin1(name);
            // Read before the append, so numbers start at 1: Pump gets "1" at index 0, Valves "2"
            // at index 1.
            scene->m_sNumber = QString::number(w->m_sceneList.size() + 1);
            w->m_sceneList.append(scene);
        }
        t = w->m_pCompileThrd;
        ASSERT_NE(t, nullptr);
        t->m_modelParam.maxScreen = 10;
        // Limits of 1 << 30 keep the sizes out of play, so a false from checkCompileLimits has
        // another cause.
        t->m_modelParam.Pagenocolect = t->m_modelParam.UploadSize = t->m_modelParam.controlFileSize =
            t->m_modelParam.screenFileSize = t->m_modelParam.controlParaFileSize = 1 << 30;
        t->m_modelParam.macrofileSize = 1 << 30;
        // With no context object Qt runs the lambda at once in the emitting thread, so lines is
        // filled by the time a step returns.
        QObject::connect(t, &CompileThrd::message, [this](const QString &text, MSG_TYPE type) {
            lines << QStringLiteral("%1:%2").arg(int(type)).arg(text);
        });
        w->m_bCompileOk = true;
    }

    CompileThrd *t = nullptr;
    QStringList lines;
};

TEST_F(CompileThrdTablesTest, TheStepsWriteTheThreadsTables)
{
    w->m_pSysParameter->links = {fixtureLink(0, {compileDevice(QStringLiteral("Tessmar"), QStringLiteral("Tessmar"), 4)})};
    w->m_pSysParameter->links[0].protocols[0].commSetting3 = 250;
    CompiledAddr out{};
    ASSERT_TRUE(compileAddress(w->m_pSysParameter->links, &t->tables.m_usedAddrMap,
                               plcAddr(QStringLiteral("DEV4"), QStringLiteral("D"), 10), &out, AddrUseArgs{1, 0, -1, 0, 8}));
    t->buildAddrPara(0);
    // The map holds an address for call 0 and is empty for call 1, matching the expected first
    // bytes 1 and 0. It is also empty when the file is written, so the 1 must have been kept from
    // call 0.
    t->tables.m_usedAddrMap.clear();
    t->buildAddrPara(1);
    t->rewriteAddrPara();
    const QByteArray table = readWholeFile(QStringLiteral("compile/AddrPara.dat"));
    ASSERT_EQ(table.size(), 212);
    EXPECT_EQ(quint8(table[0]), 1);
    EXPECT_EQ(quint8(table[1]), 0);

    t->tables.m_nCurveCount = 1;
    // One count byte comes first in the file, so entry 6 lands at byte 7 and the size is 1 + 500.
    t->tables.m_curveEntries[6] = 113;
    t->writeCurveData();
    const QByteArray curve = readWholeFile(QStringLiteral("compile/Curve.dat"));
    ASSERT_EQ(curve.size(), 501);
    EXPECT_EQ(quint8(curve[0]), 1);
    EXPECT_EQ(quint8(curve[7]), 113);

    t->tables.m_nScreenPicNum[1] = 3;
    // Scene index 1, picture 2. Each scene has 1000 entries of 4 bytes, so the value sits at 2400
    // + 4000 + 2 * 4, low byte first.
    t->tables.m_nPicLen[1000 + 2] = 77;
    t->writePicLenPara();
    const QByteArray lengths = readWholeFile(QStringLiteral("compile/PicLenPara.dat"));
    ASSERT_EQ(lengths.size(), 2400 + 2 * 4000);
    EXPECT_EQ(quint8(lengths[1604]), 3);
    EXPECT_EQ(quint8(lengths[2400 + 4000 + 8]), 77);

    EXPECT_TRUE(t->checkCompileLimits()) << lines.join('\n').toStdString();
    EXPECT_TRUE(w->m_bCompileOk);
}

TEST_F(CompileThrdTablesTest, AStepThatFailsOnItsOwnEndsTheCompileAtTheLimitCheck)
{
    MacroLib lib;
    lib.libName = QStringLiteral("NoBinary");
    w->m_macroLibs = {lib};
    EXPECT_EQ(t->writeMacroRun(), MacroFiles::kRunRefused);
    EXPECT_FALSE(w->m_bCompileOk);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines.first().startsWith(QStringLiteral("2:"))) << lines.first().toStdString();
    EXPECT_TRUE(lines.first().contains(QStringLiteral("NoBinary")));
    // Emptied so that the last check proves the limit check adds no second message.
    lines.clear();
    EXPECT_FALSE(t->checkCompileLimits());
    EXPECT_TRUE(lines.isEmpty()); // reported once, by the step itself
}

TEST_F(CompileThrdTablesTest, ThePictureCountMessageNamesTheSceneAndRemovesTheMarker)
{
    g_bEnglish = 1;
    QFile marker(QString::fromLatin1(CompileFileNames::COMPILE_MARKER));
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();
    w->m_bCompiling = true;
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool markerWhileShown = false;
    // Takes the place of the user: it records what the box shows and answers Ok.
    w->dialog_runner = [&](QDialog *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        // EXPECT rather than ASSERT, because ASSERT returns without a value and this lambda
        // returns an int; hence the if that follows.
        EXPECT_NE(box, nullptr);
        if (box) {
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            markerWhileShown = QFile::exists(QString::fromLatin1(CompileFileNames::COMPILE_MARKER));
        }
        return int(QMessageBox::Ok);
    };
    // The argument is the index in m_sceneList, not m_sNumber: 1 means Valves.
    w->moreSingleWidgetLenInfo(1);
    EXPECT_EQ(title, QStringLiteral("compile error: "));
    EXPECT_EQ(text, QStringLiteral("[ Valves ]page, more than a single screen items image length, please delete some items"));
    EXPECT_EQ(icon, QMessageBox::Information);
    EXPECT_TRUE(markerWhileShown); // removed when the box is closed
    EXPECT_FALSE(w->m_bCompiling);
    EXPECT_FALSE(QFile::exists(QString::fromLatin1(CompileFileNames::COMPILE_MARKER)));
    // Already removed: nothing to do, nothing goes wrong.
    w->moreSingleWidgetLenInfo(0);
    EXPECT_EQ(text.left(10), QStringLiteral("[ Pump ]pa"));
}

} // namespace
