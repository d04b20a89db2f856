#include "addresscompiler.h"
#include "addressinputdialog.h"
#include "addressmap_table.h"
#include "addressproject.h"
#include "projectlinks.h"
#include "commondll.h"
#include "gb2312codec.h"
#include "plcregistertable.h"
#include "sysregistertable.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTimer>

#include <cstring>
#include <set>
#include <string>


namespace {

QString u(const char *text)
{
    return QString::fromUtf8(text);
}

// The dialog's widgets, by the object names of its form.
struct Form
{
    explicit Form(QDialog &dialog) : dialog(dialog)
    {
        storage = dialog.findChild<QComboBox *>(QStringLiteral("comboBox_storage"));
        reg = dialog.findChild<QComboBox *>(QStringLiteral("comboBox_register"));
        protocol = dialog.findChild<QComboBox *>(QStringLiteral("comboBox_protocol"));
        number = dialog.findChild<QLineEdit *>(QStringLiteral("addressinputdialog_address_lineedit"));
        radix = dialog.findChild<QLabel *>(QStringLiteral("radix_index"));
        range = dialog.findChild<QLabel *>(QStringLiteral("range_index"));
        input = button("pushbtnintput");
        EXPECT_TRUE(storage && reg && protocol && number && radix && range && input);
    }

    QPushButton *button(const char *name) const
    {
        QPushButton *b = dialog.findChild<QPushButton *>(QLatin1String(name));
        EXPECT_NE(b, nullptr) << name;
        return b;
    }

    QPushButton *key(QChar c) const
    {
        const char ch = c.toLatin1();
        std::string name;
        if (ch == '0' || (ch >= '7' && ch <= '9'))
            name = std::string("pushButton") + ch;
        else if (ch >= '1' && ch <= '6')
            name = std::string("pushbtn") + ch;
        else if (ch >= 'A' && ch <= 'F')
            name = std::string("pushbtn") + char(ch - 'A' + 'a');
        else
            name = ch == '.' ? "pushbtndot" : ch == '/' ? "pushbtnslash" : "pushbtncolon";
        return button(name.c_str());
    }

    // Types the text on the dialog's own keypad.
    void type(const QString &text) const
    {
        for (const QChar c : text)
            QTest::mouseClick(key(c), Qt::LeftButton);
    }

    QStringList registers() const
    {
        QStringList names;
        for (int i = 0; i < reg->count(); ++i)
            names << reg->itemText(i);
        return names;
    }

    void choose(QComboBox *combo, const QString &text) const
    {
        const int at = combo->findText(text);
        ASSERT_GE(at, 0) << text.toStdString();
        combo->setCurrentIndex(at);
    }

    QDialog &dialog;
    QComboBox *storage = nullptr;
    QComboBox *reg = nullptr;
    QComboBox *protocol = nullptr;
    QLineEdit *number = nullptr;
    QLabel *radix = nullptr;
    QLabel *range = nullptr;
    QPushButton *input = nullptr;
};

// What a press of the input button showed, the box closed with its OK button.
struct Press
{
    bool boxShown = false;
    QString text;
    QString title;
    bool parentless = false;
    bool onlyOk = false;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

Press pressInput(Form &form)
{
    Press seen;
    QTimer closer;
    closer.setInterval(0);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen.boxShown = true;
        seen.text = box->text();
        seen.title = box->windowTitle();
        seen.parentless = box->parentWidget() == nullptr;
        seen.onlyOk = box->buttons().size() == 1 && box->button(QMessageBox::Ok);
        seen.icon = box->icon();
        box->button(QMessageBox::Ok)->click();
    });
    closer.start();
    QTest::mouseClick(form.input, Qt::LeftButton);
    closer.stop();
    return seen;
}

void show(QDialog &dialog)
{
    dialog.show();
    dialog.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
}

class AddressDialog : public addressproject::AddressProjectTest
{
protected:
    QVector<LinkInfo> &links() { return window->m_pSysParameter->links; }
};

INSTANTIATE_TEST_SUITE_P(Languages, AddressDialog, ::testing::Values(0, 1),
                         [](const auto &info) { return info.param ? "English" : "Chinese"; });

TEST_P(AddressDialog, FormShowsItsTextsInTheInterfaceLanguage)
{
    PlcAddr target;
    AddressInputDialog dialog(&target, QStringLiteral("LB0"), 0);
    Form f(dialog);
    EXPECT_EQ(dialog.windowTitle(), text("地址输入", "Addr entry"));
    EXPECT_EQ(dialog.size(), QSize(380, 310));
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_EQ(dialog.findChild<QLabel *>(QStringLiteral("radix"))->text(), text("输入类型：", "InputType"));
    EXPECT_EQ(dialog.findChild<QLabel *>(QStringLiteral("range"))->text(), text("地址范围：", "AddressRange"));
    // Each caption ends before its value begins, and the value stays inside the dialog.
    for (const auto &[caption, value] : {std::pair{"radix", f.radix}, std::pair{"range", f.range}}) {
        const QLabel *label = dialog.findChild<QLabel *>(QLatin1String(caption));
        EXPECT_LT(label->x() + label->sizeHint().width(), value->x()) << caption;
        EXPECT_LE(value->geometry().right(), dialog.width());
        EXPECT_GE(value->width(), value->sizeHint().width());
    }
    EXPECT_EQ(f.button("pushbtnclear")->text(), text("清除", "CLR"));
    EXPECT_EQ(f.button("pushbtnback")->text(), text("后退", "Back"));
    EXPECT_EQ(f.button("pushbtnquit")->text(), text("离开", "ESC"));
    EXPECT_EQ(f.input->text(), text("输入", "Address Entry"));
    EXPECT_EQ(f.key(QLatin1Char('7'))->text(), QStringLiteral("7"));
    EXPECT_EQ(f.key(QLatin1Char(':'))->text(), QStringLiteral(":"));

    // Internal memory first, then the links that hold something to address, by name.
    QStringList linkTexts;
    for (int i = 0; i < f.storage->count(); ++i)
        linkTexts << f.storage->itemText(i);
    EXPECT_EQ(linkTexts, QStringList({text("内部存储器", "Internal memory"), QStringLiteral("COM1"),
                                      QStringLiteral("COM2"), QStringLiteral("NET")}));

    // Only the input button can take the focus, so it is the one Enter presses.
    for (QPushButton *b : dialog.findChildren<QPushButton *>()) {
        if (b == f.input)
            EXPECT_EQ(b->focusPolicy(), Qt::StrongFocus);
        else
            EXPECT_EQ(b->focusPolicy(), Qt::NoFocus) << b->objectName().toStdString();
    }
    EXPECT_TRUE(f.input->isDefault());
    EXPECT_EQ(f.number->focusPolicy(), Qt::ClickFocus);
}

struct PresetCase
{
    const char *text;
    int kind;
    const char *link;     // the link list's text; null for internal memory
    const char *device;   // the protocol list's text
    const char *reg;
    const char *number;
    bool numberShown;
    int radix;
    const char *range;    // null: the internal range
};

TEST_P(AddressDialog, OpensPresetFromTheFieldText)
{
    const QString wordName = QStringLiteral("Sys_CurSec");
    ASSERT_TRUE(isSysRegisterWord(wordName));
    const PresetCase cases[] = {
        {"LB12", 0, nullptr, "", "LB", "12", true, 10, nullptr},
        // The check accepts the lower-case text; the list spells the register "LW".
        {"lw7", 1, nullptr, "", "LW", "7", true, 10, nullptr},
        {"abc", 0, nullptr, "", "LB", "0", true, 10, nullptr},
        {"", 1, nullptr, "", "LW", "0", true, 10, nullptr},
        {"Sys_CurSec", 1, nullptr, "", "Sys_CurSec", "", false, 10, nullptr},
        {"Sys_CurSec", 0, nullptr, "", "LB", "", true, 10, nullptr},
        {"[PLC2]D12", 1, "COM2", "PLC2", "D", "12", true, 10, "0-8191"},
        {"[PLC1]X17", 0, "COM1", "PLC1", "X", "17", true, 8, "0-377"},
        {"[PLC1]D_BIT2.03", 0, "COM1", "PLC1", "D_BIT", "2.03", true, 10, "0.00-7999.15"},
        {"[SIE]HX1F", 1, "COM1", "SIE", "HX", "1F", true, 16, "0-FFF"},
        {"[PLC3]D5", 1, "NET", "PLC3", "D", "5", true, 10, "0-7999"},
        // Two devices named PLC1: the address names the one on the first link.
        {"[PLC1]D100", 1, "COM1", "PLC1", "D", "100", true, 10, "0-7999"},
        // A device that was deleted from the project: opened as an invalid text.
        {"[GONE]D100", 1, nullptr, "", "LW", "0", true, 10, nullptr},
        {"[PLC2]D100", 0, nullptr, "", "LB", "0", true, 10, nullptr},
    };
    for (const PresetCase &c : cases) {
        SCOPED_TRACE(std::string(c.text) + " kind " + std::to_string(c.kind));
        PlcAddr target = untouchedAddr();
        AddressInputDialog dialog(&target, u(c.text), c.kind);
        Form f(dialog);
        show(dialog);
        EXPECT_EQ(f.storage->currentText(), c.link ? u(c.link) : text("内部存储器", "Internal memory"));
        EXPECT_EQ(f.protocol->isVisible(), c.link != nullptr);
        EXPECT_EQ(f.protocol->currentText(), u(c.device));
        EXPECT_EQ(f.reg->currentText(), u(c.reg));
        EXPECT_EQ(f.number->text(), u(c.number));
        EXPECT_EQ(f.number->isVisible(), c.numberShown);
        // The first key replaces the whole preset number.
        EXPECT_EQ(f.number->selectedText(), u(c.number));
        EXPECT_EQ(f.radix->text(), c.radix == 16 ? text("16进制", "16-Mary")
                                   : c.radix == 8 ? text("8进制", "8-Mary") : text("10进制", "10-Mary"));
        EXPECT_EQ(f.range->text(), c.range ? u(c.range) : QStringLiteral("0~65535"));
        EXPECT_EQ(target, untouchedAddr());
    }
}

TEST_P(AddressDialog, OpensPresetFromTheRecord)
{
    struct RecordCase
    {
        int kind;
        int link;
        const char *reg;
        const char *number;
        const char *expectLink;   // null: no link chosen
        const char *expectDevice;
        const char *expectReg;    // "" for no register chosen
    };
    const RecordCase cases[] = {
        {1, 0, "LW", "12", "", "", "LW"},
        {0, 0, "LB", "3", "", "", "LB"},
        {1, 0, "Sys_CurSec", "0", "", "", "Sys_CurSec"},
        // The link's first device is shown, whichever device the record names; its register
        // only when that device has it.
        {1, 2, "IW", "5", "COM2", "PLC2", "IW"},
        {1, 1, "IW", "5", "COM1", "PLC1", ""},
        {0, 6, "X", "17", "NET", "PLC3", "X"},
        // A link that the list leaves out, and one that is gone. With no link chosen, nothing
        // leads to the device of the link without a name either.
        {0, 3, "X", "1", nullptr, "", ""},
        {0, 9, "X", "1", nullptr, "", ""},
    };
    for (const RecordCase &c : cases) {
        SCOPED_TRACE(std::string(c.reg) + " on link " + std::to_string(c.link));
        window->m_nAddrKind = c.kind;
        PlcAddr target = untouchedAddr();
        target.nLinkNo = qint8(c.link);
        target.sRegister = u(c.reg);
        target.sNumber = u(c.number);
        const PlcAddr before = target;
        AddressInputDialog dialog(&target);
        Form f(dialog);
        show(dialog);
        if (!c.expectLink)
            EXPECT_EQ(f.storage->currentIndex(), -1);
        else
            EXPECT_EQ(f.storage->currentText(), *c.expectLink ? u(c.expectLink) : text("内部存储器", "Internal memory"));
        EXPECT_EQ(f.protocol->currentText(), u(c.expectDevice));
        EXPECT_EQ(f.reg->currentText(), u(c.expectReg));
        EXPECT_EQ(f.number->text(), u(c.number));
        EXPECT_EQ(f.number->selectedText(), u(c.number));
        EXPECT_EQ(target, before);
        if (!c.expectLink) {
            // Nothing can be entered on a link that is not there.
            const Press press = pressInput(f);
            EXPECT_TRUE(press.boxShown);
            EXPECT_EQ(press.text, text("没有添加该连接口！", "No add connection interface!"));
            EXPECT_EQ(target, before);
            EXPECT_NE(dialog.result(), QDialog::Accepted);
        }
    }
}

// The refusal box's message of each result code, as the dialog's own table gives it: the
// dialog names a connection where the field checks name a protocol, and words its English apart.
struct RefusalCase
{
    int code;
    const char *chinese;
    const char *english;
};

const RefusalCase kRefusals[] = {
    {5, "地址值超出范围！", "Address value is out of range！"},
    {6, "寄存器类型与地址要求不匹配！", "Register type and address does not match!"},
    {8, "输入地址不能为空！", "Input address does't empty!"},
    {9, "没有添加该连接口！", "No add connection interface!"},
    {10, "输入格式错误！", "Input format error!"},
    // Every other code of the library is a format error.
    {0, "输入格式错误！", "Input format error!"},
    {2, "输入格式错误！", "Input format error!"},
    {3, "输入格式错误！", "Input format error!"},
    {7, "输入格式错误！", "Input format error!"},
    {-1, "输入格式错误！", "Input format error!"},
};

TEST_P(AddressDialog, RefusalBoxSaysTheDialogsOwnMessageOfEachCode)
{
    for (const RefusalCase &c : kRefusals) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(AddressInputDialog::refusalText(c.code), text(c.chinese, c.english));
    }
}

struct EntryCase
{
    int kind;
    const char *link;   // null: internal memory
    const char *device;
    const char *reg;
    const char *keys;
    int code;           // 1 accepted, else the code whose message shows
    const char *text;   // the accepted address text
};

TEST_P(AddressDialog, AcceptsExactlyWhatTheCheckAccepts)
{
    const EntryCase cases[] = {
        {0, nullptr, nullptr, "LB", "12", 1, "LB12"},
        {0, nullptr, nullptr, "LB", "65535", 1, "LB65535"},
        {0, nullptr, nullptr, "LB", "65536", 5, nullptr},
        {0, nullptr, nullptr, "LB", "99999999999", 5, nullptr},
        {0, nullptr, nullptr, "LB", "0012", 1, "LB0012"},
        {1, nullptr, nullptr, "LB", "5", 10, nullptr},
        {0, nullptr, nullptr, "RWI", "5", 10, nullptr},
        {1, nullptr, nullptr, "RWI", "65535", 1, "RWI65535"},
        {0, nullptr, nullptr, "LB", "", 8, nullptr},
        {0, nullptr, nullptr, "LB", "1A", 10, nullptr},
        {1, nullptr, nullptr, "LW", "1.5", 10, nullptr},
        // A system register is a whole address: the hidden number does not count.
        {1, nullptr, nullptr, "Sys_CurSec", "", 1, "Sys_CurSec"},
        {1, nullptr, nullptr, "Sys_CurSec", "77", 1, "Sys_CurSec"},
        {1, "COM2", "PLC2", "D", "100", 1, "[PLC2]D100"},
        {1, "COM2", "PLC2", "D", "8192", 5, nullptr},
        {1, "COM2", "PLC2", "D", "", 8, nullptr},
        {1, "COM2", "PLC1", "IW", "511", 1, "[PLC1]IW511"},
        {0, "COM1", "PLC1", "X", "17", 1, "[PLC1]X17"},
        {0, "COM1", "PLC1", "X", "8", 3, nullptr},
        {0, "COM1", "PLC1", "D_BIT", "10.15", 1, "[PLC1]D_BIT10.15"},
        {0, "COM1", "PLC1", "D_BIT", "10.16", 5, nullptr},
        {1, "COM1", "SIE", "HX", "FFF", 1, "[SIE]HXFFF"},
        {1, "COM1", "SIE", "HX", "1000", 5, nullptr},
        {0, "COM1", "SIE", "I", "8", 3, nullptr},
        {1, "NET", "PLC3", "32CV", "200", 1, "[PLC3]32CV200"},
    };
    for (const EntryCase &c : cases) {
        SCOPED_TRACE(std::string(c.reg) + " " + c.keys);
        PlcAddr target = untouchedAddr();
        AddressInputDialog dialog(&target, QString(), c.kind);
        Form f(dialog);
        show(dialog);
        if (c.link) {
            f.choose(f.storage, u(c.link));
            f.choose(f.protocol, u(c.device));
        }
        f.choose(f.reg, u(c.reg));
        QTest::mouseClick(f.button("pushbtnclear"), Qt::LeftButton);
        f.type(u(c.keys));
        const Press press = pressInput(f);
        if (c.code == 1) {
            EXPECT_FALSE(press.boxShown) << press.text.toStdString();
            EXPECT_EQ(dialog.result(), QDialog::Accepted);
            EXPECT_EQ(target.sText, u(c.text));
            EXPECT_EQ(target.nAddrType, c.kind);
        } else {
            EXPECT_TRUE(press.boxShown);
            const RefusalCase *refusal = nullptr;
            for (const RefusalCase &r : kRefusals)
                refusal = r.code == c.code ? &r : refusal;
            ASSERT_NE(refusal, nullptr);
            EXPECT_EQ(press.text, text(refusal->chinese, refusal->english));
            EXPECT_EQ(target, untouchedAddr());
            EXPECT_TRUE(dialog.isVisible());
        }
    }
}

TEST_P(AddressDialog, AcceptedEntryWritesExactlyTheAddressShown)
{
    // Internal memory: every field the entry names, the length left alone.
    {
        PlcAddr target = untouchedAddr();
        AddressInputDialog dialog(&target, QStringLiteral("LB12"), 0);
        Form f(dialog);
        show(dialog);
        EXPECT_FALSE(pressInput(f).boxShown);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(target.nLinkNo, 0);
        EXPECT_EQ(target.sText, QStringLiteral("LB12"));
        EXPECT_EQ(target.sNumber, QStringLiteral("12"));
        EXPECT_EQ(target.nRegIndex, 0);
        EXPECT_EQ(target.nStation, 100);
        EXPECT_EQ(target.sRegister, QStringLiteral("LB"));
        EXPECT_EQ(target.nAddrType, 0);
        EXPECT_TRUE(target.sLinkName.isEmpty());
        EXPECT_EQ(target.nLength, 7);
    }
    // A preset text in another letter case is written as the lists show it.
    {
        PlcAddr target = untouchedAddr();
        AddressInputDialog dialog(&target, QStringLiteral("lw7"), 1);
        Form f(dialog);
        show(dialog);
        EXPECT_FALSE(pressInput(f).boxShown);
        EXPECT_EQ(target.sText, QStringLiteral("LW7"));
        EXPECT_EQ(target.sRegister, QStringLiteral("LW"));
        EXPECT_EQ(target.nRegIndex, 1);
    }
    // A device address, then the same address opened again from the text it was given, before
    // and after compiling it: the same link, device, register and number each time.
    PlcAddr target = untouchedAddr();
    {
        AddressInputDialog dialog(&target, QString(), 1);
        Form f(dialog);
        show(dialog);
        f.choose(f.storage, QStringLiteral("COM2"));
        f.choose(f.reg, QStringLiteral("SD"));
        f.type(QStringLiteral("7"));
        const QString shown = QLatin1Char('[') + f.protocol->currentText() + QLatin1Char(']') + f.reg->currentText() +
                              f.number->text();
        EXPECT_FALSE(pressInput(f).boxShown);
        EXPECT_EQ(target.sText, shown);
        EXPECT_EQ(target.sText, QStringLiteral("[PLC2]SD7"));
        EXPECT_EQ(target.nLinkNo, 2);
        EXPECT_EQ(target.sLinkName, QStringLiteral("PLC2"));
        EXPECT_EQ(target.sRegister, QStringLiteral("SD"));
        EXPECT_EQ(target.sNumber, QStringLiteral("7"));
        EXPECT_EQ(target.nRegIndex, f.reg->findText(QStringLiteral("SD")));
        EXPECT_EQ(target.nStation, 0);
        EXPECT_EQ(target.nLength, 7);
    }
    auto reopened = [&](const PlcAddr &record) {
        PlcAddr scratch = record;
        AddressInputDialog dialog(&scratch, record.sText, 1);
        Form f(dialog);
        return QStringList{f.storage->currentText(), f.protocol->currentText(), f.reg->currentText(), f.number->text()};
    };
    const QStringList first = reopened(target);
    EXPECT_EQ(first, QStringList({QStringLiteral("COM2"), QStringLiteral("PLC2"), QStringLiteral("SD"),
                                  QStringLiteral("7")}));
    UsedAddrMap used;
    CompiledAddr compiled{};
    QString error;
    const PlcAddr beforeCompile = target;
    EXPECT_TRUE(compileAddress(links(), &used, target, &compiled, AddrUseArgs(), &error)) << error.toStdString();
    EXPECT_EQ(target, beforeCompile);
    EXPECT_EQ(reopened(target), first);
}

TEST_P(AddressDialog, RefusedEntryStaysOpenForACorrection)
{
    PlcAddr target = untouchedAddr();
    AddressInputDialog dialog(&target, QStringLiteral("LB1"), 0);
    Form f(dialog);
    show(dialog);
    QTest::mouseClick(f.button("pushbtnclear"), Qt::LeftButton);
    f.type(QStringLiteral("65536"));
    const Press refused = pressInput(f);
    EXPECT_TRUE(refused.boxShown);
    EXPECT_EQ(refused.text, text("地址值超出范围！", "Address value is out of range！"));
    // A plain box of its own: no parent, no title, no icon, one OK button.
    EXPECT_TRUE(refused.parentless);
    EXPECT_TRUE(refused.title.isEmpty());
    EXPECT_EQ(refused.icon, QMessageBox::NoIcon);
    EXPECT_TRUE(refused.onlyOk);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(target, untouchedAddr());
    EXPECT_EQ(dialog.focusWidget(), f.number);
    EXPECT_EQ(f.number->selectedText(), QStringLiteral("65536"));

    // The next key replaces the refused number; the next press accepts it.
    f.type(QStringLiteral("6"));
    EXPECT_EQ(f.number->text(), QStringLiteral("6"));
    EXPECT_FALSE(pressInput(f).boxShown);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(target.sText, QStringLiteral("LB6"));
}

TEST_P(AddressDialog, KeypadEditsTheNumberWithoutTakingTheFocus)
{
    PlcAddr target = untouchedAddr();
    AddressInputDialog dialog(&target, QStringLiteral("LB12"), 0);
    Form f(dialog);
    show(dialog);
    EXPECT_TRUE(f.number->hasFocus());

    // Right after opening, a key replaces the whole number.
    f.type(QStringLiteral("A"));
    EXPECT_EQ(f.number->text(), QStringLiteral("A"));
    // Every key inserts its sign at the cursor, whatever the register's base.
    QTest::mouseClick(f.button("pushbtnclear"), Qt::LeftButton);
    EXPECT_TRUE(f.number->text().isEmpty());
    f.type(QStringLiteral("1234567890ABCDEF./:"));
    EXPECT_EQ(f.number->text(), QStringLiteral("1234567890ABCDEF./:"));
    f.number->setText(QStringLiteral("13"));
    f.number->setCursorPosition(1);
    f.type(QStringLiteral("2"));
    EXPECT_EQ(f.number->text(), QStringLiteral("123"));
    EXPECT_TRUE(f.number->hasFocus());

    // Back drops the last character wherever the cursor is; an empty edit stays empty.
    f.number->setCursorPosition(0);
    QTest::mouseClick(f.button("pushbtnback"), Qt::LeftButton);
    EXPECT_EQ(f.number->text(), QStringLiteral("12"));
    QTest::mouseClick(f.button("pushbtnclear"), Qt::LeftButton);
    QTest::mouseClick(f.button("pushbtnback"), Qt::LeftButton);
    EXPECT_TRUE(f.number->text().isEmpty());

    // Enter in the number edit presses the input button.
    f.type(QStringLiteral("9"));
    QTest::keyClick(f.number, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(target.sText, QStringLiteral("LB9"));
}

TEST_P(AddressDialog, LeavingWritesNothing)
{
    for (int way = 0; way < 2; ++way) {
        PlcAddr target = untouchedAddr();
        AddressInputDialog dialog(&target, QStringLiteral("LW3"), 1);
        Form f(dialog);
        show(dialog);
        f.type(QStringLiteral("5"));
        if (way == 0)
            QTest::mouseClick(f.button("pushbtnquit"), Qt::LeftButton);
        else
            QTest::keyClick(f.number, Qt::Key_Escape);
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(target, untouchedAddr());
    }
}

TEST_P(AddressDialog, ListsFollowTheLinkTheDeviceAndTheKind)
{
    QStringList bitInternal{QStringLiteral("LB"), QStringLiteral("LW"), QStringLiteral("RWI")};
    QStringList wordInternal = bitInternal;
    bitInternal += sysRegisterNames(false);
    wordInternal += sysRegisterNames(true);

    PlcAddr target;
    AddressInputDialog bits(&target, QString(), 0);
    Form b(bits);
    show(bits);
    EXPECT_EQ(b.registers(), bitInternal);
    EXPECT_FALSE(b.protocol->isVisible());

    b.choose(b.storage, QStringLiteral("COM1"));
    EXPECT_TRUE(b.protocol->isVisible());
    EXPECT_EQ(b.protocol->count(), 2);
    EXPECT_EQ(b.protocol->currentText(), QStringLiteral("PLC1"));
    EXPECT_EQ(b.registers(), QStringList({"X", "Y", "M", "SM", "S", "T", "C", "D_BIT"}));
    EXPECT_EQ(b.reg->currentText(), QStringLiteral("X"));
    EXPECT_EQ(b.radix->text(), text("8进制", "8-Mary"));
    EXPECT_EQ(b.range->text(), QStringLiteral("0-377"));
    b.choose(b.reg, QStringLiteral("SM"));
    EXPECT_EQ(b.radix->text(), text("10进制", "10-Mary"));
    EXPECT_EQ(b.range->text(), QStringLiteral("8000-8511"));

    // A device that only the catalogue describes: its lists.
    b.choose(b.protocol, QStringLiteral("SIE"));
    EXPECT_EQ(b.registers(), QStringList({"I"}));
    EXPECT_EQ(b.radix->text(), text("8进制", "8-Mary"));
    EXPECT_EQ(b.range->text(), QStringLiteral("0-177"));

    // The second link's PLC1 is the device shown: its own registers, not those of the first
    // PLC1 of the project.
    b.choose(b.storage, QStringLiteral("COM2"));
    EXPECT_EQ(b.protocol->currentText(), QStringLiteral("PLC2"));
    b.choose(b.protocol, QStringLiteral("PLC1"));
    EXPECT_EQ(b.registers(), QStringList({"X", "Y", "M", "H", "C", "T", "D_BIT"}));
    EXPECT_EQ(b.range->text(), QStringLiteral("0-9999"));

    b.choose(b.storage, QStringLiteral("NET"));
    EXPECT_EQ(b.protocol->currentText(), QStringLiteral("PLC3"));
    EXPECT_EQ(b.registers(), QStringList({"X", "Y", "M", "SM", "S", "T", "C"}));

    // Back to internal memory: no device list, the bit register first.
    b.storage->setCurrentIndex(0);
    EXPECT_FALSE(b.protocol->isVisible());
    EXPECT_EQ(b.protocol->count(), 0);
    EXPECT_EQ(b.reg->currentText(), QStringLiteral("LB"));
    EXPECT_EQ(b.range->text(), QStringLiteral("0~65535"));

    // Words: a system register hides the number, a link shows it again.
    AddressInputDialog words(&target, QString(), 1);
    Form w(words);
    show(words);
    EXPECT_EQ(w.registers(), wordInternal);
    EXPECT_EQ(w.reg->currentText(), QStringLiteral("LW"));
    w.choose(w.reg, QStringLiteral("Sys_CurSec"));
    EXPECT_FALSE(w.number->isVisible());
    EXPECT_EQ(w.range->text(), QStringLiteral("0~65535"));
    w.choose(w.storage, QStringLiteral("COM1"));
    EXPECT_TRUE(w.number->isVisible());
    EXPECT_EQ(w.registers(), QStringList({"D", "SD", "R", "CV", "TV", "32CV"}));
    w.choose(w.protocol, QStringLiteral("SIE"));
    EXPECT_EQ(w.registers(), QStringList({"VW", "HX"}));
    w.choose(w.reg, QStringLiteral("HX"));
    EXPECT_EQ(w.radix->text(), text("16进制", "16-Mary"));
    EXPECT_EQ(w.range->text(), QStringLiteral("0-FFF"));
}

TEST_P(AddressDialog, InternalRangeIsThePanelModels)
{
    project->setAddrRange(100);
    {
        PlcAddr target;
        AddressInputDialog dialog(&target, QStringLiteral("LB100"), 0);
        Form f(dialog);
        EXPECT_EQ(f.range->text(), QStringLiteral("0~100"));
        EXPECT_EQ(f.number->text(), QStringLiteral("100"));
    }
    // A model the catalogue lacks allows number 0 only.
    window->m_pSysParameter->model.modelName = QStringLiteral("NoSuchModel");
    PlcAddr target = untouchedAddr();
    AddressInputDialog dialog(&target, QStringLiteral("LB1"), 0);
    Form f(dialog);
    show(dialog);
    EXPECT_EQ(f.range->text(), QStringLiteral("0~0"));
    EXPECT_EQ(f.number->text(), QStringLiteral("0"));
    f.type(QStringLiteral("1"));
    EXPECT_EQ(pressInput(f).text, text("地址值超出范围！", "Address value is out of range！"));
    QTest::mouseClick(f.button("pushbtnclear"), Qt::LeftButton);
    f.type(QStringLiteral("0"));
    EXPECT_FALSE(pressInput(f).boxShown);
    EXPECT_EQ(target.sText, QStringLiteral("LB0"));
}

// The next value above (step 1) or below (step -1) a number text of a register.
QString neighbour(const QString &number, int radix, bool bitInWord, int step)
{
    if (bitInWord) {
        const QStringList parts = number.split(QLatin1Char('.'));
        const qlonglong word = parts.at(0).toLongLong(nullptr, radix) + step;
        return QString::number(word, radix).toUpper() + (step > 0 ? QStringLiteral(".00") : QStringLiteral(".15"));
    }
    return QString::number(number.toLongLong(nullptr, radix) + step, radix).toUpper();
}

int libraryCheck(const ProtocolInfo &device, const QString &reg, const QString &number, int kind)
{
    CommonDllAddrArg arg{Gb2312Codec::fromUnicode(device.manufacturer).toStdString(),
                         Gb2312Codec::fromUnicode(device.protocol).toStdString(), std::string()};
    CommonDllAddrRecord rec{};
    rec.length = 1;
    rec.station = device.commSetting1;
    std::strncpy(rec.registerName, reg.toLatin1().constData(), 31);
    std::strncpy(rec.number, number.toLatin1().constData(), 31);
    rec.tail = 1;
    return checkAddrCorrect(arg, rec, kind + 1);
}

TEST_P(AddressDialog, RadixAndRangeShownAreWhatTheCheckAccepts)
{
    // Every protocol of the drivers' agreement table, and a driver only the catalogue knows.
    std::set<std::pair<std::string, std::string>> protocols;
    for (const AddressMapRow &row : kAddressMapRows)
        protocols.insert({row.manufacturer, row.protocol});
    protocols.insert({"SIEMENS", "Siemens_S7_200"});
    ASSERT_GE(protocols.size(), 7u);

    for (const auto &[maker, protocol] : protocols) {
        SCOPED_TRACE(protocol);
        LinkInfo link(0, QStringLiteral("COM1"));
        const ProtocolInfo device =
            project->device(QStringLiteral("P"), QString::fromStdString(maker), QString::fromStdString(protocol), 1);
        link.protocols = {device};
        links() = {link};
        const PlcProtocolDef *def = PlcRegisterTable::findProtocol(protocol);

        for (int kind : {0, 1}) {
            PlcAddr target;
            AddressInputDialog dialog(&target, QString(), kind);
            Form f(dialog);
            f.choose(f.storage, QStringLiteral("COM1"));
            const QStringList shown = f.registers();
            EXPECT_FALSE(shown.isEmpty());
            if (def) {
                // Exactly the protocol's registers of the kind.
                QStringList expected;
                for (int i = 0; i < def->registerCount; ++i) {
                    const PlcRegKind k = def->registers[i].kind;
                    if ((k == PlcRegKind::Bit || k == PlcRegKind::BitInWord) == (kind == 0))
                        expected << QString::fromLatin1(def->registers[i].name);
                }
                EXPECT_EQ(shown, expected);
            }
            for (const QString &reg : shown) {
                SCOPED_TRACE(reg.toStdString());
                f.choose(f.reg, reg);
                const QString base = f.radix->text();
                const int radix = base == text("16进制", "16-Mary") ? 16 : base == text("8进制", "8-Mary") ? 8 : 10;
                ASSERT_TRUE(radix != 10 || base == text("10进制", "10-Mary"));
                const QStringList bounds = f.range->text().split(QLatin1Char('-'));
                ASSERT_EQ(bounds.size(), 2) << f.range->text().toStdString();
                const bool bitInWord = bounds.at(0).contains(QLatin1Char('.'));
                EXPECT_EQ(libraryCheck(device, reg, bounds.at(0), kind), kAddrValid);
                EXPECT_EQ(libraryCheck(device, reg, bounds.at(1), kind), kAddrValid);
                EXPECT_EQ(libraryCheck(device, reg, neighbour(bounds.at(1), radix, bitInWord, 1), kind), kAddrOutOfRange);
                if (bounds.at(0).toLongLong(nullptr, radix) > 0 || (bitInWord && bounds.at(0).toDouble() > 0)) {
                    EXPECT_EQ(libraryCheck(device, reg, neighbour(bounds.at(0), radix, bitInWord, -1), kind),
                              kAddrOutOfRange);
                }
                // The first digit beyond the base is not a number of the register.
                if (radix < 16 && !bitInWord) {
                    EXPECT_EQ(libraryCheck(device, reg, radix == 8 ? QStringLiteral("8") : QStringLiteral("A"), kind),
                              kAddrFormatError);
                }
                // The register is of the kind it is listed for.
                EXPECT_EQ(libraryCheck(device, reg, bounds.at(0), 1 - kind), kAddrKindMismatch);
            }
        }
    }
}

TEST_P(AddressDialog, EveryMappedAddressIsEnteredAndCompiledAsTheDriversExpect)
{
    for (const AddressMapRow &row : kAddressMapRows) {
        SCOPED_TRACE(std::string(row.protocol) + " " + row.reg + row.number);
        LinkInfo link(0, QStringLiteral("COM1"));
        link.protocols = {project->device(QStringLiteral("P"), QLatin1String(row.manufacturer),
                                          QLatin1String(row.protocol), 1)};
        links() = {link};
        PlcAddr target;
        AddressInputDialog dialog(&target, QString(), row.kind);
        Form f(dialog);
        show(dialog);
        f.choose(f.storage, QStringLiteral("COM1"));
        f.choose(f.reg, QLatin1String(row.reg));
        f.type(QLatin1String(row.number));
        const Press press = pressInput(f);
        ASSERT_FALSE(press.boxShown) << press.text.toStdString();
        EXPECT_EQ(target.sText, QStringLiteral("[P]") + QLatin1String(row.reg) + QLatin1String(row.number));

        UsedAddrMap used;
        CompiledAddr compiled{};
        QString error;
        ASSERT_TRUE(compileAddress(links(), &used, target, &compiled, AddrUseArgs(), &error)) << error.toStdString();
        EXPECT_EQ(char(compiled.regCode), row.area);
        EXPECT_EQ(compiled.offset(), row.element);
    }
}

} // namespace
