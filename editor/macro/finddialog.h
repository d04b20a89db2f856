#ifndef FINDDIALOG_H
#define FINDDIALOG_H

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The macro editor's find-and-replace window. It searches nothing itself: it asks the editor
// window through its signals, and the window reports back through the two flags, which decide
// whether the next Find click starts anew and whether the next Replace click replaces.
class FindDialog : public QDialog
{
    Q_OBJECT
public:
    explicit FindDialog(QWidget *parent = nullptr);
    ~FindDialog() override;

    void setFindFirst(bool on) { m_bFindFirst = on; }
    void setCanReplace(bool on) { m_bCanReplace = on; }

signals:
    // text, regular expression, letter case, whole words, wrap, forward
    void findFirst(QString text, bool regExp, bool caseSensitive, bool wholeWord, bool wrap, bool forward);
    void findNext();
    void replace(QString text);

private slots:
    void findClicked();
    void enableFindButton(const QString &text);
    void replaceClicked();
    void onCheckBoxChanged(bool checked);
    void ReplaceButton(const QString &text);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    friend class FindDialogProbe;

    void emitFindFirst();

    QLabel *m_findLabel = nullptr;
    QLineEdit *m_findEdit = nullptr;
    QCheckBox *m_caseCheck = nullptr;
    QCheckBox *m_backwardCheck = nullptr;
    QCheckBox *m_wholeWordCheck = nullptr;
    QCheckBox *m_regExpCheck = nullptr;
    QPushButton *m_findButton = nullptr;
    QPushButton *m_closeButton = nullptr;
    QLabel *m_replaceLabel = nullptr;
    QLineEdit *m_replaceEdit = nullptr;
    QPushButton *m_replaceButton = nullptr;
    bool m_bFindFirst = true;
    bool m_bCanReplace = false;
};

#endif
