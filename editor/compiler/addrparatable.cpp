/*
 * Turns the PLC addresses a screen uses into the table of register blocks the panel polls, and
 * refuses a screen whose table the panel could not read. Scene 0 has to be built first, because it
 * starts the file; the others follow in ascending order, each appending its blocks and noting
 * their count in the caller's head. Once the last scene is in, rewriteAddrPara puts that head over
 * the zeros at the front. System addresses have to be merged into a scene's map before that scene
 * is built.
 */
#include "addrparatable.h"

#include "compilefilenames.h"
#include "compilelimits.h"
#include "gb2312codec.h"
#include "language.h"
#include "mainwindowservices.h"
#include "plcregistertable.h"
#include "scenelimit.h"
#include "tvndrawscene.h"

#include <QDebug>
#include <QFile>
#include <QtEndian>

#include <cstring>
#include <map>
#include <vector>

namespace AddrParaTable {

namespace {

// Reports without stopping anything, so the caller must return by itself. rewriteAddrPara has no
// result, so there the cleared flag is what tells the compile of a failed write.
void refuse(MainWindowServices *services, const QString &text)
{
    services->emitInformation(text, MSG_ERROR);
    services->setCompileOk(false);
}

// Falls back to the bare index when there is no scene behind it, because buildAddrPara also
// reports indexes that are out of range.
QString sceneHead(MainWindowServices *services, int screenIndex)
{
    const QVector<TvnDrawScene *> *scenes = services->scenes();
    if (scenes && screenIndex >= 0 && screenIndex < scenes->size() && scenes->at(screenIndex))
        return scenePrefix(*scenes->at(screenIndex));
    return scenePrefix(QString::number(screenIndex), QString());
}

} // namespace

quint8 entryKindOf(quint32 useCode)
{
    // Every use that enters the map (items 8, system settings and controlled macros 12, the
    // read variables of global macros 14) is read on the panel's item path, which also
    // takes the trigger bits the panel watches.
    Q_UNUSED(useCode);
    return kEntryItems;
}

ProtocolInfo findProtocolByName(const QVector<LinkInfo> &links, const QString &name, int &linkNo)
{
    for (const LinkInfo &link : links) {
        for (const ProtocolInfo &device : link.protocols) {
            if (device.deviceName.compare(name, Qt::CaseInsensitive) == 0) {
                linkNo = link.panelLink();
                return device;
            }
        }
    }
    return ProtocolInfo();
}

QVector<UsedAddrEntry> sortAddrListExternal(const ProtocolInfo &device, const QVector<UsedAddrEntry> &records,
                                             QVector<UsedAddrEntry> *refused)
{
    const std::vector<UsedAddrEntry> in(records.cbegin(), records.cend());
    std::vector<UsedAddrEntry> out;
    std::vector<UsedAddrEntry> left;
    if (sortOutAddrList(deviceAddrArg(device), in, out, device.commSetting3, 0, &left))
        qDebug() << "come in sortOutAddrList" << out.size();
    // Appended, not assigned: buildAddrPara calls this once per kind and collects the rejects of
    // all kinds in one list.
    if (refused)
        refused->append(QVector<UsedAddrEntry>(left.cbegin(), left.cend()));
    return QVector<UsedAddrEntry>(out.cbegin(), out.cend());
}

QString addressText(const QString &linkName, const ProtocolInfo &device, const UsedAddrEntry &record)
{
    const QStringList &names = device.registerLists[0];
    const QString name = record.registerIndex < names.size() ? names.at(record.registerIndex) : QString();
    // The number as it was typed: the element number taken back through the register's rule.
    QString number = QString::number(record.offset);
    const PlcProtocolDef *protocol =
        PlcRegisterTable::findProtocol(Gb2312Codec::fromUnicode(device.protocol).toStdString());
    if (protocol && record.registerIndex < protocol->registerCount) {
        const PlcRegisterDef &reg = protocol->registers[record.registerIndex];
        // A scale of 0 or less counts as 1, which keeps the division below defined. With
        // elementAdd 10 and elementScale 8, an offset of 50 gives (50 - 10) / 8 = 5.
        const int64_t scale = qMax<int64_t>(reg.elementScale, 1);
        int64_t value = (int64_t(record.offset) - reg.elementAdd) / scale;
        if (reg.decimalDigits)
            PlcRegisterTable::parseDigits(std::to_string(value), reg.radix, &value);
        // The division drops remainders, so in that example offsets 50 and 53 both give 5, and
        // elementOf can return only one of them for it. An offset that does not come back keeps
        // its raw number in the text.
        if (PlcRegisterTable::elementOf(reg, value) == int32_t(record.offset))
            number = QString::fromStdString(PlcRegisterTable::formatNumber(reg, value));
    }
    // Link "PLC", register "D", number 100 and length 2 read "[PLC]D100 (length 2)" in English.
    QString text = QLatin1Char('[') + linkName + QLatin1Char(']') + name + number;
    if (record.length > 1)
        text += pickText(QStringLiteral("（长度%1）"), QStringLiteral(" (length %1)")).arg(record.length);
    return text;
}

QByteArray entryBytes(const QVector<UsedAddrEntry> &blocks, const ProtocolInfo &device, int linkNo, quint8 kind)
{
    // Zero-filled, so the spare bytes 6 and 7 need no write. With port 2, kind 0, station 1,
    // length 3 and address 300, the bytes after the register code are 02 00 01 03 00 00 00 2C 01
    // 00 00.
    QByteArray bytes(blocks.size() * kEntrySize, '\0');
    uchar *p = reinterpret_cast<uchar *>(bytes.data());
    for (const UsedAddrEntry &block : blocks) {
        // The register's code does not depend on the number; a default address asks for it.
        PlcAddr probe;
        probe.sNumber = QStringLiteral("0");
        probe.nLength = 1;
        if (block.registerIndex < device.registerLists[0].size())
            probe.sRegister = device.registerLists[0].at(block.registerIndex);
        p[0] = regNameToCode(probe, device, block.registerIndex);
        p[1] = quint8(linkNo);
        p[2] = kind;
        p[3] = quint8(block.station);
        qToLittleEndian<quint16>(block.length <= 0xFFFF ? quint16(block.length) : 0, p + 4);
        const qint32 address = qint32(block.offset);
        qToLittleEndian<quint32>(address < 0 ? 0 : quint32(address), p + 8);
        p += kEntrySize;
    }
    return bytes;
}

void mergeSystemAddrs(UsedAddrMap &sceneAddrs, const UsedAddrMap &systemAddrs)
{
    // An insertion goes before the records already under its name: from the last to the first.
    for (auto it = systemAddrs.constEnd(); it != systemAddrs.constBegin();) {
        --it;
        // With system records A, B and a scene record X, B goes in first and then A, which gives
        // A, B, X. Equal records are not looked for, so a second merge into the same map would
        // list the system addresses twice.
        sceneAddrs.insert(it.key(), it.value());
    }
}

bool buildAddrPara(MainWindowServices *services, const QString &workDir, int screenIndex,
                   const UsedAddrMap &usedAddrs, const QVector<LinkInfo> &links, quint8 *head)
{
    const QString path = CompileFileNames::inWorkDir(workDir, CompileFileNames::ADDRPARA_FILE);
    // Checked before all else, since the index later selects one of the kMaxScenes bytes of head.
    if (screenIndex < 0 || screenIndex >= ProjectFile::kMaxScenes) {
        refuse(services, sceneHead(services, screenIndex)
                             + pickText(QStringLiteral("地址表最多容纳%1个画面").arg(ProjectFile::kMaxScenes),
                                        QStringLiteral("the address table holds at most %1 screens").arg(ProjectFile::kMaxScenes)));
        return false;
    }
    if (screenIndex == 0) {
        std::memset(head, 0, ProjectFile::kMaxScenes);
        if (!services->writeBufToFile(head, ProjectFile::kMaxScenes, path, true)) {
            refuse(services, cannotWriteText(path));
            return false;
        }
    }

    QByteArray entries;
    QStringList refusedTexts;
    for (const QString &key : usedAddrs.uniqueKeys()) {
        int linkNo = 0;
        const ProtocolInfo device = findProtocolByName(links, key, linkNo);
        if (device.deviceName.isEmpty())
            continue;
        // One entry serves one kind: the records of each kind are sorted into blocks apart.
        std::map<quint8, QVector<UsedAddrEntry>> byKind;
        for (const UsedAddrEntry &record : usedAddrs.values(key))
            byKind[entryKindOf(record.useCode)].append(record);
        QVector<UsedAddrEntry> refused;
        for (const auto &[kind, records] : byKind)
            entries += entryBytes(sortAddrListExternal(device, records, &refused), device, linkNo, kind);
        for (const UsedAddrEntry &record : std::as_const(refused)) {
            const QString text = addressText(key, device, record);
            if (!refusedTexts.contains(text))
                refusedTexts << text;
        }
    }
    // An address the sorter gives no block would never be read on the panel: its items would
    // show nothing and their alarms never start.
    if (!refusedTexts.isEmpty()) {
        refuse(services, sceneHead(services, screenIndex)
                             + pickText(QStringLiteral("面板无法读取这些地址：%1"),
                                        QStringLiteral("the panel cannot read these addresses: %1"))
                                   .arg(refusedTexts.join(pickText(QStringLiteral("、"), QStringLiteral(", ")))));
        return false;
    }

    // Each block adds exactly kEntrySize bytes, so the division leaves no remainder. The limit
    // below also keeps the count within the one byte it gets in head.
    const int count = int(entries.size() / kEntrySize);
    if (count > kPanelEntries) {
        refuse(services, sceneHead(services, screenIndex)
                             + pickText(QStringLiteral("需要读取的PLC地址块为%1个，超过下位每个画面最多%2个，请适当删除控件或合并地址")
                                            .arg(count).arg(kPanelEntries),
                                        QStringLiteral("the screen polls %1 PLC address blocks, more than the %2 the panel "
                                                       "reads for one screen; please delete items or join their addresses")
                                            .arg(count).arg(kPanelEntries)));
        return false;
    }
    // A scene without addresses has nothing to append and still succeeds, with the count 0.
    if (!entries.isEmpty() && !services->writeBufToFile(entries.constData(), int(entries.size()), path, false)) {
        refuse(services, cannotWriteText(path));
        return false;
    }
    // Set after the append, so that head does not count entries that failed to be written. Entries
    // carry no scene index: with counts 3, 0, 2 the entries of scene 2 start 3 * 12 = 36 bytes
    // behind the head, so one wrong count would shift every later scene.
    head[screenIndex] = quint8(count);
    return true;
}

void rewriteAddrPara(MainWindowServices *services, const QString &workDir, const quint8 *head)
{
    const QString path = CompileFileNames::inWorkDir(workDir, CompileFileNames::ADDRPARA_FILE);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << "open AddrPara file error";
        return;
    }
    // The file is replaced as a whole below, so the entries behind the head are read first and go
    // back unchanged.
    QByteArray bytes = file.readAll();
    file.close();
    // In a shorter file the memcpy below would run past the end of bytes.
    if (bytes.size() < ProjectFile::kMaxScenes) {
        qDebug() << "open AddrPara file error";
        return;
    }
    std::memcpy(bytes.data(), head, ProjectFile::kMaxScenes);
    if (!services->writeBufToFile(bytes.constData(), int(bytes.size()), path, true))
        refuse(services, cannotWriteText(path));
}

} // namespace AddrParaTable
