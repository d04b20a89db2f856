/*
 * A copy dialog calls prepare() once its form is set up and acceptFreeName() on OK, after its own
 * test for an empty name.
 */
#include "copydialogbody.h"

#include <QDialog>
#include <QLineEdit>
#include <QPalette>
#include <QRegularExpressionValidator>

#include "scenelisthost.h"

namespace CopyDialogBody {

void prepare(QDialog *dialog, QLineEdit *name)
{
    QPalette palette = dialog->palette();
    palette.setBrush(QPalette::All, QPalette::Window, QBrush(QColor(224, 237, 254)));
    dialog->setPalette(palette);
    // The dialog is the validator's parent and deletes it. The pattern also lets an empty text
    // through.
    name->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^:]{0,50}")), dialog));
}

void acceptFreeName(QDialog *dialog, QLineEdit *name)
{
    // Without a host the name counts as free.
    const bool taken = g_sceneListHost && g_sceneListHost->checkSceneNameExists(name->text());
    name->setFocus(Qt::ActiveWindowFocusReason);
    if (!taken)
        dialog->accept();
}

} // namespace CopyDialogBody
