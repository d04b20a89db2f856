// A new setting or item whose address fields are left at their defaults compiles: every settings
// dialog with an address field and every item family's dialog is opened new, confirmed with its
// addresses untouched, and the project is compiled by the real main window and compile thread.
// The compile's check reads each address by its kind: a default that kept the text of a word
// with the kind byte of a bit fails it ("Input error") and would compile as a bit.
#include "../../support/itemdialogok.h"
#include "../compiler/compilefixture.h"
#include "../screens/windowinfolder.h"
#include "addresschecks.h"
#include "compilefilenames.h"
#include "compilethrd.h"
#include "itemfamilies.h"
#include "itemkindregistry.h"
#include "modelparam.h"
#include "newitempictures.h"
#include "projectsysdata.h"
#include "tvndrawscene.h"

#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <functional>

namespace {

class UntouchedDefaults : public WindowInFolder
{
protected:
    // A saved project opens again only on a model the catalogue knows.
    void prepareFolder() override { copyModelCatalogue(); }
    void SetUp() override
    {
        WindowInFolder::SetUp();
        openEmptyProject();
        // Room for every family's item, and internal addresses up to the model's limit.
        ModelParam model = roomyModel(0, 200);
        model.addrRange = 9999;
        w->m_modelParamMap.insert(QStringLiteral("EK070A"), model);
        w->m_pSysParameter->model.pixelText = QStringLiteral("800*480");
        w->m_pSysParameter->model.languageCount = 1;
        screen = new TvnDrawScene;
        screen->m_kind = 0;
        screen->m_sName = QStringLiteral("Main");
        screen->m_sNumber = QStringLiteral("000");
        screen->setPageRect(0, 0, 800, 480);
        screen->setParent(w);
        w->m_sceneList = {screen};
        w->attachScene(screen);
        ASSERT_TRUE(pictures.make(QDir(dir.path())));
        w->dialog_runner = [this](QDialog *dialog) { return answer(dialog); };
    }

    void TearDown() override
    {
        w->stopCompile(30000);
        WindowInFolder::TearDown();
    }

    // Every dialog confirmed as the user does, its addresses untouched: a message box noted and
    // answered, an alarm dialog given one row (an alarm zone without rows compiles no address),
    // the data transfer list given one new entry, a new recipe or data log its name, an item dialog
// its picture where it needs one.
    int answer(QDialog *dialog)
    {
        if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
            boxes << box->text();
            return int(QMessageBox::Ok);
        }
        opened << QString::fromLatin1(dialog->metaObject()->className());
        // A new recipe or data log needs its name, which is no address.
        for (const char *name : {"sRecipeName", "sHisdatalogName"})
            if (auto *edit = dialog->findChild<QLineEdit *>(QLatin1String(name)); edit && edit->text().isEmpty())
                edit->setText(QStringLiteral("G1"));
        if (auto *rows = dialog->findChild<QComboBox *>(QStringLiteral("nReadLen")))
            rows->setCurrentIndex(1);
        if (auto *add = dialog->findChild<QPushButton *>(QStringLiteral("NewButton")))
            add->click();
        pictures.fill(dialog);
        return pressOk(dialog);
    }

    // The project saved and compiled by the real compile thread: no error row, and success.
    void compileWithoutErrors()
    {
        w->m_bSaved = true;
        boxes.clear();
        ASSERT_TRUE(w->StartCompileThread()) << (boxes + windowOutputLines(*w)).join(QLatin1Char('\n')).toStdString();
        ASSERT_TRUE(waitForWindowCompile(*w, 120000));
        const QStringList lines = windowOutputLines(*w);
        QStringList errors;
        for (const QString &line : lines)
            if (line.startsWith(QLatin1String("error:")))
                errors << line;
        EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(lines.contains(QString::fromUtf8("编译成功..."))) << lines.join(QLatin1Char('\n')).toStdString();
    }

    TvnDrawScene *screen = nullptr;
    NewItemPictures pictures;
    QStringList boxes;
    QStringList opened;
};

} // namespace

TEST_F(UntouchedDefaults, EveryNewSettingAndItemWithItsAddressesUntouchedCompiles)
{
    struct Entry {
        QString name;
        std::function<void()> open;
    };
    QVector<Entry> entries = {
        {QStringLiteral("system settings"), [this] { w->treeItemLDclick(w->tree_sys_param, 0); }},
        {QStringLiteral("panel status"), [this] { w->treeItemLDclick(w->tree_hmi_status, 0); }},
        {QStringLiteral("PLC control"), [this] { w->treeItemLDclick(w->tree_plc_control, 0); }},
        {QStringLiteral("clock"), [this] { w->treeItemLDclick(w->tree_clock, 0); }},
        {QStringLiteral("bit alarms"), [this] { w->treeItemLDclick(w->tree_bit_alarms, 0); }},
        {QStringLiteral("condition alarms"), [this] { w->treeItemLDclick(w->tree_cond_alarms, 0); }},
        {QStringLiteral("new recipe"), [this] { w->handleCreateRecipe(); }},
        {QStringLiteral("new data log"), [this] { w->handleCreateHisdatalog(); }},
        {QStringLiteral("new data transfer"), [this] { w->treeItemLDclick(w->tree_data_transfer, 0); }},
    };
    // Every family a create command makes, placed where its command and OK leave it.
    int column = 0;
    for (int kind : ItemKindRegistry::compositeKinds()) {
        const Family *family = familyOfKind(kind);
        if (!family)
            continue;
        const QPointF at(10 + 60 * (column % 12), 10 + 90 * (column / 12));
        ++column;
        entries.append({QString::fromLatin1(family->command), [this, family, at] {
                            ASSERT_TRUE(QMetaObject::invokeMethod(w, family->command));
                            QGraphicsItem *item = w->m_pendingItem;
                            w->m_pendingItem = nullptr;
                            ASSERT_NE(item, nullptr);
                            screen->addItemEx(item, screen->TopItems().size() + 1);
                            item->setPos(at - item->sceneBoundingRect().topLeft() + item->pos());
                        }});
    }
    for (const Entry &entry : std::as_const(entries)) {
        SCOPED_TRACE(entry.name.toStdString());
        boxes.clear();
        opened.clear();
        entry.open();
        EXPECT_FALSE(opened.isEmpty()) << "no dialog opened";
        EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('|')).toStdString();
    }
    ASSERT_EQ(w->m_pProjectSysData->dataLogs.size(), 1);
    ASSERT_EQ(w->m_pProjectSysData->dataTrans.size(), 1);
    ASSERT_EQ(w->m_pProjectSysData->condAlarm.nReadLen, 1);

    compileWithoutErrors();
    // The untouched word defaults are words, as typed "LW0" is.
    const ProjectSysData &data = *w->m_pProjectSysData;
    for (const PlcAddr *word : {&data.dataLogs.first().sReadAddr, &data.condAlarm.sReadAddr}) {
        EXPECT_EQ(word->sText, QStringLiteral("LW0"));
        EXPECT_EQ(word->nAddrType, 1);
        EXPECT_EQ(word->nRegIndex, 1);
    }
}

// A project saved by an earlier build holds the untouched word defaults of its settings as the
// dialogs kept them then: the text "LW0" with the register index and kind byte of a bit. Opened
// by the real open, it compiles as the same text typed would, and the open and the compile
// write nothing back into the file or the records.
TEST_F(UntouchedDefaults, AProjectSavedWithWordDefaultsOfABitsKindOpensAndCompiles)
{
    w->handleCreateHisdatalog();
    w->treeItemLDclick(w->tree_cond_alarms, 0);
    ProjectSysData &data = *w->m_pProjectSysData;
    ASSERT_EQ(data.dataLogs.size(), 1);
    ASSERT_EQ(data.condAlarm.nReadLen, 1);
    PlcAddr kept;
    kept.setDefault(true);
    kept.nRegIndex = 0;
    kept.nAddrType = 0;
    data.dataLogs.first().sReadAddr = kept;
    data.condAlarm.sReadAddr = kept;
    data.hmiStatus.bCurSceneId = true;
    data.hmiStatus.sCurSceneAddr = kept;
    data.plcControl.bCtlSceneSwitch = true;
    data.plcControl.sSwitchSceneAddr = kept;

    const QString path = QDir(dir.path()).filePath(QStringLiteral("old.xdh"));
    ASSERT_TRUE(w->SaveProjectToFile(path, 1));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    file.close();

    w->m_bSaved = true;
    boxes.clear();
    w->createopenprodlg(path);
    ASSERT_FALSE(w->m_bNoProject) << boxes.join(QLatin1Char('|')).toStdString();
    ModelParam model = roomyModel(0, 200);
    model.addrRange = 9999;
    w->m_modelParamMap.insert(w->m_pSysParameter->model.modelName, model);
    const ProjectSysData &read = *w->m_pProjectSysData;
    ASSERT_EQ(read.dataLogs.size(), 1);
    const QVector<const PlcAddr *> words = {&read.dataLogs.first().sReadAddr, &read.condAlarm.sReadAddr,
                                            &read.hmiStatus.sCurSceneAddr, &read.plcControl.sSwitchSceneAddr};
    for (const PlcAddr *word : words)
        ASSERT_EQ(*word, kept) << "the file holds the old records";

    compileWithoutErrors();
    for (const PlcAddr *word : words)
        EXPECT_EQ(*word, kept) << "the compile rewrites no record";
    EXPECT_TRUE(w->m_bSaved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), saved);
    file.close();

    // The compiled data log and alarms are those of "LW0" typed into each field.
    auto compiled = [this] {
        QByteArrayList bytes;
        for (const char *name : {CompileFileNames::COLLECT_FILE, CompileFileNames::ALARMPARA_FILE}) {
            QFile out(w->m_pCompileThrd->filePath(name));
            bytes << (out.open(QIODevice::ReadOnly) ? out.readAll() : QByteArray());
        }
        return bytes;
    };
    const QByteArrayList fromKept = compiled();
    PlcAddr typed;
    EXPECT_EQ(checkAddressText(w->addressCheckContext(), typed, QStringLiteral("LW0"), 1), int(kAddressValid));
    ProjectSysData &again = *w->m_pProjectSysData;
    again.dataLogs.first().sReadAddr = typed;
    again.condAlarm.sReadAddr = typed;
    compileWithoutErrors();
    const QByteArrayList fromTyped = compiled();
    EXPECT_FALSE(fromTyped.contains(QByteArray()));
    EXPECT_EQ(fromKept, fromTyped);
}
