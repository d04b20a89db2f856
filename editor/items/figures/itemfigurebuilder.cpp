/*
 * Builds composite graphics items out of rectangles, lines, texts and pictures, and rebuilds
 * existing ones around a new picture. Parts carry fixed names, and regroupLibraryPicture looks its
 * parts up by those names, so a rename in one place must be matched in the other. The table and
 * selection builders check the length of the property list before reading it by position and
 * answer a short one with an empty group, not null. The language selector is one pointer shared by
 * every builder, while the random seed belongs to a single builder and takes effect when
 * seedRandom runs.
 */
#include "itemfigurebuilder.h"

#include <QComboBox>
#include <QGraphicsScene>
#include <QPixmap>
#include <QPointer>

#include <cstdlib>
#include <ctime>

#include "editorpanes.h"
#include "figureparts.h"
#include "itemdatakey.h"
#include "itemtypeid.h"
#include "qfoldlineitem.h"
#include "qitemgroup.h"
#include "qpixmapitem.h"
#include "qrectitem.h"
#include "qsimpletextitem.h"

using namespace FigureParts;

namespace {

// Not owned. The QPointer turns null by itself when the combo box is destroyed, and
// buildListTableFigure then falls back to the selector of the editor panes.
QPointer<QComboBox> g_languageSelector;

void notSelectable(QGraphicsItem *item)
{
    item->setFlag(QGraphicsItem::ItemIsSelectable, false);
}

} // namespace

void ItemFigureBuilder::setLanguageSelector(QComboBox *selector)
{
    g_languageSelector = selector;
}

// The seed is only stored here and holds for the rest of this builder's life; seedRandom applies
// it again for each figure, so one builder repeats the same curves.
void ItemFigureBuilder::setRandomSeed(unsigned seed)
{
    m_fixedSeed = true;
    m_seed = seed;
}

// Reseeds the process-wide std::rand sequence, which affects other users of std::rand too. The
// clock counts whole seconds, so two figures seeded within the same second start from the same
// sequence.
void ItemFigureBuilder::seedRandom()
{
    std::srand(m_fixedSeed ? m_seed : unsigned(std::time(nullptr)));
}

// The result is always half the frame in each direction and only its corner moves. In a 100 x 100
// frame at the origin with margin 4, position 1 gives the corner (4, 4), position 5 gives (25, 25)
// and position 9 gives (46, 46), which leaves 4 units free at the right and bottom. The item and
// the unnamed integer play no part.
QRectF ItemFigureBuilder::alignedRect(QGraphicsItem *, int position, int margin, bool keepFrame, int,
                                      const QRectF &frame)
{
    if (keepFrame || position < 1 || position > 9)
        return frame;
    const double dx = frame.width() / 2;
    const double dy = frame.height() / 2;
    // Positions count from 1, so 6 becomes column 2, row 1: the right end of the middle row.
    const int column = (position - 1) % 3;
    const int row = (position - 1) / 3;
    // In the first column the margin is capped at half the width, so a margin of 80 in a frame 100
    // wide puts the rectangle at 50 to 100 and not past the right edge. The first row is capped in
    // the same way.
    const double x = column == 0 ? qMin(dx, double(margin)) : column == 1 ? dx / 2 : qMin(dx, dx - margin);
    const double y = row == 0 ? qMin(dy, double(margin)) : row == 1 ? dy / 2 : qMin(dy, dy - margin);
    return QRectF(frame.x() + x, frame.y() + y, dx, dy);
}

// ---- framed texts and labels ----

QList<QGraphicsItem *> ItemFigureBuilder::createFrameTextItems()
{
    auto *frame = new QRectItem(QRectF(0, 0, 100, 100), nullptr);
    frame->setBackColor(QColor(224, 224, 224));
    frame->setLineType(0);
    frame->setName(QStringLiteral("mFramRect"));
    notSelectable(frame);

    auto *back = new QRectItem(QRectF(4, 4, 92, 92), nullptr);
    back->setBackColor(QColor(192, 192, 192));
    back->setLineType(0);
    back->setName(QStringLiteral("mBackRect"));
    notSelectable(back);

    // The text covers the same rectangle as the back part and comes after it, so it is drawn on
    // top. createFrameTextGroup casts the parts by their place in the returned list, so the order
    // frame, back, text must stay.
    auto *text = new QSimpleTextItem(QRectF(4, 4, 92, 92), QString());
    text->setName(QStringLiteral("mText"));
    text->setShowFrame(false);
    notSelectable(text);
    return {frame, back, text};
}

QItemGroup *ItemFigureBuilder::createFrameTextGroup(QGraphicsScene *scene)
{
    // Replaces whatever m_group pointed to without deleting it. Once added, the group belongs to
    // the scene; without a scene it is left to the caller.
    m_group = new QItemGroup();
    const QList<QGraphicsItem *> parts = createFrameTextItems();
    static_cast<QRectItem *>(parts.at(0))->setAlpha(255);
    static_cast<QRectItem *>(parts.at(1))->setAlpha(255);
    static_cast<QSimpleTextItem *>(parts.at(2))->setAlpha(255);
    for (QGraphicsItem *part : parts)
        m_group->addToGroup(part);
    if (scene)
        scene->addItem(m_group);
    m_group->setFlag(QGraphicsItem::ItemIsSelectable, false);
    m_group->setFlag(QGraphicsItem::ItemIsMovable, false);
    return m_group;
}

QSimpleTextItem *ItemFigureBuilder::createDateText(int index, double x, double y, const QString &text,
                                                   int pixelSize, const QColor &colour, bool lower)
{
    // The 10 x 10 rectangle is a placeholder that fitLabel replaces before the label is placed.
    auto *label = new QSimpleTextItem(QRectF(0, 0, 10, 10), text);
    const QRect box = fitLabel(label, pixelSize, text);
    const int w = box.width();
    const int h = box.height();
    // The label's own x is its left edge, so half the text width is taken off; the further 2 is
    // about half of the 5 units of room fitLabel adds. With a text 30 wide and x = 100 the label
    // starts at 83.
    label->setPos(x - (w / 2) - 2, lower ? y + h + 6 : y + 6);
    label->setFontColor(colour);
    label->setName(QStringLiteral("Date") + QString::number(index));
    label->setShowFrame(false);
    return label;
}

// ---- regrouping around a picture ----

QItemGroup *ItemFigureBuilder::regroupWithPicture(QGraphicsItem *item, QPixmap *picture, bool large,
                                                  bool removePictures)
{
    // A picture takes precedence over removePictures. With neither, the children move to the new
    // group unchanged.
    auto *group = new QItemGroup();
    QList<QGraphicsItem *> children = item->childItems();
    if (picture) {
        const int side = large ? 100 : 50;
        // The picture is stretched to the square whatever its proportions.
        const QPixmap scaled = picture->scaled(side, side, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        auto *image = new QPixmapItem(scaled, scaled.size());
        image->setZValue(2);
        image->setPos(0, 0);
        int old = -1;
        for (int k = 0; k < children.size() && old < 0; ++k) {
            if (children.at(k)->type() == PixmapItemType)
                old = k;
        }
        // Only the first picture is exchanged. It drops out of the list and so is not moved to the
        // new group. Without an earlier picture the new one goes in second place, just above the
        // first child, or at the end when there are fewer than two children.
        if (old >= 0)
            children[old] = image;
        else
            children.insert(children.size() < 2 ? children.size() : 1, image);
    } else if (removePictures) {
        // This shortens the list only: the pictures are not deleted and stay children of the old
        // item.
        children.erase(std::remove_if(children.begin(), children.end(),
                                      [](QGraphicsItem *c) { return c->type() == PixmapItemType; }),
                       children.end());
    }
    for (QGraphicsItem *child : std::as_const(children))
        group->addToGroup(child);
    return group;
}

QItemGroup *ItemFigureBuilder::regroupLibraryPicture(QGraphicsItem *item, QPixmap *picture, int position,
                                                     int margin, bool keepSize, bool remove)
{
    // Unlike regroupWithPicture, this finds the picture by name and not by item type, so other
    // pictures among the children are left alone, and it copies the name and tag to the new group.
    auto *group = new QItemGroup();
    QList<QGraphicsItem *> children = item->childItems();
    const auto isLibrary = [](const QGraphicsItem *c) {
        return c->data(ItemNameKey).toString() == QLatin1String("mLibrary");
    };

    // Stays empty when no child is named mBackRect; the picture then gets size 0 x 0 unless the
    // frame is found.
    QRectF frame(0, 0, 0, 0);
    for (QGraphicsItem *child : std::as_const(children)) {
        if (child->data(ItemNameKey).toString() == QLatin1String("mBackRect")) {
            frame = child->sceneBoundingRect();
            break;
        }
    }

    if (picture) {
        const QRectF place = alignedRect(nullptr, position, margin, keepSize, 0, frame);
        // The size is cut to whole units, so a place 46.5 wide gives a picture 46 wide.
        auto *image = new QPixmapItem(*picture, QSize(int(place.width()), int(place.height())));
        image->setName(QStringLiteral("mLibrary"));
        image->setPos(place.topLeft());
        // A new picture goes just before the last child: among frame, back and text it lands
        // between back and text, so the text stays readable above it. With fewer than two children
        // it goes to the front.
        const auto old = std::find_if(children.begin(), children.end(), isLibrary);
        if (old != children.end())
            *old = image; // the replaced picture stays with the item
        else
            children.insert(children.size() < 2 ? 0 : children.size() - 1, image);
    } else if (remove) {
        children.erase(std::remove_if(children.begin(), children.end(), isLibrary), children.end());
    }

    for (QGraphicsItem *child : std::as_const(children))
        group->addToGroup(child);
    group->setData(ItemNameKey, item->data(ItemNameKey));
    group->setData(ItemTagKey, item->data(ItemTagKey));
    return group;
}

// ---- tables ----

namespace {

// The frame of a list 480 wide with rows of 25 under a title row, and the title row.
void addTableFrame(QItemGroup *group, int rows, const QColor &back, const QColor &outline, const QColor &titleBack)
{
    // The extra row is the title: 4 rows make a frame 125 high. The title row is added after the
    // frame and so covers its top 25 units.
    auto *frame = new QRectItem(QRectF(0, 0, 480, int((rows + 1) * 25.0)), nullptr);
    frame->setBackColor(back);
    frame->setLineColor(outline);
    notSelectable(frame);
    frame->setName(QStringLiteral("mFramRect"));
    group->addToGroup(frame);

    auto *titleRow = new QRectItem(QRectF(0, 0, 480, 25), nullptr);
    titleRow->setBackColor(titleBack);
    titleRow->setLineType(0);
    notSelectable(titleRow);
    titleRow->setName(QStringLiteral("mTitleRect"));
    group->addToGroup(titleRow);
}

void addTitle(QItemGroup *group, int index, const QRectF &r, const QString &title, int fontSize,
              const QString &family, const QColor &colour)
{
    auto *text = new QSimpleTextItem(r, title);
    text->setFontSize(fontSize);
    text->setFontFamily(family);
    text->setFontColor(colour);
    text->setName(QStringLiteral("Text%1").arg(index));
    text->setShowFrame(false);
    notSelectable(text);
    group->addToGroup(text);
}

// Row line i along the top edge of list row i + 1; the line item's own pen unless a colour
// is given.
void addRowLines(QItemGroup *group, int rows, const QColor *colour)
{
    // With 4 rows the lines lie at 25, 50, 75 and 100; the bottom edge at 125 is the frame's own
    // outline.
    for (int i = 0; i < rows; ++i) {
        QLineItem *row = line(QPointF(0, 25 + 25 * i), QPointF(480, 25 + 25 * i));
        if (colour)
            row->setLineColor(*colour);
        notSelectable(row);
        row->setName(QStringLiteral("HLine") + QString::number(i));
        group->addToGroup(row);
    }
}

} // namespace

QItemGroup *ItemFigureBuilder::buildListTableFigure(const QStringList &properties)
{
    auto *group = new QItemGroup();
    QComboBox *selector = g_languageSelector ? g_languageSelector.data()
                          : g_editorPanes    ? g_editorPanes->languageSelector()
                                             : nullptr;
    // An empty combo box reports index -1, which counts as language 0.
    int language = selector ? selector->currentIndex() : 0;
    if (language < 0)
        language = 0;
    // Each language has three entries from 35 on: font size, family and title. Language 1 uses 38
    // to 40 and so needs 41 entries, which is 38 + 3. The check also covers the fixed positions
    // below 35.
    if (properties.size() < 38 + 3 * language)
        return group;

    const int rows = intAt(properties, 27);
    addTableFrame(group, rows, colourAt(properties, 20), colourAt(properties, 21), colourAt(properties, 25));
    addTitle(group, 0, QRectF(0, 0, 480, 25), properties.at(37 + 3 * language), intAt(properties, 35 + 3 * language),
             properties.at(36 + 3 * language), colourAt(properties, 26));
    addRowLines(group, rows, nullptr);
    return group;
}

QItemGroup *ItemFigureBuilder::buildTwoColumnTableFigure(const QStringList &properties)
{
    auto *group = new QItemGroup();
    if (properties.size() < 44)
        return group;

    const QColor lineColour = colourAt(properties, 23);
    const int rows = intAt(properties, 33);
    addTableFrame(group, rows, colourAt(properties, 21), colourAt(properties, 22), colourAt(properties, 24));

    // Entries 31 and 32 switch the two columns on. The titles shown share the width evenly: two
    // get 240 each, a single one gets all 480. Names follow the shown order, so a second column
    // standing alone is Text0.
    QStringList titles;
    if (intAt(properties, 31) != 0)
        titles << properties.at(42);
    if (intAt(properties, 32) != 0)
        titles << properties.at(43);
    const double W = titles.isEmpty() ? 0 : 480.0 / titles.size();
    for (int j = 0; j < titles.size(); ++j)
        addTitle(group, j, QRectF(W * j, 0, W, 25), titles.at(j), intAt(properties, 40), properties.at(41),
                 colourAt(properties, 25));

    if (intAt(properties, 28) != 0)
        addRowLines(group, rows, &lineColour);
    // The divider needs two titles; with one, W is 480 and the line would fall on the frame's
    // right edge.
    if (intAt(properties, 27) != 0 && titles.size() == 2) {
        QLineItem *column = line(QPointF(W, 0), QPointF(W, int((rows + 1) * 25.0)));
        column->setLineColor(lineColour);
        notSelectable(column);
        column->setName(QStringLiteral("VLine") + QString::number(1));
        group->addToGroup(column);
    }
    return group;
}

// ---- time division labels ----

QString ItemFigureBuilder::divisionTimeText(const QDateTime &start, const QDateTime &end, int n, int i, int code,
                                            int kind)
{
    static const char *const dateFormats[] = {"yyyy/MM/dd", "yyyy.MM.dd", "yyyy-MM-dd",
                                              "MM/dd/yyyy", "MM.dd.yyyy", "MM-dd-yyyy",
                                              "dd/MM/yyyy", "dd.MM.yyyy", "dd-MM-yyyy"};
    static const char *const timeFormats[] = {"hh:mm", "hh:mm:ss", "hh-mm", "hh-mm-ss"};

    QDateTime t = end;
    // Without divisions there is no offset to take: every mark shows the end.
    if (i != n && n > 0) {
        // Offsets are cut to whole seconds: 100 seconds in 3 divisions puts mark 1 at 33 seconds.
        // The last mark skips this sum and takes the end itself, so no rounding shows there.
        const double offset = double(start.secsTo(end)) / n * i;
        t = start.addSecs(qint64(offset));
    }
    if (kind == 1) {
        // A code outside the table falls back to its first format.
        const int k = code >= 0 && code < 4 ? code : 0;
        return t.time().toString(QLatin1String(timeFormats[k]));
    }
    const int k = code >= 0 && code < 9 ? code : 0;
    return t.date().toString(QLatin1String(dateFormats[k]));
}

// ---- selection figures ----

QItemGroup *ItemFigureBuilder::buildSelectionFigure(const QStringList &properties)
{
    auto *group = new QItemGroup();
    if (properties.size() >= 46) {
        const QColor back = colourAt(properties, 43);
        const int rows = intAt(properties, 45);
        const int style = intAt(properties, 40);
        // With 4 rows the height is 25 and lines lie at 25, 50 and 75. With 0 or 1 row the loop
        // below draws none.
        const double rowHeight = rows != 0 ? 100.0 / rows : 0.0;
        if (style == 0) {
            auto *box = new QRectItem(QRectF(0, 0, 100, 100), nullptr);
            box->setBackColor(back);
            box->setName(QStringLiteral("mRect"));
            group->addToGroup(box);
            for (int i = 1; i < rows; ++i) {
                QLineItem *row = line(QPointF(0, i * rowHeight), QPointF(100, i * rowHeight));
                row->setName(QStringLiteral("HLine") + QString::number(i));
                group->addToGroup(row);
            }
        } else if (style == 1) {
            auto *box = new QRectItem(QRectF(0, 0, 108, 18), nullptr);
            box->setLineColor(QColor(127, 157, 185, 255));
            box->setPattern(1);
            box->setBackColor(back);
            box->setName(QStringLiteral("mFramRect"));
            // The Z values stack the closed box as frame, button, arrow, whatever order they are
            // added in.
            box->setZValue(1.0);
            group->addToGroup(box);
            notSelectable(box);

            auto *button = new QRectItem(QRectF(84, 0, 24, 18), nullptr);
            button->setBackColor(QColor(183, 211, 252, 255));
            button->setLineType(0);
            button->setName(QStringLiteral("mBackRect"));
            button->setZValue(2.0);
            group->addToGroup(button);
            notSelectable(button);

            QPainterPath chevron;
            chevron.moveTo(90, 7);
            chevron.lineTo(96, 11);
            chevron.lineTo(102, 7);
            auto *arrow = new QFoldLineItem(chevron, nullptr);
            arrow->setLineType(1);
            arrow->setLineWidth(2);
            arrow->setLineColor(QColor(77, 97, 133, 255));
            arrow->setName(QStringLiteral("mLine"));
            arrow->setZValue(4.0);
            group->addToGroup(arrow);
            notSelectable(arrow);
        }
    }
    group->setFlag(QGraphicsItem::ItemIsSelectable, false);
    group->setFlag(QGraphicsItem::ItemIsMovable, false);
    return group;
}
