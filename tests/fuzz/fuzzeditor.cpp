#include "fuzzeditor.h"

#include <QApplication>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <cstdio>
#include <cstdlib>

#include "scenestreamfake.h"

namespace {

// The readers print a line for much of what they meet; at fuzzing speed that is only noise.
void quietMessages(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "Qt fatal: %s\n", qPrintable(text));
        std::abort();
    }
}

void useItem(QGraphicsItem *item, QPainter &painter, const QStyleOptionGraphicsItem &option, int depth)
{
    (void)item->boundingRect();
    (void)item->sceneBoundingRect();
    (void)item->shape().boundingRect();
    (void)item->type();
    painter.save();
    item->paint(&painter, &option, nullptr);
    painter.restore();
    // Groups nest as deep as the data says; the paint of a parent does not reach its children.
    if (depth < 64)
        for (QGraphicsItem *child : item->childItems())
            useItem(child, painter, option, depth + 1);
}

} // namespace

SceneStreamFake &tvnFuzzEditor()
{
    static int argc = 1;
    static char name[] = "tvn_fuzz";
    static char *argv[] = {name, nullptr};
    static QApplication *app = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(quietMessages);
        return new QApplication(argc, argv);
    }();
    (void)app;
    static SceneStreamFake *fake = new SceneStreamFake;
    fake->messages.clear();
    return *fake;
}

// The application starts before the first input, so that its one-time work is not counted
// against an input.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    tvnFuzzEditor();
    return 0;
}

void tvnFuzzUseItems(const QList<QGraphicsItem *> &items)
{
    QImage picture(32, 32, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    QStyleOptionGraphicsItem option;
    option.rect = QRect(0, 0, 32, 32);
    for (QGraphicsItem *item : items)
        useItem(item, painter, option, 0);
}

void tvnFuzzUseScene(QGraphicsScene *scene)
{
    if (!scene)
        return;
    QList<QGraphicsItem *> top;
    for (QGraphicsItem *item : scene->items())
        if (!item->parentItem())
            top.append(item);
    tvnFuzzUseItems(top);
    (void)scene->itemsBoundingRect();
}

void tvnFuzzFail(const char *what)
{
    std::fprintf(stderr, "tvn fuzz: %s\n", what);
    std::abort();
}
