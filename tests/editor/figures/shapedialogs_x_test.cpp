// The shape dialogs and the table of custom state values as a person uses them on a real window
// system: an X server of the test's own with a window manager, every key a real input event sent
// through the server.
#include "../../support/realinput.h"

#include "arcdlg.h"
#include "arcgendlg.h"
#include "qarcitem.h"
#include "qlinedlg.h"
#include "qlineitem.h"
#include "qmultistategenelcunstomdlg.h"
#include "qrectdlg.h"
#include "qrectitem.h"
#include "qroundedrect.h"
#include "roundedrectdlg.h"
#include "roundedrectgendlg.h"
#include "ui_qlinedlg.h"
#include "ui_qmultistategenelcunstomdlg.h"
#include "ui_qrectdlg.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

#include <functional>
#include <memory>

using namespace RealInput;

namespace
{

const char *const kOnXFlag = "TVN_SHAPEDIALOGS_ON_X";

TEST(ShapeDialogsOnX, RealKeysOnTheDialogs)
{
    runOnOwnXServer(QStringLiteral("1400x900"), true, kOnXFlag, QStringLiteral("ShapeDialogsRealInput.*"));
}

class ShapeDialogsRealInput : public testing::Test
{
protected:
    static bool closed(QWidget *w) { return !w->isVisible(); }
};

#define REAL_INPUT_TEST(name) OWN_X_SERVER_TEST(kOnXFlag, ShapeDialogsRealInput, name)

// Return confirms a shape dialog with what was typed and Escape cancels it, whatever field
// holds the focus.
REAL_INPUT_TEST(ReturnConfirmsAndEscapeCancelsTheShapeDialogs)
{
    for (const char *closingKey : {"Return", "Escape"}) {
        SCOPED_TRACE(closingKey);
        QRectItem rect(QRectF(0, 0, 80, 40), nullptr);
        rect.setAlpha(255);
        QRectDlg rectDialog(&rect, nullptr);
        ASSERT_TRUE(showActive(&rectDialog));
        rectDialog.findChild<QSpinBox *>(QStringLiteral("Alpha"))->setFocus();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return QApplication::focusWidget() ==
                       rectDialog.findChild<QSpinBox *>(QStringLiteral("Alpha"));
            },
            60000));
        ASSERT_TRUE(key("ctrl+a"));
        ASSERT_TRUE(typeText(QStringLiteral("77")));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return rectDialog.findChild<QSpinBox *>(QStringLiteral("Alpha"))->value() == 77; }, 60000));
        ASSERT_TRUE(key(closingKey));
        ASSERT_TRUE(QTest::qWaitFor([&] { return closed(&rectDialog); }, 60000));
        const bool ok = QLatin1String(closingKey) == QLatin1String("Return");
        EXPECT_EQ(rectDialog.result(), ok ? int(QDialog::Accepted) : int(QDialog::Rejected));

        QPainterPath path(QPointF(0, 0));
        path.lineTo(80, 0);
        QLineItem line(path);
        QLineDlg lineDialog(&line, nullptr);
        ASSERT_TRUE(showActive(&lineDialog));
        ASSERT_TRUE(key(closingKey));
        ASSERT_TRUE(QTest::qWaitFor([&] { return closed(&lineDialog); }, 60000));
        EXPECT_EQ(lineDialog.result(), ok ? int(QDialog::Accepted) : int(QDialog::Rejected));
    }
}

// Opens the dialog of `shape`, types `value` into its box `boxName` as a user does and closes
// the dialog with the key: Return confirms the copy holding the value, Escape cancels it; the
// shape itself keeps what `read` gave before.
template <class Dialog, class Shape, class Read>
void typeIntoTheCopy(Shape &shape, const char *boxName, int value, Read read, const char *closingKey)
{
    const double before = read(&shape);
    Dialog dialog(&shape, nullptr);
    auto *box = dialog.m_pGenDlg->template findChild<QSpinBox *>(QLatin1String(boxName));
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(showActive(&dialog));
    box->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == box; }, 60000));
    ASSERT_TRUE(key("ctrl+a"));
    ASSERT_TRUE(typeText(QString::number(value)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return box->value() == value; }, 60000));
    ASSERT_TRUE(key(closingKey));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.isVisible(); }, 60000));
    const bool ok = QLatin1String(closingKey) == QLatin1String("Return");
    EXPECT_EQ(dialog.result(), ok ? int(QDialog::Accepted) : int(QDialog::Rejected));
    auto *copy = dynamic_cast<Shape *>(dialog.m_pGenDlg->m_pPreviewItem);
    ASSERT_NE(copy, nullptr);
    EXPECT_DOUBLE_EQ(read(copy), value);
    EXPECT_DOUBLE_EQ(read(&shape), before);
}

// The rounded rectangle's radius and the sector's transparency, typed and confirmed or dropped.
REAL_INPUT_TEST(ReturnConfirmsAndEscapeCancelsTheRoundedRectangleAndSectorDialogs)
{
    for (const char *closingKey : {"Return", "Escape"}) {
        SCOPED_TRACE(closingKey);
        QRoundedRect rounded;
        rounded.setRectKeepPen(QRectF(0, 0, 120, 80));
        rounded.setXRadius(10);
        rounded.setYRadius(10);
        typeIntoTheCopy<RoundedRectDlg>(
            rounded, "m_XR", 33, [](QRoundedRect *r) { return r->getXRadius(); }, closingKey);

        QArcItem sector;
        sector.setRect(QRectF(0, 0, 120, 80));
        sector.setStartAngle(30);
        sector.setSpanAngle(200);
        sector.rebuildPath();
        sector.setAlpha(255);
        typeIntoTheCopy<ArcDlg>(
            sector, "m_Alpha", 77, [](QArcItem *a) { return double(a->getAlpha()); }, closingKey);
    }
}

// The value editor takes the first focus, also for an empty list: the user types at once.
REAL_INPUT_TEST(ValueEditorTakesTheFirstFocus)
{
    const std::vector<std::pair<const char *, QVector<int>>> cases = {{"three values", {4, 5, 6}},
                                                                      {"no values", {}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.first);
        QMultiStateGenelCunstomDlg dialog(nullptr);
        dialog.setIntValues(c.second, false);
        ASSERT_TRUE(showActive(&dialog));
        auto *editor = dialog.findChild<QLineEdit *>(QStringLiteral("sData"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() != nullptr; }, 60000));
        EXPECT_EQ(QApplication::focusWidget(), editor);
        if (!c.second.isEmpty()) {
            // What is typed lands in the chosen row, and Return confirms it.
            ASSERT_TRUE(key("ctrl+a"));
            ASSERT_TRUE(typeText(QStringLiteral("19")));
            ASSERT_TRUE(QTest::qWaitFor([&] { return editor->text() == QStringLiteral("19"); }, 60000));
            ASSERT_TRUE(key("Return"));
            ASSERT_TRUE(QTest::qWaitFor([&] { return closed(&dialog); }, 60000));
            EXPECT_EQ(dialog.result(), int(QDialog::Accepted));
            EXPECT_EQ(dialog.m_vValues, QVector<int>({19, 5, 6}));
        }
    }
}

} // namespace
