#include "qnewprodlgex.h"

#include "editorpanes.h"
#include "language.h"
#include "modelcatalog.h"
#include "newprojectsetup.h"
#include "projectinfo.h"
#include "projectrecords.h"
#include "qnewlinkwizard.h"
#include "qnewprojectwizard.h"
#include "qnewprostartscreen.h"
#include "scenelisthost.h"
#include "sysparameter.h"
#include "tvndrawscene.h"
#include "ui_qnewprodlgex.h"
#include "ui_qnewprojectwizard.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryFile>
#include <QTreeWidget>
#include <QTreeWidgetItem>

namespace {

// A fixed-size warning with the one button "确定", over the wizard.
void warn(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::NoButton, parent);
    box.addButton(QString::fromUtf8("确定"), QMessageBox::AcceptRole);
    box.setFixedSize(box.sizeHint());
    box.exec();
}

// A widget of a page by its object name; the page's form always has it.
template <class W>
W *pageWidget(QWidget *page, const char *name)
{
    return page->findChild<W *>(QLatin1String(name));
}

// A form action of the main window: checked (check) or enabled (!check) as given.
void setActionState(NewProjectSetup *setup, const char *name, bool check, bool on)
{
    if (QAction *action = setup->formAction(name)) {
        if (check)
            action->setChecked(on);
        else
            action->setEnabled(on);
    }
}

SysParameter *sys()
{
    return g_projectRecords ? g_projectRecords->sysParam() : nullptr;
}

} // namespace

qNewProDlgEx::qNewProDlgEx(QWidget *parent)
    : QDialog(parent), form(new Ui_qNewProDlgEx)
{
    form->setupUi(this);
    setFixedSize(size());
    m_pProjectPage = new QNewProjectWizard(this);
    m_pLinkPage = new QNewLinkWizard(this);
    m_pStartPage = new QNewProStartScreen(this);
    for (QWidget *page : {static_cast<QWidget *>(m_pProjectPage), static_cast<QWidget *>(m_pLinkPage),
                          static_cast<QWidget *>(m_pStartPage)})
        page->move(0, 0);
    connect(this, &qNewProDlgEx::sendData, m_pStartPage, &QNewProStartScreen::receiveData);
    // The project page reaches down over the top edge of the buttons: the buttons stay above
    // the pages, in their own order, so that Done still lies on Next.
    for (QPushButton *button : {form->pushButton_Next, form->pushButton_Pre, form->pushButton_Done,
                                form->pushButton_Cancel})
        button->raise();
    showPage(1);
    m_bOnProjectPage = true;
    m_bOnLinkPage = true;
    m_bOverwriteConfirmed = false;
}

qNewProDlgEx::~qNewProDlgEx()
{
    delete form;
}

void qNewProDlgEx::showPage(int page)
{
    m_pProjectPage->setVisible(page == 1);
    m_pLinkPage->setVisible(page == 2);
    m_pStartPage->setVisible(page == 3);
    form->pushButton_Pre->setVisible(page != 1);
    form->pushButton_Next->setVisible(page != 3);
    form->pushButton_Done->setVisible(page == 3);
    if (page == 1) {
        setWindowTitle(tr("新项目"));
        form->pushButton_Done->setDefault(false);
        form->pushButton_Next->setDefault(true);
        m_pProjectPage->ui->newprojectwizard_name->setFocus();
    } else if (page == 2) {
        setWindowTitle(tr("通信连接"));
        form->pushButton_Done->setDefault(false);
        form->pushButton_Next->setDefault(true);
        pageWidget<QLineEdit>(m_pLinkPage, "newlinkwizard_linkport_lineEdit")->setFocus();
    } else {
        setWindowTitle(tr("启动画面设置"));
        form->pushButton_Next->setDefault(false);
        form->pushButton_Done->setDefault(true);
        form->pushButton_Done->setFocus();
    }
}

QString qNewProDlgEx::projectFilePath() const
{
    return m_pProjectPage->ui->newpro_label_pos->text() + m_pProjectPage->ui->newprojectwizard_name->text()
        + QStringLiteral(".xdh");
}

bool qNewProDlgEx::folderTakesFiles(const QString &folder, const QString &name)
{
    // A temporary file of a fresh name that begins with the project name: a user's file is
    // never opened, emptied or removed, and a name the folder cannot take is still refused.
    QTemporaryFile probe(folder + name + QStringLiteral("XXXXXXa..xdh"));
    return probe.open();
}

void qNewProDlgEx::setDefaultTextStyle()
{
    SysParameter *s = sys();
    if (!s)
        return;
    s->options.flag14 = true;
    s->options.flag15 = true;
    s->options.flag12 = false;
    s->options.flag13 = false;
    s->options.flag6 = false;
    s->options.colour1 = QColor(0, 0, 0, 255);
    if (s->options.textStyle.size() >= 8)
        s->options.textStyle[3] = QString::fromUtf8("宋体");
}

void qNewProDlgEx::setDefaultLanguage()
{
    SysParameter *s = sys();
    if (!s)
        return;
    const QString name = g_bEnglish ? tr("Chinese") : QString::fromUtf8("中文");
    s->model.languageCount = 1;
    s->model.languageNames = {name};
    if (QComboBox *combo = g_editorPanes ? g_editorPanes->languageSelector() : nullptr) {
        combo->clear();
        combo->addItem(s->model.languageNames.first());
        combo->setEnabled(true);
    }
}

void qNewProDlgEx::setDefaultConnection()
{
    SysParameter *s = sys();
    if (!s)
        return;
    if (s->legacyLinks.isEmpty())
        s->legacyLinks.append(LegacyLinkEntry());
    LegacyLinkEntry &e = s->legacyLinks.first();
    e.byte1 = 0;
    e.byte10 = 0;
    e.short3 = 20;
    e.byte11 = 0;
    e.byte12 = 1;
    e.byte5 = 6;
    e.byte9 = 3;
    e.short4 = 1000;
    e.short5 = 5;
    e.t2.clear();
    e.ip2 = QStringLiteral("0.0.0.0");
    e.port2 = QStringLiteral("8000");
    e.ip1 = QStringLiteral("0.0.0.0");
    e.port1 = QStringLiteral("8000");
    e.name = pageWidget<QLineEdit>(m_pLinkPage, "newlinkwizard_linkname_lineedit")->text();
    e.plcType = pageWidget<QComboBox>(m_pLinkPage, "newlinkwizard_server_combobox")->currentText();
    // Exactly four entries, however often Next and Done run.
    e.list1 = QStringList(4, QStringLiteral("0"));
}

void qNewProDlgEx::on_pushButton_Next_clicked()
{
    setDefaultTextStyle();
    setDefaultConnection();

    Ui_QNewProjectWizard *p = m_pProjectPage->ui;
    const QString name = p->newprojectwizard_name->text();
    if (name.isEmpty()) {
        warn(this, tr("警告"), tr("请输入工程的名字"));
        p->newprojectwizard_name->setFocus();
        return;
    }
    const QString model = p->HMImodel->currentText();
    if (model.isEmpty()) {
        warn(this, tr("警告"), tr("请输入型号"));
        return;
    }
    // A model whose resolution gives no screen size cannot make the project's screens.
    int w = 0;
    int h = 0;
    if (!QNewProjectWizard::splitPixels(p->resolution->text(), w, h)) {
        warn(this, tr("警告"), QNewProjectWizard::pixelsRefusal(model, p->resolution->text()));
        return;
    }
    const QString folder = p->newpro_label_pos->text();
    if (!folderTakesFiles(folder, name)) {
        QMessageBox::warning(this, tr("创建文件出错"), tr("请检查路径是否正确或者规范"));
        p->newprojectwizard_name->setFocus();
        return;
    }
    if (QFile::exists(projectFilePath()) && !m_bOverwriteConfirmed) {
        QMessageBox box(QMessageBox::Warning, tr("警告"), tr("文件已经存在，是否覆盖？"),
                        QMessageBox::Ok | QMessageBox::No, this);
        box.setFixedSize(box.sizeHint());
        if (box.exec() != QMessageBox::Ok)
            return;
        m_bOverwriteConfirmed = true;
    }

    if (g_projectRecords && g_projectRecords->projectInfo() && g_projectRecords->sysParam()) {
        ProjectInfo &info = *g_projectRecords->projectInfo();
        SysParameter &s = *g_projectRecords->sysParam();
        info.projectName = name;
        info.projectFolder = folder;
        info.modelName = model;
        s.model.modelName = model;
        s.model.modelText6 = p->com1->text();
        const bool vertical = p->showmodel->currentIndex() == 1;
        s.model.panelWidth = vertical ? h : w;
        s.model.panelHeight = vertical ? w : h;
        // The screens' design size, in the same orientation: the compile centres windows on it
        // and the virtual machine takes its video mode from it.
        s.options.screenWidth = s.model.panelWidth;
        s.options.screenHeight = s.model.panelHeight;
        s.model.orientation = vertical ? 2 : 1;
        s.model.pixelText = p->resolution->text();
        // The other catalogue texts of the model, which an opened project reads back too.
        const QMap<QString, ModelDesc> &descs = ModelCatalog::instance().descMap();
        const auto desc = descs.constFind(model);
        if (desc != descs.constEnd())
            ModelCatalog::applyModelTexts(*desc, s.model);
        info.orientationText = p->showmodel->currentText();
    }

    if (m_bOnProjectPage) {
        showPage(2);
        m_bOnLinkPage = true;
    } else {
        showPage(3);
        m_bOnLinkPage = false;
    }
    m_bOnProjectPage = false;
    emit sendData(p->HMImodel->currentText());
}

void qNewProDlgEx::on_pushButton_Pre_clicked()
{
    if (!m_bOnLinkPage) {
        showPage(2);
        m_bOnLinkPage = true;
    } else {
        m_bOverwriteConfirmed = false;
        showPage(1);
        m_bOnProjectPage = true;
    }
}

void qNewProDlgEx::reject()
{
    if (g_newProjectSetup) {
        g_newProjectSetup->setProjectOpen(false);
        g_newProjectSetup->setSaved(true);
    }
    QDialog::reject();
}

void qNewProDlgEx::on_pushButton_Cancel_clicked()
{
    reject();
}

void qNewProDlgEx::on_pushButton_Done_clicked()
{
    setDefaultTextStyle();
    setDefaultLanguage();
    setDefaultConnection();

    QComboBox *maker = pageWidget<QComboBox>(m_pLinkPage, "newlinkwizard_linkport_combobox_2");
    QComboBox *series = pageWidget<QComboBox>(m_pLinkPage, "newlinkwizard_linkport_combobox_3");
    QLineEdit *device = pageWidget<QLineEdit>(m_pLinkPage, "newlinkwizard_linkport_lineEdit");
    QComboBox *interval = pageWidget<QComboBox>(m_pLinkPage, "newlinkwizard_plcaddress_combobox");
    if (maker->currentText().isEmpty()) {
        QMessageBox::about(this, tr("警告"), tr("不能没有制造商"));
        return;
    }
    if (device->text().isEmpty()) {
        QMessageBox::about(this, tr("警告"), tr("请填写一个名称"));
        // The name field is on the link page, not on view from the start-screen page where
        // Done is pressed: the page comes back to view, or the focus would reach no widget.
        showPage(2);
        m_bOnLinkPage = true;
        m_bOnProjectPage = false;
        device->setFocus();
        return;
    }
    ProjectRecords *records = g_projectRecords;
    NewProjectSetup *setup = g_newProjectSetup;
    QVector<TvnDrawScene *> *scenes = records ? records->scenes() : nullptr;
    if (!records || !setup || !g_sceneListHost || !scenes || !records->projectInfo() || !records->sysParam())
        return;
    ProjectInfo &info = *records->projectInfo();
    SysParameter &s = *records->sysParam();
    LegacyLinkEntry &entry = s.legacyLinks.first();

    info.linkLabel = pageWidget<QLabel>(m_pLinkPage, "newlinkwizard_linknum_label")->text();
    info.linkName = pageWidget<QLineEdit>(m_pLinkPage, "newlinkwizard_linkname_lineedit")->text();
    info.infoText3.clear();
    info.plcTypeText = pageWidget<QComboBox>(m_pLinkPage, "newlinkwizard_server_combobox")->currentText();
    info.linkChoiceText = interval->currentText();
    entry.byte4 = 0;
    entry.t2.clear();
    entry.plcType.clear();

    const QString screenName = pickText("画面1", "Screen1");
    const QColor screenColour(197, 222, 255, 255);
    info.firstScreenName = screenName;
    info.screenColour1 = screenColour;
    info.screenColour2 = screenColour;
    info.infoValue1 = 0;
    info.infoText8.clear();
    info.infoFlag1 = true;
    info.infoFlag2 = false;
    entry.byte5 = qint8(interval->currentText().toInt());

    const int scenesBefore = scenes->size();
    g_sceneListHost->newScreenScene();
    if (scenes->size() == scenesBefore) {
        // The model is not in the catalogue: no screen can be made for it.
        QMessageBox::warning(this, tr("警告"),
                             pickText("型号 %1 不在型号表中，无法创建画面", "The model %1 is not in the model list: no screen can be made")
                                 .arg(s.model.modelName));
        return;
    }

    setup->setProjectOpen(true);
    records->setModified();
    setup->setNoProject(false);
    setup->arrangeMenus();
    setActionState(setup, "action_copym", false, false);
    // No scene is current yet: the screen selector's first entry makes one so once the New
    // command has filled it.
    records->setCurrentScene(-1);

    // The entry goes under the screen branch the shown copy is rebuilt from, as an opened
    // project's entries do; the copy under the settings branch is refreshed below.
    QTreeWidgetItem *treeScreens = g_sceneListHost->masterBranch(0);
    QTreeWidgetItem *screenBranch = treeScreens ? treeScreens : setup->visibleBranch(0);
    QTreeWidgetItem *screenEntry = new QTreeWidgetItem(screenBranch, QStringList(QStringLiteral("000:") + screenName));
    setup->setSceneTreeEntry(0, screenEntry);
    if (QTreeWidget *tree = setup->projectTree())
        tree->expandAll();

    TvnDrawScene *first = scenes->last();
    first->m_sName = screenName;
    first->m_sNumber = QStringLiteral("000");
    first->m_backColor = screenColour;
    first->m_frontColor = screenColour;
    first->m_nPattern = 0;
    first->m_sPicturePath.clear();
    first->m_bPictureDirty = true;
    first->m_kind = 0;
    first->m_nBackMode = 0;
    first->m_bCloseButton = false;
    first->m_bLogoScreen = false;
    first->m_nSpare1 = first->m_nSpare2 = first->m_nSpare3 = 1;
    first->m_saveListA.clear();

    setup->setProjectLoaded(true);
    setup->upDatetreeScreenItem();
    s.initMacros.clear();
    s.globalMacros.clear();

    if (QDockWidget *output = setup->outputDock())
        output->hide();
    setActionState(setup, "action_41", true, false);
    if (QDockWidget *toolbox = setup->toolboxDock())
        toolbox->show();
    setActionState(setup, "action_tool", true, true);

    info.infoText7 = QStringLiteral("COM1");
    info.infoText4 = device->text();
    info.infoText5 = maker->currentText();
    info.infoText6 = series->currentText();

    // The start screen follows the start page's choice as it stands: a proposed picture that
    // does not load (a model without a start picture proposes the bare picture folder) still
    // makes it, and its background then shows the screen colour.
    if (s.startLogoEnabled && !s.startLogoPicture.isEmpty()) {
        const QString startName = g_bEnglish ? tr("Start") : QString::fromUtf8("启动");
        setup->newLogoScene();
        if (TvnDrawScene *logo = records->logoScene()) {
            delete setup->logoTreeItem();
            // The entry carries the start screen's name; an open labels it by the language.
            QTreeWidgetItem *logoEntry = new QTreeWidgetItem(QStringList(startName));
            setup->setLogoTreeItem(logoEntry);
            if (QTreeWidgetItem *startBranch = setup->startScreenBranch())
                startBranch->addChild(logoEntry);
            logo->m_sName = startName;
            logo->m_sNumber = QStringLiteral("000");
            logo->m_backColor = screenColour;
            logo->m_frontColor = screenColour;
            logo->m_nPattern = 0;
            logo->m_sPicturePath = s.startLogoPicture;
            logo->m_bPictureDirty = true;
            logo->m_kind = 0;
            logo->m_nBackMode = 1;
            logo->m_bCloseButton = false;
            logo->m_bLogoScreen = true;
            logo->m_nSpare1 = logo->m_nSpare2 = logo->m_nSpare3 = 1;
            logo->m_saveListA.clear();
        }
    }

    setup->setProjectWindowTitle(projectFilePath());
    accept();
}
