// The chart figures as the four chart dialogs build them on a project that the New command
// made: the labels take the values that the user set on the dialogs' pages.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <memory>

#include "figuretest.h"
#include "newprojectwindow.h"
#include "qdatagroup.h"
#include "qhistrenddisplaydlg.h"
#include "qhistrendattr.h"
#include "qsimpletextitem.h"
#include "qtrenddatagroupattr.h"
#include "trendchartattr.h"
#include "trendchartdlg.h"
#include "xytrend.h"
#include "xytrenddlg.h"

using namespace FigureTest;

namespace {

// Finds a page's widget by object name and type. A fatal assertion is allowed only in a function
// returning void, so a wrong name is recorded with EXPECT and null is returned; callers use the
// pointer at once, so the name must exist.
template <typename T> T *field(QWidget *dialog, const char *name)
{
    T *w = dialog->findChild<T *>(QLatin1String(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

using ChartFiguresInNewProject = FiguresInNewProject;

} // namespace

// Each dialog has its own block: its figure is read while it exists, and it is gone before the
// next one is made.
TEST_F(ChartFiguresInNewProject, LabelsFollowThePagesOfEachDialog)
{
    {
        QTrend dialog(nullptr);
        // Length 40 over four divisions gives steps of 10, and one fractional digit turns 10 into
        // "10.0".
        field<QSpinBox>(&dialog, "spinLength")->setValue(40);
        field<QSpinBox>(&dialog, "X_Fractional")->setValue(1);
        // The slot is called directly in place of a click. It must run before item() is read,
        // since the fields are set only just before it.
        dialog.on_accept_clicked();
        ASSERT_TRUE(dialog.item());
        EXPECT_EQ(textsWith(dialog.item(), "XMainText"), QStringList({"0.0", "10.0", "20.0", "30.0", "40.0"}));
        EXPECT_EQ(textsWith(dialog.item(), "VTxt"), QStringList({"1000", "750", "500", "250", "0"}));
    }
    {
        QDataGroup dialog(nullptr);
        // The sample count is the end of the axis, so the step is (50 - 10) / 4 = 10.
        field<QSpinBox>(&dialog, "m_SampleNum_SpinBox")->setValue(50);
        field<QLineEdit>(&dialog, "X_Min")->setText(QStringLiteral("10"));
        field<QSpinBox>(&dialog, "X_Fractional")->setValue(0);
        dialog.on_accept_clicked();
        ASSERT_TRUE(dialog.item());
        EXPECT_EQ(textsWith(dialog.item(), "HTxt"), QStringList({"10", "20", "30", "40", "50"}));
        EXPECT_EQ(namesWith(dialog.item(), "YMainText").size(), 5);
    }
    {
        XYTrendDlg dialog(nullptr);
        field<QLineEdit>(&dialog, "X_Min")->setText(QStringLiteral("0"));
        field<QLineEdit>(&dialog, "X_Max")->setText(QStringLiteral("40"));
        // Set outright, so that the expected texts do not depend on the page's initial value.
        field<QSpinBox>(&dialog, "X_Fractional")->setValue(0);
        dialog.on_accept_clicked();
        ASSERT_TRUE(dialog.item());
        EXPECT_EQ(textsWith(dialog.item(), "HTxt"), QStringList({"0", "10", "20", "30", "40"}));
    }
    {
        QHisTrendDisplayDlg dialog(nullptr);
        // Two hours over four divisions make 30 minutes a mark.
        field<QSpinBox>(&dialog, "X_Hour")->setValue(2);
        field<QSpinBox>(&dialog, "X_Minute")->setValue(0);
        field<QSpinBox>(&dialog, "X_Second")->setValue(0);
        // The second entry is the format that shows seconds.
        field<QComboBox>(&dialog, "X_Time")->setCurrentIndex(1);
        dialog.accept();
        ASSERT_TRUE(dialog.m_pItem);
        EXPECT_EQ(textsWith(dialog.m_pItem, "HTxt"),
                  QStringList({"00:00:00", "00:30:00", "01:00:00", "01:30:00", "02:00:00"}));
        // A new project logs no data: the page offers no curve, so the figure draws none.
        EXPECT_EQ(dialog.m_pItem->m_nCurveNum, 0);
        EXPECT_TRUE(namesWith(dialog.m_pItem, "PenLine").isEmpty());
    }
}
