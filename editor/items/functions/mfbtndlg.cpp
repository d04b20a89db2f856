// The multi-function button dialog: loading the working button, editing its operation list
// and writing the pages back into it on OK.
#include "mfbtndlg.h"

#include <QGroupBox>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>

#include "addresschecks.h"
#include "addressinputdialog.h"
#include "dialogcombos.h"
#include "dialoghost.h"
#include "doublevalidator.h"
#include "exteriorwidget.h"
#include "itemmodifier.h"
#include "language.h"
#include "macrolib.h"
#include "mainwindowservices.h"
#include "mfbtnitem.h"
#include "projectrecords.h"
#include "securitywidget.h"
#include "tvndrawscene.h"
#include "ui_mfbtndlg.h"

namespace {

// Value range and decimals of a word operation's value, by data type (1 .. 7).
struct TypeRange {
    // Bounds are held as double so that one record covers each type: 4294967295 does not fit a
    // signed 32-bit integer.
    double low;
    double high;
    int decimals;
};

// Data types count from 1, so callers with a list index add one. The default branch serves type 7
// and whatever is out of range: a type list with nothing chosen has index -1, comes in as 0 and
// gets the signed 32-bit range with ten decimals.
TypeRange typeRange(int dataType)
{
    switch (dataType) {
    case 1: return {-32768, 32767, 0};
    case 2: return {-2147483648.0, 2147483647.0, 0};
    case 3: return {0, 65535, 0};
    case 4: return {0, 4294967295.0, 0};
    case 5: return {0, 9999, 4};
    case 6: return {0, 99999999, 8};
    default: return {-2147483648.0, 2147483647.0, 10};
    }
}

// Turns a stored code, which counts from 1, into its name in a list that counts from 0. Code 2 in
// the word names gives index 1, "Set Data"; code 0 or one past the end gives an empty string
// instead of reading outside the list.
QString entry(const QStringList &names, int value)
{
    return value >= 1 && value <= names.size() ? names.at(value - 1) : QString();
}

// Fetched anew for each address check and not kept in the dialog. Without the main services the
// checks get a default context.
AddressCheckContext checkContext()
{
    return g_mainServices ? g_mainServices->addressCheckContext() : AddressCheckContext();
}

// The number eight is written into the texts here and at the callers, while the add slots test
// MfBtnItem::kMaxOperations. A change of that constant needs the texts changed too.
void limitMessage(QWidget *parent, const char *english)
{
    QMessageBox::about(parent, QString(), pickText("最多只能添加8个操作命令", english));
}

} // namespace

// The order of the steps matters: the pages, the macro list and the operation names must be there
// before init() runs, because init() fills the pages, looks up the bound macro and builds the row
// texts from the names.
MFBtnDlg::MFBtnDlg(QGraphicsItem *item, QWidget *parent) : QDialog(parent), ui(new Ui_MFBtnDlg)
{
    ui->setupUi(this);
    setWindowTitle(pickText("多功能按钮", "Multifunction button"));
    setFixedSize(size());
    ui->view->setScene(&m_scene);

    m_pExterior = new ExteriorWidget(this);
    m_pExterior->setOperateType(6);
    m_pSecurity = new SecurityWidget(this);
    ui->tabWidget->addTab(m_pExterior, pickText("外观设置", "AppearanceSet"));
    ui->tabWidget->addTab(m_pSecurity, pickText("权限设置", "PermissionSet"));
    ui->buttonBox->button(QDialogButtonBox::Ok)->setText(pickText("确定", "OK"));
    ui->buttonBox->button(QDialogButtonBox::Cancel)->setText(pickText("取消", "Cancel"));
    ui->buttonBox->button(QDialogButtonBox::Help)->setText(pickText("帮助", "Help"));
    m_pSecurity->setNoticeGroupVisible(false);
    // Must be connected before init(), which ends by emitting StatusCountChanged(1); a later
    // connection would miss that signal.
    connect(this, &MFBtnDlg::StatusCountChanged, m_pExterior, &ExteriorWidget::slotStatusCountChanged);

    fillMacroList();
    QGraphicsItem *copy = nullptr;
    // Clone() may return null, as it does for a button without children. init() then starts a new
    // button, just as for a null item.
    if (item && item->type() == ItemGroupType)
        if (auto *source = dynamic_cast<QVisableItem *>(item))
            copy = source->Clone();
    // Keeps the opened button for the comparison on OK, which hands it back when no setting was
    // changed.
    if (dynamic_cast<MfBtnItem *>(item))
        m_opened.keep(item, true);

    // The position of a name plus one is the code stored in the operation, so the order here has
    // to match the order of the form's lists: those slots store index + 1 as well.
    if (g_bEnglish) {
        m_coilOperNames = {QStringLiteral("Set ON"), QStringLiteral("Set OFF"), QStringLiteral("Invert"),
                           QStringLiteral("Dot")};
        m_wordOperNames = {QStringLiteral("User input"), QStringLiteral("Set Data")};
        m_screenOperNames = {QStringLiteral("Open Screen"), QStringLiteral("Back Screen"),
                             QStringLiteral("Open Window"), QStringLiteral("Close Window")};
    } else {
        m_coilOperNames = {QStringLiteral("置位"), QStringLiteral("复位"), QStringLiteral("交替"),
                           QStringLiteral("点动")};
        m_wordOperNames = {QStringLiteral("用户输入"), QStringLiteral("设置数据")};
        m_screenOperNames = {QStringLiteral("打开画面"), QStringLiteral("返回画面"), QStringLiteral("打开窗口"),
                             QStringLiteral("关闭窗口")};
    }
    init(copy);
}

// Frees the record of widget pointers; the widgets are children of the dialog and go with it. The
// working button goes with m_scene, so a caller has to take its copy of m_pItem while the dialog
// still exists.
MFBtnDlg::~MFBtnDlg()
{
    delete ui;
}

// Offers just the libraries that are macros and are compiled. Clearing the list also loses its
// choice, so both callers go on to list the bound macro and set the choice again.
void MFBtnDlg::fillMacroList()
{
    ui->combo_macroIndex->clear();
    const QVector<MacroLib> *libs = g_projectRecords ? g_projectRecords->macroLibs() : nullptr;
    if (!libs)
        return;
    for (const MacroLib &lib : std::as_const(*libs))
        if (lib.isMacro && lib.isCompiled())
            ui->combo_macroIndex->addItem(lib.libName);
}

// Takes ownership of copy. A multi-function button becomes the working button; anything else is
// deleted and a new button takes its place. After that both cases share the same steps: rows,
// editors, then the macro group.
void MFBtnDlg::init(QGraphicsItem *copy)
{
    if (auto *existing = dynamic_cast<MfBtnItem *>(copy)) {
        m_pItem = existing;
        ItemModifier modifier(existing);
        modifier.setWidth(100.0);
        modifier.setHeight(100.0);
        // The slots edit this list, and the button's own list stays as it was until OK writes it
        // back.
        m_operations = existing->m_operations;
        // The scene owns the button from here on and deletes it with itself.
        m_scene.addItem(existing);
        m_pSecurity->init(existing);
        // The appearance page works on these values, and on_buttonBox_accepted() takes the same
        // fields back from the page. A field added here needs its counterpart there.
        ItemExterior stored;
        stored.b3D = existing->m_b3D;
        stored.text = existing->m_text;
        stored.picture = existing->m_pics;
        stored.currentState = existing->m_nStatus;
        stored.currentLanguage = existing->m_nCurLan;
        stored.languageCount = existing->m_nLanNum;
        m_pExterior->init(existing, false, &stored);
    } else {
        // A copy of another item kind is in no scene and has no other owner at this point, so it
        // would leak. Deleting null does nothing.
        delete copy;
        m_pItem = new MfBtnItem();
        m_pItem->createDefaultParts();
        m_pItem->m_bUseMacro = false;
        m_pItem->setFlag(QGraphicsItem::ItemIsMovable, false);
        m_pItem->setFlag(QGraphicsItem::ItemIsSelectable, false);
        // A new button starts with one coil operation, code 1 (set on), because the list is not
        // meant to be empty: the delete slot refuses to remove the last operation.
        MfBtnOperation op;
        op.nType = MfBtnOperation::Coil;
        op.nBitOper = 1;
        op.bitAddr.setDefault(false);
        op.constAddr.setDefault(true);
        m_operations.append(op);
        // The add button for word operations checks this edit's text before it adds anything, so
        // the edit starts with an address and not blank.
        ui->edit_operatingAddr_2->setText(QStringLiteral("LW0"));
        m_scene.addItem(m_pItem);
        m_pExterior->init(m_pItem, true);
        m_pSecurity->init(nullptr);
    }

    // The value a new word operation takes is bounded by the type the list shows.
    setValueRange(ui->comboBox_dataType->currentIndex());
    for (const MfBtnOperation &op : std::as_const(m_operations))
        appendRow(op);
    // Each row becomes current once, so that the row slot loads it into the editors and the
    // editors' own slots store what the lists settle on, such as the scene name found for a screen
    // operation. Three operations give rows 0, 1, 2 and then 0 again; an empty list skips both
    // steps.
    const int rows = ui->listWidget->count();
    for (int row = 0; row < rows; ++row)
        ui->listWidget->setCurrentRow(row);
    if (rows > 0)
        ui->listWidget->setCurrentRow(0);
    // The delete button opens enabled whatever the list holds; with one operation a press does
    // nothing.

    ui->group_macro->setChecked(m_pItem->m_bUseMacro);
    // The bound macro is looked up only after this call has gone over the list. A name that is
    // still not found gives -1, which leaves the list with nothing chosen.
    listBoundMacro(ui->combo_macroIndex, m_pItem->m_bUseMacro, m_pItem->m_sMacroName);
    ui->combo_macroIndex->setCurrentIndex(ui->combo_macroIndex->findText(
        m_pItem->m_sMacroName, Qt::MatchExactly | Qt::MatchCaseSensitive));
    // The group stays locked until a double click on it, handled in mouseDoubleClickEvent(),
    // enables it.
    ui->group_macro->setEnabled(false);
    emit StatusCountChanged(1);
}

// --- Rows ------------------------------------------------------------------------------------

QString MFBtnDlg::rowText(const MfBtnOperation &op) const
{
    // Bit operation 3 gives "Coil Operation-Invert" in English. A code without a name leaves the
    // prefix alone, and an unknown kind gives an empty text.
    switch (op.nType) {
    case MfBtnOperation::Coil: return pickText("线圈操作-", "Coil Operation-") + entry(m_coilOperNames, op.nBitOper);
    case MfBtnOperation::Word: return pickText("字操作-", "Word Operation-") + entry(m_wordOperNames, op.nWordOper);
    case MfBtnOperation::Screen:
        return pickText("画面操作-", "Screen Operation-") + entry(m_screenOperNames, op.nScreenOper);
    default: return QString();
    }
}

// Adds the row only. The operation has to be in m_operations before the row is made current, since
// the row slot reads the record by row number.
void MFBtnDlg::appendRow(const MfBtnOperation &op)
{
    // A row per operation keeps row i on operation i; an operation of no known kind shows an
    // empty row.
    ui->listWidget->addItem(rowText(op));
}

// The pointer leads into m_operations and is good only until an operation is added or removed, so
// the slots fetch it anew each time.
MfBtnOperation *MFBtnDlg::current()
{
    const int row = ui->listWidget->currentRow();
    return row >= 0 && row < m_operations.size() ? &m_operations[row] : nullptr;
}

// At most one group is enabled at a time; a type that matches none of the three disables them all.
void MFBtnDlg::showGroup(int type)
{
    ui->groupBox->setEnabled(type == MfBtnOperation::Coil);
    ui->groupBox_2->setEnabled(type == MfBtnOperation::Word);
    ui->groupBox_3->setEnabled(type == MfBtnOperation::Screen);
}

// Runs after each add and delete. It affects the look of the button only, because the delete slot
// checks the count itself.
void MFBtnDlg::updateDeleteButton()
{
    ui->pushButton_del->setEnabled(m_operations.size() != 1);
}

// Pass -1 to look at every operation, as the add slot does. The operation list passes its own row,
// so that the current operation does not count as a second user input against itself.
bool MFBtnDlg::hasUserInput(int except) const
{
    for (int i = 0; i < m_operations.size(); ++i)
        if (i != except && m_operations.at(i).nWordOper == 1)
            return true;
    return false;
}

QStringList MFBtnDlg::sceneNames(int kind) const
{
    QStringList names;
    QVector<TvnDrawScene *> *scenes = g_mainServices ? g_mainServices->scenes() : nullptr;
    if (!scenes)
        return names;
    for (TvnDrawScene *scene : std::as_const(*scenes)) {
        // Null entries and scenes of kinds other than 0 and 1 are left out even when both kinds
        // are asked for, so positions in the result are not positions in the project's scene list.
        if (!scene || (scene->m_kind != 0 && scene->m_kind != 1))
            continue;
        if (kind < 0 || scene->m_kind == kind)
            names << scene->m_sName;
    }
    return names;
}

// Clearing and refilling moves the list's index, and the slot of the list then writes its text
// into the current operation's sSceneName. A caller that still needs the stored name has to hold a
// copy of it before the refill.
void MFBtnDlg::fillScenes(const QStringList &names)
{
    ui->comboBox_ScreenIndex->clear();
    ui->comboBox_ScreenIndex->addItems(names);
}

// --- Adding and deleting ---------------------------------------------------------------------

void MFBtnDlg::on_pushButton_bit_clicked()
{
    if (m_operations.size() >= MfBtnItem::kMaxOperations) {
        limitMessage(this, "Don't over eight operation  command");
        return;
    }
    showGroup(MfBtnOperation::Coil);
    MfBtnOperation op;
    op.nType = MfBtnOperation::Coil;
    // The edit holds an address that passed its check; one that does not pass leaves the
    // default bit address.
    op.bitAddr.setDefault(false);
    // The check fills a separate address, so that a failed one leaves the default in op untouched.
    PlcAddr typed;
    if (checkAddressText(checkContext(), typed, ui->edit_operatingAddr->text(), 0) == kAddressValid) {
        typed.nAddrType = 0;
        op.bitAddr = typed;
    }
    op.nBitOper = 1;
    op.constAddr.setDefault(true);
    m_operations.append(op);
    appendRow(op);
    // Making the new row current runs on_listWidget_currentRowChanged(), which loads the operation
    // into the editors.
    ui->listWidget->setCurrentRow(ui->listWidget->count() - 1);
    updateDeleteButton();
}

void MFBtnDlg::on_pushButton_word_clicked()
{
    const int chosen = ui->comboBox_operateType_2->currentIndex();
    if (m_operations.size() >= MfBtnItem::kMaxOperations) {
        limitMessage(this, "Don't over eight operation cmd");
        return;
    }
    if (chosen == 0 && hasUserInput(-1)) {
        QMessageBox::about(this, QString(),
                           pickText("只能添加一项用户输入功能", "Can't add second user input operation!"));
        // This press adds nothing, but the list now stands on "Set Data", so the next press is not
        // refused for the same reason.
        ui->comboBox_operateType_2->setCurrentIndex(1);
        return;
    }
    // An address that fails its check is reported by the check and not added: the panel
    // would write the word to an address nobody chose.
    PlcAddr addr;
    if (!checkAddressEdit(checkContext(), addr, tr("字地址"), ui->edit_operatingAddr_2, 1, this))
        return;
    showGroup(MfBtnOperation::Word);
    MfBtnOperation op;
    op.nType = MfBtnOperation::Word;
    op.wordAddr = addr;
    op.nWordOper = chosen + 1;
    // A new word operation starts as type 3, 0 to 65535 in typeRange(), whatever the type list
    // shows; making the row current then moves that list to index 2.
    op.nDataType = 3;
    // Set after the address is copied, as the copy brings a length of its own.
    op.wordAddr.nLength = MfBtnOperation::wordCount(op.nDataType);
    // An empty or unreadable value counts as 0.
    bool number = false;
    const double value = ui->edit_value->text().toDouble(&number);
    op.dValue = number ? value : 0;
    m_operations.append(op);
    appendRow(op);
    ui->listWidget->setCurrentRow(ui->listWidget->count() - 1);
    updateDeleteButton();
}

void MFBtnDlg::on_pushButton_pic_clicked()
{
    if (m_operations.size() >= MfBtnItem::kMaxOperations) {
        limitMessage(this, "Don't over eight operation cmd");
        return;
    }
    // A button holds one screen operation at most. The scan comes before any group or list is
    // touched, so a refusal leaves the dialog as it was.
    for (const MfBtnOperation &op : std::as_const(m_operations))
        if (op.nType == MfBtnOperation::Screen) {
            QMessageBox::about(this, QString(),
                               pickText("只能添加一项画面操作", "Can't add second screen operation!"));
            return;
        }
    showGroup(MfBtnOperation::Screen);
    // The new operation is not current yet: the fill names the first scene in the one that is.
    fillScenes(sceneNames(-1));
    ui->comboBox_ScreenIndex->setCurrentIndex(0);
    MfBtnOperation op;
    op.nType = MfBtnOperation::Screen;
    op.nScreenOper = 1;
    op.sSceneName = ui->comboBox_ScreenIndex->currentText();
    // The list holds screens and windows together at this moment, so the index counts both: 0 for
    // the first scene, -1 in a project without scenes. The row slot uses the same count to find a
    // scene whose name is gone.
    op.nSceneIndex = ui->comboBox_ScreenIndex->findText(op.sSceneName, Qt::MatchExactly | Qt::MatchCaseSensitive);
    m_operations.append(op);
    appendRow(op);
    ui->listWidget->setCurrentRow(ui->listWidget->count() - 1);
    // The new operation is current by now, so refilling the list with screens alone also writes
    // the first screen's name into it, in place of a window's name that the full list may have
    // begun with.
    on_comboBox_operType_currentIndexChanged(0);
    updateDeleteButton();
}

void MFBtnDlg::on_pushButton_del_clicked()
{
    if (m_operations.size() <= 1)
        return;
    const int row = ui->listWidget->currentRow();
    if (row < 0 || row >= m_operations.size())
        return;
    // The record goes first, so that the row change that the removal fires shows the
    // operation that takes the row's place.
    m_operations.remove(row);
    // takeItem() hands the row over to the caller, so it has to be deleted here.
    delete ui->listWidget->takeItem(row);
    // The row above becomes current, or the new first row when row 0 went. Of three rows, deleting
    // row 2 gives 1, row 1 gives 0 and row 0 gives 0.
    const int next = qMin(row == 0 ? 0 : row - 1, ui->listWidget->count() - 1);
    // Setting a row that is already current sends no signal, so the slot is called directly;
    // otherwise the editors could keep showing the deleted operation.
    if (ui->listWidget->currentRow() == next)
        on_listWidget_currentRowChanged(next);
    else
        ui->listWidget->setCurrentRow(next);
    updateDeleteButton();
}

// --- Showing ---------------------------------------------------------------------------------

void MFBtnDlg::on_listWidget_currentRowChanged(int row)
{
    if (row < 0 || row >= m_operations.size())
        return;
    // A copy, not a reference: setting the editors below fires their slots, which write into the
    // record in m_operations while its fields are still being read. The scene name in particular
    // is overwritten by the refill and survives only here.
    const MfBtnOperation op = m_operations.at(row);
    switch (op.nType) {
    case MfBtnOperation::Coil:
        showGroup(MfBtnOperation::Coil);
        // setText() does not send editingFinished, so showing an address runs no check on it.
        ui->edit_operatingAddr->setText(op.bitAddr.sText);
        ui->comboBox_operateType->setCurrentIndex(op.nBitOper - 1);
        break;
    case MfBtnOperation::Word:
        showGroup(MfBtnOperation::Word);
        ui->edit_operatingAddr_2->setText(op.wordAddr.sText);
        ui->comboBox_operateType_2->setCurrentIndex(op.nWordOper - 1);
        ui->comboBox_dataType->setCurrentIndex(op.nDataType - 1);
        // The type the row shows bounds its value, whether or not the list moved to it.
        setValueRange(ui->comboBox_dataType->currentIndex());
        // Ten significant digits are enough to show 4294967295, the largest bound in typeRange(),
        // without an exponent.
        ui->edit_value->setText(QString::number(op.dValue, 'g', 10));
        // Only code 2, "Set Data", has a value to enter. It is set here as well because the
        // operation list sends no signal when it already stands on this code.
        ui->label_14->setVisible(op.nWordOper == 2);
        ui->edit_value->setVisible(op.nWordOper == 2);
        break;
    case MfBtnOperation::Screen: {
        showGroup(MfBtnOperation::Screen);
        ui->comboBox_operType->setCurrentIndex(op.nScreenOper - 1);
        // Called directly because a list that already shows this index sends no signal, and the
        // scene list still has to be refilled with screens or windows for this operation.
        on_comboBox_operType_currentIndexChanged(op.nScreenOper - 1);
        QString name = op.sSceneName;
        const QStringList all = sceneNames(-1);
        // The stored name is no longer in the project, for instance after a rename, so the stored
        // position decides. With S1, W1, S2 in the project and index 2, screen S1 sits at 0 and S2
        // at 2, and S2 is taken. Only screens are tried, so index 1, a window, matches nothing and
        // the name stays unresolved.
        if (!all.contains(name, Qt::CaseSensitive)) {
            fillScenes(all);
            const QStringList screens = sceneNames(0);
            for (const QString &screen : screens)
                if (ui->comboBox_ScreenIndex->findText(screen, Qt::MatchExactly | Qt::MatchCaseSensitive)
                    == op.nSceneIndex) {
                    name = screen;
                    break;
                }
        }
        const int at = ui->comboBox_ScreenIndex->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
        // A name that is not listed leaves the list on what its refill chose.
        if (at >= 0)
            ui->comboBox_ScreenIndex->setCurrentIndex(at);
        break;
    }
    default: break;
    }
}

// --- Coil fields -----------------------------------------------------------------------------

void MFBtnDlg::on_edit_operatingAddr_editingFinished()
{
    MfBtnOperation *op = current();
    if (!op || op->nType != MfBtnOperation::Coil)
        return;
    // On a refusal the edit goes back to the operation's own address, so that the shown text and
    // the record agree.
    if (!checkAddressEdit(checkContext(), op->bitAddr, tr("位地址"), ui->edit_operatingAddr, 0, this))
        ui->edit_operatingAddr->setText(op->bitAddr.sText);
}

void MFBtnDlg::on_btn_bitAddr_clicked()
{
    MfBtnOperation *op = current();
    if (!op)
        return;
    // The dialog is given the operation's address itself, so after OK only the edit is left to
    // update.
    AddressInputDialog dialog(&op->bitAddr, ui->edit_operatingAddr->text(), 0, this);
    if (dialog.exec() == QDialog::Accepted)
        ui->edit_operatingAddr->setText(op->bitAddr.sText);
}

void MFBtnDlg::on_comboBox_operateType_currentIndexChanged(int index)
{
    MfBtnOperation *op = current();
    // Clearing a list's choice sends index -1, which would be stored as code 0, a code without a
    // name.
    if (!op || op->nType != MfBtnOperation::Coil || index < 0)
        return;
    op->nBitOper = index + 1;
    ui->listWidget->currentItem()->setText(rowText(*op));
}

// --- Word fields -----------------------------------------------------------------------------

void MFBtnDlg::on_edit_operatingAddr_2_editingFinished()
{
    MfBtnOperation *op = current();
    if (!op || op->nType != MfBtnOperation::Word)
        return;
    if (!checkAddressEdit(checkContext(), op->wordAddr, tr("字地址"), ui->edit_operatingAddr_2, 1, this))
        ui->edit_operatingAddr_2->setText(op->wordAddr.sText);
    // Comes after the check, which may have filled the address anew: the length has to follow the
    // data type and not the typed text.
    op->wordAddr.nLength = MfBtnOperation::wordCount(ui->comboBox_dataType->currentIndex() + 1);
}

void MFBtnDlg::on_btn_wordAddr_clicked()
{
    MfBtnOperation *op = current();
    if (!op)
        return;
    AddressInputDialog dialog(&op->wordAddr, ui->edit_operatingAddr_2->text(), 1, this);
    if (dialog.exec() == QDialog::Accepted) {
        // The address from the dialog needs its length set from the data type too, as after
        // typing.
        op->wordAddr.nLength = MfBtnOperation::wordCount(ui->comboBox_dataType->currentIndex() + 1);
        ui->edit_operatingAddr_2->setText(op->wordAddr.sText);
    }
}

void MFBtnDlg::on_comboBox_operateType_2_currentIndexChanged(int index)
{
    if (index == 0 && hasUserInput(ui->listWidget->currentRow())) {
        QMessageBox box(QMessageBox::Warning, pickText("警告", ""),
                        pickText("只能添加一项用户输入功能", "Can't add second user input operation!"),
                        QMessageBox::Ok, this);
        box.exec();
        // This runs the slot again with index 1, and that inner call shows the value edit; the
        // outer one has nothing left to do.
        ui->comboBox_operateType_2->setCurrentIndex(1);
        return;
    }
    MfBtnOperation *op = current();
    // The focus tells a choice made in this list from a move made by code.
    // on_pushButton_word_clicked() sets the list to 1 as well, and that move is not meant to
    // change the operation of the current row.
    if (ui->comboBox_operateType_2->hasFocus() && op && op->nType == MfBtnOperation::Word) {
        op->nWordOper = index + 1;
        ui->listWidget->currentItem()->setText(rowText(*op));
    }
    ui->label_14->setVisible(index == 1);
    ui->edit_value->setVisible(index == 1);
}

void MFBtnDlg::setValueRange(int index)
{
    // Lists count from 0 and data types from 1; index 2 gives type 3, 0 to 65535.
    const TypeRange range = typeRange(index + 1);
    // The edit owns its validator; the one it had goes with the next.
    const QValidator *old = ui->edit_value->validator();
    ui->edit_value->setValidator(new DoubleValidator(range.low, range.high, range.decimals, ui->edit_value));
    // Deleted only after the new validator is in place, so the edit does not point at a deleted
    // one. Without this line the old ones would pile up as children of the edit with each change
    // of type.
    delete old;
}

void MFBtnDlg::on_comboBox_dataType_currentIndexChanged(int index)
{
    // Comes before the test of the operation, because the range also applies to a value typed for
    // a word operation that is yet to be added.
    setValueRange(index);
    MfBtnOperation *op = current();
    if (!op || op->nType != MfBtnOperation::Word || index < 0)
        return;
    op->nDataType = index + 1;
    // Both lengths follow the new type at once; a length kept from the old type would no longer
    // match nDataType.
    op->wordAddr.nLength = MfBtnOperation::wordCount(op->nDataType);
    op->constAddr.nLength = MfBtnOperation::wordCount(op->nDataType);
}

void MFBtnDlg::on_edit_value_editingFinished()
{
    // With a validator set, QLineEdit sends editingFinished only for text that the validator
    // accepts, so refused text does not reach dValue from here.
    MfBtnOperation *op = current();
    if (op && op->nType == MfBtnOperation::Word)
        op->dValue = ui->edit_value->text().toDouble();
}

// --- Screen fields ---------------------------------------------------------------------------

void MFBtnDlg::on_comboBox_operType_currentIndexChanged(int index)
{
    // Opening a screen (0) or a window (2) needs a target; going back (1) and closing a window (3)
    // do not. For those two the scene list is hidden but not refilled, so the operation keeps its
    // name.
    const bool named = index == 0 || index == 2;
    ui->label_16->setVisible(named);
    ui->comboBox_ScreenIndex->setVisible(named);
    if (index == 0)
        fillScenes(sceneNames(0));
    else if (index == 2)
        fillScenes(sceneNames(1));
    MfBtnOperation *op = current();
    if (!op || op->nType != MfBtnOperation::Screen || index < 0)
        return;
    op->nScreenOper = index + 1;
    ui->listWidget->currentItem()->setText(rowText(*op));
}

void MFBtnDlg::on_comboBox_ScreenIndex_currentIndexChanged(int)
{
    // Whatever the current operation's kind: a coil or word operation carries the name
    // unused, and the panel reads it only from a screen operation.
    if (MfBtnOperation *op = current())
        op->sSceneName = ui->comboBox_ScreenIndex->currentText();
}

// --- Macro group -----------------------------------------------------------------------------

void MFBtnDlg::on_edit_const_editingFinished()
{
}

void MFBtnDlg::on_checkBox_clicked(bool)
{
}

void MFBtnDlg::on_btn_wordAddr_const_clicked()
{
}

void MFBtnDlg::on_comboBox_executeType_currentIndexChanged(int)
{
}

void MFBtnDlg::mouseDoubleClickEvent(QMouseEvent *event)
{
    QGroupBox *group = ui->group_macro;
    // A disabled group does not handle the click itself and the event passes on to the dialog, so
    // its position has to be mapped into the group before the hit test.
    const QPoint at = group->mapFrom(this, event->position().toPoint());
    if (!group->isEnabled() && group->rect().contains(at))
        group->setEnabled(true);
    QDialog::mouseDoubleClickEvent(event);
}

// The clicked signal comes from the user's press and not from setChecked(), so init() does not run
// this slot.
void MFBtnDlg::on_group_macro_clicked(bool checked)
{
    ui->combo_macroIndex->setEnabled(checked);
    ui->label_5->setEnabled(checked);
    ui->btn_new->setEnabled(checked);
}

void MFBtnDlg::on_btn_new_clicked()
{
    if (g_dialogHost)
        g_dialogHost->writeMacroFromDialog(this, QString());
    // Read after the macro window has closed and before fillMacroList() empties the list.
    const QString chosen = ui->combo_macroIndex->currentText();
    fillMacroList();
    listBoundMacro(ui->combo_macroIndex, m_pItem->m_bUseMacro, m_pItem->m_sMacroName);
    // The name chosen before is chosen again while it is listed; else the list shows what
    // its refill left chosen, its first macro.
    const int again = ui->combo_macroIndex->findText(chosen, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (again >= 0)
        ui->combo_macroIndex->setCurrentIndex(again);
}

// --- Buttons ---------------------------------------------------------------------------------

void MFBtnDlg::on_buttonBox_accepted()
{
    MfBtnItem *item = m_pItem;
    // Written before the pages are checked. When a check fails the dialog stays open with these
    // values already in the working button, and the next OK simply writes them again.
    item->m_operations = m_operations;
    item->m_bUseMacro = ui->group_macro->isChecked();
    // With the group switched off, the macro name and function stay as they were in the button.
    if (item->m_bUseMacro) {
        item->m_sMacroName = ui->combo_macroIndex->currentText();
        item->m_sMacroFunc = QStringLiteral("MACRO_MAIN");
    }
    if (!m_pExterior->checkData())
        return;
    item->m_nStatus = m_pExterior->currentStatus();
    item->m_nCurLan = m_pExterior->currentLanguage();
    item->m_nLanNum = m_pExterior->languageCount();
    item->m_text = m_pExterior->m_text;
    item->m_pics = m_pExterior->m_picture;
    item->m_b3D = m_pExterior->m_b3D;
    // m_security is read only after save() has succeeded; a refusal keeps the dialog open.
    if (!m_pSecurity->save())
        return;
    item->setSecurity(m_pSecurity->m_security);
    // The preview draws the button 100 by 100 and the window scales the result back to the
    // button's size, which moves its shapes in their last digits on every OK: with no setting
    // changed, the button goes back as it was read.
    if (m_opened.sameSettings(item))
        m_pItem = m_opened.as<MfBtnItem>();
    // Reached only when both pages agree. m_pItem may now be the button kept by m_opened and not
    // the one in the preview scene.
    QDialog::accept();
}

void MFBtnDlg::on_buttonBox_rejected()
{
    // There is nothing to undo, as the edits went into m_operations, the pages and the working
    // button.
    QDialog::reject();
}

void MFBtnDlg::on_buttonBox_helpRequested()
{
    // The help topic of an item is its kind.
    if (g_dialogHost)
        g_dialogHost->loadHelp(KIND_MULTI_BUTTON);
}
