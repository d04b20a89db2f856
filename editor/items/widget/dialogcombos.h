#ifndef DIALOGCOMBOS_H
#define DIALOGCOMBOS_H

class QComboBox;
class QObject;
class QString;
class SysParameter;

// The combo boxes that many item dialogs fill the same way.

// The fill patterns: 13 entries with their icons, row 1 (solid) selected.
void initPatternCombo(QComboBox *combo);
// The font sizes 5 to 256, editable within that range, 15 selected on a 7-inch panel (as the
// panel model of sys names it) and 21 otherwise; false for a null combo box. The validator's
// parent is validatorParent (the main window), or the combo box when that is null.
bool initFontSizeCombo(QComboBox *combo, const SysParameter *sys, QObject *validatorParent);
// A long list opens as a scrolled list of at most rows entries instead of a menu as high as
// the screen (the style's menu popup shows every entry at once).
void limitPopupRows(QComboBox *combo, int rows);
// Selects a font family in a list of families. A family the system lacks (the Windows families
// that projects name, such as "宋体") is put at the top of the list, so that the box shows
// the family the item keeps instead of nothing.
void selectFontFamily(QComboBox *combo, const QString &family);
// Selects the entry of a list of choices (font sizes and the like) that reads text. A value
// the list lacks, as a stored item may hold, is added at the end and selected: the box shows
// what the item keeps and OK stores it unchanged, where selecting nothing would store 0 or an
// empty text.
void selectListedText(QComboBox *combo, const QString &text);
// Lists the macro an item is bound to after the macros the box offers, when the box lacks it
// (edited since its last build, or gone from the project): the box then shows the binding the
// item keeps, and OK stores it as shown. Nothing for an item that runs no macro.
void listBoundMacro(QComboBox *combo, bool useMacro, const QString &name);
// Selects the entry at a stored index. An index the list lacks leaves the box without a
// selection; listedIndex then gives that index back, so that OK stores it unchanged until the
// user chooses an entry.
void selectListedIndex(QComboBox *combo, int index);
// The index of the entry chosen, or the unlisted stored index the box was opened on.
int listedIndex(const QComboBox *combo);

#endif
