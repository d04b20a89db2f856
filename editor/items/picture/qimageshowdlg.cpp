/*
 * Edits a picture display through a working list of states, m_states, whose indexes are the rows
 * of the table, and a preview item, m_pNewItem, that shows one of them. initData fills both from a
 * clone of the opened item, or sets up one empty state for a new display. Choosing files or
 * library pictures, deleting a picture and changing the state count alter the list and mostly
 * redraw the preview. On OK the settings are checked first; then the result in m_pNewItem is
 * either the preview or, when no picture has changed, the item held by m_opened, and it receives
 * the settings and states.
 */
#include "qimageshowdlg.h"
#include "ui_qimageshowdlg.h"

#include <QFileDialog>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsSvgItem>
#include <QHeaderView>
#include <QMessageBox>

#include "addressinputdialog.h"
#include "dialogcombos.h"
#include "dialoghost.h"
#include "imagelibrarydialog.h"
#include "itemmodifier.h"
#include "itemkind.h"
#include "language.h"
#include "pageaddressedit.h"
#include "projectaddresses.h"
#include "qpixmapitem.h"
#include "securitywidget.h"
#include "userfolders.h"

namespace {

// A picture file is first laid out at this size. showStatePicture then resizes the item to 100 x
// 100, while a fresh choice of files keeps 100 x 86.
constexpr int kFilePictureWidth = 100;
constexpr int kFilePictureHeight = 86;

void warn(QWidget *parent, const QString &text)
{
    // The button is added by hand so that its text comes from pickText, like the message.
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Pelrin HMI"), text, QMessageBox::NoButton, parent);
    box.addButton(pickText("确定", "Ok"), QMessageBox::AcceptRole);
    box.exec();
}

// A picture display whose only child is the picture at 100 x 86, placed at the corner.
ImageItem *filePictureItem(const QPixmap &picture, qint16 state, const QPointF &corner)
{
    auto *item = new ImageItem;
    item->addToGroup(new QPixmapItem(picture, QSize(kFilePictureWidth, kFilePictureHeight)));
    item->setCurState(state);
    item->setPos(item->pos() + (corner - item->sceneBoundingRect().topLeft()));
    return item;
}

// A picture display whose only child is the vector picture of the path, 100 x 100.
ImageItem *vectorPictureItem(const QString &path, qint16 state)
{
    auto *item = new ImageItem;
    auto *svg = new QGraphicsSvgItem(path);
    item->addToGroup(svg);
    item->setPicPath(path);
    item->setCurState(state);
    ItemModifier modifier(item);
    modifier.setWidth(100);
    modifier.setHeight(100);
    return item;
}

// Moves the item by the gap between its scene rectangle and the wanted corner, because pos() need
// not be that corner: a rectangle that starts at (5, 5) and a corner of (20, 10) give a move of
// (15, 5).
void placeAt(QGraphicsItem *item, const QPointF &corner)
{
    item->setPos(item->pos() + (corner - item->sceneBoundingRect().topLeft()));
}

} // namespace

QImageShowDlg::QImageShowDlg(QGraphicsItem *item, QWidget *parent) : QDialog(parent), ui(new Ui_QImageShowDlg)
{
    // Bit and word addresses each keep their own last text, so switching the condition brings back
    // the one that belongs to it. Both are needed before initData, whose applyCondition copies one
    // into the address box.
    m_sWordAddrText = g_projectAddresses ? g_projectAddresses->getDefaultAddrText(1) : QStringLiteral("LW0");
    m_sBitAddrText = g_projectAddresses ? g_projectAddresses->getDefaultAddrText(0) : QStringLiteral("LB0");
    // While this is false, on_m_StatuspBox_valueChanged ignores the range and value changes made
    // by initData, which would otherwise resize m_states and the table halfway through the
    // filling.
    m_bInited = false;
    chooseFiles = [](QWidget *parent, const QString &title, const QString &start, const QString &filter) {
        return QFileDialog::getOpenFileNames(parent, title, start, filter);
    };
    chooseLibraryPicture = &ImageLibraryDialog::getImage;
    ui->setupUi(this);
    setFixedSize(size());
    m_pSecurityWidget = new SecurityWidget;
    ui->tabWidget->addTab(m_pSecurityWidget, pickText("权限设置", "PermissionSet"));
    m_pSecurityWidget->setTouchEnabled(false);
    m_pSecurityWidget->setTouchPartVisible(false);
    m_pScene = new QGraphicsScene(this);
    ui->MainView->setScene(m_pScene);
    ui->m_tableWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui->m_tableWidget->horizontalHeader()->setStretchLastSection(true);
    // With tracking on, typing 25 would report 2 first, and setStateCount would cut the list to
    // two states and lose the pictures of the others.
    ui->m_StatuspBox->setKeyboardTracking(false);
    connect(ui->m_cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->m_helpBtn, &QPushButton::clicked, this, &QImageShowDlg::loadHelp);
    connect(ui->m_okBtn, &QPushButton::clicked, this, &QImageShowDlg::confyButton);

    // initData reads from a clone that is destroyed when the constructor ends, so nothing set up
    // from it may keep a pointer into it. An item of another type, or null, leaves the copy empty
    // and gives the settings of a new display.
    std::unique_ptr<QGraphicsItem> copy;
    if (auto *edited = dynamic_cast<ImageItem *>(item)) {
        copy.reset(edited->Clone());
        m_opened.keep(edited, true);
    }
    initData(dynamic_cast<ImageItem *>(copy.get()));
    // Return is OK wherever the focus stands: without a default of its own the dialog would
    // make the push button after the focused OK its default (Cancel), and Return after any
    // choice would drop what the user set.
    ui->m_okBtn->setDefault(true);
    ui->m_okBtn->setFocus();
    m_bInited = true;
}

QImageShowDlg::~QImageShowDlg()
{
    // Whatever m_pNewItem still points at is deleted here, before the scene goes as a child of the
    // dialog. An item that is to outlive the dialog has to be taken out of m_pNewItem first.
    setNewItem(nullptr);
    delete ui;
}

// Takes ownership of the item and deletes the one held before, taking it out of its scene first.
// Passing the item already held changes nothing.
void QImageShowDlg::setNewItem(ImageItem *item)
{
    if (m_pNewItem && m_pNewItem != item) {
        if (m_pNewItem->scene())
            m_pNewItem->scene()->removeItem(m_pNewItem);
        delete m_pNewItem;
    }
    m_pNewItem = item;
}

// Carries the position from one preview to the next, so it has to be read before the old item is
// dropped; with no item it is the origin.
QPointF QImageShowDlg::newItemCorner() const
{
    return m_pNewItem ? m_pNewItem->sceneBoundingRect().topLeft() : QPointF(0, 0);
}

int QImageShowDlg::currentState() const
{
    const int row = ui->m_tableWidget->currentRow();
    // With no current row the table gives -1, which counts as the first state here.
    return row < 0 ? 0 : row;
}

bool QImageShowDlg::isStatic() const
{
    return ui->m_SingleradioBtn->isChecked();
}

QString QImageShowDlg::fileNameOf(const QString &path)
{
    return ImageItem::fileNameOf(path);
}

void QImageShowDlg::initData(ImageItem *item)
{
    QTableWidget *table = ui->m_tableWidget;
    if (item) {
        const ImageShowPara &p = item->m_para;
        ui->groupBox_3->setChecked(p.bFlash);
        // A stored condition other than 0 or 2 counts as 1, which keeps the index into the three
        // buttons of applyCondition in range.
        applyCondition(p.nSwitchCond == 0 ? 0 : (p.nSwitchCond == 2 ? 2 : 1));
        if (p.nShowType == 0) {
            ui->m_SingleradioBtn->setChecked(true);
            ui->groupBox_3->setEnabled(false);
            // setChecked does not emit clicked, so the slot is called directly to arrange the
            // controls for this kind of display.
            on_m_SingleradioBtn_clicked(p.bFlash);
        } else {
            ui->m_MutilradioBtn->setChecked(true);
            ui->groupBox_3->setEnabled(true);
            on_m_MutilradioBtn_clicked(true);
        }
        ui->m_TimespBox->setValue(p.nTime);
        // applyCondition may have put a default address into the box. The stored text replaces it
        // and becomes the remembered text of its kind.
        ui->m_MonitorAddress->setText(p.monitorAddr.sText);
        if (ui->m_FixedradioBtn->isChecked())
            m_sWordAddrText = p.monitorAddr.sText;
        else if (ui->m_BitradioBtn->isChecked())
            m_sBitAddrText = p.monitorAddr.sText;
        // The slots above have already set the range, which must come first because a spin box
        // clamps its value: with the range still 1 to 1, a stored 5 would become 1.
        ui->m_StatuspBox->setValue(p.nStatusCount);
        m_states = item->m_states;
        // Reads m_states, so it has to follow the assignment above; a current state outside the
        // list falls back to the first.
        showStatePicture(item->curState());
        table->setColumnWidth(0, 40);
        table->setColumnWidth(1, 200);
        table->setRowCount(int(m_states.size()));
        table->verticalHeader()->hide();
        for (int r = 0; r < m_states.size(); ++r) {
            table->setItem(r, 0, new QTableWidgetItem(QString::number(r)));
            table->setItem(r, 1, new QTableWidgetItem(m_states.at(r).sName));
        }
        m_pSecurityWidget->init(item);
        return;
    }
    ui->groupBox_3->setEnabled(false);
    ui->m_SingleradioBtn->setChecked(true);
    applyCondition(0);
    table->setColumnWidth(0, 40);
    table->setColumnWidth(1, 220);
    // The table and m_states have to stay equally long, since a row number is used directly as the
    // index of its state. A new display starts with one of each.
    table->setRowCount(1);
    m_states.resize(1);
    m_states[0] = StatePicture();
    table->setItem(0, 0, new QTableWidgetItem(QStringLiteral("0")));
    table->setRowHeight(0, 25);
    table->verticalHeader()->hide();
    ui->m_StatuspBox->setEnabled(false);
    ui->m_FixedradioBtn->setChecked(false);
    ui->m_FixedradioBtn->hide();
    ui->m_TimespBox->setEnabled(false);
    m_pSecurityWidget->init(nullptr);
}

// The condition is used as an array index, so only 0, 1 and 2 may be passed. The limits of the
// count box depend on isStatic(), which is why switching to multiple pictures runs this again.
void QImageShowDlg::applyCondition(int condition)
{
    QRadioButton *buttons[] = {ui->m_TimeradioBtn, ui->m_BitradioBtn, ui->m_FixedradioBtn};
    buttons[condition]->setChecked(true);
    const bool byTime = condition == 0;
    ui->m_TimespBox->setEnabled(byTime);
    ui->label_3->setEnabled(byTime);
    ui->label_4->setEnabled(byTime);
    QSpinBox *count = ui->m_StatuspBox;
    if (isStatic()) {
        count->setRange(1, 1);
        if (byTime)
            count->setEnabled(false);
    } else if (condition == 1) {
        // A bit has two values, hence exactly two states. Narrowing the range clamps the box: with
        // 5 states its value changes to 2, and once the dialog is set up that signal makes
        // setStateCount drop states 2 to 4.
        count->setRange(2, 2);
        count->setEnabled(false);
    } else {
        count->setRange(2, 32);
        count->setEnabled(true);
    }
    if (condition == 1)
        ui->m_MonitorAddress->setText(m_sBitAddrText);
    else if (condition == 2)
        ui->m_MonitorAddress->setText(m_sWordAddrText);
    ui->m_MonitorAddress->setEnabled(!byTime);
    ui->Monitor_Address_EntryBtn->setEnabled(!byTime);
    ui->label_25->setEnabled(!byTime);
}

void QImageShowDlg::on_m_TimeradioBtn_clicked()
{
    applyCondition(0);
}

void QImageShowDlg::on_m_BitradioBtn_clicked(bool)
{
    applyCondition(1);
}

void QImageShowDlg::on_m_FixedradioBtn_clicked(bool)
{
    applyCondition(2);
}

// One group box serves both kinds: here it is a plain titled frame for the switching condition,
// for a static picture it carries the flash check box. The last call applies the checked condition
// again with the limits for multiple pictures.
void QImageShowDlg::on_m_MutilradioBtn_clicked(bool)
{
    ui->m_FixedradioBtn->show();
    ui->groupBox_3->setEnabled(true);
    ui->groupBox_3->setCheckable(false);
    ui->groupBox_3->setTitle(pickText("状态切换条件", "State switching condition"));
    on_groupBox_3_clicked();
}

void QImageShowDlg::on_m_SingleradioBtn_clicked(bool flag)
{
    // The value condition is offered for multiple pictures only. Its button gives way to time
    // before it is hidden, because a hidden button that stayed checked would still decide the
    // condition that saveSettings stores.
    if (ui->m_FixedradioBtn->isChecked())
        ui->m_TimeradioBtn->setChecked(true);
    ui->m_FixedradioBtn->hide();
    ui->groupBox_3->setEnabled(false);
    // This has to precede setChecked, which does nothing on a group box that is not checkable.
    ui->groupBox_3->setCheckable(true);
    ui->groupBox_3->setChecked(flag);
    ui->groupBox_3->setTitle(pickText("闪烁状态", "Flashing status"));
    ui->m_StatuspBox->setEnabled(false);
    // Once the dialog is set up, clamping the count to 1 also runs setStateCount: the first state
    // stays, and the others go with their pictures.
    ui->m_StatuspBox->setRange(1, 1);
    ui->m_TimespBox->setEnabled(false);
    ui->m_MonitorAddress->setEnabled(false);
}

void QImageShowDlg::on_groupBox_3_clicked()
{
    // A static picture that does not flash has no condition to edit, so its inputs are switched
    // off and no condition is applied.
    if (!ui->groupBox_3->isChecked() && isStatic()) {
        ui->m_TimespBox->setEnabled(false);
        ui->m_StatuspBox->setEnabled(false);
        ui->m_MonitorAddress->setEnabled(false);
        return;
    }
    ui->m_TimespBox->setEnabled(true);
    ui->m_MonitorAddress->setEnabled(true);
    if (ui->m_TimeradioBtn->isChecked())
        applyCondition(0);
    else if (ui->m_BitradioBtn->isChecked())
        applyCondition(1);
    else
        applyCondition(2);
}

void QImageShowDlg::on_m_MonitorAddress_editingFinished()
{
    if (ui->m_FixedradioBtn->isChecked())
        m_sWordAddrText = ui->m_MonitorAddress->text();
    else if (ui->m_BitradioBtn->isChecked())
        m_sBitAddrText = ui->m_MonitorAddress->text();
}

void QImageShowDlg::on_Monitor_Address_EntryBtn_clicked()
{
    const bool byValue = ui->m_FixedradioBtn->isChecked();
    if (!byValue && !ui->m_BitradioBtn->isChecked())
        return;
    QString &remembered = byValue ? m_sWordAddrText : m_sBitAddrText;
    // The address dialog works on a local record, so cancelling changes nothing. On OK just the
    // text is taken over; the stored address is set later, in saveSettings.
    PlcAddr record;
    AddressInputDialog dialog(&record, remembered, byValue ? 1 : 0, this);
    if (dialog.exec() == QDialog::Accepted) {
        remembered = record.sText;
        ui->m_MonitorAddress->setText(record.sText);
    }
}

void QImageShowDlg::on_m_StatuspBox_valueChanged(int value)
{
    if (m_bInited)
        setStateCount(value);
}

// Keeps m_states and the table equally long. Growing from 2 to 4 adds the empty states 2 and 3,
// with their index as value, and leaves the preview alone. Shrinking cuts from the end and then
// shows the lowest state that has a picture, since the one on show may be gone.
void QImageShowDlg::setStateCount(int count)
{
    QTableWidget *table = ui->m_tableWidget;
    const int oldSize = int(m_states.size());
    m_states.resize(count);
    for (int i = oldSize; i < count; ++i)
        m_states[i] = StatePicture();
    if (table->rowCount() < count) {
        for (int r = table->rowCount(); r < count; ++r) {
            table->insertRow(r);
            table->setItem(r, 0, new QTableWidgetItem(QString::number(r)));
            table->setRowHeight(r, 25);
            m_states[r].nValue = qint16(r);
        }
        return;
    }
    while (table->rowCount() > count)
        table->removeRow(table->rowCount() - 1);
    showLowestPicture();
}

void QImageShowDlg::showLowestPicture()
{
    for (int i = 0; i < m_states.size(); ++i) {
        if (!m_states.at(i).sName.isEmpty()) {
            showStatePicture(i);
            return;
        }
    }
    // The order matters: clear() deletes everything in the scene, and a vector preview lies there
    // itself, so clearing first would leave m_pNewItem pointing at a deleted item.
    setNewItem(nullptr);
    m_pScene->clear();
}

void QImageShowDlg::on_m_tableWidget_clicked(const QModelIndex &)
{
    showStatePicture(ui->m_tableWidget->currentRow());
}

// Rebuilds the preview for one state at the corner of the old one. An index outside the list means
// state 0, and a state without a name leaves the present preview, with its state number, in place.
void QImageShowDlg::showStatePicture(int state)
{
    if (state < 0 || state >= m_states.size())
        state = 0;
    if (m_states.isEmpty() || m_states.at(state).sName.isEmpty())
        return;
    const StatePicture &entry = m_states.at(state);
    const QPointF corner = newItemCorner();
    setNewItem(nullptr);
    m_pScene->clear();
    ImageItem *made = nullptr;
    if (entry.nSource == 1) {
        made = vectorPictureItem(entry.sPath, qint16(state));
        m_pScene->addItem(made);
        placeAt(made, corner);
    } else {
        const QPixmap picture(entry.sPath);
        // For a picture file the view gets a plain scaled pixmap, and the item made below stays
        // outside the scene. A vector preview, by contrast, is itself in the scene.
        if (!picture.isNull())
            m_pScene->addPixmap(picture.scaled(kFilePictureWidth, kFilePictureHeight, Qt::IgnoreAspectRatio,
                                               Qt::FastTransformation));
        made = filePictureItem(picture, qint16(state), corner);
        ItemModifier modifier(made);
        modifier.setWidth(100);
        modifier.setHeight(100);
        // Placed a second time after the resize, so that the corner holds whatever the new size
        // did to the position.
        placeAt(made, corner);
    }
    setNewItem(made);
}

void QImageShowDlg::on_m_SelectPicpushBtn_clicked()
{
    selectPicture(0);
}

void QImageShowDlg::on_m_SelectLibpushBtn_clicked()
{
    selectPicture(1);
}

void QImageShowDlg::selectPicture(int source)
{
    if (source != 0) {
        selectLibraryPicture();
        return;
    }
    const QPointF corner = newItemCorner();
    const int start = currentState();
    const QString lastPath = g_userFolders ? g_userFolders->lastPicturePath() : QString();
    const QStringList files = chooseFiles(this, pickText("打开文件", "Open File"), lastPath,
                                          QStringLiteral("Images (*.png *.jpg *.bmp)"));
    if (files.isEmpty())
        return;
    // The first file is loaded as a test before anything changes: if it cannot be read, the rows,
    // the preview and the remembered path stay as they are.
    const QPixmap first(files.first());
    if (first.isNull())
        return;
    if (g_userFolders)
        g_userFolders->setLastPicturePath(files.first());
    int k = 0;
    // Files fill the rows from the current one on. With 4 states, row 2 current and three files
    // chosen, rows 2 and 3 take the first two files and the third is dropped.
    for (; start + k < m_states.size() && k < files.size(); ++k) {
        StatePicture &entry = m_states[start + k];
        entry.sPath = files.at(k);
        entry.sName = fileNameOf(files.at(k));
        entry.nSource = 0;
        showStateName(start + k);
    }
    if (k < files.size())
        return;
    setNewItem(nullptr);
    m_pScene->clear();
    m_pScene->addPixmap(first.scaled(kFilePictureWidth, kFilePictureHeight, Qt::IgnoreAspectRatio,
                                     Qt::FastTransformation));
    m_pScene->update();
    setNewItem(filePictureItem(first, qint16(start), corner));
}

void QImageShowDlg::showStateName(int row)
{
    QTableWidgetItem *cell = ui->m_tableWidget->item(row, 1);
    // Rows added by setStateCount get a cell for the number only, so the name cell is created when
    // first needed.
    if (!cell) {
        cell = new QTableWidgetItem;
        ui->m_tableWidget->setItem(row, 1, cell);
    }
    cell->setText(m_states.at(row).sName);
}

// A library picture replaces the current row's picture (the first row's when none is current).
void QImageShowDlg::selectLibraryPicture()
{
    const int row = currentState();
    if (row >= m_states.size())
        return;
    const QString path = chooseLibraryPicture(this, g_userFolders ? g_userFolders->lastPicturePath() : QString());
    if (path.isEmpty())
        return;
    StatePicture &entry = m_states[row];
    entry.sPath = path;
    entry.sName = fileNameOf(path);
    entry.nSource = 1;
    showStateName(row);
    // The last picture path is the picker's to keep: it notes its own pick.
    showStatePicture(row);
}

void QImageShowDlg::on_m_deletepicbtn_clicked()
{
    const int row = ui->m_tableWidget->currentRow();
    if (row < 0 || row >= m_states.size())
        return;
    // The empty name is what marks a state without a picture. The row stays, so the later states
    // keep their numbers.
    m_states[row].sName.clear();
    if (QTableWidgetItem *cell = ui->m_tableWidget->item(row, 1))
        cell->setText(QString());
    showLowestPicture();
}

// The address is checked only where the settings use it: as a word for the value condition, as a
// bit for the bit condition, and for a static picture only when it flashes by a bit. Otherwise
// para keeps the address it came with. A failed check returns before para is changed.
bool QImageShowDlg::saveSettings(ImageShowPara &para)
{
    bool ok = true;
    const QString bitLabel = pickText("位地址", "bit addr");
    if (isStatic()) {
        if (ui->groupBox_3->isChecked() && ui->m_BitradioBtn->isChecked()) {
            ok = checkPageAddressEdit(m_bitAddr, bitLabel, ui->m_MonitorAddress, 0, this);
            if (ok)
                para.monitorAddr = m_bitAddr;
        }
    } else if (ui->m_FixedradioBtn->isChecked()) {
        ok = checkPageAddressEdit(m_wordAddr, pickText("写入地址", "Write address"), ui->m_MonitorAddress, 1, this);
        if (ok)
            para.monitorAddr = m_wordAddr;
    } else if (ui->m_BitradioBtn->isChecked()) {
        ok = checkPageAddressEdit(m_bitAddr, bitLabel, ui->m_MonitorAddress, 0, this);
        if (ok)
            para.monitorAddr = m_bitAddr;
    }
    if (!ok) {
        ui->m_MonitorAddress->setFocus();
        return false;
    }
    para.nShowType = isStatic() ? 0 : 1;
    para.bFlash = ui->groupBox_3->isChecked();
    para.nSwitchCond = ui->m_TimeradioBtn->isChecked() ? 0 : (ui->m_FixedradioBtn->isChecked() ? 2 : 1);
    para.sMonitorAddr = ui->m_MonitorAddress->text();
    para.nStatusCount = qint16(ui->m_StatuspBox->value());
    para.nTime = qint16(ui->m_TimespBox->value());
    return true;
}

void QImageShowDlg::confyButton()
{
    // One state with a picture is enough; empty states beside it are accepted.
    bool any = false;
    for (const StatePicture &entry : std::as_const(m_states))
        any = any || !entry.sName.isEmpty();
    if (!any) {
        warn(this, pickText("没有选择图片!", "No choice pictures!"));
        return;
    }
    if (!m_pNewItem) {
        warn(this, pickText("图片有误，请重新选择!", "Picture is wrong, please choose!"));
        return;
    }
    // The checks come before the stored item takes the preview's place: a refused OK leaves the
    // preview as it stands.
    const bool keepStored = storedPictureFits();
    // The settings start from those of the item that will be kept, so fields this dialog does not
    // edit, such as nReserved2, pass through unchanged.
    ImageShowPara para = keepStored ? m_opened.as<ImageItem>()->m_para : m_pNewItem->m_para;
    if (!saveSettings(para))
        return;
    if (!m_pSecurityWidget->save())
        return;
    // With unchanged pictures the item held by m_opened becomes the result and keeps its own
    // picture child, while setNewItem deletes the preview.
    if (keepStored)
        setNewItem(static_cast<ImageItem *>(m_opened.release()));
    m_pNewItem->m_para = para;
    m_pNewItem->setSecurity(m_pSecurityWidget->m_security);
    m_pNewItem->m_states = m_states;
    accept();
}

// The current state has to match too, because the picture child shows that state alone: if the
// stored item shows state 0 and the user previews a picture in row 1, the preview becomes the
// result.
bool QImageShowDlg::storedPictureFits() const
{
    auto *stored = m_opened.as<ImageItem>();
    if (!stored || !m_pNewItem || stored->curState() != m_pNewItem->curState()
        || stored->m_states.size() != m_states.size() || !stored->pictureChild())
        return false;
    for (int i = 0; i < m_states.size(); ++i) {
        const StatePicture &now = m_states.at(i);
        const StatePicture &was = stored->m_states.at(i);
        // nValue is left out of the comparison because it does not affect the picture drawn;
        // confyButton writes m_states to the result in either case.
        if (now.sName != was.sName || now.sPath != was.sPath || now.nSource != was.nSource)
            return false;
    }
    return true;
}

void QImageShowDlg::loadHelp()
{
    if (g_dialogHost)
        g_dialogHost->loadHelp(KIND_PICTURE);
}
