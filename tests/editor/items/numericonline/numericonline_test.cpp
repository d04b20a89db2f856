// A numeric entry made through the editor's dialog on a project whose COM1 holds a Modbus RTU
// device, compiled by the editor and run by the online simulator: it shows the register of a
// real Modbus slave (libmodbus) on a pseudo-terminal, follows its changes, and a value typed on
// the keyboard reaches the slave's register.
#include <gtest/gtest.h>

// The simulator's headers come before Qt's, whose keyword macros they use as names.
#include "dialog.h"
#include "itemrecord.h"
#include "linebridge.h"
#include "modbusslave.h"
#include "numkeyboards.h"
#include "onlinesimfixture.h"
#include "ptypair.h"
#include "wm.h"

#include "qvaluebasedlg.h"
#include "qvaluedlg.h"
#include "ui_qvaluebasedlg.h"
#include "ui_qvaluedlg.h"

#include <chrono>
#include <memory>
#include <thread>

namespace {

constexpr int kRegister = 100;  // D100, holding register 40100 of the slave

class NumericOnline : public OnlineSimulatorRun
{
protected:
    static void tap(int x, int y)
    {
        Window_MouseDown(x, y);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        Touch_Release();
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
};

} // namespace

TEST_F(NumericOnline, TheEntryShowsTheSlavesRegisterAndATypedValueReachesIt)
{
    LineBridge line;
    ASSERT_TRUE(line.ok());
    auto slave = std::make_unique<ModbusSlave>(line.peerPath(), 1);
    ASSERT_TRUE(slave->start()) << slave->error();
    slave->setReg(40000 + kRegister, 1234);

    CompileFixture f(1, QString::fromStdString(dir.path()));
    f.window->m_modelParamMap[QStringLiteral("TestPanel")].addrRange = 9999;
    ASSERT_FALSE(f.window->m_pSysParameter->links.isEmpty());
    f.window->m_pSysParameter->links[0].protocols = {modbusDevice()};
    PlcAddr word;
    word.nLinkNo = 1;
    word.sLinkName = QStringLiteral("PLC");
    word.sRegister = QStringLiteral("D");
    word.sNumber = QString::number(kRegister);
    refreshAddrText(word);

    // The user's part: the numeric display command, the PLC word, input allowed, OK.
    const auto boxes = f.window->dialog_runner;
    f.window->dialog_runner = [&](QDialog *dialog) {
        auto *values = qobject_cast<QValueDlg *>(dialog);
        if (!values)
            return boxes(dialog);
        Ui_QValueBaseDlg *base = values->m_pBaseDlg->ui;
        base->Monitor_Address->setText(word.sText);
        base->m_AllowInputckBox->click();
        values->ui->m_okBtn->click();
        return values->result();
    };
    f.window->createvalue();
    ASSERT_NE(f.window->m_pendingItem, nullptr);
    QGraphicsItem *entry = f.window->m_pendingItem;
    f.window->m_pendingItem = nullptr;
    f.screenA->addItemEx(entry, 10);
    entry->setPos(QPointF(300, 150) - entry->sceneBoundingRect().topLeft() + entry->pos());
    ASSERT_TRUE(f.window->StartCompileThread()) << f.outputLines().join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(f.waitForCompile());
    ASSERT_TRUE(f.outputLines().contains(pickText("编译成功...", "Compile Success...")))
        << f.outputLines().join(QLatin1Char('\n')).toStdString();

    startSimulator(line.simulatorPath());
    auto shown = [] {
        for (int i = 0; i < Item_Count && i < ITEM_TABLE_MAX; ++i)
            if (Item_Attr[i].konglx() == KIND_NUMERIC)
                return Item_Attr[i].addr(260)->value;
        return -1.0;
    };
    ASSERT_TRUE(waitFor([&] { return shown() == 1234.0; }, 8000)) << shown();
    slave->setReg(40000 + kRegister, 77);
    ASSERT_TRUE(waitFor([&] { return shown() == 77.0; }, 3000)) << shown();

    // A touch on the entry opens the keyboard; 4, 2 and Ent write 42 to the slave.
    tap(310, 160);
    ASSERT_TRUE(waitFor([] { return Keyboard_Open() != 0; }, 3000));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    for (int id : {2357, 2355, 2364}) {
        Gui_Lock();
        const GuiRect r = Wm_GetWindowRect(Dialog_GetItem(Keyboard_Open(), id));
        Gui_Unlock();
        tap((r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2);
    }
    EXPECT_TRUE(waitFor([&] { return slave->reg(40000 + kRegister) == 42; }, 5000))
        << slave->reg(40000 + kRegister);
    EXPECT_TRUE(waitFor([&] { return shown() == 42.0; }, 3000)) << shown();
}
