#ifndef MFBTNOPERATION_H
#define MFBTNOPERATION_H

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include "addruse.h"
#include "plcaddr.h"

// One operation of a multi-function button, and one function entry of a function selection
// button, which keeps its caption per language in reservedTexts. The multi-function button
// never fills reservedTexts and does not store it.
struct MfBtnOperation {
    enum Type { Coil = 1, Word = 2, Screen = 3 };

    qint16 nType = 0;           // 1 coil, 2 word, 3 screen
    QVector<QString> reservedTexts; // captions per language (function selection only)
    PlcAddr bitAddr;
    int nBitOper = 0;           // 1 set on, 2 set off, 3 invert, 4 momentary
    bool bExecuteType = false;  // carried unchanged
    PlcAddr wordAddr;           // length 2 for the 32-bit data types
    int nWordOper = 0;          // 1 user input, 2 set data
    // 1 16-bit signed, 2 32-bit signed, 3 16-bit unsigned, 4 32-bit unsigned, 5 16-bit BCD,
    // 6 32-bit BCD, 7 32-bit float
    int nDataType = 0;
    double dValue = 0;
    bool bConst = false;        // the stored form also holds constAddr
    PlcAddr constAddr;
    int nScreenOper = 0;        // 1 open screen, 2 back, 3 open window, 4 close window
    int nSceneIndex = 0;        // where the dialog found the scene; neither stored nor compiled
    QString sSceneName;
    bool bCheckBox = false;     // carried unchanged
    int nReserved1 = 0;
    QString sReserved;
    int nReserved2 = 0;
    int nReserved3 = 0;

    static bool is32Bit(int dataType) { return dataType == 2 || dataType == 4 || dataType == 6 || dataType == 7; }
    static int wordCount(int dataType) { return is32Bit(dataType) ? 2 : 1; }
};

// The macro reference of an item that may start one macro: 1 when it uses none or names a
// compiled one, 0 when the first macro of exactly that name is not compiled, -1 when the
// project has no macro of that name.
int checkMacroReference(bool useMacro, const QString &name);

// The addresses of the coil and word operations, in list order; screens have none.
QList<PlcAddr> operationAddrs(const QVector<MfBtnOperation> &ops);
// Writes such a list back in the same order; a shorter list leaves the rest as they are.
void setOperationAddrs(QVector<MfBtnOperation> &ops, const QList<PlcAddr> &addrs);
// The scenes that the open-screen and open-window operations name, in list order, and the
// same list written back; a shorter list leaves the rest as they are.
QStringList operationScreenNames(const QVector<MfBtnOperation> &ops);
void setOperationScreenNames(QVector<MfBtnOperation> &ops, const QStringList &names);
// The address uses of the coil and word operations, then the item's permission uses, each
// under the item's own label for its role.
struct OperationAddrLabels {
    QString bit;
    QString word;
    QString security;
};
QVector<AddrUse> operationAddrUses(QVector<MfBtnOperation> &ops, const QVector<AddrUse> &security,
                                   const OperationAddrLabels &labels);

#endif
