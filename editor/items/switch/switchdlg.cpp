/*
 * Lets the user edit a switch through one operation page at a time beside the indicator,
 * appearance and permission tabs. The constructor clones the item, builds the tabs and loads them
 * from the clone; functionChanged swaps the operation page when another kind is chosen. Pages and
 * switch use different records, so the helpers at the top translate between them on loading and on
 * OK. accept moves the page data into the clone step by step, and a page that refuses to save
 * keeps the dialog open. The button ids double as switch kinds, and m_currentWidget holds the
 * operation page on show.
 */
#include "switchdlg.h"
#include "ui_switchdlg.h"

#include <QGraphicsScene>
#include <QMouseEvent>
#include <QPushButton>

#include "bitwidget.h"
#include "dialogcombos.h"
#include "dialoghost.h"
#include "exteriorwidget.h"
#include "functionwdiget.h"
#include "itemmodifier.h"
#include "itemtypeid.h"
#include "language.h"
#include "macrolib.h"
#include "projectrecords.h"
#include "monitorwidget.h"
#include "qmstatebtn.h"
#include "screenwidget.h"
#include "securitywidget.h"
#include "switchitem.h"
#include "wordwidget.h"

namespace {

// The pages keep records of their own; the switch keeps its own. Each pair of records names
// its fields once, and the copy runs towards the page or back from it.
struct ToPage {
    template <class Field, class PageField>
    void operator()(Field &field, PageField &page) const { page = field; }
};
struct FromPage {
    template <class Field, class PageField>
    void operator()(Field &field, PageField &page) const { field = page; }
};

// The switch's record comes first and the page's second in both directions; the functor alone
// decides which side is written. Both are therefore modifiable references, even for the side that
// is just read.
template <class Copy>
void fields(BitOperation &op, BitSwitchInfo &i, Copy copy)
{
    copy(op.address, i.address);
    copy(op.nOperateType, i.operation);
    copy(op.bOption1, i.itemFlag1);
    copy(op.bOption2, i.itemFlag2);
    copy(op.nOption, i.itemValue);
}

template <class Copy>
void fields(WordOperation &op, WordSwitchInfo &i, Copy copy)
{
    copy(op.address, i.address);
    copy(op.nOperateType, i.operation);
    copy(op.nDataType, i.dataType);
    copy(op.dConstant, i.constant);
    // The generic flags depend on the page: here itemFlag1 carries bOption and itemFlag2 the use
    // of a second address, while the bit record puts bOption1 and bOption2 there.
    copy(op.bOption, i.itemFlag1);
    copy(op.dMax, i.maximum);
    copy(op.dMin, i.minimum);
    copy(op.nTotalDigits, i.totalDigits);
    copy(op.nDecimals, i.decimalDigits);
    copy(op.bSecondAddress, i.itemFlag2);
    copy(op.secondAddress, i.secondAddress);
}

template <class Copy>
void fields(ScreenOperation &op, ScreenSwitchInfo &i, Copy copy)
{
    copy(op.nOperType, i.operation);
    copy(op.nOption, i.itemValue);
    copy(op.sScreenName, i.screenName);
    copy(op.nScreenIndex, i.screenIndex);
    copy(op.bLoginIfLevelLow, i.loginIfLevelLow);
    copy(op.bChangeLevel, i.changeUserLevel);
    copy(op.nNewLevel, i.newUserLevel);
}

// The page edits only the function and its argument; the rest is the switch's and stays.
template <class Copy>
void fields(FunctionOperation &op, FunctionSwitchInfo &i, Copy copy)
{
    copy(op.nFunction, i.functionCode);
    copy(op.nParam, i.typeIndex);
}

// The operation is taken by value because fields wants a modifiable reference; the switch's own
// record is not touched.
template <class Info, class Op>
Info toPage(Op op)
{
    Info i;
    fields(op, i, ToPage());
    return i;
}

// Op appears just in the result, so the caller has to name it, as in fromPage<BitOperation>(info).
// Fields that the pair does not list keep the defaults of a new Op.
template <class Op, class Info>
Op fromPage(Info i)
{
    Op op;
    fields(op, i, FromPage());
    return op;
}

// Used for function switches in place of the template. The text and both flags are handed to the
// page here although fields does not copy them, so they travel one way.
FunctionSwitchInfo toPage(FunctionOperation op)
{
    FunctionSwitchInfo i;
    fields(op, i, ToPage());
    i.text = op.sText;
    i.flag1 = op.bOption1;
    i.flag2 = op.bOption2;
    return i;
}

// Starts from the switch's present operation, so sText, bOption1 and bOption2 survive; starting
// from an empty one would reset them on OK.
FunctionOperation fromPage(FunctionSwitchInfo i, FunctionOperation kept)
{
    fields(kept, i, FromPage());
    return kept;
}

// Builds the appearance page's record from the switch. The outer index of the text table is the
// state and the inner one the language, and both orders are kept, since the page's tables come
// back by position.
ItemExterior toPage(const SwitchItem &s)
{
    ItemExterior e;
    e.b3D = s.m_b3D;
    for (const QVector<SwitchStateText> &state : s.m_text) {
        QVector<StateTextRecord> row;
        for (const SwitchStateText &t : state) {
            StateTextRecord r;
            r.fontFamily = t.sFont;
            r.text = t.sText;
            r.fontSize = t.nFontSize;
            r.textColor = t.textColor;
            r.style = t.nStyle;
            row.append(r);
        }
        e.text.append(row);
    }
    for (const SwitchStatePicture &p : s.m_pictures) {
        StatePictureRecord r;
        r.pictureKind = p.nPicType;
        r.picturePath = p.sPath;
        r.flicker = p.bFlicker;
        r.transparency = p.nAlpha;
        r.backColor = p.backColor;
        e.picture.append(r);
    }
    e.currentState = s.m_nCurState;
    e.currentLanguage = s.m_nCurLanguage;
    e.languageCount = s.m_nLanguageCount;
    return e;
}

// The way back for the texts: the same five fields as in toPage, so a field added to one loop has
// to be added to the other or it is lost on OK.
SwitchTextTable textsFromPage(const StateTextTable &table)
{
    SwitchTextTable texts;
    for (const QVector<StateTextRecord> &state : table) {
        QVector<SwitchStateText> row;
        for (const StateTextRecord &r : state) {
            SwitchStateText t;
            t.sFont = r.fontFamily;
            t.sText = r.text;
            t.nFontSize = r.fontSize;
            t.textColor = r.textColor;
            t.nStyle = r.style;
            row.append(t);
        }
        texts.append(row);
    }
    return texts;
}

// The way back for the pictures, one record per state in unchanged order; it mirrors the picture
// loop of toPage.
SwitchPictureTable picturesFromPage(const StatePictureTable &table)
{
    SwitchPictureTable pictures;
    for (const StatePictureRecord &r : table) {
        SwitchStatePicture p;
        p.nPicType = r.pictureKind;
        p.sPath = r.picturePath;
        p.bFlicker = r.flicker;
        p.nAlpha = r.transparency;
        p.backColor = r.backColor;
        pictures.append(p);
    }
    return pictures;
}

} // namespace

SwitchDlg::SwitchDlg(QGraphicsItem *item, QWidget *parent, bool withoutSecurity)
    : QDialog(parent), ui(new Ui_SwitchDlg), m_scene(new QGraphicsScene())
{
    ui->setupUi(this);
    setFixedSize(size());
    setWindowTitle(pickText("开关", "Switch"));
    ui->buttonBox->button(QDialogButtonBox::Ok)->setText(pickText("确定", "OK"));
    ui->buttonBox->button(QDialogButtonBox::Cancel)->setText(pickText("取消", "Cancel"));
    ui->buttonBox->button(QDialogButtonBox::Help)->setText(pickText("帮助", "Help"));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowMaximizeButtonHint);
    ui->View->setScene(m_scene);

    // The caller's item is not edited, just cloned. If it is null, not a group or not a switch,
    // copy stays null and initItem starts a new switch.
    QGraphicsItem *copy = nullptr;
    if (item && item->type() == ItemGroupType)
        if (auto *source = dynamic_cast<SwitchItem *>(item))
            copy = source->Clone();

    // The bit page is made first so that a page is there from the start; it matches the bit button
    // checked below. When a bit switch is loaded, functionChanged finds this page on show and
    // keeps it.
    makeOperationPage(m_bitWidget);
    m_monitorWidget = new Monitorwidget(this);
    ui->tabWidget->addTab(m_monitorWidget, pickText("指示灯设置", "IndicatorSet"));
    m_exteriorWidget = new ExteriorWidget(this);
    ui->tabWidget->addTab(m_exteriorWidget, pickText("外观设置", "AppearanceSet"));
    if (!withoutSecurity) {
        m_securityWidget = new SecurityWidget(this);
        ui->tabWidget->addTab(m_securityWidget, pickText("权限设置", "PermissionSet"));
    }
    // The macro group offers the project's compiled macros; "写宏" writes a new one.
    fillMacroList();
    connect(ui->btn_new, &QPushButton::clicked, this, &SwitchDlg::on_add_macro);

    initFunctionGroup();
    ui->radio_bit->setEnabled(false);
    ui->radio_bit->setChecked(true);
    // This connects the page made above. Pages made later are connected in functionChanged,
    // because the connection ends with the page it belongs to.
    connect(m_bitWidget, &BitWidget::AddrChanged, this, &SwitchDlg::changeAddr);
    connect(m_monitorWidget, &Monitorwidget::signalSetCheckSame, this, &SwitchDlg::setMonitorAddr);
    connect(m_monitorWidget, &Monitorwidget::StatusCountChanged, m_exteriorWidget,
            &ExteriorWidget::slotStatusCountChanged);
    connect(m_monitorWidget, &Monitorwidget::signalBitLamp, m_exteriorWidget, &ExteriorWidget::slotBitLamp);
    // Comes last: loading uses the tabs, the button ids and the connections set up above.
    initItem(copy);
}

// The scene was created without a parent, so it is deleted here, and a switch still in it goes
// with it.
SwitchDlg::~SwitchDlg()
{
    delete ui;
    delete m_scene;
}

// The ids are used as switch kinds: loadItem looks up the button by the stored kind,
// functionChanged indexes its page table with the id, and accept chooses the setter by it.
// Changing one number means changing those places too.
void SwitchDlg::initFunctionGroup()
{
    QButtonGroup *group = ui->buttonGroup;
    group->setId(ui->radio_bit, 0);
    group->setId(ui->radio_word, 1);
    group->setId(ui->radio_scene, 2);
    group->setId(ui->radio_function, 3);
    group->setId(ui->radio_indicator, 4);
    group->setId(ui->radio_Mstate, 5);
    // idClicked answers clicks by the user, not setChecked, which is why loadItem calls
    // functionChanged itself.
    connect(group, &QButtonGroup::idClicked, this, &SwitchDlg::functionChanged);
}

// Takes over the copy. A switch is scaled to 100 x 100 for the preview and loaded; anything else
// is deleted, null included without effect, and a default switch takes its place.
void SwitchDlg::initItem(QGraphicsItem *copy)
{
    if (auto *existing = dynamic_cast<SwitchItem *>(copy)) {
        ItemModifier modifier(existing);
        modifier.setWidth(100.0);
        modifier.setHeight(100.0);
        m_item = existing;
        m_scene->addItem(existing);
        loadItem();
        return;
    }
    delete copy;
    // functionChanged reads this flag: while it is set, moving to the word, screen or function
    // kind also clears the lamp check, whereas an existing switch keeps its monitor settings.
    m_isNewItem = true;
    m_item = new SwitchItem();
    m_item->initDefault();
    m_item->setFlag(QGraphicsItem::ItemIsMovable, false);
    m_item->setFlag(QGraphicsItem::ItemIsSelectable, false);
    m_scene->addItem(m_item);
    // The starting address that setMonitorAddr hands to the indicator page until an operation page
    // reports another one.
    m_address = QStringLiteral("LB0");
    m_monitorWidget->init(nullptr);
    m_monitorWidget->showLamp();
    m_monitorWidget->hideWordMonitor();
    m_monitorWidget->on_groupBox_clicked(true);
    m_exteriorWidget->init(m_item, true);
    if (m_securityWidget)
        m_securityWidget->init(nullptr);
}

// Fills the tabs from m_item. functionChanged has to run before the switch statement below,
// because it creates the operation page that the matching case fills.
void SwitchDlg::loadItem()
{
    const int type = m_item->m_nSwitchType;
    // A function no button names leaves the bit button the constructor checked, and its page.
    if (QAbstractButton *button = ui->buttonGroup->button(type))
        button->setChecked(true);
    functionChanged(type);
    m_monitorWidget->init(m_item);
    // The appearance page works on its own kind of record, so the switch's look is translated
    // first.
    ItemExterior stored = toPage(*m_item);
    m_exteriorWidget->init(m_item, false, &stored);
    if (m_securityWidget)
        m_securityWidget->init(m_item);
    // An indicator has no operation page, so it falls to the default case.
    switch (type) {
    case SwitchItem::BitSwitch:
        m_bitWidget->init(toPage<BitSwitchInfo>(m_item->m_bitOperation));
        m_address = m_item->m_bitOperation.address.sText;
        m_monitorWidget->hideWordMonitor();
        break;
    case SwitchItem::WordSwitch:
        m_wordWidget->init(toPage<WordSwitchInfo>(m_item->m_wordOperation));
        m_address = m_item->m_wordOperation.address.sText;
        break;
    case SwitchItem::ScreenSwitch: m_screenWidget->init(toPage<ScreenSwitchInfo>(m_item->m_screenOperation)); break;
    case SwitchItem::FunctionSwitch: m_functionWidget->init(toPage(m_item->m_functionOperation)); break;
    case SwitchItem::MultiStateSwitch:
        m_mstateWidget->init(m_item->m_multiStateOperation);
        m_mstateWidget->on_SP_TotalNO_valueChanged(m_item->m_multiStateOperation.nStateCount);
        break;
    default: break;
    }
    ui->check_cloud->setChecked(m_item->m_bCloudUpload);
    ui->groupBox_macro->setChecked(m_item->m_bUseMacro);
    if (m_item->m_bUseMacro) {
        // The combo box so far holds compiled macros; this call gets the macro bound to the
        // switch. If the name is still not found, index -1 leaves the box without a current entry.
        listBoundMacro(ui->comboBox_macroIndex, m_item->m_bUseMacro, m_item->m_sMacroName);
        ui->comboBox_macroIndex->setCurrentIndex(
            ui->comboBox_macroIndex->findText(m_item->m_sMacroName, Qt::MatchExactly | Qt::MatchCaseSensitive));
    }
    // An existing switch's macro settings stay locked until a double click on the group or
    // another operation unlocks them.
    ui->groupBox_macro->setEnabled(false);
}

// Removes the operation page on show. deleteLater destroys it only once control is back in the
// event loop, so it is taken out of the layout and hidden right away; otherwise the old and the
// new page would share the space for a moment.
void SwitchDlg::dropOperationPage()
{
    if (!m_currentWidget)
        return;
    ui->vLayout_function->removeWidget(m_currentWidget);
    m_currentWidget->hide();
    m_currentWidget->deleteLater();
    // The member of the dropped page lets go of it: once the page is deleted a new page of
    // another kind may take its address, and the kind test of the next choice would then
    // take that page for the dropped one.
    auto release = [this](auto *&member) {
        if (member == m_currentWidget)
            member = nullptr;
    };
    release(m_bitWidget);
    release(m_wordWidget);
    release(m_screenWidget);
    release(m_functionWidget);
    release(m_mstateWidget);
    // Cleared last, since the release calls compare against it.
    m_currentWidget = nullptr;
}

// Creates a page, stores it in its member and makes it the current one. It does not remove a
// previous page, so functionChanged calls dropOperationPage first.
template <typename Page>
Page *SwitchDlg::makeOperationPage(Page *&member)
{
    member = new Page(this);
    ui->vLayout_function->addWidget(member);
    m_currentWidget = member;
    return member;
}

// Switches the dialog to the kind with this id: updates the buttons, replaces the operation page,
// then adapts the indicator, permission, macro and appearance parts. It runs on a click and also
// from loadItem with the stored kind.
void SwitchDlg::functionChanged(int id)
{
    if (m_securityWidget)
        m_securityWidget->setTouchPartVisible(true);
    const QList<QAbstractButton *> buttons = ui->buttonGroup->buttons();
    for (QAbstractButton *button : buttons) {
        const int buttonId = ui->buttonGroup->id(button);
        // The chosen button is disabled, so a second click on the same kind cannot happen; the
        // others are enabled for the next choice.
        button->setEnabled(buttonId != id);
        if (buttonId == id)
            button->setChecked(true);
    }
    if (id >= 0 && id <= 5) {
        // Indexed by id. Entry 4 is null because the indicator lamp has no operation page.
        QWidget *const pages[] = {m_bitWidget, m_wordWidget, m_screenWidget, m_functionWidget, nullptr,
                                  m_mstateWidget};
        // The kind is already on show, so its page and what was typed into it stay. Example:
        // loading a bit switch arrives with id 0 while the constructor's bit page is current, and
        // ends here.
        if (id != 4 && m_currentWidget && m_currentWidget == pages[id])
            return;
        dropOperationPage();
        switch (id) {
        case 0:
            m_monitorWidget->showLamp();
            m_monitorWidget->hideWordMonitor();
            makeOperationPage(m_bitWidget);
            connect(m_bitWidget, &BitWidget::AddrChanged, this, &SwitchDlg::changeAddr);
            // A new page has sent no AddrChanged yet, so its address is passed on by hand.
            // changeAddr asks for the checked button, which the loop above has already set.
            changeAddr(m_bitWidget->addressText());
            break;
        case 1:
            m_monitorWidget->hideLamp();
            // The hidden lamp group keeps its check; a new word switch shows no monitor and
            // must not store one.
            if (m_isNewItem) {
                m_monitorWidget->setLampChecked(false);
                m_monitorWidget->on_groupBox_clicked(false);
            }
            makeOperationPage(m_wordWidget);
            connect(m_wordWidget, &WordWidget::AddrChanged, this, &SwitchDlg::changeAddr);
            changeAddr(m_wordWidget->addressText());
            break;
        case 2:
            makeOperationPage(m_screenWidget);
            // A screen switch has no address of its own; without this, setMonitorAddr would offer
            // the address of the previous kind.
            m_address.clear();
            m_monitorWidget->showLamp();
            m_monitorWidget->hideWordMonitor();
            if (m_isNewItem) {
                m_monitorWidget->setLampChecked(false);
                m_monitorWidget->on_group_bit_clicked(false);
                m_monitorWidget->on_groupBox_clicked(false);
            }
            break;
        case 3:
            makeOperationPage(m_functionWidget);
            m_address.clear();
            m_monitorWidget->hideLamp();
            if (m_isNewItem) {
                m_monitorWidget->setLampChecked(false);
                m_monitorWidget->on_groupBox_clicked(false);
            }
            break;
        case 4:
            m_monitorWidget->showLamp();
            m_monitorWidget->showWordMonitor();
            // With no operation address there is nothing for the monitor to be the same as.
            // changeAddr enables the choice again when a bit or word page supplies an address.
            m_monitorWidget->setSameDisabled(true);
            ui->tabWidget->setCurrentWidget(m_monitorWidget);
            break;
        default:
            m_address.clear();
            m_monitorWidget->hideLamp();
            makeOperationPage(m_mstateWidget);
            // Connected before the count is set, so a change signalled by the next call reaches
            // the appearance page.
            connect(m_mstateWidget, &QMStateBtn::StatusCountChanged, m_exteriorWidget,
                    &ExteriorWidget::slotStatusCountChanged);
            // Three is the count a new SwitchItem starts with; loadItem afterwards passes the
            // stored count for an existing switch.
            m_mstateWidget->on_SP_TotalNO_valueChanged(3);
            break;
        }
        if (m_securityWidget)
            m_securityWidget->setTouchEnabled(id != 4);
        // An indicator lamp takes no macro: the group is unchecked here and locked below. For the
        // other kinds the group is unlocked, and loadItem locks it again after this call.
        if (id == 4)
            ui->groupBox_macro->setChecked(false);
        ui->groupBox_macro->setEnabled(id != 4);
        m_exteriorWidget->setOperateType(id);
    }
    // Also reached by an id outside 0 to 5, which leaves the operation page as it is.
    m_monitorWidget->setOperateType(id);
}

// Called when the bit or word page reports an address. The text is remembered for setMonitorAddr
// and passed to the indicator page; the bit or word choice there follows the id just for 0 and 1.
void SwitchDlg::changeAddr(const QString &text)
{
    m_address = text;
    const int id = ui->buttonGroup->checkedId();
    if (id == 0 || id == 1)
        m_monitorWidget->setSameBitIndex(id);
    m_monitorWidget->setSameAddress(text);
    m_monitorWidget->setSameDisabled(false);
}

// Runs when the indicator page signals its "same address" check and gives it the remembered
// address. The signal's value is not used, so the parameter has no name.
void SwitchDlg::setMonitorAddr(int)
{
    const int id = ui->buttonGroup->checkedId();
    if (id == 0 || id == 1)
        m_monitorWidget->setSameBitIndex(id);
    m_monitorWidget->setSameAddress(m_address);
}

// Writes the pages into the edited switch in a fixed order: operation, macro, monitor, appearance,
// permission. A page that refuses returns before QDialog::accept, so the dialog stays open; what
// was set before that point is already in the switch and is set again on the next OK.
void SwitchDlg::accept()
{
    SwitchItem *s = m_item;
    if (!s)
        return;
    switch (ui->buttonGroup->checkedId()) {
    case 0:
        // The page has to exist and be the one on show before its record is used. save() comes
        // last in the test, because m_info is read right after it succeeds.
        if (!m_bitWidget || m_currentWidget != m_bitWidget || !m_bitWidget->save())
            return;
        s->setBitOperation(fromPage<BitOperation>(m_bitWidget->m_info));
        break;
    case 1:
        if (!m_wordWidget || m_currentWidget != m_wordWidget || !m_wordWidget->save())
            return;
        s->setWordOperation(fromPage<WordOperation>(m_wordWidget->m_info));
        break;
    case 2:
        if (!m_screenWidget || m_currentWidget != m_screenWidget || !m_screenWidget->save())
            return;
        s->setScreenOperation(fromPage<ScreenOperation>(m_screenWidget->m_info));
        break;
    case 3:
        if (!m_functionWidget || m_currentWidget != m_functionWidget || !m_functionWidget->save())
            return;
        s->setFunctionOperation(fromPage(m_functionWidget->m_info, s->m_functionOperation));
        break;
    case 4: s->setIndicator(); break;
    case 5: {
        if (!m_mstateWidget || m_currentWidget != m_mstateWidget || !m_mstateWidget->save())
            return;
        MStateBtnPara op = m_mstateWidget->m_info;
        // This flag is kept from the switch, not taken from the page's record.
        op.bOption = s->m_multiStateOperation.bOption;
        s->setMultiStateOperation(op);
        break;
    }
    default: break;
    }
    s->m_bCloudUpload = ui->check_cloud->isChecked();
    // A group locked since loading counts with its check as it stands.
    s->m_bUseMacro = ui->groupBox_macro->isChecked();
    // With the macro unchecked, the stored name and function stay in the switch and just the flag
    // is off.
    if (s->m_bUseMacro) {
        s->m_sMacroName = ui->comboBox_macroIndex->currentText();
        s->m_sMacroFunc = QStringLiteral("MACRO_MAIN");
    }

    if (!m_monitorWidget->save())
        return;
    // Taken after the operation is set, because the test below reads the kind and state count that
    // setMultiStateOperation has just stored.
    MonitorSetting monitor = settingOf(m_monitorWidget->m_info);
    // A multi-state switch's state count is its own.
    if (s->m_nSwitchType == SwitchItem::MultiStateSwitch)
        monitor.nStateCount = s->m_multiStateOperation.nStateCount;
    s->setMonitor(monitor);

    if (!m_exteriorWidget->checkData())
        return;
    s->setExterior(m_exteriorWidget->m_b3D, textsFromPage(m_exteriorWidget->m_text),
                   picturesFromPage(m_exteriorWidget->m_picture));
    s->m_nCurState = m_exteriorWidget->currentStatus();
    s->m_nCurLanguage = m_exteriorWidget->currentLanguage();
    s->m_nLanguageCount = m_exteriorWidget->languageCount();

    // Without a permission page the switch keeps the permission settings it was cloned with.
    if (m_securityWidget) {
        if (!m_securityWidget->save())
            return;
        s->setSecurity(m_securityWidget->m_security);
    }
    QDialog::accept();
}

// No connect call names this slot: setupUi ties it to buttonBox by its name, so renaming either
// one would cut off the Help button.
void SwitchDlg::on_buttonBox_helpRequested()
{
    // The help topic of an item is its kind.
    if (g_dialogHost)
        g_dialogHost->loadHelp(KIND_SWITCH);
}

// The project's macros that are compiled, in project order; the first one is current.
void SwitchDlg::fillMacroList()
{
    // Cleared before the records are looked up, so the list can be refilled at will and ends up
    // empty when there are no project records.
    ui->comboBox_macroIndex->clear();
    const QVector<MacroLib> *libs = g_projectRecords ? g_projectRecords->macroLibs() : nullptr;
    if (!libs)
        return;
    for (const MacroLib &lib : *libs)
        if (lib.isMacro && lib.isCompiled())
            ui->comboBox_macroIndex->addItem(lib.libName);
}

void SwitchDlg::on_add_macro()
{
    // An empty title is the main window's own "添加宏" / "Add Macro".
    if (g_dialogHost)
        g_dialogHost->writeMacroFromDialog(this, QString());
    // The choice is read before the refill, which clears the box. The refill offers a macro just
    // compiled, and the bound macro is then listed again; if the earlier choice is gone, the
    // current entry stays as those two calls left it.
    const QString chosen = ui->comboBox_macroIndex->currentText();
    fillMacroList();
    listBoundMacro(ui->comboBox_macroIndex, m_item->m_bUseMacro, m_item->m_sMacroName);
    const int kept = ui->comboBox_macroIndex->findText(chosen, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (kept >= 0)
        ui->comboBox_macroIndex->setCurrentIndex(kept);
}

void SwitchDlg::mouseDoubleClickEvent(QMouseEvent *event)
{
    QGroupBox *group = ui->groupBox_macro;
    // The click is mapped into the group's own coordinates, which is what rect() uses. The
    // indicator kind is left out of the test below because its macro group has to stay locked.
    const QPoint at = group->mapFromGlobal(event->globalPosition().toPoint());
    if (!group->isEnabled() && !ui->radio_indicator->isChecked() && group->rect().contains(at))
        group->setEnabled(true);
    QDialog::mouseDoubleClickEvent(event);
}
