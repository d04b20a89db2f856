// The switch's compiled record: the common head with the switch's macro bytes, then its
// operation, flicker and monitor fields, in 640 bytes appended to the compiled item records.
#include "switchitem.h"

#include <QtEndian>

#include <cstring>

#include "compilefilenames.h"
#include "gb2312codec.h"
#include "language.h"
#include "macrolib.h"
#include "mainwindowservices.h"
#include "projectsysdata.h"
#include "sysparameter.h"
#include "tvndrawscene.h"

namespace {

// The type of v sets how many bytes are written, so the calls name it: put<qint32> fills 4 bytes,
// put<double> fills 8. Offsets need not be aligned for the type; the doubles of a word switch
// start at 188. The caller must keep the offset plus that size within kFilledSize.
template <typename T>
void put(std::array<quint8, SwitchItem::kFilledSize> &b, int at, T v)
{
    qToLittleEndian(v, b.data() + at);
}

// A text field of the panel: GB2312, at most 10 bytes, ending after a whole character.
void putText10(std::array<quint8, SwitchItem::kFilledSize> &b, int at, const QString &text)
{
    const QByteArray bytes = Gb2312Codec::fromUnicodeBounded(text, 10);
    // Ten full bytes leave no terminating zero; a shorter text is followed by the zeros the body
    // started with.
    memcpy(b.data() + at, bytes.constData(), size_t(bytes.size()));
}

QStringList sceneNames()
{
    QStringList names;
    // A null scene still adds an empty name, so a position in this list stays the scene's index.
    // Without services the list is empty.
    if (QVector<TvnDrawScene *> *list = g_mainServices ? g_mainServices->scenes() : nullptr)
        for (TvnDrawScene *scene : std::as_const(*list))
            names << (scene ? scene->m_sName : QString());
    return names;
}

// An address as the panel reads it, with the access value given; one the project cannot
// compile leaves its slot zero, clears ok and says why.
CompiledAddr compileSlot(const ItemCompileContext &context, const PlcAddr &addr, int access, bool &ok,
                         QStringList *errors)
{
    AddrUseArgs use;
    use.accessKind = 1;
    use.use3 = -1;
    use.dataType = access;
    CompiledAddr compiled{};
    QString error;
    // The flag is cleared on failure but not set on success, so one flag can gather the result of
    // several slots.
    if (!compileAddress(context.links, context.usedAddrs, addr, &compiled, use, &error)) {
        ok = false;
        if (errors)
            errors->append(error);
        compiled = CompiledAddr{};
    }
    return compiled;
}

// Without project parameters one language is assumed, so a language switch to 1 or above then
// compiles as 0.
int projectLanguageCount()
{
    SysParameter *sys = g_mainServices ? g_mainServices->sysParam() : nullptr;
    return sys ? sys->model.languageCount : 1;
}

} // namespace

// A failure does not end the work: the later steps still run, so one call gathers the reasons of
// all of them. The record is replaced by a full 640 bytes even when the result is false, so
// callers must go by the result and not by the record's size.
bool SwitchItem::buildRecord(QByteArray &record, const ItemCompileContext &context, int itemIndex,
                             QStringList *errors)
{
    bool ok = true;
    ControlParaHead head;
    if (!buildHead(head, context, itemIndex, errors))
        ok = false;
    // These three bytes are set after buildHead so that the switch's own values stand.
    head.bytes[0] = quint8(KIND_SWITCH);
    head.bytes[1] = m_bUseMacro ? 1 : 0;
    head.bytes[2] = 0;
    if (m_bUseMacro) {
        const int index = macroListIndex(m_sMacroName);
        // The panel finds the macro by this byte alone: an index past the table or past what
        // the byte holds would run another macro or none.
        if (index < 0 || index > 255) {
            ok = false;
            if (errors)
                errors->append(index < 0 ? pickText("开关 %1 的宏 %2 不存在", "Switch %1 runs the macro %2, which does not exist")
                                                .arg(getItemName(), m_sMacroName)
                                         : pickText("开关 %1 的宏 %2 在宏列表中的位置超过 255",
                                                    "Switch %1 runs the macro %2, which lies beyond place 255 of the macro list")
                                                .arg(getItemName(), m_sMacroName));
        } else {
            head.bytes[2] = quint8(index);
        }
    }

    // The body starts as zeros because each operation type fills only its own fields; what a type
    // does not use must read as zero.
    Body body{};
    memcpy(body.data(), head.bytes.data(), ControlParaHead::kSize);
    if (!compileBody(body, context, errors))
        ok = false;
    const int type = m_nSwitchType;
    // Monitor kinds 1 and 2 are compiled in full for bit switches, screen switches and lamps. In
    // the other cases, such as a word switch with kind 1, the kind alone is written at 288 and the
    // rest of the monitor area stays zero.
    if ((m_monitor.nKind == 1 || m_monitor.nKind == 2)
        && (type == BitSwitch || type == ScreenSwitch || type == IndicatorLamp)) {
        if (!compileMonitor(body, context, errors))
            ok = false;
    } else {
        put<qint32>(body, 288, m_monitor.nKind);
    }
    // The filled part covers bytes 0 to 343; bytes 344 to 639 stay zero.
    record = QByteArray(kRecordSize, '\0');
    memcpy(record.data(), body.data(), body.size());
    return ok;
}

// The type at 162 tells how the bytes from 168 on are laid out, and one offset means different
// things per type: 176 holds the operation of a bit switch but the decimals of a word switch.
// Address lengths, the screen index and a shared write address are also stored back into the item,
// so a later save writes the adjusted values.
bool SwitchItem::compileBody(Body &b, const ItemCompileContext &context, QStringList *errors)
{
    bool ok = true;
    auto compileInto = [&](const PlcAddr &addr, int access) {
        return compileSlot(context, addr, access, ok, errors);
    };
    // Neighbouring slots start 36 bytes apart, as at 212 and 248, so a CompiledAddr larger than
    // that would be partly overwritten by what follows it.
    auto place = [&](const CompiledAddr &compiled, int at) { memcpy(b.data() + at, &compiled, sizeof(compiled)); };

    b[160] = m_bCloudUpload ? 1 : 0;
    put<quint16>(b, 162, quint16(m_nSwitchType));
    b[164] = m_b3D ? 1 : 0;

    switch (m_nSwitchType) {
    case BitSwitch: {
        const BitOperation &op = m_bitOperation;
        // Operations 0 to 2 compile with access 1, others with 8. Operation 3 thus gets access 8
        // and zero5 set to 1, operation 4 access 8 and zero5 set to 0.
        const int access = op.nOperateType >= 0 && op.nOperateType <= 2 ? 1 : 8;
        CompiledAddr addr = compileInto(op.address, access);
        addr.zero5 = op.nOperateType == 3 ? 1 : 0;
        b[168] = op.bOption1 ? 1 : 0;
        b[169] = op.bOption2 ? 1 : 0;
        put<qint32>(b, 172, op.nOption);
        put<qint32>(b, 176, op.nOperateType);
        place(addr, 180);
        break;
    }
    case WordSwitch: {
        WordOperation &op = m_wordOperation;
        // The length follows the data type and must be set before the address is compiled: 2 for a
        // 32-bit type, 1 otherwise.
        op.address.nLength = WordOperation::is32Bit(op.nDataType) ? 2 : 1;
        const int access = op.nOperateType >= 0 && op.nOperateType <= 2 ? 1 : 8;
        CompiledAddr addr = compileInto(op.address, access);
        const CompiledAddr second = compileInto(op.secondAddress, access);
        // The flag is set after compiling, since compileSlot returns a whole new slot. Operation 2
        // gives 1, operations 3 to 6 give 0, operation 7 gives 1 again.
        addr.zero5 = op.nOperateType >= 3 && op.nOperateType <= 6 ? 0 : 1;
        b[168] = op.bOption ? 1 : 0;
        b[169] = op.bSecondAddress ? 1 : 0;
        put<qint32>(b, 172, op.nTotalDigits);
        put<qint32>(b, 176, op.nDecimals);
        put<qint32>(b, 180, op.nOperateType);
        put<qint32>(b, 184, op.nDataType);
        put<double>(b, 188, op.dConstant);
        put<double>(b, 196, op.dMax);
        put<double>(b, 204, op.dMin);
        place(addr, 212);
        place(second, 248);
        break;
    }
    case ScreenSwitch: {
        ScreenOperation &op = m_screenOperation;
        // The index is looked up by name at each compile, because a stored one goes stale when
        // scenes are added, removed or moved.
        op.nScreenIndex = ProjectSysData::findSceneIndex(sceneNames(), op.sScreenName);
        // A jump to a scene the project lacks would open nothing on the panel.
        if (op.nScreenIndex < 0 && namesScene()) {
            ok = false;
            if (errors)
                errors->append(pickText("%1 的开关打开的画面 %2 不存在",
                                        "The switch on %1 opens the screen %2, which does not exist")
                                   .arg(placeText(), op.sScreenName));
        }
        b[168] = op.bLoginIfLevelLow ? 1 : 0;
        b[169] = op.bChangeLevel ? 1 : 0;
        // The name may take bytes 170 to 179 and no more, as the operation type follows at 180.
        putText10(b, 170, op.sScreenName);
        put<qint32>(b, 180, op.nOperType);
        put<qint32>(b, 184, op.nOption);
        put<qint32>(b, 188, op.nScreenIndex);
        put<qint32>(b, 192, op.nNewLevel);
        break;
    }
    case FunctionSwitch: {
        const FunctionOperation &op = m_functionOperation;
        // Languages count from 0. In a project with 2 languages parameter 1 is kept, while 2 is
        // compiled as 0; the item's own parameter is left alone here.
        const bool pastLanguages = op.nFunction == FunctionOperation::kLanguageSwitch
            && op.nParam >= projectLanguageCount();
        b[168] = op.bOption1 ? 1 : 0;
        b[169] = op.bOption2 ? 1 : 0;
        putText10(b, 170, op.sText);
        put<qint32>(b, 180, op.nFunction);
        put<qint32>(b, 184, pastLanguages ? 0 : op.nParam);
        break;
    }
    case MultiStateSwitch: {
        MStateBtnPara &op = m_multiStateOperation;
        const int length = op.nDataType == 1 ? 2 : 1;
        op.monitorAddr.nLength = length;
        op.writeAddr.nLength = length;
        // The copy comes after both lengths are set and before either address is compiled, so both
        // slots are built from the same address.
        if (op.bWriteAsMonitor)
            op.writeAddr = op.monitorAddr;
        const CompiledAddr write = compileInto(op.writeAddr, 8);
        const CompiledAddr monitor = compileInto(op.monitorAddr, 8);
        b[168] = op.bWriteAsMonitor ? 1 : 0;
        put<qint32>(b, 172, op.nStateCount);
        put<qint32>(b, 176, op.nOperation);
        put<qint32>(b, 180, op.nDataType);
        place(monitor, 184);
        place(write, 220);
        break;
    }
    default: break;
    }

    // Flicker flags of states 0 and 1; a state without a picture entry has none.
    const int n = stateCount();
    const int pictures = int(m_pictures.size());
    auto flicker = [&](int state) { return state < pictures ? quint8(m_pictures.at(state).bFlicker) : quint8(0); };
    const bool multi = m_nSwitchType == MultiStateSwitch;
    // The record holds flags for two states only. A multi-state switch with 3 states and 1 picture
    // gets the flag of picture 0 and a zero; another switch with 2 states and 1 picture sets 165
    // alone. With no states both bytes stay zero.
    if (n > 1 && (multi || pictures >= 2)) {
        b[165] = flicker(0);
        b[166] = flicker(1);
    } else if (n == 1 || (!multi && n > 1 && pictures == 1)) {
        b[165] = flicker(0);
    }
    return ok;
}

// Fills bytes 284 to 343, with the kind at 288, the same place buildRecord uses when it skips this
// method. The address slot at 308 ends the filled part, so a field added behind it needs a larger
// kFilledSize.
bool SwitchItem::compileMonitor(Body &b, const ItemCompileContext &context, QStringList *errors)
{
    const MonitorSetting &mo = m_monitor;
    bool ok = true;
    const CompiledAddr compiled = compileSlot(context, mo.address, 8, ok, errors);
    b[284] = mo.bBitOfWord ? 1 : 0;
    b[285] = mo.bFollowOperation ? 1 : 0;
    put<qint32>(b, 288, mo.nKind);
    put<qint32>(b, 292, mo.nBitIndex);
    put<qint32>(b, 296, mo.nDataType);
    put<qint32>(b, 300, mo.nStateCount);
    put<qint32>(b, 304, mo.nOption);
    memcpy(b.data() + 308, &compiled, sizeof(compiled));
    return ok;
}

void SwitchItem::compile(int screenIndex, int *byteCount, int itemIndex)
{
    Q_UNUSED(screenIndex);
    Q_UNUSED(byteCount);
    // The lambda captures by reference, so it is valid only while this call runs.
    appendRecord([&](QByteArray &record, const ItemCompileContext &context, QStringList *errors) {
        return buildRecord(record, context, itemIndex, errors);
    });
}
