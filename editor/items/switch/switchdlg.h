#ifndef SWITCHDLG_H
#define SWITCHDLG_H

#include <QDialog>

class QGraphicsItem;
class QGraphicsScene;
class QMouseEvent;
class BitWidget;
class WordWidget;
class ScreenWidget;
class FunctionWdiget;
class Monitorwidget;
class QMStateBtn;
class ExteriorWidget;
class SecurityWidget;
class SwitchItem;
class Ui_SwitchDlg;

// The property dialog of a switch. It edits a copy of the switch (or a new switch) shown in its
// preview; on OK the opener takes that item back. The operation pages, the indicator page, the
// appearance page and the permission page are the shared item pages.
class SwitchDlg : public QDialog
{
    Q_OBJECT

public:
    SwitchDlg(QGraphicsItem *item, QWidget *parent, bool withoutSecurity = false);
    ~SwitchDlg() override;

    // The edited switch; it stays in the preview scene (and dies with the dialog) unless the
    // opener takes it out.
    SwitchItem *item() const { return m_item; }

    void accept() override;

    // Write Macro: adds a macro and edits it, then offers the compiled macros again with the
    // choice kept. The button is connected in the constructor: no control is named for this
    // handler, so it is a plain member that connecting by name leaves alone.
    void on_add_macro();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;

public slots:
    void functionChanged(int id);
    void changeAddr(const QString &text);
    void setMonitorAddr(int);
    void on_buttonBox_helpRequested();

private:
    void initFunctionGroup();
    void fillMacroList();
    void initItem(QGraphicsItem *copy);
    void loadItem();
    void dropOperationPage();
    template <typename Page>
    Page *makeOperationPage(Page *&member);

    Ui_SwitchDlg *ui;
    QGraphicsScene *m_scene;
    SwitchItem *m_item = nullptr;
    QString m_address;
    QWidget *m_currentWidget = nullptr;
    BitWidget *m_bitWidget = nullptr;
    WordWidget *m_wordWidget = nullptr;
    ScreenWidget *m_screenWidget = nullptr;
    FunctionWdiget *m_functionWidget = nullptr;
    QMStateBtn *m_mstateWidget = nullptr;
    bool m_isNewItem = false;
    ExteriorWidget *m_exteriorWidget = nullptr;
    SecurityWidget *m_securityWidget = nullptr;
    Monitorwidget *m_monitorWidget = nullptr;
};

#endif
