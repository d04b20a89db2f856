#include "ipaddresswidget.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QStringList boxTexts(const IpAddressWidget &w)
{
    QStringList texts;
    for (QLineEdit *box : w.m_boxes)
        texts << box->text();
    return texts;
}

TEST(IpAddressWidgetTest, SetTextTakesOnlyFourPartsOfDigitsUpTo255)
{
    const struct {
        const char *text;
        bool taken;
        QStringList boxes;
    } cases[] = {
        {"10.1.2.3", true, {"10", "1", "2", "3"}},
        {"10.1..5", true, {"10", "1", "0", "5"}},
        {"255.0.255.0", true, {"255", "0", "255", "0"}},
        {"10.1.2", false, {}},
        {"10.1.2.3.4", false, {}},
        {"10.1.2.x", false, {}},
        {"10.1.2.300", false, {}},
        {"10.1.2.-1", false, {}},
        {"10.1.2.99999999999", false, {}},
        {"010.001.0002.000000000005", true, {"10", "1", "2", "5"}},
        {"10.1.2.0000000000256", false, {}},
        {"", false, {}},
    };
    for (const auto &c : cases) {
        IpAddressWidget widget;
        ASSERT_TRUE(widget.setText(QStringLiteral("9.8.7.6")));
        EXPECT_EQ(widget.setText(QString::fromLatin1(c.text)), c.taken) << c.text;
        EXPECT_EQ(boxTexts(widget), c.taken ? c.boxes : QStringList({"9", "8", "7", "6"})) << c.text;
    }
}

TEST(IpAddressWidgetTest, TextNeedsTheFirstThreeBoxes)
{
    const struct {
        int emptied; // the box left empty, -1 none
        const char *text;
    } cases[] = {{-1, "10.1.2.5"}, {0, ""}, {2, ""}, {3, "10.1.2."}};
    for (const auto &c : cases) {
        IpAddressWidget widget;
        ASSERT_TRUE(widget.setText(QStringLiteral("10.1.2.5")));
        if (c.emptied >= 0)
            widget.m_boxes[c.emptied]->clear();
        EXPECT_EQ(widget.text(), QString::fromLatin1(c.text)) << c.emptied;
    }
}

TEST(IpAddressWidgetTest, BoxesAndSeparatorsAreLaidOutInOneRow)
{
    IpAddressWidget widget;
    EXPECT_EQ(widget.layout()->spacing(), 0);
    ASSERT_EQ(widget.layout()->count(), 7);
    for (int i = 0; i < 7; ++i) {
        QWidget *w = widget.layout()->itemAt(i)->widget();
        if (i % 2 == 0) {
            auto *box = qobject_cast<QLineEdit *>(w);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->size(), QSize(30, 18));
            auto *range = qobject_cast<const QIntValidator *>(box->validator());
            ASSERT_NE(range, nullptr);
            EXPECT_EQ(range->bottom(), 0);
            EXPECT_EQ(range->top(), 255);
            EXPECT_EQ(box->alignment(), Qt::AlignCenter);
        } else {
            auto *dot = qobject_cast<QLabel *>(w);
            ASSERT_NE(dot, nullptr);
            EXPECT_EQ(dot->text(), QStringLiteral("."));
            EXPECT_EQ(dot->size(), QSize(10, 18));
        }
    }
}

TEST(IpAddressWidgetTest, KeysMoveBetweenBoxes)
{
    IpAddressWidget widget;
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    QApplication::setActiveWindow(&widget);
    ASSERT_TRUE(widget.setText(QStringLiteral("10.0.0.0")));

    widget.m_boxes[1]->setFocus();
    QApplication::processEvents();
    QTest::keyClick(widget.m_boxes[1], Qt::Key_7);
    EXPECT_EQ(widget.m_boxes[1]->text(), QStringLiteral("7")) << "a typed digit replaces a lone 0";
    QTest::keyClick(widget.m_boxes[1], Qt::Key_Period);
    EXPECT_TRUE(widget.m_boxes[2]->hasFocus()) << "\".\" moves to the next box";
    EXPECT_EQ(widget.m_boxes[1]->text(), QStringLiteral("7")) << "and types nothing";
    EXPECT_EQ(widget.m_boxes[2]->selectedText(), QStringLiteral("0")) << "a box taking the focus is selected";
    QTest::keyClick(widget.m_boxes[2], Qt::Key_Tab);
    EXPECT_TRUE(widget.m_boxes[3]->hasFocus());
    QTest::keyClick(widget.m_boxes[3], Qt::Key_Tab);
    EXPECT_TRUE(widget.m_boxes[3]->hasFocus()) << "the last box keeps the focus";
    // The lone 0 goes first, so Backspace finds the box empty and goes back.
    QTest::keyClick(widget.m_boxes[3], Qt::Key_Backspace);
    EXPECT_TRUE(widget.m_boxes[3]->text().isEmpty());
    EXPECT_TRUE(widget.m_boxes[2]->hasFocus());
    QTest::keyClick(widget.m_boxes[2], Qt::Key_Backspace);
    EXPECT_TRUE(widget.m_boxes[2]->text().isEmpty());
    EXPECT_TRUE(widget.m_boxes[1]->hasFocus());
    EXPECT_EQ(widget.m_boxes[1]->text(), QStringLiteral("7"));
    EXPECT_EQ(widget.text(), QString()) << "an empty third box leaves no address";
}

} // namespace
