/*
 * Takes the first name of a fixed preference list that the font database knows and registers it
 * with QFont as the substitute for a set of Windows family names.
 */
#include "fontsubstitution.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

QString installFontSubstitutions()
{
    // The fonts of the dependency list, preferred first.
    static const char *const installed[] = {"WenQuanYi Zen Hei", "Noto Sans CJK SC", "Noto Serif CJK SC"};
    // The font database needs a QGuiApplication, so the application object must exist before this
    // runs.
    const QStringList available = QFontDatabase::families();
    QString chosen;
    for (const char *name : installed) {
        if (available.contains(QString::fromUtf8(name), Qt::CaseInsensitive)) {
            chosen = QString::fromUtf8(name);
            break;
        }
    }
    if (chosen.isEmpty())
        return chosen;

    static const char *const windowsFamilies[] = {
        "宋体", "新宋体", "黑体", "微软雅黑", "楷体", "仿宋", "simsun", "SimSun", "NSimSun",
        "SimHei", "Microsoft YaHei", "KaiTi", "FangSong"};
    for (const char *family : windowsFamilies)
        QFont::insertSubstitution(QString::fromUtf8(family), chosen);
    return chosen;
}
