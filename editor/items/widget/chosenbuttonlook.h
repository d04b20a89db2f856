#ifndef CHOSENBUTTONLOOK_H
#define CHOSENBUTTONLOOK_H

class QAbstractButton;

// Item dialogs choose an item's kind or operation with a row of radio buttons in which the
// chosen one is disabled, so that the same choice cannot be made twice in a row (and some pages
// read their kind back as the disabled button). Drawn as disabled, the chosen button would tell
// the user that the one choice in force is unavailable. This keeps such a button drawn as a
// live, checked choice while it is the chosen one: disabled by itself and checked, its parent
// enabled. A button disabled with its whole group, or unchecked, is drawn disabled as usual.
// The look follows the button's later changes; the button owns what this installs.
void keepChosenButtonLook(QAbstractButton *button);

#endif
