#ifndef CURRENTVERSIONDLG_H
#define CURRENTVERSIONDLG_H

#include <QDialog>

#include <functional>

class downloadTrd;
namespace Ui {
class CurrentVersionDlg;
}

// Shows the editor's version and asks a panel on USB for the version of its firmware. The
// query runs on the GUI thread through a download thread object used only as the link.
class CurrentVersionDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CurrentVersionDlg(QWidget *parent = nullptr);
    ~CurrentVersionDlg() override;

    downloadTrd *link() const { return m_link; }
    // The editor's own version as the upper row shows it.
    static QString editorVersion();
    // The text of a reply: the bytes up to the first zero byte.
    static QString replyText(const char *bytes, int length);
    // Runs the message box (tests answer it).
    std::function<int(QWidget *dialog)> runBox;

public slots:
    void on_ok_Btn_clicked();

private:
    void makeRoomForReply();
    Ui::CurrentVersionDlg *ui;
    downloadTrd *m_link = nullptr;
};

#endif // CURRENTVERSIONDLG_H
