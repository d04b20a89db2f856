// The export of a panel's logged data from its SQLite files into one CSV file per group.
#include "uploadtrd.h"

#include "gb2312codec.h"
#include "language.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

#include <algorithm>

namespace {

bool isGroupNumber(const QString &text)
{
    bool ok = false;
    text.toInt(&ok);
    return ok && !text.isEmpty()
        && std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

// A group name from the database becomes a file name only as a plain name: no folder part,
// no drive, not the parent folder, and no zero character (which would end the path there).
bool isPlainName(const QString &name)
{
    return !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QLatin1Char(':'))
        && name != QLatin1String("..") && !name.contains(QChar(0));
}

struct Export {
    QSqlDatabase db;
    ~Export()
    {
        if (db.isValid())
            db.close();
    }
};

} // namespace

bool UploadTrd::exportHisDataToCsv(const QString &folder, const QString &sourceDir)
{
    if (folder.isEmpty())
        return false;
    const QString timeLabel = pickText("时间", "Time");
    const QString dateLabel = pickText("日期", "Date");
    const QString dataLabel = pickText("数据", "Data");
    const QDir source(sourceDir.isEmpty() ? QDir::currentPath() : sourceDir);
    const QString addrFile = source.absoluteFilePath(QStringLiteral("sd.dat"));
    const QString saveFile = source.absoluteFilePath(QStringLiteral("dataCollectSave.db"));
    // SQLite would create a missing file; a missing one is a failed export instead.
    if (!QFileInfo::exists(addrFile) || !QFileInfo::exists(saveFile))
        return false;

    bool done = false;
    {
        Export e;
        // The process's default connection, left registered after the export.
        const QString connection = QLatin1String(QSqlDatabase::defaultConnection);
        e.db = QSqlDatabase::contains(connection) && QSqlDatabase::database(connection, false).driverName() == QLatin1String("QSQLITE")
            ? QSqlDatabase::database(connection, false)
            : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
        e.db.setDatabaseName(addrFile);
        if (!e.db.open())
            return false;
        QHash<int, QStringList> names;
        {
            QSqlQuery q(e.db);
            if (!q.exec(QStringLiteral("select * from dataCollectAddr")))
                return false;
            while (q.next()) {
                if (q.record().count() < 14)
                    return false;
                names[q.value(1).toInt()].append(q.value(12).toString());
            }
        }
        e.db.close();
        e.db.setDatabaseName(saveFile);
        if (!e.db.open())
            return false;
        QSqlQuery groups(e.db);
        if (groups.exec(QStringLiteral("select * from collectGroupName"))) {
            while (groups.next()) {
                if (groups.record().count() < 3)
                    return false;
                const QString number = groups.value(1).toString();
                const QString name = groups.value(2).toString();
                if (!isGroupNumber(number) || !isPlainName(name))
                    continue;
                if (!QDir().mkpath(folder))
                    return false;
                const QString path = QDir(folder).filePath(name + QStringLiteral(".csv"));
                QFile::remove(path);
                QFile file(path);
                // Lines end with CR LF on every platform, as the files have always been read.
                if (!file.open(QIODevice::WriteOnly))
                    return false;
                const QStringList groupNames = names.value(number.toInt());
                QSqlQuery rows(e.db);
                if (rows.exec(QStringLiteral("select * from dataCollect%1").arg(number.toInt()))) {
                    bool header = false;
                    while (rows.next()) {
                        const int columns = rows.record().count();
                        if (!header) {
                            QString line = dateLabel + QLatin1Char(',') + timeLabel + QLatin1Char(',');
                            for (int j = 0; j + 2 < columns; ++j)
                                line += (j < groupNames.size() ? groupNames.at(j) : dataLabel + QString::number(j))
                                    + QLatin1Char(',');
                            file.write(Gb2312Codec::fromUnicode(line) + "\r\n");
                            header = true;
                        }
                        const QString stamp = rows.value(1).toString();
                        const qint64 seconds = stamp.left(qMax(0, int(stamp.size()) - 3)).toLongLong();
                        const QStringList when = QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC)
                                                     .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))
                                                     .split(QLatin1Char(' '));
                        QString line = when.value(0) + QLatin1Char(',') + when.value(1) + QLatin1Char(',');
                        for (int c = 2; c < columns; ++c)
                            line += rows.value(c).toString() + QLatin1Char(',');
                        file.write(Gb2312Codec::fromUnicode(line) + "\r\n");
                    }
                }
                if (!file.flush())
                    return false;
                file.close();
            }
        }
        groups.clear();
        done = true;
    }
    if (!done)
        return false;
    QFile::remove(saveFile);
    QFile::remove(addrFile);
    return true;
}
