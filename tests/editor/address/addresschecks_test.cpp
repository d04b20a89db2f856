#include "addresschecks.h"
#include "language.h"
#include "projectlinks.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class AddressChecks : public ::testing::Test
{
protected:
    void TearDown() override { g_bEnglish = 0; }

    AddressCheckContext context(qint32 range = 65535)
    {
        AddressCheckContext c;
        c.links = &m_links;
        c.addrRange = range;
        return c;
    }

    QVector<LinkInfo> m_links = testLinks();
};

struct CheckCase
{
    const char *text;
    int kind;
    qint32 range;
    int code;
    // Expected record on success: link, register index, kind, number, register, link name.
    int link;
    int regIndex;
    const char *number;
    const char *reg;
    const char *linkName;
};

} // namespace

TEST_F(AddressChecks, TextChecksGiveTheDesignedCodesAndRecords)
{
    const CheckCase cases[] = {
        {"lb0010", 0, 10, 1, 0, 0, "0010", "LB", ""},
        {"lw7", 1, 100, 1, 0, 1, "7", "lw", ""},
        {"RWI12", 1, 100, 1, 0, 2, "12", "RWI", ""},
        {"LB100", 0, 100, 1, 0, 0, "100", "LB", ""},
        {"LB101", 0, 100, 5, 0, 0, nullptr, nullptr, nullptr},
        {"LW99999999999", 1, 65535, 5, 0, 0, nullptr, nullptr, nullptr},
        {"LW99999", 0, 65535, 6, 0, 0, nullptr, nullptr, nullptr}, // kind before range
        {"LW5", 0, 100, 6, 0, 0, nullptr, nullptr, nullptr},
        {"LB5", 1, 100, 6, 0, 0, nullptr, nullptr, nullptr},
        {"RWI5", 0, 100, 6, 0, 0, nullptr, nullptr, nullptr},
        {"LB", 0, 100, 10, 0, 0, nullptr, nullptr, nullptr},
        {"LB 5", 0, 100, 10, 0, 0, nullptr, nullptr, nullptr},
        {"LB-1", 0, 100, 10, 0, 0, nullptr, nullptr, nullptr},
        {"", 0, 100, 10, 0, 0, nullptr, nullptr, nullptr},
        {"LB0", 0, 0, 1, 0, 0, "0", "LB", ""},               // a model the catalogue lacks
        {"LB1", 0, 0, 5, 0, 0, nullptr, nullptr, nullptr},
        {"sys_cursec", 1, 100, 1, 0, 0, "0", "sys_cursec", ""}, // a name, letters as typed
        {"RecipeDwld", 0, 100, 1, 0, 0, "0", "RecipeDwld", ""},
        {"RecipeDwld", 1, 100, 10, 0, 0, nullptr, nullptr, nullptr},
        {"[PLC9]D100", 1, 100, 9, 0, 0, nullptr, nullptr, nullptr},
        {"[plc1]D100", 1, 100, 9, 0, 0, nullptr, nullptr, nullptr},
        {"[PLC1]]D100", 1, 100, 10, 0, 0, nullptr, nullptr, nullptr},
        {"[A][B]D100", 1, 100, 10, 0, 0, nullptr, nullptr, nullptr},
        {"[[PLC1]D100", 1, 100, 1, 1, 7, "100", "D", "PLC1"},
        {"[PLC1]D100", 1, 100, 1, 1, 7, "100", "D", "PLC1"},  // the first link's PLC1
        {"[PLC1]d0100", 1, 100, 1, 1, 7, "0100", "D", "PLC1"},
        {"[PLC2]32CV201", 1, 100, 1, 2, 14, "201", "32CV", "PLC2"},
        {"[PLC1]D100", 0, 100, 6, 0, 0, nullptr, nullptr, nullptr},
        {"[PLC1]D8000", 1, 100, 5, 0, 0, nullptr, nullptr, nullptr},
        {"[PLC1]Q5", 1, 100, 3, 0, 0, nullptr, nullptr, nullptr}, // the library's own code
        {"[PLC1]D", 1, 100, 8, 0, 0, nullptr, nullptr, nullptr},
        {"[PLC1]CCV5", 1, 100, 6, 0, 0, nullptr, nullptr, nullptr},  // refused for the maker
        {"[PLC1]32CV200", 1, 100, 1, 1, 13, "200", "32CV", "PLC1"},  // MITSUBISHI keeps 32CV
        {"[SIE]TCV5", 1, 100, 6, 0, 0, nullptr, nullptr, nullptr},   // refused before the library
        {"[SIE]VW5", 1, 100, 9, 0, 0, nullptr, nullptr, nullptr},    // no catalogue, no driver
        {"[OMR]CCV1", 1, 100, 9, 0, 0, nullptr, nullptr, nullptr},   // not CP1H: goes to the library
        {"[NOMAKER]D1", 1, 100, 6, 0, 0, nullptr, nullptr, nullptr},
    };
    for (const CheckCase &c : cases) {
        SCOPED_TRACE(c.text);
        PlcAddr record = untouchedAddr();
        const int code = checkAddressText(context(c.range), record, QString::fromUtf8(c.text), c.kind);
        ASSERT_EQ(code, c.code);
        EXPECT_EQ(isAddressTextValid(context(c.range), QString::fromUtf8(c.text), c.kind), c.code == 1);
        if (c.code != 1) {
            EXPECT_EQ(record, untouchedAddr());
            continue;
        }
        EXPECT_EQ(record.nLinkNo, c.link);
        EXPECT_EQ(record.nRegIndex, c.regIndex);
        EXPECT_EQ(record.nStation, 33) << "the third byte is not the check's";
        EXPECT_EQ(record.nAddrType, c.kind);
        EXPECT_EQ(record.sText, QString::fromUtf8(c.text));
        EXPECT_EQ(record.sNumber, QString::fromUtf8(c.number));
        EXPECT_EQ(record.sRegister, QString::fromUtf8(c.reg));
        EXPECT_EQ(record.sLinkName, QString::fromUtf8(c.linkName));
        EXPECT_EQ(record.nLength, 1);
    }
}

TEST_F(AddressChecks, ARegisterOutsideTheDevicesListGetsIndex255)
{
    m_links[1].protocols[1].registerLists[0] = QStringList{QStringLiteral("X")};
    PlcAddr record;
    ASSERT_EQ(checkAddressText(context(), record, QStringLiteral("[PLC2]D5"), 1), 1);
    EXPECT_EQ(quint8(record.nRegIndex), 255);
}

TEST_F(AddressChecks, MessagesInBothLanguages)
{
    struct Row { int code; const char *zh; const char *en; };
    const Row rows[] = {
        {5, "地址值超出范围！", "Address value out of range!"},
        {6, "寄存器类型与地址要求不匹配！", "Register type does not match address request!"},
        {8, "输入地址不能为空！", "The input address cannot be empty!"},
        {9, "没有添加该协议！", "The agreement is not added!"},
        {3, "输入格式错误！", "Input format error!"},
        {10, "输入格式错误！", "Input format error!"},
    };
    for (const Row &r : rows) {
        g_bEnglish = 0;
        EXPECT_EQ(addressCheckMessage(r.code), QString::fromUtf8(r.zh));
        g_bEnglish = 1;
        EXPECT_EQ(addressCheckMessage(r.code), QString::fromUtf8(r.en));
    }
}

TEST_F(AddressChecks, EditCheckShowsTheFaultAndSelectsTheText)
{
    QWidget window;
    QLineEdit edit(&window);
    window.show();

    // Valid: no box, the edit shows the record's text.
    edit.setText(QStringLiteral("[PLC2]D12"));
    PlcAddr record;
    bool boxShown = false;
    QTimer::singleShot(0, [&] { boxShown = QApplication::activeModalWidget() != nullptr; });
    EXPECT_TRUE(checkAddressEdit(context(), record, QStringLiteral("写入地址"), &edit, 1, &window));
    QApplication::processEvents();
    EXPECT_FALSE(boxShown);
    EXPECT_EQ(record.sLinkName, QStringLiteral("PLC2"));
    EXPECT_EQ(edit.text(), QStringLiteral("[PLC2]D12"));

    for (int english : {0, 1}) {
        g_bEnglish = english;
        edit.setText(QStringLiteral("LW5"));
        PlcAddr kept;
        QString boxText, boxTitle, buttonText;
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            boxText = box->text();
            boxTitle = box->windowTitle();
            ASSERT_EQ(box->buttons().size(), 1);
            buttonText = box->buttons().first()->text();
            box->buttons().first()->click();
        });
        EXPECT_FALSE(checkAddressEdit(context(), kept, QStringLiteral("写入地址"), &edit, 0, &window));
        EXPECT_EQ(boxTitle, QStringLiteral("Pelrin HMI"));
        EXPECT_EQ(boxText, QStringLiteral("写入地址") + (english ? QStringLiteral("Register type does not match address request!")
                                                                 : QStringLiteral("寄存器类型与地址要求不匹配！")));
        EXPECT_EQ(buttonText, english ? QStringLiteral("OK") : QStringLiteral("确定"));
        EXPECT_EQ(kept, PlcAddr());
        EXPECT_EQ(edit.text(), QStringLiteral("LW5"));
        EXPECT_EQ(edit.selectedText(), QStringLiteral("LW5"));
    }
}
