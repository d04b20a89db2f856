// The animation's template pictures come from the main window's template scenes: a reference
// whose leading number names no template scene, or no item, changes nothing.
#include <gtest/gtest.h>

#include <memory>

#include "keyanimfixture.h"
#include "language.h"
#include "mainwindow.h"
#include "tvndrawscene.h"

TEST(AnimationTemplates, TheReferenceNamesATemplateSceneAndItsItem)
{
    g_bEnglish = 0;
    auto w = std::make_unique<MainWindow>();
    auto *templates = new TvnDrawScene;
    // The item's name includes the scene number, so "0-Door" both picks the scene at index 0 and
    // is the full name of the item in it.
    QRectItem *door = namedRect(QRectF(0, 0, 12, 8), QColor(0, 255, 0), "0-Door");
    templates->addItemEx(door, 1);
    w->m_templateScenes.append(templates);

    // With one template scene, 0 is the only valid index: 1 is just past the end, -1 below it, and
    // "x" is no number. "0-Window" finds the scene but no item.
    const struct {
        const char *reference;
        bool shown;
    } cases[] = {{"0-Door", true}, {"1-Door", false}, {"7-Door", false}, {"-1-Door", false},
                 {"x-Door", false}, {"0-Window", false}, {"", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.reference);
        std::unique_ptr<AnimationItem> item(makeAnimation());
        AnimationPara p;
        item->getAnimationData(p);
        p.picEntries[2].nPicSource = 1;
        p.picEntries[2].sPicPath = QString::fromLatin1(c.reference);
        item->setAnimationData(p);
        item->changeItem(2, 0);
        // makeAnimation leaves the item in state 1, so 1 means that the switch was refused.
        EXPECT_EQ(item->getCurState(), c.shown ? 2 : 1);
        bool found = false;
        for (QGraphicsItem *child : item->childItems())
            if (child->data(ItemNameKey).toString() == QLatin1String("mMain"))
                for (QGraphicsItem *part : child->childItems())
                    found |= part->data(ItemNameKey).toString() == QLatin1String("0-Door");
        EXPECT_EQ(found, c.shown);
    }
    // The group holds an item of the same name while the original is still in its scene, so the
    // switch used a copy.
    EXPECT_EQ(templates->TopItems().size(), 1) << "the template item itself stays where it is";
}
