#include "sceneidentity.h"

#include <QSet>
#include <QTreeWidgetItem>

#include "sysparameter.h"

namespace SceneIdentity {

QString labelName(const QString &label)
{
    return label.section(QLatin1Char(':'), 1, 1);
}

int labelNumber(const QString &label)
{
    return label.section(QLatin1Char(':'), 0, 0).toInt(); // not a number gives 0
}

QString numberText(int number)
{
    return QStringLiteral("%1%2%3").arg(number / 100 % 10).arg(number / 10 % 10).arg(number % 10);
}

QString label(const QString &numberText, const QString &name)
{
    return numberText + QLatin1Char(':') + name;
}

QString startUpLabel(bool english)
{
    return english ? QStringLiteral("start-up") : QString::fromUtf8("启动");
}

namespace {

template <typename F>
void forEachEntry(const QList<QTreeWidgetItem *> &branches, F f)
{
    for (QTreeWidgetItem *branch : branches) {
        for (int i = 0; branch && i < branch->childCount(); ++i)
            f(branch->child(i)->text(0));
    }
}

int entryCount(const QList<QTreeWidgetItem *> &branches)
{
    int n = 0;
    forEachEntry(branches, [&n](const QString &) { ++n; });
    return n;
}

} // namespace

bool nameUsed(const QList<QTreeWidgetItem *> &branches, const QString &name)
{
    bool used = false;
    forEachEntry(branches, [&](const QString &text) { used = used || labelName(text) == name; });
    return used;
}

QString freeName(const QList<QTreeWidgetItem *> &branches, const QString &prefix)
{
    int k = entryCount(branches) + 1;
    while (k > 1 && nameUsed(branches, prefix + QString::number(k)))
        --k;
    return prefix + QString::number(k);
}

int freeNumber(const QList<QTreeWidgetItem *> &branches)
{
    QSet<int> used;
    forEachEntry(branches, [&used](const QString &text) { used.insert(labelNumber(text) % 1000); });
    for (int n = 0; n < 1000; ++n) {
        if (!used.contains(n))
            return n;
    }
    return 0;
}

QSize panelExtent(const SysParameter &sys)
{
    // The design size is kept in the chosen orientation (the wizard and the system settings
    // turn it for an upright panel): turning it again here would bound a window on a 480x800
    // page by 800x480 and cut its height.
    return QSize(sys.options.screenWidth, sys.options.screenHeight);
}

} // namespace SceneIdentity
