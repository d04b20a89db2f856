/*
 * Fills the combo boxes of item dialogs and selects stored values in them, including values a list
 * lacks. A missing text is added as an entry, while a missing index is remembered in a property of
 * the box until an entry is chosen. The select functions search or count the entries present, so a
 * box must be filled before they are called. Each function accepts a null box.
 */
#include "dialogcombos.h"

#include "language.h"
#include "sysparameter.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QIcon>
#include <QIntValidator>
#include <QVariant>

void initPatternCombo(QComboBox *combo)
{
    struct Pattern {
        const char *chinese;
        const char *english;
        const char *icon;
    };
    static const Pattern patterns[] = {
        {"透明", "Transition", "1"}, // no fill: the bar or shape shows what lies beneath it
        {"纯色", "Solid", "1"},
        {"横向过度", "Horizontal Transition", "15"},
        {"横向对称过度", "Horizontal Symmetry", "16"},
        {"纵向过度", "Vertical Transition", "17"},
        {"纵向对称过度", "Vertical Symmetry", "18"},
        {"斜上过渡", "Rap On the transition", "19"},
        {"斜上对称过渡", "Skew Symmetric", "20"},
        {"斜下过渡", "Rap Under the transition", "21"},
        {"斜下对称过渡", "Skew-Symmetric", "22"},
        {"右上角辐射", "top right-Spoke", "24"},
        {"左上角辐射", "top left-Spoke", "23"},
        {"中心辐射", "Hub-Spoke", "25"},
    };
    if (!combo)
        return;
    // Makes a repeated call refill the list instead of doubling it.
    combo->clear();
    for (const Pattern &p : patterns) {
        // The language flag picks the text that is looked up; where no translation is found,
        // translate() returns that text itself.
        combo->addItem(QIcon(QStringLiteral(":/style/images/style/%1.ico").arg(QLatin1String(p.icon))),
                       QCoreApplication::translate("mw", g_bEnglish ? p.english : p.chinese));
    }
    combo->setCurrentIndex(1);
}


bool initFontSizeCombo(QComboBox *combo, const SysParameter *sys, QObject *validatorParent)
{
    if (!combo)
        return false;
    for (int size = 5; size <= 256; ++size)
        combo->addItem(QString::number(size));
    combo->setEditable(true);
    const bool sevenInch = sys && sys->model.modelText1.contains(QCoreApplication::translate("mw", "7.0"));
    // The index is the size less 5, since the list starts at 5: index 10 is size 15 and index 16
    // is size 21.
    combo->setCurrentIndex(sevenInch ? 10 : 16);
    // The main window owns the validator; without one the combo box does.
    combo->setValidator(new QIntValidator(5, 256, validatorParent ? validatorParent : combo));
    return true;
}

void limitPopupRows(QComboBox *combo, int rows)
{
    if (!combo)
        return;
    // Appended, so that rules already in the box's style sheet stay in force.
    combo->setStyleSheet(combo->styleSheet() + QStringLiteral("QComboBox { combobox-popup: 0; }"));
    combo->setMaxVisibleItems(rows);
}

void selectFontFamily(QComboBox *combo, const QString &family)
{
    if (!combo || family.isEmpty())
        return;
    int at = combo->findText(family, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (at < 0) {
        combo->insertItem(0, family);
        at = 0;
    }
    combo->setCurrentIndex(at);
}

void selectListedText(QComboBox *combo, const QString &text)
{
    if (!combo)
        return;
    int at = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (at < 0) {
        combo->addItem(text);
        at = combo->count() - 1;
    }
    combo->setCurrentIndex(at);
}

void listBoundMacro(QComboBox *combo, bool useMacro, const QString &name)
{
    if (combo && useMacro && !name.isEmpty() && combo->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
        combo->addItem(name);
}

namespace {

// Names the dynamic property through which selectListedIndex() hands an unlisted index to
// listedIndex().
const char kUnlistedIndex[] = "unlistedIndex";

} // namespace

void selectListedIndex(QComboBox *combo, int index)
{
    if (!combo)
        return;
    const bool listed = index >= 0 && index < combo->count();
    // An invalid variant removes the property, so an index from an earlier call cannot linger.
    // With 3 entries, index 7 is kept here and nothing is selected; listedIndex() then returns 7,
    // or 1 once the user picks the second entry.
    combo->setProperty(kUnlistedIndex, listed ? QVariant() : QVariant(index));
    combo->setCurrentIndex(listed ? index : -1);
}

int listedIndex(const QComboBox *combo)
{
    if (!combo)
        return -1;
    // A real selection outranks the remembered index, which stays on the box after the user has
    // chosen.
    if (combo->currentIndex() >= 0)
        return combo->currentIndex();
    const QVariant unlisted = combo->property(kUnlistedIndex);
    return unlisted.isValid() ? unlisted.toInt() : -1;
}
