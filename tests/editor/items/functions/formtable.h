// One row per widget of a form: its class, name, parent, geometry and text as built.
#ifndef FORMTABLE_H
#define FORMTABLE_H

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QRect>
#include <QStringList>
#include <QWidget>

struct FormRow {
    const char *className;
    const char *name;
    const char *parent;
    QRect geometry;
    const char *text; // button, label or group title; null where there is none
};

inline QString widgetText(QWidget *w)
{
    if (auto *b = qobject_cast<QAbstractButton *>(w))
        return b->text();
    if (auto *l = qobject_cast<QLabel *>(w))
        return l->text();
    if (auto *g = qobject_cast<QGroupBox *>(w))
        return g->title();
    return QString();
}

inline void expectForm(QWidget &form, const QList<FormRow> &rows)
{
    for (const FormRow &row : rows) {
        SCOPED_TRACE(row.name);
        auto *w = form.findChild<QWidget *>(QLatin1String(row.name));
        ASSERT_NE(w, nullptr);
        EXPECT_STREQ(w->metaObject()->className(), row.className);
        ASSERT_NE(w->parentWidget(), nullptr);
        const QString parent = w->parentWidget() == &form ? form.objectName() : w->parentWidget()->objectName();
        EXPECT_EQ(parent, QLatin1String(row.parent));
        EXPECT_EQ(w->geometry(), row.geometry);
        if (row.text) {
            EXPECT_EQ(widgetText(w), QString::fromUtf8(row.text));
        }
    }
}

// The form's named widgets in the order they were made: each widget, then what was made in it
// (the toolkit's own parts inside a control are left out).
inline void collectMade(const QWidget *w, QStringList &names)
{
    for (QObject *o : w->children()) {
        auto *child = qobject_cast<QWidget *>(o);
        if (!child || child->objectName().isEmpty() || child->objectName().startsWith(QLatin1String("qt_")))
            continue;
        names << child->objectName();
        collectMade(child, names);
    }
}

inline QStringList creationOrder(const QWidget &form)
{
    QStringList names;
    collectMade(&form, names);
    return names;
}

#endif
