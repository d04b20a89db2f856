// The multi-function button's compiled record: the common head with the button's macro bytes,
// then its 3D flag, operation count, flicker and one 52-byte entry per operation, in 640 bytes
// appended to the compiled item records.
#include "mfbtnitem.h"

#include <QtEndian>

#include <array>
#include <cstring>

#include "language.h"
#include "mainwindowservices.h"
#include "itemdatakey.h"
#include "macrolib.h"
#include "tvndrawscene.h"

namespace {

QStringList sceneNames()
{
    QStringList names;
    if (QVector<TvnDrawScene *> *list = g_mainServices ? g_mainServices->scenes() : nullptr)
        for (TvnDrawScene *scene : std::as_const(*list))
            names << (scene ? scene->m_sName : QString());
    return names;
}

// The first scene of exactly that name, -1 when the project has none.
int sceneIndexOf(const QStringList &names, const QString &name)
{
    return int(names.indexOf(name));
}

} // namespace

bool MfBtnItem::buildRecord(QByteArray &record, const ItemCompileContext &context, int itemIndex,
                            QStringList *errors)
{
    bool ok = true;
    auto fail = [&](const QString &text) {
        ok = false;
        if (errors)
            errors->append(text);
    };
    // The button as the user knows it: its name on the screen, else its kind's name.
    const QString named = data(ItemNameKey).toString();
    const QString button = named.isEmpty() ? getItemName() : named;
    ControlParaHead head;
    if (!buildHead(head, context, itemIndex, errors))
        ok = false;
    head.bytes[0] = quint8(KIND_MULTI_BUTTON);
    head.bytes[1] = m_bUseMacro ? 1 : 0;
    head.bytes[2] = 0;
    if (m_bUseMacro) {
        // A name the list lacks gives the list's length, which starts no macro on the panel.
        int index = macroListIndex(m_sMacroName);
        if (index < 0) {
            const QVector<MacroLib> *libs = g_mainServices ? g_mainServices->macroLibs() : nullptr;
            index = libs ? int(libs->size()) : 0;
        }
        // The panel finds the macro by this byte alone: a place beyond it would run another.
        if (index > 255)
            fail(pickText("多功能按钮 %1 的宏 %2 在宏列表中的位置超过 255",
                          "Multi-function button %1 runs the macro %2, which lies beyond place 255 of the macro list")
                     .arg(button, m_sMacroName));
        else
            head.bytes[2] = quint8(index);
    }

    std::array<quint8, kRecordSize> b{};
    memcpy(b.data(), head.bytes.data(), ControlParaHead::kSize);
    const int count = int(m_operations.size());
    if (count > kMaxOperations) {
        fail(pickText("多功能按钮 %1 有 %2 个操作，最多只能有 8 个",
                      "Multi-function button %1 holds %2 operations; it can hold 8 at most")
                 .arg(button)
                 .arg(count));
        record = QByteArray(kRecordSize, '\0');
        return false;
    }
    b[160] = m_b3D ? 1 : 0;
    b[161] = quint8(count);
    b[162] = 0;
    b[163] = m_pics.isEmpty() ? 0 : quint8(m_pics.first().flicker);

    const QStringList scenes = sceneNames();
    for (int i = 0; i < count; ++i) {
        MfBtnOperation op = m_operations.at(i);
        quint8 *e = b.data() + kEntryBase + kEntrySize * i;
        switch (op.nType) {
        case MfBtnOperation::Coil: {
            const bool invert = op.nBitOper == 3;
            e[4] = quint8(op.nBitOper - 1);
            if (!compileAddressSlot(context, op.bitAddr, e + 8, errors, invert ? 8 : 1))
                ok = false;
            e[8 + 5] = invert ? 1 : 0;
            break;
        }
        case MfBtnOperation::Word: {
            op.wordAddr.nLength = MfBtnOperation::wordCount(op.nDataType);
            e[4] = quint8(op.nWordOper - 1);
            e[5] = quint8(op.nDataType - 1);
            qToLittleEndian(op.dValue, e + 8);
            if (!compileAddressSlot(context, op.wordAddr, e + 16, errors, 1))
                ok = false;
            e[16 + 5] = 1;
            break;
        }
        case MfBtnOperation::Screen: {
            e[4] = quint8(op.nScreenOper - 1);
            // Back and close-window name no screen; the others must name one the project has,
            // or the panel would open its first screen instead.
            qint32 index = 0;
            if (op.nScreenOper == 1 || op.nScreenOper == 3) {
                index = sceneIndexOf(scenes, op.sSceneName);
                if (index < 0) {
                    fail(pickText("%1 的多功能按钮 %2 打开的画面 %3 不存在",
                                  "Multi-function button %2 on %1 opens the screen %3, which does not exist")
                             .arg(placeText(), button, op.sSceneName));
                    index = 0;
                }
            } else {
                index = qMax(0, sceneIndexOf(scenes, op.sSceneName));
            }
            qToLittleEndian(index, e + 8);
            break;
        }
        default: continue;
        }
        e[0] = quint8(op.nType);
    }
    record = QByteArray(reinterpret_cast<const char *>(b.data()), kRecordSize);
    return ok;
}

void MfBtnItem::compile(int sceneIndex, int *compileState, int itemIndex)
{
    Q_UNUSED(sceneIndex);
    Q_UNUSED(compileState);
    appendRecord([&](QByteArray &record, const ItemCompileContext &context, QStringList *errors) {
        return buildRecord(record, context, itemIndex, errors);
    });
}
