// A project file whose custom keyboard stands between two screens, opened by the editor's own
// open, compiled, and run by the simulator's kernel: a screen switch to the screen after the
// keyboard shows that screen's own background and its own item.
#include <gtest/gtest.h>

// The simulator's headers come before Qt's, whose keyword macros they use as names.
#include "itemrecord.h"
#include "screens.h"
#include "syspara.h"

#include "dropdown/compiledrun.h"

#include "modelcatalog.h"
#include "switchitem.h"
#include "switchplacing.h"

#include <QFile>

extern int Item_Count;

namespace {

constexpr int kGoX = 300, kGoY = 150;     // on "Main", to "Trend"
constexpr int kTrendX = 100, kTrendY = 100; // the item of "Trend"
constexpr int kKeyX = 10, kKeyY = 10;       // the item of the keyboard
const QColor kTrendColour(16, 160, 16);
const QColor kKeysColour(250, 200, 0);
const QColor kSwitchColour(90, 90, 90); // the plain switch's face

uint16_t colour(const QColor &c)
{
    return uint16_t(((c.red() >> 3) << 11) | ((c.green() >> 2) << 5) | (c.blue() >> 3));
}

class KeyboardBetweenScreens : public CompiledRun, public testing::WithParamInterface<int>
{
protected:
    int usbKind() const override { return GetParam(); }

    void place(CompileFixture &f) override
    {
        for (LookItem *look : {f.numeric, f.alarm, f.dropdown})
            delete look;
        f.numeric = f.alarm = f.dropdown = nullptr;
        SwitchItem *go = placePlainSwitch(f.screenA, 10, QPointF(kGoX, kGoY), QStringLiteral("GO"),
                                          QStringLiteral("GO"));
        ScreenOperation op;
        op.nOperType = 0;
        op.sScreenName = QStringLiteral("Trend");
        go->setScreenOperation(op);

        f.screenB->m_nPattern = 0;
        f.screenB->m_backColor = kTrendColour;
        placePlainSwitch(f.screenB, 11, QPointF(kTrendX, kTrendY), QStringLiteral("T"), QStringLiteral("T"));

        // No command makes a keyboard scene; the project file brings it.
        TvnDrawScene *keys = f.scene(2, QStringLiteral("Keys"), 100, 100);
        keys->m_backColor = kKeysColour;
        placePlainSwitch(keys, 12, QPointF(kKeyX, kKeyY), QStringLiteral("K"), QStringLiteral("K"));
        MainWindow &w = *f.window;
        w.m_sceneList = {f.screenA, keys, f.screenB, f.popup};
        w.attachScene(keys);

        // The open takes only a model of the catalogue; the compile gets the fixture's record
        // for it.
        const QString model = QStringLiteral("QRA043");
        const QString program = QString::fromStdString(dir.path()) + QLatin1Char('/');
        ASSERT_TRUE(QFile::copy(QStringLiteral(TVN_BIN_DIR "/EAmodel.dat"), program + QStringLiteral("EAmodel.dat")));
        ASSERT_TRUE(ModelCatalog::instance().descMap().contains(model));
        w.m_pSysParameter->model.modelName = model;
        ModelCatalog::applyModelTexts(ModelCatalog::instance().descMap().value(model), w.m_pSysParameter->model);

        const QString path = QString::fromStdString(dir.path()) + QStringLiteral("/keys.xdh");
        ASSERT_TRUE(w.SaveProjectToFile(path, 0));
        w.m_bSaved = true;
        w.createopenprodlg(path);
        ASSERT_FALSE(w.m_bNoProject) << f.boxTexts.join(QLatin1Char('\n')).toStdString();
        ASSERT_EQ(w.m_sceneList.size(), 4);
        ASSERT_EQ(w.m_sceneList.at(1)->m_kind, 2);
        ASSERT_EQ(w.m_sceneList.at(2)->m_sName, QStringLiteral("Trend"));
        w.m_modelParamMap[model] = roomyModel(usbKind(), 20);
        w.m_modelParamMap[model].addrRange = 9999;
    }
};

} // namespace

TEST_P(KeyboardBetweenScreens, TheScreenAfterTheKeyboardShowsItsOwnBackgroundAndItem)
{
    ASSERT_TRUE(OS_TickStep(600));
    ASSERT_EQ(Cur_Sheet, 0);
    // One entry for each scene of the list, each in its own place.
    ASSERT_EQ(Sheet_Count, 4);
    EXPECT_STREQ(sheet_s[1].name, "Keys");
    EXPECT_STREQ(sheet_s[2].name, "Trend");
    EXPECT_EQ(sheet_s[2].Sheet_Type, 0);
    EXPECT_STREQ(sheet_s[3].name, "Popup");
    EXPECT_EQ(sheet_s[3].Sheet_Type, 1);

    tap(kGoX + 5, kGoY + 5);
    ASSERT_TRUE(OS_TickStep(700));
    ASSERT_EQ(Cur_Sheet, 2);
    EXPECT_EQ(system_parameter.Window_Flag, 0);
    ASSERT_EQ(Item_Count, 1);
    EXPECT_EQ(Item_Attr[0].konglx(), KIND_SWITCH);
    EXPECT_EQ(Item_Attr[0].u16(ITEM_X), kTrendX);
    EXPECT_EQ(Item_Attr[0].u16(ITEM_Y), kTrendY);
    EXPECT_EQ(pixel(450, 250), colour(kTrendColour));
    EXPECT_EQ(pixel(kKeyX + 5, kKeyY + 5), colour(kTrendColour));
    EXPECT_EQ(pixel(kTrendX + 3, kTrendY + 3), colour(kSwitchColour));
}

// Uncompressed pictures (found by the sheets' sizes) and compressed ones (found by their lengths).
INSTANTIATE_TEST_SUITE_P(BothPictureForms, KeyboardBetweenScreens, testing::Values(0, 1));
