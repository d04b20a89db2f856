// A screen with a history trend over a data-log group of one word and a trend graph on the same
// word, both made with their dialogs, side by side; and the pixels each draws in its pen's
// colour inside its plot. Include after the simulator's headers (those of historysimfixture.h,
// itemrecord.h, lcd.h) and the compile fixture.
#ifndef LOGGEDCURVES_H
#define LOGGEDCURVES_H

#include "historysimfixture.h"
#include "itemcloner.h"
#include "itemmodifier.h"
#include "qhistrendattr.h"
#include "qhistrenddisplaydlg.h"
#include "qhistrenddisplaygendlg.h"
#include "qhistrenddisplayxydlg.h"
#include "trendchartattr.h"
#include "trendchartdlg.h"
#include "xytrendgendlg.h"

#include <QLineEdit>
#include <QSpinBox>

#include <functional>

extern int Item_Count;

namespace loggedcurves {

constexpr int kTriggerBit = 30; // LB30: the trend graph draws while it is on
constexpr uint16_t kTrendRed565 = 0xF800;
constexpr uint16_t kHistoryBlue565 = 0x001F;

inline int itemOfKind(int kind)
{
    for (int i = 0; i < Item_Count && i < ITEM_TABLE_MAX; ++i)
        if (Item_Attr[i].konglx() == kind)
            return i;
    return -1;
}

// Pixels of the item's pen colour inside its plot rectangle, off its top and bottom rows: a
// curve held at a pen's limit lies on those rows, whatever its values.
inline int penPixels(int item)
{
    if (item < 0)
        return 0;
    const ItemAttr &a = Item_Attr[item];
    const bool history = a.konglx() == KIND_HIS_TREND;
    const int at = history ? 180 : 160;
    const uint16_t colour = history ? kHistoryBlue565 : kTrendRed565;
    const int x0 = int32_t(a.u32(at)), y0 = int32_t(a.u32(at + 4));
    const int w = int32_t(a.u32(at + 8)), h = int32_t(a.u32(at + 12));
    const uint32_t *frame = LCD_FrameBuffer();
    const int side = LCD_GetSide();
    int n = 0;
    for (int y = y0 + 3; y <= y0 + h - 3; ++y)
        for (int x = x0; x <= x0 + w; ++x)
            n += LCD_Reduce(frame[x + y * side]) == colour ? 1 : 0;
    return n;
}

template <typename Item>
Item *placeCopy(QGraphicsItem *made, TvnDrawScene *screen, const QRectF &at)
{
    QGraphicsItem *copy = nullptr;
    ItemCloner().cloneItem(copy, made);
    auto *item = dynamic_cast<Item *>(copy);
    if (!item)
        return nullptr;
    screen->addItemEx(item, 10);
    {
        ItemModifier modifier(item);
        modifier.setWidth(at.width());
        modifier.setHeight(at.height());
    }
    item->setPos(item->pos() + at.topLeft() - item->sceneBoundingRect().topLeft());
    return item;
}

// The data-log group "oven" samples `word` every second into its channel T1; the history trend
// shows T1 in blue over a minute, the trend graph samples the word every second in red. `adjust`
// sets more of the trend dialog before its OK.
inline void placeOnWord(CompileFixture &f, const PlcAddr &word, const std::function<void(QTrend &)> &adjust = {})
{
    historysim::dropStandInItem(f);
    f.window->m_pProjectSysData->dataLogs = {historysim::everySecond(word, {QStringLiteral("T1")})};

    QHisTrendDisplayDlg historyDialog(nullptr, f.window.get());
    historyDialog.m_pGenDlg->setCheckLineColor(QColor(0, 0, 255));
    historyDialog.m_pXYDlg->findChild<QSpinBox *>(QStringLiteral("X_Hour"))->setValue(0);
    historyDialog.m_pXYDlg->findChild<QSpinBox *>(QStringLiteral("X_Minute"))->setValue(1);
    historyDialog.accept();
    ASSERT_EQ(historyDialog.result(), QDialog::Accepted);
    ASSERT_TRUE(placeCopy<QHistrendAttr>(historyDialog.m_pItem, f.screenA, QRectF(2, 2, 236, 200)));

    QTrend trendDialog(nullptr, f.window.get());
    auto setText = [&](const char *name, const QString &text) {
        auto *edit = trendDialog.m_pGenDlg->findChild<QLineEdit *>(QLatin1String(name));
        ASSERT_NE(edit, nullptr) << name;
        edit->setText(text);
    };
    setText("LE_TriggerAddr", QStringLiteral("LB%1").arg(kTriggerBit));
    setText("LE_ReadAddr", word.sText);
    setText("LE_ClearAddr", QStringLiteral("LB%1").arg(kTriggerBit + 1));
    if (adjust)
        adjust(trendDialog);
    trendDialog.on_accept_clicked();
    ASSERT_EQ(trendDialog.result(), QDialog::Accepted);
    ASSERT_TRUE(placeCopy<QTrendAttr>(trendDialog.item(), f.screenA, QRectF(242, 2, 236, 200)));
}

} // namespace loggedcurves

#endif
