// The meter page's range edits and monitor address as a user finishes them: a range finished in
// the edits is what the preview draws, a data type's limits clamp only the edits, and a refused
// address leaves the record alone.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "../movetrack/dialogharness.h"
#include "chartitem.h"
#include "meterfigure.h"
#include "qchartmeter.h"

namespace {

QLineEdit *edit(QChartMeter &page, const char *name)
{
    return page.findChild<QLineEdit *>(QLatin1String(name));
}

// Types into the edit and finishes it with Return, as a user does.
void finish(QLineEdit *e, const QString &text)
{
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, text);
    QTest::keyClick(e, Qt::Key_Return);
}

} // namespace

TEST(MeterPage, ADataTypesLimitsClampTheEditsWhileThePreviewKeepsTheFinishedRange)
{
    std::unique_ptr<MainWindow> window = panelProjectWindow();
    QChartMeter page;
    page.init(nullptr);
    page.show();
    auto *type = page.findChild<QComboBox *>(QStringLiteral("datatype_comboBox"));
    type->setCurrentIndex(3); // 32-bit signed
    finish(edit(page, "min_spinBox"), QStringLiteral("-5"));
    finish(edit(page, "max_spinBox"), QStringLiteral("70000"));
    EXPECT_EQ(page.m_meterPara.dMin, -5.0);
    EXPECT_EQ(page.m_meterPara.dMax, 70000.0);

    type->setCurrentIndex(0); // 16-bit unsigned
    EXPECT_EQ(edit(page, "min_spinBox")->text(), QStringLiteral("0"));
    EXPECT_EQ(edit(page, "max_spinBox")->text(), QStringLiteral("65535"));
    EXPECT_EQ(page.m_meterPara.dMin, -5.0);
    EXPECT_EQ(page.m_meterPara.dMax, 70000.0);
    ChartMeterPara r;
    ASSERT_TRUE(page.save(&r));
    EXPECT_EQ(r.sMin, QStringLiteral("0"));
    EXPECT_EQ(r.sMax, QStringLiteral("65535"));
    EXPECT_EQ(r.dMax, 65535.0);

    // A float range wants four decimals: 12.3 is not finished, so the preview stays, while save
    // stores what the edit shows.
    type->setCurrentIndex(6);
    ChartItem *before = page.m_pMeterItem;
    finish(edit(page, "max_spinBox"), QStringLiteral("12.3"));
    EXPECT_EQ(page.m_pMeterItem, before);
    EXPECT_EQ(page.m_meterPara.dMax, 70000.0);
    ASSERT_TRUE(page.save(&r));
    EXPECT_EQ(r.sMax, QStringLiteral("12.3"));
    EXPECT_EQ(r.dMax, 12.3);
    finish(edit(page, "max_spinBox"), QStringLiteral("12.3456"));
    EXPECT_NE(page.m_pMeterItem, before);
    EXPECT_EQ(page.m_meterPara.dMax, 12.3456);
}

TEST(MeterPage, AnEmptyMonitorAddressIsRefusedUnderItsCaptionAndTheRecordKept)
{
    std::unique_ptr<MainWindow> window = panelProjectWindow();
    QChartMeter page;
    page.init(nullptr);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    QLineEdit *address = edit(page, "Monitor_Address");
    EXPECT_EQ(address->text(), QStringLiteral("LW0"));
    address->clear();
    MessageWatcher boxes;
    ChartMeterPara r;
    r.sMonitorAddr = QStringLiteral("LW7");
    r.sMin = QStringLiteral("kept");
    EXPECT_FALSE(page.save(&r));
    ASSERT_EQ(boxes.texts.size(), 1);
    EXPECT_TRUE(boxes.texts.at(0).startsWith(QStringLiteral("写入地址"))) << boxes.texts.at(0).toStdString();
    EXPECT_EQ(r.sMonitorAddr, QStringLiteral("LW7"));
    EXPECT_EQ(r.sMin, QStringLiteral("kept"));
    EXPECT_EQ(page.focusWidget(), address);
}

// The address dialog stores an internal address with station 100, which the compile writes into
// the compiled address. An OK that changes nothing keeps the stored monitor address whole.
TEST(MeterPage, AnUnchangedSaveKeepsTheStoredMonitorAddress)
{
    std::unique_ptr<MainWindow> window = panelProjectWindow();
    std::unique_ptr<ChartItem> item(MeterFigure::buildMeter(MeterFigure::newMeterPara(), 12, false));
    item->m_nChartType = ChartItem::Meter;
    ChartMeterPara m;
    m.addrMonitor.setDefault(true);
    m.addrMonitor.nStation = 100;
    m.addrMonitor.nRegIndex = 1;
    m.addrMonitor.sText = QStringLiteral("LW5");
    m.addrMonitor.sNumber = QStringLiteral("5");
    m.sMonitorAddr = m.addrMonitor.sText;
    item->setMeterPara(m);
    QChartMeter page;
    page.init(item.get());
    ChartMeterPara r;
    ASSERT_TRUE(page.save(&r));
    EXPECT_EQ(int(r.addrMonitor.nStation), 100);
    EXPECT_TRUE(r.addrMonitor == m.addrMonitor) << r.addrMonitor.sText.toStdString();
}
