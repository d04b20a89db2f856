// The fields the panel writes, on each page that has one: a register the device's driver only
// reads is refused under the field's label (Chinese in either interface language, unless the
// page names its field through the translation catalogue), and nothing is saved; a register it
// writes is taken.
#include "addressproject.h"
#include "bitwidget.h"
#include "movetrackgeneral.h"
#include "movetrackrecords.h"
#include "pagetesting.h"
#include "qmstatebtn.h"
#include "qrcodegeneral.h"
#include "qrcoderecords.h"
#include "wordwidget.h"

#include <QLineEdit>

#include <functional>

using addressproject::AddressProjectTest;
using pagetesting::child;

namespace {

class WrittenFields : public AddressProjectTest
{
};

struct Case {
    const char *page;
    bool bit; // a bit field: X is the read-only register and Y a written one, else R and D
    // Builds the page, types the text into its written field and saves: whether it saved.
    std::function<bool(const QString &text)> typeAndSave;
    // The label in English, for a page whose field is named through the catalogue.
    const char *englishLabel = nullptr;
};

template <class Page>
bool typeInto(Page &page, const char *field, const QString &text, const std::function<bool()> &save)
{
    child<QLineEdit>(page, field)->setText(text);
    return save();
}

} // namespace

TEST_P(WrittenFields, AReadOnlyRegisterIsRefusedUnderTheFieldsLabel)
{
    const Case cases[] = {
        {"bit operation", true,
         [](const QString &text) {
             BitWidget page;
             page.init(BitSwitchInfo());
             return typeInto(page, "edit_operatingAddr", text, [&] { return page.save(); });
         }},
        {"word operation", false,
         [](const QString &text) {
             WordWidget page;
             page.init(WordSwitchInfo());
             return typeInto(page, "edit_operatingAddr", text, [&] { return page.save(); });
         }},
        {"multi-state write", false,
         [](const QString &text) {
             QMStateBtn page;
             page.init(MStateBtnPara());
             child<QLineEdit>(page, "LE_Monitor")->setText(QStringLiteral("LW0"));
             return typeInto(page, "LE_WriteAddr", text, [&] { return page.save(); });
         },
         "Write address"},
        {"QR code write", false,
         [](const QString &text) {
             QRcodeGeneral page;
             QRcodePara para;
             return typeInto(page, "lineEdit_writeAddr", text, [&] { return page.save(para); });
         }},
        {"movement track write", false,
         [](const QString &text) {
             moveTrackGeneral page;
             MoveTrackPara para;
             return typeInto(page, "writeAddr_lineEdit", text, [&] { return page.save(para); });
         },
         "Write address"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.page);
        const QString label =
            english() && c.englishLabel ? QString::fromLatin1(c.englishLabel) : QString::fromUtf8("写入地址");
        const QString reg = c.bit ? QStringLiteral("X") : QStringLiteral("R");
        const QString refusal =
            english() ? QStringLiteral("The register %1 of the protocol Pellinore can only be read; the panel cannot "
                                       "write it!")
                            .arg(reg)
                      : QString::fromUtf8("Pellinore协议的%1寄存器只能读取，触摸屏不能写入！").arg(reg);
        bool saved = true;
        QStringList boxes = pagetesting::closingBoxes([&] { saved = c.typeAndSave(QStringLiteral("[PLC3]%1").arg(reg) + "13"); });
        EXPECT_FALSE(saved);
        EXPECT_EQ(boxes, QStringList(label + refusal));
        const QString written = c.bit ? QStringLiteral("[PLC3]Y13") : QStringLiteral("[PLC3]D13");
        boxes = pagetesting::closingBoxes([&] { saved = c.typeAndSave(written); });
        EXPECT_TRUE(saved) << boxes.join('\n').toStdString();
        EXPECT_TRUE(boxes.isEmpty()) << boxes.join('\n').toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, WrittenFields, ::testing::Values(0, 1));
