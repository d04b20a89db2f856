/*
 * Runs the property dialog of the history trend. The constructor builds the general, axis and
 * permission pages in code around a designed form and fills them from the given item. OK is
 * checked in steps, first the axis page, then each channel's limits, then the permissions, and the
 * values go into a new item whose figure is built last. The item passed in is read to fill the
 * pages; the result is the separate one the dialog owns.
 */
#include "qhistrenddisplaydlg.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QTranslator>
#include <QVBoxLayout>

#include "dialoghost.h"
#include "itemfigurebuilder.h"
#include "itemkind.h"
#include "language.h"
#include "qhistrendattr.h"
#include "qhistrenddisplaygendlg.h"
#include "qhistrenddisplayxydlg.h"
#include "securitywidget.h"
#include "ui_qhistrenddisplaydlg.h"

// The preview picture is a resource of the editor's library, which a program links statically.
static void initPreviewPicture()
{
    // Registers the picture's resource once for all dialogs. The call has to stay at global scope,
    // because Q_INIT_RESOURCE declares a global function.
    static const bool done = [] {
        Q_INIT_RESOURCE(histrend);
        return true;
    }();
    (void)done;
}

namespace {

// An optional translation beside the program's working folder, in force while the dialog and
// its pages are built; none is shipped and its absence changes nothing.
class BuildTranslator
{
public:
    // Installs the translator when the file loads, and notes the success so that the destructor
    // removes just what was installed.
    BuildTranslator()
    {
        if (m_translator.load(QStringLiteral("./translate_zh_CN.qm")))
            m_installed = QCoreApplication::installTranslator(&m_translator);
    }
    ~BuildTranslator()
    {
        if (m_installed)
            QCoreApplication::removeTranslator(&m_translator);
    }

private:
    QTranslator m_translator;
    bool m_installed = false;
};

} // namespace

QHisTrendDisplayDlg::QHisTrendDisplayDlg(QGraphicsItem *item, QWidget *parent)
    : QDialog(parent), ui(new Ui::QHisTrendDisplayDlg)
{
    ui->setupUi(this);
    ui->tabWidget->raise();
    ui->groupBox_preview->raise();
    setFixedSize(size());
    // Lives until the constructor returns, so it covers the pages made below but not setupUi()
    // above; the title and the preview caption are therefore translated again here.
    BuildTranslator translator;
    setWindowTitle(QCoreApplication::translate("QHisTrendDisplayDlg", "Dialog"));
    ui->groupBox_preview->setTitle(QCoreApplication::translate("QHisTrendDisplayDlg", "预览"));

    // Created without a parent: addTab() below hands both pages to the tab widget, which is why
    // the destructor does not delete them.
    m_pGenDlg = new QHisTrendDisplayGenDlg();
    m_pXYDlg = new QHisTrendDisplayXYDlg();
    setWindowTitle(pickText("历史趋势图", "Historical Trend"));
    ui->graphicsView->setScene(&m_scene);
    m_pSecurityWidget = new SecurityWidget(this);
    ui->tabWidget->addTab(m_pGenDlg, pickText("一般", "General"));
    ui->tabWidget->addTab(m_pXYDlg, pickText("XY轴", "X-Y Axis"));
    ui->tabWidget->addTab(m_pSecurityWidget, pickText("权限设置", "PermissionSet"));
    // Only the show condition of a history trend can be set.
    m_pSecurityWidget->setTouchEnabled(false);
    m_pSecurityWidget->setTouchGroupVisible(false);
    m_pSecurityWidget->setNoticeGroupVisible(false);

    m_pButtonBox = new QDialogButtonBox();
    m_pButtonBox->addButton(pickText("确定", "OK"), QDialogButtonBox::AcceptRole);
    m_pButtonBox->addButton(pickText("取消", "Cancel"), QDialogButtonBox::RejectRole);
    m_pButtonBox->addButton(pickText("帮助", "Help"), QDialogButtonBox::HelpRole);
    connect(m_pButtonBox, &QDialogButtonBox::accepted, this, &QHisTrendDisplayDlg::accept);
    connect(m_pButtonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_pButtonBox, &QDialogButtonBox::helpRequested, this, &QHisTrendDisplayDlg::loadHelp);

    initPreviewPicture();
    const QPixmap picture(QStringLiteral(":/standardtool/images/standardtool/trend.png"));
    if (!picture.isNull())
        m_scene.addPixmap(picture.scaled(110, 110, Qt::IgnoreAspectRatio, Qt::FastTransformation));

    m_pLayout = new QVBoxLayout();
    m_pLayout->addWidget(ui->tabWidget);
    m_pLayout->addWidget(m_pButtonBox);
    // Installing the layout makes the dialog the parent of the button box, which was created
    // without one.
    setLayout(m_pLayout);
    // The preview box is not added to the layout, so it has to be raised again to lie above the
    // widgets placed there.
    ui->groupBox_preview->raise();
    // The cast gives null for a null item and for one of another kind, and the pages are then
    // filled without an item.
    initPages(dynamic_cast<QHistrendAttr *>(item));
}

QHisTrendDisplayDlg::~QHisTrendDisplayDlg()
{
    delete m_pItem;
    delete ui;
}

void QHisTrendDisplayDlg::initPages(QHistrendAttr *item)
{
    m_pGenDlg->initData(item);
    m_pXYDlg->initData(item);
    m_pSecurityWidget->init(item);
}

bool QHisTrendDisplayDlg::checkMinMax(double min, double max, int channel)
{
    // Equal limits pass, and so does a pair with a NaN, since any comparison with NaN is false.
    // Limits 10 and 5 at index 0 are reported as channel 1.
    if (!(min > max))
        return true;
    const QString text = pickText(QStringLiteral("第%1个通道").arg(channel + 1) + QStringLiteral("  最小值大于最大值!"),
                                  QStringLiteral("channel %1").arg(channel + 1)
                                      + QStringLiteral("  Min is greater than Max!"));
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Pelrin HMI"), text, QMessageBox::NoButton, this);
    box.addButton(pickText("确定", "OK"), QMessageBox::AcceptRole);
    box.exec();
    return false;
}

void QHisTrendDisplayDlg::accept()
{
    // Each OK starts from a fresh item. A refusal returns before QDialog::accept(), so the dialog
    // stays open and the unfinished item is dropped at the next OK or in the destructor.
    delete m_pItem;
    m_pItem = new QHistrendAttr();
    if (!m_pXYDlg->checkData())
        return;
    const QVector<HisChannelPara> &channels = m_pGenDlg->m_vecChannels;
    // Goes through every record the general page holds, before anything is written to the item,
    // and stops at the first one refused.
    for (int i = 0; i < channels.size(); ++i)
        if (!checkMinMax(channels.at(i).dMin, channels.at(i).dMax, i))
            return;
    m_pGenDlg->saveData(m_pItem);
    m_pXYDlg->saveData(m_pItem);
    if (!m_pSecurityWidget->save())
        return;
    m_pItem->setSecurity(m_pSecurityWidget->m_security);
    // The figure is built from the item's values, so it comes after the pages have stored theirs.
    ItemFigureBuilder().buildHisTrendFigure(m_pItem);
    // The base version is named explicitly: a plain accept() would call this method again.
    QDialog::accept();
}

void QHisTrendDisplayDlg::loadHelp()
{
    if (g_dialogHost)
        g_dialogHost->loadHelp(KIND_HIS_TREND);
}
