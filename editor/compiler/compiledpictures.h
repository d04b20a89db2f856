#ifndef COMPILEDPICTURES_H
#define COMPILEDPICTURES_H

#include <QImage>
#include <QRect>
#include <QRectF>

#include <cstddef>

class QGraphicsScene;
class QItemGroup;

// The rules every compiled picture follows, shared by the writers of the pictures and the
// item walk that records where they lie: a size recorded for the panel is always the size of
// the picture written.
namespace CompiledPictures {

// The largest raw item picture the panel reads (1,537,500 pixels).
constexpr std::size_t kItemPictureMaxRaw = 3075000;
// Compressed pictures are built in the compile's scratch buffer from this offset on; the bytes
// below belong to the record writers of the compile's worker, which may be busy meanwhile.
constexpr std::size_t kCompressOffset = 7680000;

// The margin of an item's picture when the render asks for one: 2 for alarm displays, history
// alarm displays and history data displays, none for the other kinds.
int itemMargin(int kind);

// The picture rectangle of an item's bounding box: grown by margin on every side when the box
// lies at least margin away from the scene's left and top edges, then each value rounded to
// the nearest integer (halves up) and kept to 16 bits, as the panel's records hold them.
QRect pictureRect(const QRectF &bounds, int margin);

// The picture rectangle of one render request for the item in its current look: its bounding
// box with the margin of its kind when margin is asked for (the donut's line width plus one,
// 2 for the alarm and history displays). The render and the compiled record both take it.
QRect itemPictureRect(QItemGroup *item, bool margin);

// Raw RGB565 size of a picture of that rectangle.
inline std::size_t rawSize(const QRect &rect)
{
    return std::size_t(rect.width()) * std::size_t(rect.height()) * 2;
}

// Renders the source rectangle of the scene onto a transparent picture of the rectangle's
// size (a null picture for an empty rectangle).
QImage renderScene(QGraphicsScene *scene, const QRectF &source, const QSize &size);

} // namespace CompiledPictures

#endif
