#ifndef ADDLIB_H
#define ADDLIB_H

#include "macrolib.h"

#include <QDialog>
#include <QStringList>
#include <QVector>

#include <memory>

class QDialogButtonBox;
class QLabel;
class QLineEdit;
namespace Ui {
class AddLib;
}

// Asks for the name of a new or renamed macro. It closes with Accepted only for a C identifier
// of at most 21 characters that is no reserved word and that no macro of the list handed in
// bears in any letter case; otherwise it names the reason inside the dialog and stays open.
// The opener sets the title and reads the accepted name from m_name.
class AddLib : public QDialog
{
    Q_OBJECT
public:
    AddLib(const QVector<MacroLib> &libs, QWidget *parent = nullptr);
    ~AddLib() override;

    QString m_name;
    QLineEdit *m_lineEdit = nullptr;

    // The message line, for tests and openers that look at why a name was refused.
    QString message() const;

private slots:
    void accepted();
    void onTextChanged(const QString &text);

private:
    std::unique_ptr<Ui::AddLib> m_ui;
    QLabel *m_label = nullptr;
    QLabel *m_msgLabel = nullptr;
    QDialogButtonBox *m_buttonBox = nullptr;
    QVector<MacroLib> m_libs;
    QStringList m_keywords;
};

#endif
