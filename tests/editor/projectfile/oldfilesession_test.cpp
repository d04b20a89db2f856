// A session opened from an older project file: the items placed or taken in it keep their
// settings through copy and paste, undo and redo, cut and paste and multiple copy. The
// clipboard's bytes are of the current form whatever file the project came from; only the
// file itself is read as the older form it is.

#include <gtest/gtest.h>

#include "../../support/itemdialogok.h"
#include "additemtoscence.h"
#include "alarmitem.h"
#include "chartitem.h"
#include "hisdataitem.h"
#include "mainwindow.h"
#include "projectfixture.h"
#include "qelipseitem.h"
#include "qmulticopy.h"
#include "switchitem.h"
#include "windowinsettings.h"

#include <QDialog>
#include <QMessageBox>
#include <QUndoStack>

#include <functional>

namespace {

// An item of one family with settings of its own that an older file could not hold: made
// directly, or by the family's create command (its dialog answered with OK) and then given
// those settings.
struct FamilyCase {
    const char *name;
    std::function<QVisableItem *()> make;
    const char *command;
    std::function<void(QVisableItem *)> set;
};

SwitchItem *languageSwitch()
{
    auto *s = new SwitchItem;
    s->initDefault();
    SwitchStateText off, on;
    off.sText = QStringLiteral("off");
    on.sText = QStringLiteral("on");
    SwitchStatePicture plain;
    plain.nPicType = 3;
    plain.nAlpha = 255;
    plain.backColor = QColor(90, 90, 90);
    s->setExterior(false, {{off, off}, {on, on}}, {plain, plain});
    s->m_nLanguageCount = 2;
    s->m_nCurLanguage = 1;
    return s;
}

void titleAlarm(QVisableItem *item)
{
    auto *a = dynamic_cast<AlarmItem *>(item);
    ASSERT_NE(a, nullptr);
    AlarmTitleEntry title;
    title.fontSize = 30;
    title.fontName = QStringLiteral("Arial");
    title.timeTitle = QStringLiteral("Zeit");
    title.dateTitle = QStringLiteral("Datum");
    title.messageTitle = QStringLiteral("Meldung");
    a->m_attr.titles = {title, title};
    a->m_attr.curLanguage = 1;
    a->m_attr.languageCount = 2;
}

void languageHistoryData(QVisableItem *item)
{
    auto *h = dynamic_cast<QHistoryDataShowAttr *>(item);
    ASSERT_NE(h, nullptr);
    h->fitLanguages(2);
    h->m_lanTitles[1].timeTitle = QStringLiteral("Zeit");
    h->m_lanTitles[1].dateTitle = QStringLiteral("Datum");
    h->m_lanTitles[1].fontSize = 28;
    for (HisDataColumnList &list : h->m_lanColumns)
        for (HisDataColumnEntry &column : list.columns)
            column.name = QStringLiteral("Kanal");
    h->m_curLanguage = 1;
    h->m_languageCount = 2;
}

ChartItem *ring()
{
    auto *item = new ChartItem;
    auto *shape = new QElipseItem(QRectF(0, 0, 60, 60));
    shape->setName(QStringLiteral("mDonut"));
    shape->setBackColor(QColor(255, 255, 255));
    item->addToGroup(shape);
    item->m_nChartType = ChartItem::Ring;
    ChartDonutPara d;
    d.bFullRing = true;
    d.lineColor = QColor(0, 0, 255);
    d.nLineWidth = 4;
    d.nRingWidth = 7;
    d.nRadius = 30;
    d.nSpanAngle = 200;
    d.nStartAngle = 45;
    d.nAlpha = 128;
    d.dMin = -5;
    d.dMax = 250;
    d.sMonitorAddr = QStringLiteral("LW12");
    item->setDonutPara(d);
    return item;
}

const FamilyCase kCases[] = {
    {"switch with two languages", [] { return languageSwitch(); }, nullptr, nullptr},
    {"alarm display with titles of its own", nullptr, "createalarmcontroldlg", titleAlarm},
    {"history data display with two languages", nullptr, "createhisrecord", languageHistoryData},
    {"ring", [] { return ring(); }, nullptr, nullptr},
};

class OldFileSessionTest : public WindowInSettingsFolder
{
public:
    // A project of one screen and two languages opened from a file of the given version; the
    // screen holds a rectangle and the given item.
    void openFileOfVersion(qint32 version, QGraphicsItem *stored = nullptr)
    {
        SysParameter sys;
        sys.model.modelName = QStringLiteral("EK070A");
        sys.model.languageCount = 2;
        sys.model.languageNames = {QStringLiteral("L1"), QStringLiteral("L2")};
        // The system data in the older form: the current form up to where a reader of that
        // version stops, the later parts left out.
        QByteArray data;
        {
            TvnDataStream out(&data, QIODevice::WriteOnly);
            ProjectSysData empty;
            saveSystemData(out, &empty);
        }
        {
            TvnDataStream in(data);
            ProjectSysData read;
            ASSERT_TRUE(loadSystemData(in, &read, version));
            data.truncate(int(in.device()->pos()));
        }
        std::unique_ptr<TvnDrawScene> screen(makeScene(0, QString::fromUtf8("画面1")));
        if (stored)
            screen->addItemEx(stored, 7);
        QByteArray bytes;
        {
            TvnDataStream out(&bytes, QIODevice::WriteOnly);
            out << QStringLiteral("TolvaneStudio-V1.0.2") << version << QString() << sys;
            out.writeRawData(data.constData(), int(data.size()));
            out << qint32(1);
            // The screen in the older form, as an editor of that version wrote it.
            window->m_nFileVersion = version;
            TvnDrawScene::saveScene(out, screen.get());
            window->m_nFileVersion = 114;
            out << qint32(0) << qint32(0) << qint32(1) << ProjectInfo() << quint32(0);
        }
        const QString path = settings.path(QStringLiteral("old.xdh"));
        ASSERT_TRUE(writeFile(path, bytes));
        ModalAnswerer boxes(QMessageBox::Ok);
        window->createopenprodlg(path);
        ASSERT_FALSE(window->m_bNoProject) << boxes.texts.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join(QLatin1Char('|')).toStdString();
        ASSERT_EQ(window->m_nOpenedFileVersion, version);
        ASSERT_EQ(window->m_nFileVersion, 114);
        // The history data display shows a data-log group's channels.
        DataLogGroup log;
        log.sHisdatalogName = QStringLiteral("Log");
        HisdatalogData channel;
        channel.sAddrName = QStringLiteral("T1");
        log.channels = {channel};
        window->m_pProjectSysData->dataLogs = {log};
    }
    TvnDrawScene *scene() const { return window->currentDrawScene(); }
    // The item placed on the screen as a drawing command leaves it: selected alone, its add
    // step on the undo stack.
    void place(QGraphicsItem *item)
    {
        scene()->clearSelection();
        scene()->addItemEx(item, -1);
        item->setPos(40, 50);
        item->setFlag(QGraphicsItem::ItemIsMovable, true);
        item->setFlag(QGraphicsItem::ItemIsSelectable, true);
        window->m_pUndoStack->push(new addItemToScence(scene(), item, true));
        item->setSelected(true);
    }
    // The item the family's create command makes, its dialog answered with OK, placed by a
    // click and selected alone.
    QVisableItem *made(const char *command)
    {
        window->dialog_runner = [](QDialog *dialog) {
            if (qobject_cast<QMessageBox *>(dialog))
                return int(QMessageBox::Ok);
            return pressOk(dialog);
        };
        EXPECT_TRUE(QMetaObject::invokeMethod(window.get(), command));
        QGraphicsItem *item = window->m_pendingItem;
        if (!item)
            return nullptr;
        scene()->m_pressPos = QPointF(40, 50);
        scene()->m_releasePos = QPointF(240, 190);
        window->AddItemToScene();
        window->dialog_runner = nullptr;
        if (item->scene() != scene())
            return nullptr;
        scene()->clearSelection();
        item->setSelected(true);
        return dynamic_cast<QVisableItem *>(item);
    }
    // The paste ended by a click: the pasted copy, the only new top item.
    QGraphicsItem *pasteAt(const QPointF &at)
    {
        const QList<QGraphicsItem *> before = scene()->TopItems();
        window->OnPasteItem();
        scene()->m_pressPos = scene()->m_releasePos = at;
        window->finishPlacement();
        QList<QGraphicsItem *> added;
        for (QGraphicsItem *item : scene()->TopItems())
            if (!before.contains(item))
                added << item;
        EXPECT_EQ(added.size(), 1);
        return added.size() == 1 ? added.first() : nullptr;
    }
};

// The item's own part of its stored form, as a save writes it: what follows the base part
// (the child parts, whose places a copy takes anew, and the permission).
QByteArray ownPart(QGraphicsItem *item)
{
    auto *visable = dynamic_cast<QVisableItem *>(item);
    if (!visable)
        return QByteArray();
    QByteArray whole;
    QByteArray base;
    {
        TvnDataStream out(&whole, QIODevice::WriteOnly);
        visable->save(out);
        TvnDataStream baseOut(&base, QIODevice::WriteOnly);
        visable->QVisableItem::save(baseOut);
    }
    return whole.mid(base.size());
}

} // namespace

TEST_F(OldFileSessionTest, CopiesKeepEverySettingInAProjectOpenedFromAnOlderFile)
{
    for (const qint32 version : {110, 111}) {
        for (const FamilyCase &c : kCases) {
            SCOPED_TRACE(std::string(c.name) + " in a session from a file of version " + std::to_string(version));
            openFileOfVersion(version);
            if (HasFatalFailure())
                return;
            QVisableItem *source = nullptr;
            if (c.make) {
                source = c.make();
                place(source);
            } else {
                source = made(c.command);
                ASSERT_NE(source, nullptr);
                c.set(source);
                if (HasFatalFailure())
                    return;
            }
            const QByteArray expected = ownPart(source);
            ASSERT_FALSE(expected.isEmpty());

            window->OnCopyItem();
            QGraphicsItem *pasted = pasteAt(QPointF(300, 300));
            ASSERT_NE(pasted, nullptr);
            EXPECT_EQ(ownPart(pasted), expected) << "pasted";
            window->m_pUndoStack->undo();
            EXPECT_EQ(pasted->scene(), nullptr);
            window->m_pUndoStack->redo();
            ASSERT_EQ(pasted->scene(), scene());
            EXPECT_EQ(ownPart(pasted), expected) << "paste undone and redone";

            // The source cut and pasted back, the cut undone and redone.
            scene()->clearSelection();
            source->setSelected(true);
            window->OnCutItem();
            EXPECT_EQ(source->scene(), nullptr);
            window->m_pUndoStack->undo();
            ASSERT_EQ(source->scene(), scene());
            EXPECT_EQ(ownPart(source), expected) << "cut undone";
            window->m_pUndoStack->redo();
            QGraphicsItem *back = pasteAt(QPointF(200, 200));
            ASSERT_NE(back, nullptr);
            EXPECT_EQ(ownPart(back), expected) << "cut and pasted back";

            // Multiple copy of the pasted item.
            const QList<QGraphicsItem *> copies = QMultiCopy::copyIntoGrid(scene(), back, 2, 5, 1, 5, 1);
            ASSERT_FALSE(copies.isEmpty());
            for (QGraphicsItem *copy : copies)
                EXPECT_EQ(ownPart(copy), expected) << "multiple copy";

            window->m_bSaved = true;
            window->closeProject();
        }
    }
}

// The file itself is still read as the older form it is: an alarm display stored by an editor
// of version 111 has no language fields, and its titles are given the song font of size 12.
TEST_F(OldFileSessionTest, TheOlderFileItselfIsConvertedAsItIsRead)
{
    auto *stored = new AlarmItem;
    titleAlarm(stored);
    openFileOfVersion(111, stored);
    if (HasFatalFailure())
        return;
    AlarmItem *read = nullptr;
    for (QGraphicsItem *item : scene()->TopItems())
        if (auto *alarm = dynamic_cast<AlarmItem *>(item))
            read = alarm;
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->m_attr.titles.size(), 2);
    for (const AlarmTitleEntry &title : read->m_attr.titles) {
        EXPECT_EQ(title.fontSize, 12);
        EXPECT_EQ(title.fontName, QString::fromUtf8("宋体"));
        EXPECT_EQ(title.timeTitle, QStringLiteral("Zeit"));
    }
    EXPECT_EQ(read->m_attr.curLanguage, 0);
    EXPECT_EQ(read->m_attr.languageCount, 1);
}

// The version of a file opened before goes with it: a project made new afterwards is of the
// current version for its readers and pages.
TEST_F(OldFileSessionTest, ANewProjectAfterAnOlderFileIsOfTheCurrentVersion)
{
    openFileOfVersion(111);
    if (HasFatalFailure())
        return;
    window->m_bSaved = true;
    window->closeProject();
    window->resetProject();
    EXPECT_EQ(window->m_nOpenedFileVersion, 114);
    EXPECT_EQ(window->m_nFileVersion, 114);
}
