#ifndef KEYBOARDFITTER_H
#define KEYBOARDFITTER_H

#include <QSize>
#include <QString>

class EditedScene;

// A custom keyboard's page follows the size class of the panel: small panels (3.5 to 5 inch)
// take 260 x 180, large ones (7 and 10.2 inch) 320 x 230. When the panel model changes, the
// keyboard is scaled to the page of the new class.
class KeyboardFitter
{
public:
    // The keyboard page for a model name, an invalid size when the name fits no class. The
    // small class is tested first.
    static QSize pageSizeFor(const QString &modelName);
    // Scales and moves every item from the scene's current page to the new one and makes the
    // new one the page; nothing is selected afterwards.
    static void fit(EditedScene *scene, const QSize &page);
};

#endif
