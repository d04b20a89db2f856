// The scale dialog and the drawing of a scale from its page.
#include "qscale.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGraphicsScene>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainterPath>
#include <QSpinBox>
#include <QCheckBox>

#include <memory>

#include "dialoghost.h"
#include "itemfigurebuilder.h"
#include "itemkind.h"
#include "language.h"
#include "qlineitem.h"
#include "qsimpletextitem.h"
#include "scalesdlg.h"
#include "ui_qscale.h"

namespace {

// Text that is not a number counts as 0, so an empty or half-typed field still gives a drawable
// range. Blanks around it are ignored: " 12.5 " gives 12.5. A decimal comma is not accepted, so
// "1,5" gives 0.
double numberOf(const QString &text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok ? v : 0.0;
}

// The line comes back without a parent; the caller takes it over by adding it to the scale.
QLineItem *lineOf(const QPointF &from, const QPointF &to, const QColor &colour, const QString &name)
{
    QPainterPath path(from);
    path.lineTo(to);
    auto *line = new QLineItem(path);
    line->setLineColor(colour);
    line->setName(name);
    return line;
}

} // namespace

qScale::qScale(QGraphicsItem *item, QWidget *parent) : QDialog(parent), ui(new Ui::qScale)
{
    ui->setupUi(this);
    setFixedSize(728, 514);
    m_pScene = new QGraphicsScene(this);
    ui->MainView->setScene(m_pScene);
    ui->MainView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScalePage = new ScalesDlg();
    ui->tabWidget->addTab(m_pScalePage, pickText(tr("外观设置"), tr("AppearanceSet")));
    connect(m_pScalePage, &ScalesDlg::DrawScales, this, &qScale::onDrawScales);
    // An edited scale fills the page through its copy, which a scale without parts does not
    // have: the page then keeps its form's own settings.
    if (auto *scale = dynamic_cast<CalibrationItem *>(item)) {
        // This copy lives only to the end of the block, so the page must take its values during
        // initData and keep no pointer to it.
        std::unique_ptr<QGraphicsItem> copy(scale->Clone());
        m_pScalePage->initData(dynamic_cast<CalibrationItem *>(copy.get()));
    } else {
        m_pScalePage->initDefault();
    }
    m_pScene->clear();
    // The first drawing also sets m_pScaleItem, so accepting the dialog without any change still
    // has a scale to work on.
    onDrawScales();
    setWindowTitle(pickText(tr("刻度"), tr("Scale")));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint);
}

// The tab widget became the page's parent in addTab. Deleting the page here takes it off that
// parent, so it is not deleted again with the dialog's widgets. The scene is the dialog's child
// and takes the last drawn scale with it, so the result must be copied while the dialog exists.
qScale::~qScale()
{
    delete m_pScalePage;
    m_pScalePage = nullptr;
    delete ui;
}

int qScale::fontPixelSize() const
{
    return m_pScalePage->fontPixelSize();
}

// Called before styleLabel has given the label its size, so the size is set on a local copy of the
// font and the label stays as it is.
int qScale::textWidth(const QString &text, QSimpleTextItem *label)
{
    QFont font = label->getFont();
    font.setPixelSize(fontPixelSize());
    return QFontMetrics(font).boundingRect(text).width();
}

// M main ticks make M - 1 steps. From 0 to 100 with 5 ticks a step is 25, so tick 1 reads 25 when
// the text direction is 1 and 75 otherwise. The last tick takes the end value itself, so summed
// rounding errors cannot show there.
QString qScale::labelText(int i)
{
    const ScalesDlg *page = m_pScalePage;
    const int n = page->mainCount() - 1;
    const double min = numberOf(page->minText());
    const double max = numberOf(page->maxText());
    const double step = n > 0 ? (max - min) / n : 0.0;
    double v;
    if (page->textDirection() == 1)
        v = i == n ? max : min + step * i;
    else
        v = i == n ? min : max - step * i;
    const QString text = ItemFigureBuilder::scaleValueText(v, page->decimals());
    // Whatever rounds to zero shows as a plain 0, without a sign or decimals.
    const double shown = text.toDouble();
    // The bounds are exclusive: a text of 0.001 is kept as it stands.
    return shown > -0.001 && shown < 0.001 ? QStringLiteral("0") : text;
}

QSimpleTextItem *qScale::styleLabel(QSimpleTextItem *label, int i, double x, double y, const QString &text)
{
    // The size has to be set before the box is measured, because the measurement uses the label's
    // own font.
    label->setFontSize(fontPixelSize());
    const QRect box = QFontMetrics(label->getFont()).boundingRect(text);
    label->setRect(QRectF(0, 0, box.width() + 5, box.height()));
    const int dir = m_pScalePage->direction();
    label->setAlignment(dir == 1 ? 6 : dir == 2 ? 4 : 5);
    label->setPos(x, y);
    label->setFontColor(m_pScalePage->textColor());
    label->setName(QStringLiteral("Txt") + QString::number(i));
    label->setShowFrame(false);
    return label;
}

void qScale::onDrawScales()
{
    // Clearing the scene deletes the scale drawn before, so m_pScaleItem dangles until it is set
    // again near the end. A pointer to the scale kept elsewhere is no longer valid after a redraw.
    m_pScene->clear();
    const ScalesDlg *page = m_pScalePage;
    const QColor colour = page->lineColor();
    const int dir = page->direction();
    const int M = page->mainCount();
    const int S = page->subCount();
    const bool labels = page->showsText();
    const int d = page->fontIndex() > 10 ? 9 : 8;

    auto *scale = new CalibrationItem();
    const bool vertical = dir == 1 || dir == 2;
    // For a direction outside 1 to 4 the main line has no length and no ticks or labels are added,
    // but a scale item is still made.
    const bool known = dir >= 1 && dir <= 4;
    QPointF from(0, 0), to(0, 0);
    if (vertical) {
        from = QPointF(50, 0);
        to = QPointF(50, 100);
    } else if (known) {
        from = QPointF(0, 50);
        to = QPointF(100, 50);
    }
    scale->addToGroup(lineOf(from, to, colour, tr("MainLine")));

    if (known) {
        // Tick ends along the main line's axis: main ticks are 25 long, sub ticks 12.5 (6.25 on
        // the right).
        auto tick = [dir](double at, double length) {
            // Ticks start on the main line at 50 and point left, right, up or down for directions
            // 1 to 4. In direction 1, tick(75, 25) runs from (25, 75) to (50, 75).
            switch (dir) {
            case 1: return QLineF(50 - length, at, 50, at);
            case 2: return QLineF(50, at, 50 + length, at);
            case 3: return QLineF(at, 50 - length, at, 50);
            default: return QLineF(at, 50, at, 50 + length);
            }
        };
        const double mainStep = 100.0 / (M - 1);
        for (int i = 0; i < M; ++i) {
            const double p = mainStep * i;
            const QLineF l = tick(p, 25);
            // Only direction 1 names its main ticks MLine; the others use SubLine. The real sub
            // ticks are named SLine further down.
            const QString name = (dir == 1 ? QStringLiteral("MLine%1") : QStringLiteral("SubLine%1")).arg(i);
            scale->addToGroup(lineOf(l.p1(), l.p2(), colour, name));
            if (!labels)
                continue;
            const QString t = labelText(i);
            auto *label = new QSimpleTextItem(QRectF(0, 0, 30, 30), t);
            // Direction 2 starts its labels at a fixed x, so the width is not needed there.
            const int w = dir == 2 ? 0 : textWidth(t, label);
            QPointF at;
            switch (dir) {
            // Subtracting the width makes the labels end at x = 14, left of the ticks, which begin
            // at 25. A text 20 wide starts at -6.
            case 1: at = QPointF(14 - w, p - d); break;
            case 2: at = QPointF(84, p - d); break;
            case 3: at = QPointF(p - w / 2 - 2, 9); break;
            default: at = QPointF(p - w / 2 - 2, 79); break;
            }
            scale->addToGroup(styleLabel(label, i, at.x(), at.y(), t));
        }
        // T counts the smallest intervals on the whole line. With 5 main ticks and 4 sub ticks
        // between neighbours, T is 20 and a sub step is 5.
        const int T = (M - 1) * (S + 1);
        if (T > 1 && S > 0) {
            const double subStep = 100.0 / T;
            const double length = dir == 2 ? 6.25 : 12.5;
            for (int j = 1; j < T; ++j) {
                // Every (S + 1)th position already has a main tick. In the example 5, 10 and 15
                // are skipped, leaving 16 sub ticks.
                if (j % (S + 1) == 0)
                    continue;
                const QLineF l = tick(subStep * j, length);
                scale->addToGroup(lineOf(l.p1(), l.p2(), colour, QStringLiteral("SLine%1").arg(j)));
            }
        }
    }

    m_pScaleItem = scale;
    m_pScene->addItem(scale);
    scale->setFlag(QGraphicsItem::ItemIsSelectable, false);
    scale->setFlag(QGraphicsItem::ItemIsMovable, false);
}

void qScale::on_help_clicked()
{
    if (g_dialogHost)
        g_dialogHost->loadHelp(KIND_SCALE);
}

void qScale::on_cancel_clicked()
{
    close();
}

// Equal limits are accepted, and text that is no number is compared as 0. On a refusal the dialog
// stays open with the minimum selected for retyping.
bool qScale::on_accept_clicked()
{
    QLineEdit *minEdit = m_pScalePage->minEdit();
    const double min = numberOf(minEdit->text());
    const double max = numberOf(m_pScalePage->maxText());
    if (min > max) {
        // The message is Chinese in both languages.
        QMessageBox box(QMessageBox::Information, QStringLiteral("Pelrin HMI"),
                        QString::fromUtf8("最小值不能大于最大值"), QMessageBox::Ok, this,
                        Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
        box.button(QMessageBox::Ok)->setText(QString::fromUtf8("确定"));
        if (g_dialogHost)
            g_dialogHost->runDialog(&box);
        else
            box.exec();
        minEdit->setFocus(Qt::OtherFocusReason);
        minEdit->selectAll();
        return false;
    }
    // The order matters: the redraw replaces the scale item with one holding a default record, so
    // the page's record has to be set afterwards or it would be lost with the old item.
    onDrawScales();
    m_pScalePage->saveData(&m_ScaleInfo);
    m_pScaleItem->setScaleInfo(m_ScaleInfo);
    accept();
    return true;
}
