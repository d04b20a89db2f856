// The property dialogs of the drawn shapes on a real window and screen: every control lands on
// the copy, OK puts the copy in place as one undo step, Cancel leaves the shape alone; and the
// forms the dialogs are built on, in both languages.
#include "../../support/answercolour.h"
#include "../screens/windowinfolder.h"

#include "arcdlg.h"
#include "arcgendlg.h"
#include "itemdatakey.h"
#include "itemtypeid.h"
#include "qarcbasicitem.h"
#include "qarcitem.h"
#include "qroundedrect.h"
#include "qroundedrectbasic.h"
#include "roundedrectdlg.h"
#include "roundedrectgendlg.h"
#include "shapedialogparts.h"
#include "ui_arcgendlg.h"
#include "ui_roundedrectgendlg.h"
#include "language.h"
#include "qelipsebasicitem.h"
#include "qelipseitem.h"
#include "qfoldlinebasicitem.h"
#include "qfoldlineitem.h"
#include "qfreelinebasicitem.h"
#include "qlinebasicitem.h"
#include "qlinecirclebasicitem.h"
#include "qlinecircleitem.h"
#include "qlinedlg.h"
#include "qlineitem.h"
#include "qpolygonbasicitem.h"
#include "qpolygonitem.h"
#include "qrectbasicitem.h"
#include "qrectdlg.h"
#include "qrectitem.h"
#include "qsimpletextitem.h"
#include "sysparameter.h"
#include "tvndrawscene.h"
#include "ui_qlinedlg.h"
#include "ui_qrectdlg.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGraphicsView>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QTranslator>
#include <QUndoStack>

#include <functional>

namespace {

// Three points, two segments. Every line kind except the curves is made from this path.
QPainterPath polyline()
{
    QPainterPath p(QPointF(20, 20));
    p.lineTo(120, 60);
    p.lineTo(160, 30);
    return p;
}

// Two cubic pieces that meet at (50, 10) with the same direction on both sides, so the curve has
// no corner there. The path holds seven elements: one start point and three per piece.
QPainterPath curve()
{
    QPainterPath p(QPointF(10, 10));
    p.cubicTo(20, 0, 40, 0, 50, 10);
    p.cubicTo(60, 20, 80, 20, 90, 10);
    return p;
}

QPolygonF polygon()
{
    return QPolygonF({QPointF(0, 0), QPointF(40, 0), QPointF(20, 30), QPointF(5, 25)});
}

// What a dialog can change on a shape, read through the shape's own getters.
struct Look {
    // A value of -1, or an invalid colour, stands for a property the shape does not have. Filled
    // shapes leave arrow and cap unset and line shapes leave pattern, back and front unset, so two
    // looks of the same family still compare field by field.
    int lineType = -1, lineWidth = -1, alpha = -1, pattern = -1, arrow = -1, cap = -1;
    QColor line, back, front;
};

// QLineItem names its end cap getter differently from the other line shapes. This overload is
// chosen for a QLineItem pointer; the template takes the rest. A pointer typed as a class derived
// from QLineItem would pick the template instead, so lineLook has to be called with the base type,
// as lookOf does.
int capOf(QLineItem *l) { return l->getLineCap(); }
template <class T>
int capOf(T *l) { return l->getEndCap(); }

template <class T>
Look filledLook(T *s)
{
    Look k;
    k.lineType = s->getLineType();
    k.lineWidth = s->getLineWidth();
    k.alpha = s->getAlpha();
    k.pattern = s->getPattern();
    k.line = s->getLineColor();
    k.back = s->getBackColor();
    k.front = s->getFrontColor();
    return k;
}

template <class T>
Look lineLook(T *s)
{
    Look k;
    k.lineType = s->getLineType();
    k.lineWidth = s->getLineWidth();
    k.alpha = s->getAlpha();
    k.arrow = s->getArrowType();
    k.cap = capOf(s);
    k.line = s->getLineColor();
    return k;
}

// Tries the plain classes in turn. The Basic shapes have no branch of their own and are read
// through the plain class they match. A null pointer or an unknown shape gives an empty Look, so a
// missing item shows up as a failed comparison with a filled-in Look and not as a crash.
Look lookOf(QGraphicsItem *item)
{
    if (auto *s = dynamic_cast<QRectItem *>(item))
        return filledLook(s);
    if (auto *s = dynamic_cast<QElipseItem *>(item))
        return filledLook(s);
    if (auto *s = dynamic_cast<QPolygonItem *>(item))
        return filledLook(s);
    if (auto *s = dynamic_cast<QLineItem *>(item))
        return lineLook(s);
    if (auto *s = dynamic_cast<QFoldLineItem *>(item))
        return lineLook(s);
    if (auto *s = dynamic_cast<QFreeLineItem *>(item))
        return lineLook(s);
    if (auto *s = dynamic_cast<QLineCircleItem *>(item))
        return lineLook(s);
    return Look();
}

// Colours are compared by their red, green, blue and alpha bytes, so the alpha takes part and the
// way a QColor stores its value does not.
void expectLook(const Look &a, const Look &b)
{
    EXPECT_EQ(a.lineType, b.lineType);
    EXPECT_EQ(a.lineWidth, b.lineWidth);
    EXPECT_EQ(a.alpha, b.alpha);
    EXPECT_EQ(a.pattern, b.pattern);
    EXPECT_EQ(a.arrow, b.arrow);
    EXPECT_EQ(a.cap, b.cap);
    EXPECT_EQ(a.line.rgba(), b.line.rgba());
    EXPECT_EQ(a.back.rgba(), b.back.rgba());
    EXPECT_EQ(a.front.rgba(), b.front.rgba());
}

struct ShapeKind {
    const char *name;
    // True when the shape is edited in QRectDlg, false when in QLineDlg. It also selects which
    // fields editedLook fills.
    bool filled;
    // Gives a new item on each call. The caller owns it until it goes into a scene.
    std::function<QGraphicsItem *()> make;
    const char *basicTitle; // Chinese title a Basic twin shows; null for a plain line
};

template <class T>
QGraphicsItem *thinShape(T *s)
{
    // A one-pixel pen is stored as width 0; the dialog shows it as "1".
    s->setLineWidth(1);
    s->setLineColor(QColor(1, 2, 3));
    return s;
}

// The names matter: the permission record test picks its shapes by the prefix "basic" and expects
// seven of them here. A kind added with that prefix changes the count checked there. The filled
// plain shapes have a title as well; the null titles belong to the four plain line kinds.
std::vector<ShapeKind> kinds()
{
    return {
        {"rect", true, [] { return thinShape(new QRectItem(QRectF(10, 10, 400, 20), nullptr)); }, "矩形"},
        {"ellipse", true, [] { return thinShape(new QElipseItem(QRectF(10, 10, 60, 40))); }, "圆/椭圆"},
        {"polygon", true, [] { return thinShape(new QPolygonItem(polygon())); }, "多边形"},
        {"basic rect", true, [] { return thinShape(new QRectBasicItem(QRectF(10, 10, 40, 30), nullptr)); }, "矩形"},
        {"basic ellipse", true, [] { return thinShape(new QElipseBasicItem(QRectF(10, 10, 40, 30))); }, "圆/椭圆"},
        {"basic polygon", true, [] { return thinShape(new QPolygonBasicItem(polygon())); }, "多边形"},
        {"line", false, [] { return thinShape(new QLineItem(polyline())); }, nullptr},
        {"fold line", false, [] { return thinShape(new QFoldLineItem(polyline(), nullptr)); }, nullptr},
        {"free line", false, [] { return thinShape(new QFreeLineItem(polyline(), nullptr)); }, nullptr},
        {"curve", false, [] { return thinShape(new QLineCircleItem(curve(), nullptr)); }, nullptr},
        {"basic line", false, [] { return thinShape(new QLineBasicItem(polyline(), nullptr)); }, "直线"},
        {"basic fold line", false, [] { return thinShape(new QFoldLineBasicItem(polyline(), nullptr)); }, "折线"},
        {"basic free line", false, [] { return thinShape(new QFreeLineBasicItem(polyline(), nullptr)); }, "自由直线"},
        {"basic curve", false, [] { return thinShape(new QLineCircleBasicItem(curve(), nullptr)); }, "曲线/圆弧"},
    };
}

// Looks a button up by role and not by text, so it works in both languages. The result is null
// when the dialog has no button box or no button of that role.
QPushButton *boxButton(QDialog *dialog, QDialogButtonBox::ButtonRole role)
{
    auto *box = dialog->findChild<QDialogButtonBox *>();
    if (!box)
        return nullptr;
    for (QAbstractButton *b : box->buttons()) {
        if (box->buttonRole(b) == role)
            return qobject_cast<QPushButton *>(b);
    }
    return nullptr;
}

// Both the object name and the type W must match, otherwise the result is null. Most callers use
// the pointer directly, so renaming a widget in a form breaks them.
template <class W>
W *child(QDialog *d, const char *name)
{
    return d->findChild<W *>(QLatin1String(name));
}

// The preview shows one copy of the shape, stretched to the 100 x 100 box, that cannot be
// picked or moved.
void expectPreview(QDialog *d, QGraphicsItem *shape)
{
    QGraphicsScene *preview = child<QGraphicsView>(d, "MainView")->scene();
    ASSERT_NE(preview, nullptr);
    ASSERT_EQ(preview->items().size() > 0, true);
    // QGraphicsScene lists its items from the top of the stack down, so last() is the lowest one.
    // Climbing to the outermost parent gives the previewed shape itself even when the scene lists
    // its child items.
    QGraphicsItem *copy = preview->items().last();
    while (copy->parentItem())
        copy = copy->parentItem();
    EXPECT_NE(copy, shape);
    EXPECT_FALSE(copy->flags() & QGraphicsItem::ItemIsSelectable);
    EXPECT_FALSE(copy->flags() & QGraphicsItem::ItemIsMovable);
    // The bounding rectangle can take in the pen as well as the outline, so the width is only held
    // near 100. The height is not checked.
    EXPECT_NEAR(copy->sceneBoundingRect().width(), 100.0, 12.0);
}

// Gives each test a window with one 800 by 480 drawing scene, and lets a test act as the user of
// the dialog that a double click opens. The usual path is put(), then doubleClick() with a
// function that works the controls and presses a button, then onlyItem() to see which shape is on
// the scene.
class ShapeDialogTest : public WindowInFolder
{
protected:
    void SetUp() override
    {
        // The base SetUp has to come first, since the lines after it already use w.
        WindowInFolder::SetUp();
        w->m_pSysParameter = new SysParameter;
        scene = new TvnDrawScene(w);
        scene->setPageRect(0, 0, 800, 480);
        w->m_sceneList.append(scene);
        w->attachScene(scene);
        w->m_nCurScene = 0;
    }
    QGraphicsItem *put(QGraphicsItem *item)
    {
        // The shape on the screen can be selected, which gives the check in expectPreview its
        // meaning: the copy must have lost this flag.
        item->setFlag(QGraphicsItem::ItemIsSelectable, true);
        scene->addItemEx(item, -1);
        return item;
    }
    // Double-clicks item with the dialog played by play; true when a dialog ran.
    bool doubleClick(QGraphicsItem *item, const std::function<void(QDialog *)> &play)
    {
        bool ran = false;
        // Stands in for running the dialog modally: play works the controls and presses a button,
        // and the button's accept or reject sets the result returned here. If play presses
        // nothing, the result is still 0, which QDialog counts as rejected.
        w->dialog_runner = [&](QDialog *d) {
            ran = true;
            play(d);
            return d->result();
        };
        w->SlotItemDBClick(item);
        // The runner refers to local variables of this function, so it must not stay installed
        // after the return.
        w->dialog_runner = nullptr;
        return ran;
    }
    // Null both for an empty scene and for more than one top item, so a copy added without taking
    // the old shape away is caught too.
    QGraphicsItem *onlyItem() const
    {
        const QList<QGraphicsItem *> items = scene->TopItems();
        return items.size() == 1 ? items.first() : nullptr;
    }

    TvnDrawScene *scene = nullptr;
};

// Every control of the dialog, changed as a user would, the colours through their swatch slots.
void changeEverything(QDialog *d, bool filled)
{
    child<QComboBox>(d, "Line_Type")->setCurrentIndex(3);
    // Entry 4 is pen width 5, as the list starts at 1.
    child<QComboBox>(d, "Line_Width")->setCurrentIndex(4);
    child<QSpinBox>(d, "Alpha")->setValue(100);
    if (auto *rect = qobject_cast<QRectDlg *>(d)) {
        child<QComboBox>(d, "Pattern")->setCurrentIndex(2);
        // This colour brings alpha 40, and the front colour below brings alpha 7. The alpha box
        // was set to 100 before, and that value is expected on the copy for every colour.
        rect->setCurrentLineColor(QColor(10, 20, 30, 40));
        rect->setCurrentBKColor(QColor(200, 0, 0));
        rect->setCurrentFrontColor(QColor(0, 200, 0, 7));
    } else if (auto *line = qobject_cast<QLineDlg *>(d)) {
        child<QComboBox>(d, "End_Arrow")->setCurrentIndex(2);
        child<QComboBox>(d, "End_Cap")->setCurrentIndex(1);
        line->setCurrentLineColor(QColor(10, 20, 30, 40));
    }
    Q_UNUSED(filled);
}

// What a shape must show after changeEverything: the chosen entries, and the chosen colours with
// alpha 100 in place of their own. For a line shape pattern, back and front stay unset, for a
// filled one arrow and cap, matching what lookOf leaves out.
Look editedLook(bool filled)
{
    Look k;
    k.lineType = 3;
    k.lineWidth = 5;
    k.alpha = 100;
    k.line = QColor(10, 20, 30, 100);
    if (filled) {
        k.pattern = 2;
        k.back = QColor(200, 0, 0, 100);
        k.front = QColor(0, 200, 0, 100);
    } else {
        k.arrow = 2;
        k.cap = 1;
    }
    return k;
}

// Each named widget of a form stands at its place and size.
struct Place {
    const char *name;
    // Relative to the parent widget, so widgets in different group boxes can have the same
    // rectangle without covering each other.
    QRect geometry;
};
void expectPlaces(const QWidget &host, std::initializer_list<Place> places)
{
    for (const Place &place : places) {
        auto *widget = host.findChild<QWidget *>(QLatin1String(place.name));
        // A missing widget ends the whole comparison, while a wrong rectangle is reported and the
        // next widget is still checked.
        ASSERT_NE(widget, nullptr) << place.name;
        EXPECT_EQ(widget->geometry(), place.geometry) << place.name;
    }
}

} // namespace

// Each shape kind, plain and with a security record: the dialog opens filled from a copy
// (pen width 0 shown as "1"), every edit lands on the copy with the alpha over the colours,
// OK is one undo step that undo takes back and redo makes again.
TEST_F(ShapeDialogTest, EveryShapeKindEditsItsCopyAsOneUndoStep)
{
    for (const ShapeKind &kind : kinds()) {
        SCOPED_TRACE(kind.name);
        QGraphicsItem *shape = put(kind.make());
        const Look before = lookOf(shape);
        // The stack's index and not its count is compared, because the index also goes back on
        // undo.
        const int steps = w->m_pUndoStack->index();
        const bool ran = doubleClick(shape, [&](QDialog *d) {
            EXPECT_EQ(child<QComboBox>(d, "Line_Width")->currentText(), QStringLiteral("1"));
            // The dialog class follows the family: QRectDlg for filled shapes, the line dialog for
            // the others.
            EXPECT_EQ(kind.filled, qobject_cast<QRectDlg *>(d) != nullptr);
            const QString tab = child<QTabWidget>(d, "tabWidget")->tabText(0);
            if (kind.basicTitle) {
                EXPECT_EQ(tab, QString::fromUtf8(kind.basicTitle));
                EXPECT_EQ(d->windowTitle(), QString::fromUtf8(kind.basicTitle));
            } else {
                EXPECT_EQ(tab, QString::fromUtf8("直线"));
                EXPECT_EQ(d->windowTitle(), QStringLiteral("Dialog"));
            }
            changeEverything(d, kind.filled);
            expectPreview(d, shape);
            // Nothing has touched the shape on the screen yet.
            expectLook(lookOf(shape), before);
            boxButton(d, QDialogButtonBox::AcceptRole)->click();
        });
        ASSERT_TRUE(ran);
        ASSERT_EQ(w->m_pUndoStack->index(), steps + 1);
        QGraphicsItem *copy = onlyItem();
        ASSERT_NE(copy, nullptr);
        EXPECT_NE(copy, shape);
        EXPECT_EQ(copy->type(), shape->type());
        expectLook(lookOf(copy), editedLook(kind.filled));
        w->m_pUndoStack->undo();
        // Undo has to bring back the very same object, not an equal one, and redo the same copy.
        // Commands later on the stack may still refer to these objects by pointer.
        EXPECT_EQ(onlyItem(), shape);
        expectLook(lookOf(shape), before);
        w->m_pUndoStack->redo();
        EXPECT_EQ(onlyItem(), copy);
        expectLook(lookOf(copy), editedLook(kind.filled));
        // The shape must be back on the scene before it can be taken out and deleted. The scene is
        // then empty for the next kind, which onlyItem() depends on.
        w->m_pUndoStack->undo();
        scene->removeItem(shape);
        delete shape;
        ASSERT_EQ(scene->TopItems().size(), 0);
    }
}

// Cancel after every control was changed: the shape stays on the screen as it was and no
// undo step is pushed.
TEST_F(ShapeDialogTest, CancelLeavesEveryShapeAsItWas)
{
    for (const ShapeKind &kind : kinds()) {
        SCOPED_TRACE(kind.name);
        QGraphicsItem *shape = put(kind.make());
        const Look before = lookOf(shape);
        const int steps = w->m_pUndoStack->index();
        ASSERT_TRUE(doubleClick(shape, [&](QDialog *d) {
            // The edits reach the dialog's copy before Cancel is pressed, so this also covers the
            // case where the copy already differs from the shape.
            changeEverything(d, kind.filled);
            boxButton(d, QDialogButtonBox::RejectRole)->click();
        }));
        EXPECT_EQ(w->m_pUndoStack->index(), steps);
        EXPECT_EQ(onlyItem(), shape);
        expectLook(lookOf(shape), before);
        scene->removeItem(shape);
        delete shape;
    }
}

// Opening a dialog and pressing OK without an edit changes nothing the shape shows, even where
// the line colour's alpha differs from the fill's.
TEST_F(ShapeDialogTest, OkWithoutEditsKeepsTheShape)
{
    auto *rect = new QRectItem(QRectF(0, 0, 50, 50), nullptr);
    rect->setBackColor(QColor(10, 20, 30));
    rect->setFrontColor(QColor(40, 50, 60));
    // The dialog has to open on the entries for line type 2 and width 4. If it opened on others,
    // the unedited OK would store those and the looks would differ.
    rect->setLineType(2);
    rect->setLineWidth(4);
    put(rect);
    const Look before = lookOf(rect);
    ASSERT_TRUE(doubleClick(rect, [](QDialog *d) { boxButton(d, QDialogButtonBox::AcceptRole)->click(); }));
    // If nothing or more than one shape is left, lookOf gets a null pointer and the comparison
    // fails on the empty Look.
    expectLook(lookOf(onlyItem()), before);
}


// A filled shape whose outline is more opaque than its fill: on opening, the copy already
// carries what the dialog shows, so the first preview draws the outline at the shown alpha,
// as OK will store it.
TEST_F(ShapeDialogTest, FirstPreviewOfAFilledShapeIsWhatOkGives)
{
    auto *rect = new QRectItem(QRectF(0, 0, 50, 50), nullptr);
    // The alpha is set before the line colour, so the outline ends up with the full alpha of the
    // colour given next.
    rect->setAlpha(100);
    rect->setLineColor(QColor(10, 20, 30)); // opaque outline over a fill of alpha 100
    put(rect);
    ASSERT_TRUE(doubleClick(rect, [](QDialog *d) {
        EXPECT_EQ(child<QSpinBox>(d, "Alpha")->value(), 100);
        QGraphicsScene *preview = child<QGraphicsView>(d, "MainView")->scene();
        // A failed ASSERT leaves only this lambda. No button has been pressed then, the dialog
        // counts as rejected, and the test goes on with the checks after it.
        ASSERT_EQ(preview->items().size(), 1);
        auto *shown = dynamic_cast<QRectItem *>(preview->items().first());
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->getLineColor().alpha(), 100);
        EXPECT_EQ(shown->getBackColor().alpha(), 100);
        boxButton(d, QDialogButtonBox::AcceptRole)->click();
    }));
    auto *stored = dynamic_cast<QRectItem *>(onlyItem());
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->getLineColor().alpha(), 100);
}
// A free line's rounded end cap also rounds its joins; reading it back gives 1.
TEST_F(ShapeDialogTest, FreeLineRoundCapRoundsItsJoins)
{
    auto *line = new QFreeLineItem(polyline(), nullptr);
    put(line);
    ASSERT_TRUE(doubleClick(line, [](QDialog *d) {
        child<QComboBox>(d, "End_Cap")->setCurrentIndex(1);
        boxButton(d, QDialogButtonBox::AcceptRole)->click();
    }));
    auto *copy = dynamic_cast<QFreeLineItem *>(onlyItem());
    ASSERT_NE(copy, nullptr);
    // The dialog has no control for joins, so the round join can only come from the end cap chosen
    // above.
    EXPECT_EQ(copy->pen().joinStyle(), Qt::RoundJoin);
    EXPECT_EQ(copy->getEndCap(), 1);
}

// A shape outside the dialog's kinds: the tab reads "error", nothing is previewed and OK
// accepts without a change.
TEST(ShapeDialogForms, ForeignShapeShowsErrorTakesNoColourAndOkAccepts)
{
    // A text item is a graphics item that neither dialog can edit. It lives on the stack and in no
    // scene, so the dialogs must not take ownership of it.
    QSimpleTextItem text(QRectF(0, 0, 60, 20), QStringLiteral("T"));
    QRectDlg rect(&text, nullptr);
    EXPECT_EQ(rect.ui->tabWidget->tabText(0), QStringLiteral("error"));
    EXPECT_TRUE(rect.ui->MainView->scene()->items().isEmpty());
    rect.confyButton();
    EXPECT_EQ(rect.result(), int(QDialog::Accepted));
    QLineDlg line(&text, nullptr);
    EXPECT_EQ(line.ui->tabWidget->tabText(0), QStringLiteral("error"));
    EXPECT_TRUE(line.ui->MainView->scene()->items().isEmpty());

    // Neither a swatch click nor a colour handed in does anything: no colour dialog opens and
    // the swatches keep their colours.
    QStringList opened;
    // A colour dialog opened by click() would run its own event loop and block the test. The timer
    // fires inside that loop, notes the class of the modal window and rejects it, so click()
    // returns and the failure shows up as a name in opened. The cast assumes that the modal widget
    // is a QDialog.
    QTimer watch;
    watch.setInterval(20);
    QObject::connect(&watch, &QTimer::timeout, [&opened] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            opened << QString::fromLatin1(modal->metaObject()->className());
            static_cast<QDialog *>(modal)->reject();
        }
    });
    watch.start();
    const QColor lineBefore = ShapeDialogParts::swatchColour(rect.ui->Line_Color);
    const QColor backBefore = ShapeDialogParts::swatchColour(rect.ui->Back_Color);
    const QColor frontBefore = ShapeDialogParts::swatchColour(rect.ui->Fore_Color);
    // click() runs the connected slots before it returns, so a dialog opened by one swatch is
    // closed before the next swatch is pressed.
    for (QPushButton *swatch : {rect.ui->Line_Color, rect.ui->Back_Color, rect.ui->Fore_Color, line.ui->Line_Color})
        swatch->click();
    rect.setCurrentLineColor(Qt::red);
    rect.setCurrentBKColor(Qt::red);
    rect.setCurrentFrontColor(Qt::red);
    const QColor lineSwatch = ShapeDialogParts::swatchColour(line.ui->Line_Color);
    line.setCurrentLineColor(Qt::red);
    watch.stop();
    EXPECT_TRUE(opened.isEmpty()) << opened.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(ShapeDialogParts::swatchColour(rect.ui->Line_Color), lineBefore);
    EXPECT_EQ(ShapeDialogParts::swatchColour(rect.ui->Back_Color), backBefore);
    EXPECT_EQ(ShapeDialogParts::swatchColour(rect.ui->Fore_Color), frontBefore);
    EXPECT_EQ(ShapeDialogParts::swatchColour(line.ui->Line_Color), lineSwatch);
}

// In English the buttons and the Basic titles are English; the plain line keeps the form's tab.
TEST(ShapeDialogForms, EnglishButtonsAndTitles)
{
    // The flag is global, so it is put back to 0 below; otherwise the tests after this one in the
    // same process would see English texts. It has to be set before the dialogs are constructed.
    g_bEnglish = 1;
    QElipseBasicItem ellipse(QRectF(0, 0, 10, 10));
    QRectDlg rect(&ellipse, nullptr);
    EXPECT_EQ(rect.windowTitle(), QStringLiteral("Circle/Ellipse"));
    EXPECT_EQ(boxButton(&rect, QDialogButtonBox::AcceptRole)->text(), QStringLiteral("OK"));
    EXPECT_EQ(boxButton(&rect, QDialogButtonBox::RejectRole)->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(boxButton(&rect, QDialogButtonBox::HelpRole)->text(), QStringLiteral("Help"));
    QLineBasicItem line(polyline(), nullptr);
    QLineDlg lineDlg(&line, nullptr);
    EXPECT_EQ(lineDlg.windowTitle(), QStringLiteral("Line"));
    g_bEnglish = 0;
    // QRectDlg is larger than its form, which is 582 by 402 on its own, while the line dialog
    // keeps the 605 by 471 of its form.
    EXPECT_EQ(rect.size(), QSize(600, 500));
    EXPECT_EQ(lineDlg.size(), QSize(605, 471));
}

// The forms by themselves: their widgets by name, the lists they fill and leave empty, and
// their English texts from the translation catalogue.
TEST(ShapeDialogForms, FormsHoldTheirWidgetsAndTexts)
{
    QDialog lineHost;
    Ui::QLineDlg lineForm;
    lineForm.setupUi(&lineHost);
    EXPECT_EQ(lineHost.objectName(), QStringLiteral("QLineDlg"));
    EXPECT_EQ(lineHost.size(), QSize(605, 471));
    for (const char *name : {"tabWidget", "tab", "groupBox_4", "Alpha", "groupBox", "End_Cap", "End_Arrow", "label_6",
                             "label_4", "groupBox_2", "Line_Type", "label", "label_2", "Line_Width", "groupBox_3",
                             "MainView", "groupBox_5", "Line_Color", "label_3"})
        EXPECT_NE(lineHost.findChild<QWidget *>(QLatin1String(name)), nullptr) << name;
    // The form leaves the width list empty; the entries come from the dialog class, where the
    // tests above find "1" in it.
    EXPECT_EQ(lineForm.Line_Width->count(), 0);
    EXPECT_EQ(lineForm.Alpha->maximum(), 255);
    EXPECT_EQ(lineForm.Line_Type->count(), 6);
    EXPECT_EQ(lineForm.End_Arrow->count(), 6);
    EXPECT_FALSE(lineForm.End_Arrow->itemIcon(5).isNull());
    EXPECT_FALSE(lineForm.Line_Type->itemIcon(3).isNull());
    EXPECT_EQ(lineForm.tabWidget->tabText(0), QString::fromUtf8("直线"));
    lineForm.retranslateUi(&lineHost);
    // setupUi has already set the texts once. A second retranslateUi must replace the two entries
    // and not append two more.
    ASSERT_EQ(lineForm.End_Cap->count(), 2);
    EXPECT_EQ(lineForm.End_Cap->itemText(0), QString::fromUtf8("矩形"));
    EXPECT_EQ(lineForm.End_Cap->itemText(1), QString::fromUtf8("半圆"));

    QDialog rectHost;
    Ui::QRectDlg rectForm;
    rectForm.setupUi(&rectHost);
    EXPECT_EQ(rectHost.size(), QSize(582, 402));
    EXPECT_EQ(rectHost.styleSheet(), QStringLiteral("background-color: rgb(235, 235, 235);"));
    EXPECT_EQ(rectForm.Pattern->count(), 0);
    EXPECT_EQ(rectForm.Line_Width->count(), 0);
    // The form has no tab text of its own: the dialog sets it to the name of the shape kind, or to
    // "error".
    EXPECT_TRUE(rectForm.tabWidget->tabText(0).isEmpty());
    EXPECT_EQ(rectForm.Line_Type->itemText(5), QString::fromUtf8("两点划线"));
    // The rectangle form's places and sizes; only the pattern list is widened (and moved 2 to
    // the left, its box with it) so that the longest pattern name shows whole.
    expectPlaces(rectHost, {
        {"tabWidget", QRect(10, 10, 531, 341)},  {"groupBox_2", QRect(10, 20, 281, 91)},
        {"Line_Type", QRect(90, 20, 161, 22)},   {"label", QRect(20, 20, 61, 22)},
        {"label_2", QRect(20, 52, 61, 21)},      {"Line_Width", QRect(90, 50, 161, 22)},
        {"groupBox", QRect(310, 20, 181, 171)},  {"MainView", QRect(10, 20, 161, 141)},
        {"groupBox_3", QRect(10, 130, 291, 151)}, {"Line_Color", QRect(90, 20, 161, 22)},
        {"label_5", QRect(20, 80, 61, 22)},      {"Pattern", QRect(88, 110, 198, 22)},
        {"Fore_Color", QRect(90, 50, 161, 22)},  {"label_3", QRect(20, 20, 61, 22)},
        {"Back_Color", QRect(90, 80, 161, 22)},  {"label_4", QRect(20, 110, 61, 22)},
        {"label_6", QRect(20, 50, 61, 22)},      {"groupBox_4", QRect(310, 210, 181, 71)},
        {"Alpha", QRect(10, 31, 141, 30)},
    });

    // The sector page's form: its places and sizes, the pattern list (with its box) widened so
    // that the longest pattern name shows whole.
    QWidget arcHost;
    Ui_ArcGenDlg arcForm;
    arcForm.setupUi(&arcHost);
    EXPECT_EQ(arcHost.size(), QSize(516, 329));
    expectPlaces(arcHost, {
        {"groupBox", QRect(20, 140, 306, 171)},     {"label_6", QRect(20, 25, 91, 23)},
        {"m_LineColorBtn", QRect(100, 25, 181, 23)}, {"label_8", QRect(20, 95, 91, 23)},
        {"m_BackColorBtn", QRect(100, 95, 181, 23)}, {"label_9", QRect(20, 60, 91, 23)},
        {"m_FrontColorBtn", QRect(100, 60, 181, 23)}, {"m_Pattern", QRect(100, 130, 196, 23)},
        {"label_7", QRect(20, 130, 81, 23)},        {"groupBox_2", QRect(330, 10, 161, 191)},
        {"MainView", QRect(10, 20, 141, 161)},      {"groupBox_3", QRect(20, 10, 291, 111)},
        {"m_LineType", QRect(100, 25, 181, 23)},    {"label_5", QRect(20, 65, 81, 23)},
        {"label_4", QRect(20, 25, 81, 23)},         {"m_LineWidth", QRect(100, 65, 181, 23)},
        {"groupBox_4", QRect(330, 240, 161, 71)},   {"m_Alpha", QRect(20, 20, 121, 30)},
    });

    // retranslateUi looks the texts up at the moment it runs. The translator is therefore needed
    // only around the two calls, and the widgets keep their English texts after it is removed.
    // Left installed, it would change the language for whatever runs next.
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(":/language/images/language/En.qm")));
    QCoreApplication::installTranslator(&english);
    lineForm.retranslateUi(&lineHost);
    rectForm.retranslateUi(&rectHost);
    QCoreApplication::removeTranslator(&english);
    EXPECT_EQ(lineHost.windowTitle(), QStringLiteral("Line"));
    EXPECT_EQ(lineForm.End_Arrow->itemText(2), QStringLiteral(" E-resize"));
    EXPECT_EQ(lineForm.label_6->text(), QString::fromUtf8("End shape："));
    EXPECT_EQ(lineForm.label_4->text(), QString::fromUtf8("End Arrow："));
    EXPECT_EQ(lineForm.End_Cap->count(), 2);
    EXPECT_EQ(lineForm.End_Cap->itemText(1), QStringLiteral("semi-circle"));
    EXPECT_EQ(lineForm.Line_Type->itemText(0), QStringLiteral("Transparent Line"));
    EXPECT_EQ(rectHost.windowTitle(), QStringLiteral("Rect"));
    EXPECT_EQ(rectForm.label_6->text(), QStringLiteral("FG Color:"));
    EXPECT_EQ(rectForm.label_5->text(), QStringLiteral("BG Color:"));
    EXPECT_EQ(rectForm.label_4->text(), QStringLiteral("Pattern:"));
    EXPECT_EQ(rectForm.groupBox_4->title(), QStringLiteral("Alpha"));
}

namespace {

// The comparable values of a rounded rectangle or sector. A value of -1 marks what the shape
// lacks: a sector has no radii, a rounded rectangle no angles.
struct FilledPathLook {
    int lineType, lineWidth, pattern;
    QRgb line, back, front;
    double xr = -1, yr = -1, start = -1, span = -1;
    QSizeF size;
};

// The item must be a FilledPathItem, as the cast is not checked. The two later casts then add
// either the radii or the angles, and the size in both cases; the Basic classes are read through
// the plain ones.
FilledPathLook filledPathLook(QGraphicsItem *item)
{
    auto *s = dynamic_cast<FilledPathItem *>(item);
    FilledPathLook k {s->getLineType(), s->getLineWidth(), s->getPattern(), s->getLineColor().rgba(),
                      s->getBackColor().rgba(), s->getFrontColor().rgba(), -1, -1, -1, -1, QSizeF()};
    if (auto *r = dynamic_cast<QRoundedRect *>(item)) {
        k.xr = r->getXRadius();
        k.yr = r->getYRadius();
        k.size = QSizeF(r->getWidth(), r->getHeight());
    }
    if (auto *a = dynamic_cast<QArcItem *>(item)) {
        k.start = a->getStartAngle();
        k.span = a->getSpanAngle();
        k.size = QSizeF(a->getWidth(), a->getHeight());
    }
    return k;
}

// The colours include their alpha. The size may differ by 0.01, since it can pass through the
// path's geometry, whereas radii and angles must match as doubles.
void expectFilledPathLook(const FilledPathLook &a, const FilledPathLook &b)
{
    EXPECT_EQ(a.lineType, b.lineType);
    EXPECT_EQ(a.lineWidth, b.lineWidth);
    EXPECT_EQ(a.pattern, b.pattern);
    EXPECT_EQ(QColor::fromRgba(a.line), QColor::fromRgba(b.line));
    EXPECT_EQ(QColor::fromRgba(a.back), QColor::fromRgba(b.back));
    EXPECT_EQ(QColor::fromRgba(a.front), QColor::fromRgba(b.front));
    EXPECT_DOUBLE_EQ(a.xr, b.xr);
    EXPECT_DOUBLE_EQ(a.yr, b.yr);
    EXPECT_DOUBLE_EQ(a.start, b.start);
    EXPECT_DOUBLE_EQ(a.span, b.span);
    EXPECT_NEAR(a.size.width(), b.size.width(), 0.01);
    EXPECT_NEAR(a.size.height(), b.size.height(), 0.01);
}

template <class T>
T *roundedRect(double radius, int frontAlpha)
{
    auto *r = new T;
    // Both radii get the same value, so a test that needs them to differ has to set them itself.
    // The alpha follows the three opaque colours, which makes frontAlpha the last value applied.
    r->setRectKeepPen(QRectF(20, 20, 200, 120));
    r->setXRadius(radius);
    r->setYRadius(radius);
    r->setLineColor(QColor(1, 2, 3));
    r->setBackColor(QColor(4, 5, 6));
    r->setFrontColor(QColor(7, 8, 9));
    r->setAlpha(frontAlpha);
    r->setPattern(1);
    return r;
}

template <class T>
T *sector()
{
    auto *a = new T;
    a->setRect(QRectF(0, 0, 150, 90));
    a->setStartAngle(30);
    a->setSpanAngle(200);
    // The path is rebuilt after the rectangle and both angles are in place, so that it is made
    // from all three. The sector runs from 30 to 230 degrees.
    a->rebuildPath();
    a->setPos(40, 40);
    return a;
}

} // namespace

// Opening shows each radius cut to a whole number within the boxes' 0..99, and the boxes hand
// what they show to the copy at once: an unedited OK stores 99 for a radius above 99 and the
// whole part of a radius whose whole part differs from the box's starting 10, while a radius
// whose whole part is 10 keeps its fraction. A sector keeps its look.
TEST_F(ShapeDialogTest, RoundedRectangleAndSectorAcceptedUneditedStoreTheRadiiShown)
{
    struct Case {
        const char *what;
        std::function<QGraphicsItem *()> make;
        double shown, stored; // -1: no radius
    };
    // QSpinBox reports a change only when its value really changes. The boxes start at 10: 12.7
    // sets 12 and 150 is held to 99, and both reach the copy. For 10.5 the box is set to the 10 it
    // already has, nothing is reported, and the copy keeps 10.5.
    const Case cases[] = {
        {"radius 12.7", [] { return roundedRect<QRoundedRect>(12.7, 100); }, 12, 12},
        {"radius 150", [] { return roundedRect<QRoundedRectBasic>(150, 255); }, 99, 99},
        {"radius 10.5", [] { return roundedRect<QRoundedRect>(10.5, 255); }, 10, 10.5},
        {"sector", [] { return sector<QArcItem>(); }, -1, -1},
        {"basic sector", [] { return sector<QArcBasicItem>(); }, -1, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QGraphicsItem *shape = put(c.make());
        const FilledPathLook before = filledPathLook(shape);
        ASSERT_TRUE(doubleClick(shape, [&](QDialog *d) {
            if (auto *r = qobject_cast<RoundedRectDlg *>(d)) {
                EXPECT_EQ(r->m_pGenDlg->ui->m_XR->value(), int(c.shown));
                EXPECT_EQ(r->m_pGenDlg->ui->m_YR->value(), int(c.shown));
            }
            boxButton(d, QDialogButtonBox::AcceptRole)->click();
        }));
        QGraphicsItem *copy = onlyItem();
        ASSERT_NE(copy, nullptr);
        EXPECT_NE(copy, shape);
        // Everything but the radii must equal the look before the dialog opened, so only those two
        // fields are replaced, and for sectors not even these.
        FilledPathLook want = before;
        if (c.stored >= 0)
            want.xr = want.yr = c.stored;
        expectFilledPathLook(filledPathLook(copy), want);
        w->m_pUndoStack->undo();
        ASSERT_EQ(onlyItem(), shape);
        scene->removeItem(shape);
        delete shape;
    }
}

// Every control of the page lands on the copy; OK puts it in place as one undo step with the
// shape's own size, Cancel leaves the shape as it was.
TEST_F(ShapeDialogTest, RoundedRectangleAndSectorEditsAreOneUndoStep)
{
    // Four runs: rounded rectangle and sector, with OK and with Cancel. The runs share one window
    // and one undo stack, hence the step count taken anew in each.
    for (bool arc : {false, true}) {
        for (bool accept : {true, false}) {
            SCOPED_TRACE(std::string(arc ? "sector" : "rounded rect") + (accept ? " ok" : " cancel"));
            QGraphicsItem *shape = put(arc ? static_cast<QGraphicsItem *>(sector<QArcBasicItem>())
                                           : roundedRect<QRoundedRect>(10, 255));
            const FilledPathLook before = filledPathLook(shape);
            const int steps = w->m_pUndoStack->index();
            ASSERT_TRUE(doubleClick(shape, [&](QDialog *d) {
                FilledPathPage *page = d->findChild<FilledPathPage *>();
                ASSERT_NE(page, nullptr);
                child<QComboBox>(d, "m_LineType")->setCurrentIndex(2);
                child<QComboBox>(d, "m_LineWidth")->setCurrentIndex(3);
                child<QComboBox>(d, "m_Pattern")->setCurrentIndex(4);
                // The alpha is set before the colours, which are handed over opaque. On this page
                // a colour brings its own alpha along, so 90 is replaced and 255 is expected at
                // the end, unlike in QRectDlg, where the alpha box wins over the colours.
                child<QSpinBox>(d, "m_Alpha")->setValue(90);
                page->SetLineColor(QColor(200, 100, 0));
                page->SetBackColor(QColor(0, 100, 200));
                page->SetFrontColor(QColor(9, 9, 9));
                if (!arc) {
                    // Two different radii, so that an exchange of the horizontal and the vertical
                    // one would be noticed.
                    child<QSpinBox>(d, "m_XR")->setValue(33);
                    child<QSpinBox>(d, "m_YR")->setValue(44);
                }
                // The shape passed here is the page's own working copy, not the one on the screen:
                // the preview scene has to show yet another copy, leaving the working copy
                // selectable or movable as it is.
                expectPreview(d, page->m_pPreviewItem);
                boxButton(d, accept ? QDialogButtonBox::AcceptRole : QDialogButtonBox::RejectRole)->click();
            }));
            QGraphicsItem *now = onlyItem();
            ASSERT_NE(now, nullptr);
            if (!accept) {
                EXPECT_EQ(now, shape);
                EXPECT_EQ(w->m_pUndoStack->index(), steps);
                expectFilledPathLook(filledPathLook(shape), before);
            } else {
                EXPECT_NE(now, shape);
                EXPECT_EQ(w->m_pUndoStack->index(), steps + 1);
                FilledPathLook want = before;
                want.lineType = 2;
                // Entry 3 of the width list stands for width 4.
                want.lineWidth = 4;
                want.pattern = 4;
                want.line = QColor(200, 100, 0).rgba();
                want.back = QColor(0, 100, 200).rgba();
                want.front = QColor(9, 9, 9).rgba();
                if (!arc) {
                    want.xr = 33;
                    want.yr = 44;
                }
                expectFilledPathLook(filledPathLook(now), want);
                // The type tag stored on the item must be set on the copy as well. A Basic sector
                // carries the same tag as a plain one.
                EXPECT_EQ(now->data(ItemTagKey).toInt(), arc ? int(ArcItemType) : int(RoundedRectType));
                EXPECT_EQ(dynamic_cast<FilledPathItem *>(now)->getAlpha(), 255);
                w->m_pUndoStack->undo();
                EXPECT_EQ(onlyItem(), shape);
                expectFilledPathLook(filledPathLook(shape), before);
                w->m_pUndoStack->redo();
                EXPECT_EQ(onlyItem(), now);
                // The last undo leaves the original shape on the scene, as Cancel does, so the
                // removal below fits both cases.
                w->m_pUndoStack->undo();
            }
            scene->removeItem(shape);
            delete shape;
        }
    }
}

// A drawn shape's permission record, as a file gives it, survives an edit in its property
// dialog: the copy put in its place is of the same class and carries the same record.
TEST_F(ShapeDialogTest, EveryDrawnShapeKeepsItsPermissionRecordThroughAnEdit)
{
    // A record with most fields away from plain defaults, including a text address and a level, so
    // that a copy made without its record cannot compare equal.
    ItemSecurity record;
    record.touchEnabled = record.showEnabled = true;
    record.touchMode = ByBitAndLevel;
    record.showMode = ByBit;
    record.showAddr.sText = QStringLiteral("LB8");
    record.touchLevel = 3;
    std::vector<std::pair<std::string, std::function<QGraphicsItem *()>>> cases = {
        {"basic rounded rect", [] { return roundedRect<QRoundedRectBasic>(10, 255); }},
        {"basic sector", [] { return sector<QArcBasicItem>(); }},
    };
    // rfind with position 0 matches only at the start of the name, so this is a prefix test.
    for (const ShapeKind &kind : kinds())
        if (kind.basicTitle && std::string(kind.name).rfind("basic", 0) == 0)
            cases.push_back({kind.name, kind.make});
    // Two shapes listed here plus seven Basic kinds. The count guards against kinds dropping out
    // of the loop unnoticed when a name in kinds() changes.
    ASSERT_EQ(cases.size(), 9u);
    for (const auto &[name, make] : cases) {
        SCOPED_TRACE(name);
        QGraphicsItem *shape = put(make());
        auto *basic = dynamic_cast<QBasicGraphicsItem *>(shape);
        ASSERT_NE(basic, nullptr);
        basic->setSecurity(record);
        ASSERT_TRUE(doubleClick(shape, [](QDialog *d) {
            // The two dialog families give their line type list different names. Whichever list
            // the dialog has is moved to entry 2, so the same function serves all nine shapes.
            if (auto *line = d->findChild<QComboBox *>(QStringLiteral("Line_Type")))
                line->setCurrentIndex(2);
            if (auto *line = d->findChild<QComboBox *>(QStringLiteral("m_LineType")))
                line->setCurrentIndex(2);
            boxButton(d, QDialogButtonBox::AcceptRole)->click();
        }));
        QGraphicsItem *now = onlyItem();
        ASSERT_NE(now, nullptr);
        EXPECT_NE(now, shape);
        EXPECT_EQ(now->type(), shape->type());
        auto *kept = dynamic_cast<QBasicGraphicsItem *>(now);
        ASSERT_NE(kept, nullptr);
        EXPECT_EQ(kept->getSecurity(), record);
        w->m_pUndoStack->undo();
        ASSERT_EQ(onlyItem(), shape);
        scene->removeItem(shape);
        delete shape;
    }
}

// Without an item the page shows its defaults and hands back no item.
TEST(ShapeDialogForms, RoundedRectangleAndSectorWithoutAnItem)
{
    RoundedRectDlg rounded(nullptr, nullptr);
    EXPECT_EQ(rounded.m_pGenDlg->m_pPreviewItem, nullptr);
    EXPECT_EQ(rounded.m_pGenDlg->ui->m_LineType->currentIndex(), 1);
    EXPECT_EQ(ShapeDialogParts::swatchColour(rounded.m_pGenDlg->ui->m_BackColorBtn), QColor(Qt::white));
    // With no item there is no copy to hand back, and accepting must still work.
    rounded.accept();
    EXPECT_EQ(rounded.windowTitle(), QString::fromUtf8("圆角矩形"));
    ArcDlg arc(nullptr, nullptr);
    // The starting colours differ between the pages: the sector's background swatch is red, the
    // rounded rectangle's white.
    EXPECT_EQ(ShapeDialogParts::swatchColour(arc.m_pGenDlg->ui->m_BackColorBtn), QColor(Qt::red));
    EXPECT_EQ(ShapeDialogParts::swatchColour(arc.m_pGenDlg->ui->m_LineColorBtn), QColor(Qt::black));
    EXPECT_EQ(ShapeDialogParts::swatchColour(arc.m_pGenDlg->ui->m_FrontColorBtn), QColor(Qt::black));
    // The sector's lists stay on the form's first entries: "透明线" and "1".
    EXPECT_EQ(arc.m_pGenDlg->ui->m_LineType->currentIndex(), 0);
    EXPECT_EQ(arc.m_pGenDlg->ui->m_LineWidth->currentIndex(), 0);
    EXPECT_EQ(arc.m_pGenDlg->m_pPreviewItem, nullptr);
    EXPECT_EQ(arc.windowTitle(), QString::fromUtf8("扇形"));
    EXPECT_EQ(arc.size(), QSize(600, 500));
}

// Each swatch of the rounded rectangle and sector pages opens the colour dialog on its colour:
// a cancelled choice changes neither the swatch nor the copy, an accepted one colours the copy.
TEST(ShapeDialogForms, RoundedRectangleAndSectorSwatchesColourTheCopyOnlyWhenAColourIsChosen)
{
    std::unique_ptr<QGraphicsItem> rounded(roundedRect<QRoundedRectBasic>(10, 255));
    std::unique_ptr<QGraphicsItem> arc(sector<QArcItem>());
    // The dialogs are declared after the shapes they are given and so are destroyed before them.
    RoundedRectDlg roundedDialog(rounded.get(), nullptr);
    ArcDlg arcDialog(arc.get(), nullptr);
    for (FilledPathPage *page : {static_cast<FilledPathPage *>(roundedDialog.m_pGenDlg),
                                 static_cast<FilledPathPage *>(arcDialog.m_pGenDlg)}) {
        auto *copy = dynamic_cast<FilledPathItem *>(page->m_pPreviewItem);
        ASSERT_NE(copy, nullptr);
        // Pairs each swatch with the getter for the colour it must change, so a swatch connected
        // to the wrong colour fails. The getters read the page's copy, not the shape passed to the
        // dialog.
        const struct {
            const char *swatch;
            std::function<QColor()> onCopy;
        } cases[] = {
            {"m_LineColorBtn", [copy] { return copy->getLineColor(); }},
            {"m_BackColorBtn", [copy] { return copy->getBackColor(); }},
            {"m_FrontColorBtn", [copy] { return copy->getFrontColor(); }},
        };
        int n = 0;
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(page->metaObject()->className()) + " " + c.swatch);
            auto *swatch = page->findChild<QPushButton *>(QLatin1String(c.swatch));
            ASSERT_NE(swatch, nullptr);
            const QColor shown = ShapeDialogParts::swatchColour(swatch);
            const QColor before = c.onCopy();
            QColor offered;
            // The answer has to be arranged before the click, because the click does not return
            // until the colour dialog is closed. The variable offered is filled in during that
            // click.
            answerColourDialog([&offered](QColorDialog *d) {
                offered = d->currentColor();
                d->reject();
            });
            swatch->click();
            EXPECT_EQ(offered.rgb(), shown.rgb());
            EXPECT_EQ(ShapeDialogParts::swatchColour(swatch), shown);
            EXPECT_EQ(c.onCopy(), before);

            // The red part goes 40, 80, 120 over the three swatches, so no two of them get the
            // same colour and a mix-up cannot pass.
            const QColor chosen(40 * ++n, 90, 160);
            answerColourDialog([chosen](QColorDialog *d) {
                d->setCurrentColor(chosen);
                d->accept();
            });
            swatch->click();
            EXPECT_EQ(ShapeDialogParts::swatchColour(swatch), chosen);
            // rgb() leaves the alpha out, so just the chosen red, green and blue are compared on
            // the copy.
            EXPECT_EQ(c.onCopy().rgb(), chosen.rgb());
        }
    }
}

// Pen widths 0 and 1 open as "1", and choosing "1" stores pen width 0; a width above 9 or a
// pattern past the list opens with that list empty and stays on the copy until an entry is
// chosen.
TEST_F(ShapeDialogTest, RoundedRectangleAndSectorWidthsAndPatternsTheListsLack)
{
    // An entry of -1 means that nothing is selected in the list. Widths 0 and 1 both open on entry
    // 0, while 12 and pattern 40 have no entry at all.
    const struct {
        int penWidth, pattern;
        int widthEntry, patternEntry;
    } cases[] = {{0, 1, 0, 1}, {1, 2, 0, 2}, {12, 40, -1, -1}};
    for (bool arc : {false, true})
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(arc ? "sector" : "rounded rect") + " pen " + std::to_string(c.penWidth));
            std::unique_ptr<FilledPathItem> shape(arc ? static_cast<FilledPathItem *>(sector<QArcBasicItem>())
                                                      : roundedRect<QRoundedRect>(10, 255));
            // The width goes straight into the pen, because setLineWidth(1) would store 0 and the
            // case of a real width 1 could not be set up.
            QPen pen = shape->pen();
            pen.setWidth(c.penWidth);
            shape->setPen(pen);
            shape->setPattern(c.pattern);
            std::unique_ptr<QDialog> dialog(arc ? static_cast<QDialog *>(new ArcDlg(shape.get(), w))
                                                : static_cast<QDialog *>(new RoundedRectDlg(shape.get(), w)));
            auto *page = dialog->findChild<FilledPathPage *>();
            ASSERT_NE(page, nullptr);
            auto *copy = dynamic_cast<FilledPathItem *>(page->m_pPreviewItem);
            ASSERT_NE(copy, nullptr);
            auto *widths = child<QComboBox>(dialog.get(), "m_LineWidth");
            auto *patterns = child<QComboBox>(dialog.get(), "m_Pattern");
            EXPECT_EQ(widths->currentIndex(), c.widthEntry);
            EXPECT_EQ(patterns->currentIndex(), c.patternEntry);
            // The copy draws the width the shape draws (widths 0 and 1 alike as 1).
            EXPECT_EQ(copy->getLineWidth(), c.penWidth == 0 ? 1 : c.penWidth);
            EXPECT_EQ(copy->getPattern(), c.pattern);

            // Moving to entry 2 first makes the later step to entry 0 a real change. A combo box
            // that is already on entry 0 reports nothing when it is set there again, and the
            // copy's pen would not be touched.
            widths->setCurrentIndex(2);
            EXPECT_EQ(copy->pen().width(), 3);
            widths->setCurrentIndex(0);
            EXPECT_EQ(copy->pen().width(), 0);
            patterns->setCurrentIndex(3);
            EXPECT_EQ(copy->getPattern(), 3);
            // Up to here the choices have gone to the copy alone, so the shape itself still has
            // the pen width it was given.
            EXPECT_EQ(shape->pen().width(), c.penWidth);
        }
}
