// History trends as the tests need them, and a main window whose project holds a data-log
// group the test names and whose curve table is the compile's own.
#ifndef HISTRENDFIXTURE_H
#define HISTRENDFIXTURE_H

#include <QGraphicsScene>

#include "compilethrd.h"
#include "projectsysdata.h"
#include "qhistrendattr.h"
#include "qrectitem.h"
#include "switchfake.h"

class HisTrendFake : public SwitchFake
{
public:
    bool appendCurveEntry(const QByteArray &entry) override { return tables.appendCurveEntry(entry); }
    ProjectSysData *projectData() override { return &data; }

    // A first data-log group "oven" with channels of these names.
    void setDataLog(const QStringList &channels)
    {
        DataLogGroup group;
        group.sHisdatalogName = QStringLiteral("oven");
        group.nSampleLen = int(channels.size());
        for (const QString &name : channels) {
            HisdatalogData c;
            c.sAddrName = name;
            group.channels.append(c);
        }
        data.dataLogs = {group};
    }

    CompileTables tables;
    ProjectSysData data;
};

// The item covers exactly `rect` in the scene: a plain frame stands in for the figure. Its
// curves have the defaults and the given sources.
inline QHistrendAttr *makeHisTrend(const QRectF &rect = QRectF(0, 0, 400, 250),
                                   const QStringList &sources = {QStringLiteral("T1")})
{
    auto *item = new QHistrendAttr;
    auto *frame = new QRectItem(QRectF(0, 0, rect.width(), rect.height()), nullptr);
    frame->setPos(rect.topLeft());
    frame->setLineType(0);
    frame->setName(QStringLiteral("mBackRect"));
    item->addToGroup(frame);
    item->m_nCurveNum = int(sources.size());
    for (const QString &source : sources) {
        HisChannelPara c;
        c.sDataSource = source;
        item->m_channels.append(c);
    }
    return item;
}

#endif
