// The text shape's stored form field by field, what its setters tell the scene and what its
// copies leave to the cloner.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFont>
#include <QGraphicsScene>
#include <functional>
#include <memory>

#include "itemcloner.h"
#include "itemdatakey.h"
#include "qitemgroup.h"
#include "qrectitem.h"
#include "qsimpletextitem.h"
#include "tvndatastream.h"
#include "../../support/streambytes.h"

namespace {

// A text item that sets every field of its stored form to a value other than its default.
QSimpleTextItem *everyFieldSet()
{
    auto *text = new QSimpleTextItem(QRectF(3, 4, 90, 30), QString::fromUtf8("温度\nTemp"));
    text->setFontFamily(QStringLiteral("Courier"));
    text->setFontSize(13);
    text->setFontBold(true);
    text->setFontItalic(true);
    text->setUnderline(true);
    text->setWordInterval(2);
    text->setFontColor(QColor(1, 2, 3));
    text->setBackColor(QColor(10, 20, 30));
    text->setFrontColor(QColor(40, 50, 60));
    text->setAlignment(7);
    text->setPattern(4);
    text->setShowFrame(false);
    text->setFrameColor(QColor(70, 80, 90));
    text->setLineInterval(3);
    text->setName(QStringLiteral("mText"));
    text->setAuxInt(-5);
    text->setData(ItemTagKey, 42);
    text->setIdList({QStringLiteral("a"), QStringLiteral("bc")});
    text->setFitSize(true);
    text->setZValue(2.5);
    text->setVisible(false);
    return text;
}

} // namespace

TEST(TextItemStream, FieldsStandInTheStoredOrder)
{
    QItemGroup group;
    group.setPos(100, 200);
    QSimpleTextItem *text = everyFieldSet();
    text->setPos(5, 6);
    group.addToGroup(text); // keeps its scene position (5, 6)

    const QByteArray bytes = streamBytes(text);
    TvnDataStream in(bytes);
    QRectF rect;
    QString shown, name;
    QFont font;
    QColor textColor, back, front, frame;
    qint32 align = 0, pattern = 0, interval = 0, aux = 0, tag = 0, idCount = 0;
    bool showFrame = true, visible = true, fit = false;
    QPointF pos;
    in >> rect >> shown >> font >> textColor >> back >> front >> align >> pattern >> showFrame >> frame >> interval;
    in >> name >> aux >> pos >> visible >> tag >> idCount;
    QStringList ids;
    for (qint32 k = 0; k < idCount && k < 10; ++k) {
        QString id;
        in >> id;
        ids << id;
    }
    double z = 0;
    in >> fit >> z;
    ASSERT_EQ(in.status(), QDataStream::Ok);
    EXPECT_TRUE(in.atEnd()) << "nothing follows the z value: the item id is not stored";

    EXPECT_EQ(rect, QRectF(3, 4, 90, 30));
    EXPECT_EQ(shown, QString::fromUtf8("温度\nTemp"));
    EXPECT_EQ(font.family(), QStringLiteral("Courier"));
    EXPECT_EQ(font.pixelSize(), 13);
    EXPECT_TRUE(font.bold());
    EXPECT_TRUE(font.italic());
    EXPECT_TRUE(font.underline());
    EXPECT_EQ(font.letterSpacing(), 2.0);
    EXPECT_EQ(textColor, QColor(1, 2, 3));
    EXPECT_EQ(back, QColor(10, 20, 30));
    EXPECT_EQ(front, QColor(40, 50, 60));
    EXPECT_EQ(align, 7);
    EXPECT_EQ(pattern, 4);
    EXPECT_FALSE(showFrame);
    EXPECT_EQ(frame, QColor(70, 80, 90));
    EXPECT_EQ(interval, 3);
    EXPECT_EQ(name, QStringLiteral("mText"));
    EXPECT_EQ(aux, -5);
    EXPECT_EQ(pos, QPointF(5, 6)) << "the position is the scene position";
    EXPECT_FALSE(visible);
    EXPECT_EQ(tag, 42);
    EXPECT_EQ(ids, QStringList({"a", "bc"}));
    EXPECT_TRUE(fit);
    EXPECT_EQ(z, 2.5);
}

TEST(TextItemStream, ReaderTakesTheStoredOrderAndRebuildsTheDrawing)
{
    QFont font;
    font.setFamily(QStringLiteral("Courier"));
    font.setPixelSize(20);
    QByteArray bytes;
    {
        TvnDataStream out(&bytes, QIODevice::WriteOnly);
        out << QRectF(0, 0, 60, 20) << QStringLiteral("abc") << font << QColor(1, 1, 1) << QColor(0, 255, 0)
            << QColor(0, 0, 255) << qint32(3) << qint32(1) << true << QColor(9, 9, 9) << qint32(1);
        out << QStringLiteral("label") << qint32(8) << QPointF(30, 40) << true << qint32(6) << qint32(2)
            << QStringLiteral("x") << QStringLiteral("y") << true << double(4.0);
    }
    QSimpleTextItem item;
    TvnDataStream in(bytes);
    in >> &item;
    ASSERT_EQ(in.status(), QDataStream::Ok);
    EXPECT_TRUE(in.atEnd());

    EXPECT_EQ(item.boundingRect(), QRectF(0, 0, 60, 20));
    EXPECT_EQ(item.getText(), QStringLiteral("abc"));
    EXPECT_EQ(item.getFontSize(), 20);
    EXPECT_EQ(item.getAlignment(), 3);
    EXPECT_EQ(item.getDrawAlignment(), int(Qt::AlignRight | Qt::AlignTop)) << "derived from the read code";
    EXPECT_EQ(item.getPattern(), 1);
    EXPECT_EQ(item.fillBrush().style(), Qt::SolidPattern) << "the fill is prepared from the read pattern";
    EXPECT_EQ(item.fillBrush().color(), QColor(0, 255, 0));
    EXPECT_EQ(item.getLineInterval(), 1);
    EXPECT_EQ(item.getName(), QStringLiteral("label"));
    EXPECT_EQ(item.getAuxInt(), 8);
    EXPECT_EQ(item.pos(), QPointF(30, 40));
    EXPECT_EQ(item.data(ItemTagKey).toInt(), 6);
    EXPECT_EQ(item.getIdList(), QStringList({"x", "y"}));
    EXPECT_TRUE(item.getFitSize());
    EXPECT_EQ(item.zValue(), 4.0);
    EXPECT_EQ(streamBytes(&item), bytes) << "an unchanged item is written back byte for byte";
}

// Every setter that changes the drawing repaints the rectangle; fit size and the item data
// only store.
TEST(TextItem, OnlyTheDrawnPropertiesRepaint)
{
    struct Case {
        const char *label;
        bool repaints;
        std::function<void(QSimpleTextItem *)> change;
    };
    const std::vector<Case> cases = {
        {"text", true, [](QSimpleTextItem *t) { t->setText("new"); }},
        {"font size", true, [](QSimpleTextItem *t) { t->setFontSize(30); }},
        {"line interval", true, [](QSimpleTextItem *t) { t->setLineInterval(2); }},
        {"alignment", true, [](QSimpleTextItem *t) { t->setAlignment(1); }},
        {"frame", true, [](QSimpleTextItem *t) { t->setShowFrame(false); }},
        {"back colour", true, [](QSimpleTextItem *t) { t->setBackColor(Qt::green); }},
        {"fit size", false, [](QSimpleTextItem *t) { t->setFitSize(true); }},
        {"name", false, [](QSimpleTextItem *t) { t->setName("n"); }},
        {"aux value", false, [](QSimpleTextItem *t) { t->setAuxInt(3); }},
        {"id list", false, [](QSimpleTextItem *t) { t->setIdList({"1"}); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        QGraphicsScene scene;
        auto *text = new QSimpleTextItem(QRectF(0, 0, 80, 30), "old");
        scene.addItem(text);
        bool changed = false;
        QObject::connect(&scene, &QGraphicsScene::changed, [&changed](const QList<QRectF> &) { changed = true; });
        QCoreApplication::processEvents(); // the addition's own repaint
        changed = false;
        c.change(text);
        QCoreApplication::processEvents();
        EXPECT_EQ(changed, c.repaints);
    }
}

// The bounding rectangle follows the text rectangle, so the scene must learn of each change:
// the item is found at its new place.
TEST(TextItem, RectangleChangesReachTheScene)
{
    const std::vector<std::pair<const char *, std::function<void(QSimpleTextItem *)>>> changes = {
        {"rectangle", [](QSimpleTextItem *t) { t->setRect(QRectF(300, 300, 40, 40)); }},
        {"width", [](QSimpleTextItem *t) { t->setWidth(400); }},
        {"height", [](QSimpleTextItem *t) { t->setHeight(400); }},
    };
    const std::vector<QPointF> found = {QPointF(310, 310), QPointF(350, 5), QPointF(5, 350)};
    for (size_t k = 0; k < changes.size(); ++k) {
        SCOPED_TRACE(changes[k].first);
        QGraphicsScene scene(0, 0, 1000, 1000);
        auto *text = new QSimpleTextItem(QRectF(0, 0, 20, 20), "t");
        scene.addItem(text);
        QCoreApplication::processEvents(); // the scene builds its index
        ASSERT_TRUE(scene.items(QPointF(5, 5)).contains(text)); // the index holds the old place
        changes[k].second(text);
        EXPECT_TRUE(scene.items(found[k]).contains(text));
    }
}

// The copy takes the drawing and the name; the tag, the id list and the aux value are the
// cloner's to copy, and it copies the tag and ids only.
TEST(TextItem, CopiesLeaveTheItemDataToTheCloner)
{
    std::unique_ptr<QSimpleTextItem> source(everyFieldSet());
    source->m_itemId = 17;
    std::unique_ptr<QSimpleTextItem> copy(source->Clone());
    EXPECT_EQ(copy->getText(), source->getText());
    EXPECT_EQ(copy->getFont().family(), QStringLiteral("Courier"));
    EXPECT_EQ(copy->getFontSize(), 13);
    EXPECT_TRUE(copy->isBold() && copy->isItalic() && copy->isUnderline());
    EXPECT_EQ(copy->getWordInterval(), 2);
    EXPECT_EQ(copy->getFontColor(), QColor(1, 2, 3));
    EXPECT_EQ(copy->getBackColor(), QColor(10, 20, 30));
    EXPECT_EQ(copy->getFrontColor(), QColor(40, 50, 60));
    EXPECT_EQ(copy->getFrameColor(), QColor(70, 80, 90));
    EXPECT_EQ(copy->getAlignment(), 7);
    EXPECT_EQ(copy->getDrawAlignment(), int(Qt::AlignLeft | Qt::AlignBottom));
    EXPECT_EQ(copy->getPattern(), 4);
    EXPECT_EQ(copy->fillBrush(), source->fillBrush());
    EXPECT_FALSE(copy->getShowFrame());
    EXPECT_EQ(copy->getLineInterval(), 3);
    EXPECT_TRUE(copy->getFitSize());
    EXPECT_FALSE(copy->isVisible());
    EXPECT_EQ(copy->zValue(), 2.5);
    EXPECT_EQ(copy->getName(), QStringLiteral("mText"));
    EXPECT_EQ(copy->m_itemId, 17);
    EXPECT_FALSE(copy->data(ItemTagKey).isValid());
    EXPECT_TRUE(copy->getIdList().isEmpty());
    EXPECT_FALSE(copy->data(ItemAuxIntKey).isValid());

    QGraphicsItem *cloned = nullptr;
    ItemCloner().cloneItem(cloned, source.get());
    std::unique_ptr<QGraphicsItem> owned(cloned);
    ASSERT_TRUE(cloned);
    EXPECT_EQ(cloned->data(ItemTagKey).toInt(), 42);
    EXPECT_EQ(cloned->data(ItemIdListKey).toStringList(), QStringList({"a", "bc"}));
    EXPECT_EQ(static_cast<QSimpleTextItem *>(cloned)->getAuxInt(), 0);
    EXPECT_FALSE(cloned->flags() & QGraphicsItem::ItemIsSelectable);
}
