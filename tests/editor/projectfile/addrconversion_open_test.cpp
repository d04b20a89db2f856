// Addresses of older records converted as a project is opened: the links the file stores come
// first, so the addresses of the settings and of the screens' items that follow are converted by
// the protocols of the project being opened, not by those of the one before it.
#include <gtest/gtest.h>

#include "mainwindow.h"
#include "projectfixture.h"
#include "switchitem.h"
#include "windowinsettings.h"

#include <QMessageBox>

namespace {

PlcAddr plcAddr(const QString &register_, const QString &number)
{
    PlcAddr a;
    a.nLinkNo = 1;
    a.nAddrType = 0;
    a.sLinkName = QStringLiteral("PLC");
    a.sRegister = register_;
    a.sNumber = number;
    a.sText = QStringLiteral("[PLC]") + register_ + number;
    return a;
}

class AddrConversionOnOpen : public WindowInSettingsFolder
{
public:
    // Opens a file whose one link holds a device of the protocol, with a bit of a CP1H area on
    // its screen's switch and a timer in the panel status.
    void openWithProtocol(const QString &protocol)
    {
        SysParameter sys;
        sys.model.modelName = QStringLiteral("EK070A");
        ProtocolInfo device;
        device.deviceName = QStringLiteral("PLC");
        device.manufacturer = QStringLiteral("OMRON");
        device.protocol = protocol;
        LinkInfo link;
        link.name = QStringLiteral("COM1");
        link.protocols = {device};
        sys.links = {link};
        ProjectSysData data;
        data.hmiStatus.bCurSceneId = true;
        data.hmiStatus.sCurSceneAddr = plcAddr(QStringLiteral("T"), QStringLiteral("7"));
        auto *button = new SwitchItem;
        button->initDefault();
        button->m_nSwitchType = SwitchItem::BitSwitch;
        button->m_bitOperation.address = plcAddr(QStringLiteral("CIO_BIT"), QStringLiteral("10.1"));
        std::unique_ptr<TvnDrawScene> screen(makeScene(0, QString::fromUtf8("画面1"), false));
        screen->addItemEx(button, 7);
        QByteArray bytes;
        {
            TvnDataStream out(&bytes, QIODevice::WriteOnly);
            out << QStringLiteral("TolvaneStudio-V1.0.2") << qint32(114) << QString() << sys;
            saveSystemData(out, &data);
            out << qint32(1);
            TvnDrawScene::saveScene(out, screen.get());
            out << qint32(0) << qint32(0) << qint32(1) << ProjectInfo() << quint32(0);
        }
        const QString path = settings.path(QStringLiteral("cp1h.xdh"));
        ASSERT_TRUE(writeFile(path, bytes));
        ModalAnswerer boxes(QMessageBox::Ok);
        window->createopenprodlg(path);
        ASSERT_FALSE(window->m_bNoProject) << boxes.texts.join(QLatin1Char('|')).toStdString();
    }
    SwitchItem *openedSwitch() const
    {
        for (QGraphicsItem *item : window->m_sceneList.value(0)->items())
            if (auto *s = dynamic_cast<SwitchItem *>(item))
                return s;
        return nullptr;
    }
};

TEST_F(AddrConversionOnOpen, AProjectWithTheCp1hProtocolConvertsItsScreensAndSettings)
{
    struct Case
    {
        const char *protocol;
        const char *bit, *bitNumber, *timer, *timerNumber;
    };
    const Case cases[] = {
        {"OMRON_CP1H", "[PLC]CIO_BIT10.01", "10.01", "[PLC]T7.00", "7.00"},
        {"OMRON_CJ", "[PLC]CIO_BIT10.1", "10.1", "[PLC]T7", "7"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.protocol);
        openWithProtocol(QLatin1String(c.protocol));
        SwitchItem *button = openedSwitch();
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->m_bitOperation.address.sText.toStdString(), c.bit);
        EXPECT_EQ(button->m_bitOperation.address.sNumber.toStdString(), c.bitNumber);
        const PlcAddr &timer = window->m_pProjectSysData->hmiStatus.sCurSceneAddr;
        EXPECT_EQ(timer.sText.toStdString(), c.timer);
        EXPECT_EQ(timer.sNumber.toStdString(), c.timerNumber);
    }
}

} // namespace
