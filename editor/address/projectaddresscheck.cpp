#include "projectaddresscheck.h"

#include "language.h"
#include "plcaddr.h"
#include "qitemgroup.h"

QVector<AddressErrorRow> projectAddressErrors(const QVector<AddrUseGroup> &groups,
                                              const AddressCheckContext &context, const QString &modelName,
                                              const QStringList &sceneNames)
{
    QVector<AddressErrorRow> rows;
    const QString error = QStringLiteral("error:");
    const QString inputError = pickText("输入有误", "Input error");
    for (const AddrUseGroup &group : groups) {
        // Where the address lives: the item's scene and kind, or the project settings, whose
        // English place reads differently in the empty-address row.
        QString place, placeOfEmpty, kindName;
        if (group.item) {
            place = group.sceneIndex >= 0 && group.sceneIndex < sceneNames.size() ? sceneNames.at(group.sceneIndex)
                                                                                  : pickText("画面", "Screen");
            placeOfEmpty = place;
            kindName = group.item->getItemName();
        } else {
            place = pickText("工程管理器 ", "ProManerger ");
            placeOfEmpty = pickText("工程管理器 ", "Project supervisor");
        }
        for (const AddrUse &use : group.uses) {
            if (!use.addr)
                continue;
            const PlcAddr &addr = *use.addr;
            // An item's address is judged by its record's kind; a setting's by the kind its
            // field takes, which is the record's own for every field but the word-only ones.
            QString text;
            if (addr.sText.isEmpty()) {
                text = error + placeOfEmpty + QLatin1Char('-') + kindName + use.text + inputError;
            } else if (!isAddressTextValid(context, addr.sText, group.item ? addr.nAddrType : use.kind)) {
                bool isNumber = false;
                int number = addr.sNumber.toInt(&isNumber, 10);
                if (!isNumber)
                    number = 0;
                if (addr.nLinkNo == 0 && number > context.addrRange) {
                    text = error + place + QLatin1Char('-') + kindName + QStringLiteral(": ") + modelName +
                           pickText("型号", "model") + QStringLiteral(", ") + use.text +
                           pickText("值最大不能超过: ", "maximum value cannot exceed: ") +
                           QString::number(context.addrRange);
                } else {
                    text = error + place + QLatin1Char('-') + kindName + QStringLiteral(": ") + use.text + inputError;
                }
            } else {
                continue;
            }
            rows.append(AddressErrorRow{text, group.item, group.sceneIndex});
        }
    }
    return rows;
}
