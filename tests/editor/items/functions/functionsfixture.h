// What the static text and scale tests share: a main window with a project, a static text as
// its dialog builds it, and lookups of named widgets and child parts.
#ifndef FUNCTIONSFIXTURE_H
#define FUNCTIONSFIXTURE_H

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>
#include <QWidget>

#include <memory>
#include <optional>

#include "itemdatakey.h"
#include "language.h"
#include "mainwindow.h"
#include "modelparam.h"
#include "qrectitem.h"
#include "qsimpletextitem.h"
#include "statictextitem.h"
#include "sysparameter.h"

// A main window with a project of `languages` languages named L0, L1, ...
inline std::unique_ptr<MainWindow> projectWindow(int languages = 1)
{
    auto window = std::make_unique<MainWindow>();
    ModelParam model;
    model.addrRange = 9999;
    window->m_modelParamMap.insert(QStringLiteral("TestPanel"), model);
    window->resetProject();
    window->m_pSysParameter->model.modelName = QStringLiteral("TestPanel");
    window->m_pSysParameter->model.languageCount = languages;
    window->m_pSysParameter->model.languageNames.clear();
    for (int i = 0; i < languages; ++i)
        window->m_pSysParameter->model.languageNames.append(QStringLiteral("L%1").arg(i));
    return window;
}

template <typename T>
T *child(QWidget &w, const char *name)
{
    T *found = w.findChild<T *>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

template <typename T, int Type>
T *firstPart(QGraphicsItem *item)
{
    for (QGraphicsItem *c : item->childItems())
        if (c->type() == Type)
            return static_cast<T *>(c);
    return nullptr;
}

inline QSimpleTextItem *textPart(QGraphicsItem *item)
{
    return firstPart<QSimpleTextItem, SimpleTextItemType>(item);
}

inline QRectItem *rectPart(QGraphicsItem *item)
{
    return firstPart<QRectItem, RectItemType>(item);
}

// A static text as the dialog builds it: the text part "mText" over its rectangle.
inline StaticTextItem *makeStaticText(const QString &text = QStringLiteral("TEXT"),
                                      const QString &rectName = QStringLiteral("mFramRect"),
                                      const QSizeF &size = QSizeF(100, 100))
{
    auto *item = new StaticTextItem();
    auto *part = new QSimpleTextItem(QRectF(QPointF(0, 0), size), text);
    part->setName(QStringLiteral("mText"));
    part->setZValue(2);
    auto *rect = new QRectItem(QRectF(QPointF(0, 0), size), nullptr);
    rect->setData(ItemNameKey, rectName);
    rect->setLineType(0);
    rect->setZValue(1);
    item->addToGroup(part);
    item->addToGroup(rect);
    return item;
}

// The English interface for the life of the object: the language flag and the catalogue the
// main window installs.
class EnglishInterface
{
public:
    EnglishInterface()
    {
        g_bEnglish = 1;
        m_loaded = m_translator.load(QStringLiteral(":/language/images/language/En.qm"));
        QCoreApplication::installTranslator(&m_translator);
    }
    ~EnglishInterface()
    {
        QCoreApplication::removeTranslator(&m_translator);
        g_bEnglish = 0;
    }
    bool loaded() const { return m_loaded; }

private:
    QTranslator m_translator;
    bool m_loaded = false;
};

// Runs the body once with the Chinese interface and once with the English one installed.
template <typename Body>
void inBothLanguages(Body body)
{
    for (bool inEnglish : {false, true}) {
        SCOPED_TRACE(inEnglish ? "English" : "Chinese");
        std::optional<EnglishInterface> english;
        if (inEnglish) {
            english.emplace();
            ASSERT_TRUE(english->loaded());
        }
        body();
    }
}

#endif
