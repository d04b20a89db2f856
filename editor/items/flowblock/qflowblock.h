#ifndef QFLOWBLOCK_H
#define QFLOWBLOCK_H

#include <QDialog>
#include <QList>

#include "flowblockitem.h"
#include "openeditem.h"

class QFlowBlockGenDlg;
class QGraphicsScene;
class QRectItem;
class SecurityWidget;
namespace Ui {
class qFlowBlock;
}

// The flow block's property dialog: the appearance page and the permission page beside a live
// preview. The preview is a real flow block rebuilt from the page at every change; OK gives it
// the page's settings and the permission record, and it becomes the dialog's result.
class qFlowBlock : public QDialog
{
    Q_OBJECT

public:
    // The length and thickness of the preview's pipe, and its distance from the origin.
    static constexpr qreal kPreviewLength = 108;
    static constexpr qreal kPreviewThickness = 18;
    static constexpr qreal kPreviewOffset = 50;

    qFlowBlock(QGraphicsItem *item, QWidget *parent = nullptr);
    ~qFlowBlock() override;

    void initFlowPage(FlowBlockItem *item);

    QFlowBlockGenDlg *m_pFlowPage = nullptr;
    FlowBlockPara m_FlowData;
    FlowBlockItem *m_pFlowItem = nullptr;
    SecurityWidget *m_pSecurityPage = nullptr;
    QGraphicsScene *m_pScene = nullptr;
    Ui::qFlowBlock *ui;
    int m_nDirection = 0;
    int m_nPartCount = 0;
    QList<QRectItem *> m_FlowParts;
    // The item as it was opened: an OK that changed no setting hands it back, since the preview
    // it would otherwise give is drawn small at the origin and stores other numbers each time.
    OpenedItem m_opened;

public slots:
    void onDrawFlow();

private slots:
    void on_help_clicked();
    void on_cancel_clicked();
    void on_accept_clicked();
};

#endif
