// The scale page on its own: when it tells its owner to redraw, what a stored position no button
// names loads as, and, on a real window system, what the user's clicks and keys do to it.
#include "../../../support/realinput.h"
#include "functionsfixture.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

#include <memory>

#include "scaleitem.h"
#include "scalesdlg.h"

using namespace RealInput;

namespace {

CalibrationItem *storedScale(int position)
{
    auto *scale = new CalibrationItem();
    ScaleInfo info;
    info.sLineColor = QStringLiteral("10+20+30");
    info.sTextColor = QStringLiteral("40+50+60");
    info.nDirection = qint16(position);
    info.nTextDirection = 1;
    info.nMainScale = 6;
    info.sMin = QStringLiteral("-5");
    info.nFontSize = 4;
    scale->setScaleInfo(info);
    return scale;
}

QStringList entries(const QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

// Filling the page redraws nothing; each previewed value the user changes afterwards asks for
// one redraw.
TEST(ScalePage, FillingIsSilentAndEveryLaterEditAsksForARedraw)
{
    auto window = projectWindow();
    std::unique_ptr<CalibrationItem> scale(storedScale(1));
    for (bool fromItem : {false, true}) {
        ScalesDlg page(nullptr);
        QSignalSpy redraws(&page, &ScalesDlg::DrawScales);
        // Before filling, only the value-display box asks; the edits do not.
        child<QSpinBox>(page, "m_mainspin")->setValue(9);
        child<QLineEdit>(page, "m_maxedit")->setText(QStringLiteral("7"));
        EXPECT_EQ(redraws.count(), 0);
        if (fromItem)
            page.initData(scale.get());
        else
            page.initDefault();
        EXPECT_EQ(redraws.count(), 0) << fromItem;

        struct Edit {
            const char *what;
            std::function<void()> run;
        };
        const Edit edits[] = {
            {"main divisions", [&] { child<QSpinBox>(page, "m_mainspin")->setValue(11); }},
            {"sub divisions", [&] { child<QSpinBox>(page, "m_subspin")->setValue(5); }},
            {"minimum", [&] { child<QLineEdit>(page, "m_minedit")->setText(QStringLiteral("12")); }},
            {"maximum", [&] { child<QLineEdit>(page, "m_maxedit")->setText(QStringLiteral("120")); }},
            {"font size", [&] { child<QComboBox>(page, "m_fontsizecmb")->setCurrentIndex(2); }},
            {"decimals", [&] { child<QComboBox>(page, "m_pointnumcmb")->setCurrentIndex(3); }},
            {"text direction",
             [&] {
                 auto *c = child<QComboBox>(page, "m_textdirectioncmb");
                 c->setCurrentIndex(1 - c->currentIndex());
             }},
            {"line colour", [&] { page.OnSetLineColor(QColor(1, 2, 3)); }},
            {"text colour", [&] { page.OnSetTextColor(QColor(4, 5, 6)); }},
        };
        for (const Edit &e : edits) {
            redraws.clear();
            e.run();
            EXPECT_EQ(redraws.count(), 1) << e.what << " " << fromItem;
        }
        EXPECT_EQ(page.lineColor(), QColor(1, 2, 3));
        EXPECT_EQ(page.textColor(), QColor(4, 5, 6));
    }
}

// A stored position that no button has leaves every position button unchecked and the text
// direction list empty.
TEST(ScalePage, AStoredPositionNoButtonHasLoadsWithoutAChoice)
{
    auto window = projectWindow();
    std::unique_ptr<CalibrationItem> scale(storedScale(7));
    ScalesDlg page(nullptr);
    page.initData(scale.get());
    EXPECT_EQ(page.m_directionGroup->checkedButton(), nullptr);
    EXPECT_EQ(child<QComboBox>(page, "m_textdirectioncmb")->count(), 0);
    // The rest of the record shows as stored.
    EXPECT_EQ(child<QSpinBox>(page, "m_mainspin")->value(), 6);
    EXPECT_EQ(child<QLineEdit>(page, "m_minedit")->text(), QStringLiteral("-5"));
    EXPECT_EQ(child<QComboBox>(page, "m_fontsizecmb")->currentText(), QStringLiteral("9"));
    EXPECT_EQ(page.lineColor(), QColor(10, 20, 30));
}

const char *const kOnXFlag = "TVN_SCALEPAGE_ON_X";

TEST(ScalePageOnX, RealClicksAndKeysOnThePage)
{
    runOnOwnXServer(QStringLiteral("1200x800"), true, kOnXFlag, QStringLiteral("ScalePageRealInput.*"));
}

class ScalePageRealInput : public testing::Test
{
protected:
    void SetUp() override
    {
        window = projectWindow();
        page = std::make_unique<ScalesDlg>(nullptr);
        page->initDefault();
        ASSERT_TRUE(showActive(page.get()));
    }

    bool clickRadio(QAbstractButton *button) { return clickAt(button, QPoint(6, button->height() / 2)); }

    std::unique_ptr<MainWindow> window;
    std::unique_ptr<ScalesDlg> page;
};

#define REAL_INPUT_TEST(name) OWN_X_SERVER_TEST(kOnXFlag, ScalePageRealInput, name)

// Up and down offer left and right, left and right offer up and down, the first entry current
// after each click, and each click asks for a redraw.
REAL_INPUT_TEST(PositionClicksOfferTheirTextDirections)
{
    auto *directions = page->findChild<QComboBox *>(QStringLiteral("m_textdirectioncmb"));
    QSignalSpy redraws(page.get(), &ScalesDlg::DrawScales);
    struct Case {
        const char *button;
        int id;
        QStringList offered;
    };
    const Case cases[] = {
        {"m_radio3", 3, {QStringLiteral("向左"), QStringLiteral("向右")}},
        {"m_radio1", 1, {QStringLiteral("向上"), QStringLiteral("向下")}},
        {"m_radio4", 4, {QStringLiteral("向左"), QStringLiteral("向右")}},
        {"m_radio2", 2, {QStringLiteral("向上"), QStringLiteral("向下")}},
    };
    for (const Case &c : cases) {
        directions->setCurrentIndex(1);
        redraws.clear();
        auto *button = page->findChild<QRadioButton *>(QLatin1String(c.button));
        ASSERT_TRUE(clickRadio(button));
        ASSERT_TRUE(QTest::qWaitFor([&] { return page->direction() == c.id && entries(directions) == c.offered; },
                                    60000))
            << c.button;
        EXPECT_EQ(directions->currentIndex(), 0) << c.button;
        EXPECT_GE(redraws.count(), 1) << c.button;
        // The position buttons never take the focus.
        EXPECT_NE(QApplication::focusWidget(), button);
    }
}

// The range edits take whole numbers only: letters and a decimal point typed among digits are
// refused, a leading minus sign kept.
REAL_INPUT_TEST(TheRangeEditsTakeWholeNumbersOnly)
{
    for (const char *name : {"m_minedit", "m_maxedit"}) {
        auto *edit = page->findChild<QLineEdit *>(QLatin1String(name));
        edit->clear();
        ASSERT_TRUE(clickOn(edit));
        ASSERT_TRUE(QTest::qWaitFor([&] { return edit->hasFocus(); }, 60000)) << name;
        ASSERT_TRUE(key("minus"));
        ASSERT_TRUE(typeText(QStringLiteral("1a2.5x9")));
        // Keys arrive in order: once the last digit is in, every key before it was handled.
        ASSERT_TRUE(QTest::qWaitFor([&] { return edit->text().endsWith(QLatin1Char('9')); }, 60000)) << name;
        EXPECT_EQ(edit->text(), QStringLiteral("-1259")) << name;
        EXPECT_EQ(edit->maxLength(), 15) << name;
    }
}

// Unticking the value display turns off the range, decimals and font size, not the text
// direction; each click asks for a redraw.
REAL_INPUT_TEST(TheValueBoxSwitchesItsRowsAndAsksForARedraw)
{
    auto *show = page->findChild<QCheckBox *>(QStringLiteral("m_showtextcheck"));
    auto *min = page->findChild<QLineEdit *>(QStringLiteral("m_minedit"));
    QSignalSpy redraws(page.get(), &ScalesDlg::DrawScales);
    ASSERT_TRUE(clickRadio(show));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !show->isChecked(); }, 60000));
    EXPECT_EQ(redraws.count(), 1);
    for (const char *name : {"m_minedit", "m_maxedit", "m_fontsizecmb", "m_pointnumcmb", "label_5", "label_6",
                             "label_7", "label_8"})
        EXPECT_FALSE(page->findChild<QWidget *>(QLatin1String(name))->isEnabled()) << name;
    EXPECT_TRUE(page->findChild<QWidget *>(QStringLiteral("m_textdirectioncmb"))->isEnabled());
    ASSERT_TRUE(clickRadio(show));
    ASSERT_TRUE(QTest::qWaitFor([&] { return show->isChecked(); }, 60000));
    EXPECT_EQ(redraws.count(), 2);
    EXPECT_TRUE(min->isEnabled());
}

} // namespace
