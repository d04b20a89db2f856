// The fields the panel writes, on each page that has one: the page checks the address as an
// address of its kind and nothing more, so a register the device's driver only reads is taken
// as a register it writes is; the compile is where such a writer is refused.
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
};

template <class Page>
bool typeInto(Page &page, const char *field, const QString &text, const std::function<bool()> &save)
{
    child<QLineEdit>(page, field)->setText(text);
    return save();
}

} // namespace

TEST_P(WrittenFields, APageTakesARegisterTheDriverOnlyReadsAsOneItWrites)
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
         }},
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
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.page);
        const QStringList regs = c.bit ? QStringList{"X", "Y"} : QStringList{"R", "D"};
        for (const QString &reg : regs) {
            SCOPED_TRACE(reg.toStdString());
            bool saved = false;
            const QStringList boxes =
                pagetesting::closingBoxes([&] { saved = c.typeAndSave(QStringLiteral("[PLC3]%1").arg(reg) + "13"); });
            EXPECT_TRUE(saved) << boxes.join('\n').toStdString();
            EXPECT_TRUE(boxes.isEmpty()) << boxes.join('\n').toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, WrittenFields, ::testing::Values(0, 1));
