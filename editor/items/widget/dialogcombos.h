#ifndef DIALOGCOMBOS_H
#define DIALOGCOMBOS_H

class QComboBox;
class SysParameter;

// The combo boxes that many item dialogs fill the same way.

// The fill patterns: 13 entries with their icons, row 1 (solid) selected.
void initPatternCombo(QComboBox *combo);
// The font sizes 5 to 256, editable within that range, 15 selected on a 7-inch panel (as the
// panel model of sys names it) and 21 otherwise; false for a null combo box.
bool initFontSizeCombo(QComboBox *combo, const SysParameter *sys);

#endif
