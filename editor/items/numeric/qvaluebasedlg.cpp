// The basic page of the numeric display dialog: kinds, addresses, data types and their input
// ranges, scaling, the ASCII and date/time options and the macro.
#include "qvaluebasedlg.h"
#include "ui_qvaluebasedlg.h"

#include <QMessageBox>
#include <QMouseEvent>
#include <QRegularExpression>

#include "addressinputdialog.h"
#include "datadisplayitem.h"
#include "dialogcombos.h"
#include "dialoghost.h"
#include "doublevalidator.h"
#include "language.h"
#include "linkinfo.h"
#include "macrolib.h"
#include "mainwindowservices.h"
#include "projectaddresses.h"
#include "projectrecords.h"
#include "qvalueshowdlg.h"
#include "sysparameter.h"
#include "ui_qvalueshowdlg.h"

namespace {

// The columns are number base, digit count, whether decimals can be set, minimum and maximum. The
// row number is the index in the data type box and is also stored as nDataType, so rows must not
// be reordered. Rows 0 to 4 and 11 are the one-word types of ValueDisplayPara::wordLength, the
// others take two words.
const QValueBaseDlg::DataTypeRow kRows[12] = {
    {10, 5, true, -32768.0, 32767.0},
    {10, 5, true, 0.0, 65535.0},
    {10, 4, true, 0.0, 9999.0},
    {8, 6, false, 0.0, 65535.0},
    {16, 4, false, 0.0, 65535.0},
    {10, 10, true, -2147483648.0, 2147483647.0},
    {10, 10, true, 0.0, 4294967295.0},
    {10, 8, true, 0.0, 99999999.0},
    {10, 10, true, -2147483648.0, 2147483647.0},
    {8, 11, false, 0.0, 4294967295.0},
    {16, 8, false, 0.0, 4294967295.0},
    {2, 5, false, 0.0, 32.0},
};
// The one type whose validator accepts decimals in the typed range; its row has the same bounds as
// row 5.
constexpr int kFloatType = 8;

QString general(double v)
{
    // Ten significant digits are enough to print 4294967295 in full; with the default of six it
    // would turn into an exponent form.
    return QString::number(v, 'g', 10);
}

QString inRadix(double v, int radix)
{
    // The step through qint64 makes negative numbers wrap to their 32-bit pattern, so -1 in base
    // 16 gives ffffffff. 65535 in base 8 gives 177777.
    return QString::number(quint32(qint64(v)), radix);
}

QString defaultWordAddress()
{
    // Without a loaded project there is no default address to ask for, so LW0 stands in.
    return g_projectAddresses ? g_projectAddresses->getDefaultAddrText(1) : QStringLiteral("LW0");
}

} // namespace

const QValueBaseDlg::DataTypeRow &QValueBaseDlg::dataTypeRow(int index)
{
    // Out-of-range indexes are clamped: -1 gives row 0 and 20 gives row 11.
    return kRows[qBound(0, index, 11)];
}

// The show page is a second page that this one updates directly. It may be null, which the methods
// using it test for, and it is not deleted here. The constructor leaves the page with defaults;
// init has to follow to fill it and to switch on the reactions that depend on m_bInit.
QValueBaseDlg::QValueBaseDlg(QWidget *parent, QValueShowDlg *showPage)
    : QWidget(parent), ui(new Ui_QValueBaseDlg), m_pShowDlg(showPage)
{
    // setupUi also connects slots by name, so a slot called on_<widget>_<signal> stops running
    // when the widget is renamed without it.
    ui->setupUi(this);
    // The scaling group's address rows are not part of this page's settings.
    for (QWidget *w : {static_cast<QWidget *>(ui->m_SMinlineEdit), static_cast<QWidget *>(ui->m_SMaxlineEdit),
                       static_cast<QWidget *>(ui->m_sMinAddress_EntryBtn),
                       static_cast<QWidget *>(ui->m_sMaxAddress_EntryBtn)})
        w->hide();
    ui->m_dateInputBtn->setChecked(true);
    ui->m_DateckBox->setChecked(true);
    ui->m_DateTimegroupBox->hide();
    ui->m_HtoLCkBox->hide();
    ui->ShowGB2312->hide();
    ui->m_DateTimegroupBox->setGeometry(10, 130, 281, 131);
    ui->Monitor_Address->setText(QStringLiteral("LW0"));
    // Called directly, because a box that already stands at index 0 sends no change signal, and
    // the visible fields have to match that choice from the start.
    on_m_ShowcbBox_currentIndexChanged(0);
    on_m_LimitSourcecbBox_currentIndexChanged(0);
    ui->m_scalGroupBox->setChecked(false);
    ui->m_GainBox->setText(QStringLiteral("1"));
    ui->m_OffsetBox->setText(QStringLiteral("0"));
    fillMacroList();
    const QString word = defaultWordAddress();
    for (QLineEdit *edit : {ui->m_offsetAddress_2, ui->Monitor_Address, ui->m_MaxLimitlineEdit, ui->m_MinLimitlineEdit})
        edit->setText(word);
    updateDateTimePreview();
}

QValueBaseDlg::~QValueBaseDlg()
{
    delete ui;
}

// --- What the dialog reads -------------------------------------------------------------------

bool QValueBaseDlg::isAllowInput() const { return ui->m_AllowInputckBox->isChecked(); }
bool QValueBaseDlg::isShowInputFlag() const { return ui->showInputFlag->isChecked(); }
QString QValueBaseDlg::previewText() const { return ui->m_ShowlineEdit->text(); }

bool QValueBaseDlg::isShowMonitorAddr() const
{
    // The clock reads no PLC address, so the tick does not count while its button is checked.
    return ui->showAddrBox->isChecked() && !ui->m_timeInputBtn->isChecked();
}

QString QValueBaseDlg::monitorAddrText() const
{
    // With a link number set, the text is built from register and number, leaving out the link.
    // Otherwise it comes from the field, where a bracketed prefix is cut off: "[1]LW20" gives
    // "LW20", and a text that ends in a bracket gives an empty string.
    if (m_workAddr.nLinkNo != 0)
        return m_workAddr.sRegister + m_workAddr.sNumber;
    const QString text = ui->Monitor_Address->text();
    if (!text.contains(QLatin1Char('[')) && !text.contains(QLatin1Char(']')))
        return text;
    static const QRegularExpression last(QStringLiteral("([^\\]]+)$"));
    const QRegularExpressionMatch m = last.match(text);
    return m.hasMatch() ? m.captured(1) : QString();
}

// The kind is the one whose button is disabled; -1 while none is.
int QValueBaseDlg::pageKind() const
{
    // The clicked slots of the three kind buttons keep this true by disabling their own button and
    // enabling the other two. Before the first of them has run, the result can be -1, and the save
    // methods then leave the stored kind alone.
    if (!ui->m_dateInputBtn->isEnabled())
        return 0;
    if (!ui->m_asciiInputBtn->isEnabled())
        return 1;
    if (!ui->m_timeInputBtn->isEnabled())
        return 2;
    return -1;
}

bool QValueBaseDlg::panelHasGb2312()
{
    // Without a project or its system parameters the model is unknown, and the GB2312 option stays
    // hidden.
    SysParameter *sys = g_projectRecords ? g_projectRecords->sysParam() : nullptr;
    if (!sys)
        return false;
    return g_projectRecords->getModelInfo(sys->model.modelName).bgb2312;
}

// --- Choosing the kind -----------------------------------------------------------------------

void QValueBaseDlg::showKindWidgets(int kind)
{
    // Changes visibility and the macro group's place only; ticks and texts stay, so values entered
    // for one kind are still there after switching to another and back.
    const bool numeric = kind == 0, ascii = kind == 1, clock = kind == 2;
    const QList<QWidget *> addressRows = {ui->m_MonitorAddresslabel, ui->Monitor_Address, ui->Monitor_Address_EntryBtn,
                                          ui->m_AllowInputckBox, ui->showAddrBox, ui->showInputFlag, ui->checkBox_2,
                                          ui->label_16, ui->m_offsetAddress_2, ui->Offset_Address_EntryBtn_2};
    for (QWidget *w : addressRows)
        w->setVisible(!clock);
    for (QWidget *w : {static_cast<QWidget *>(ui->m_DataTypelabel), static_cast<QWidget *>(ui->m_DataTypefontCmbBox),
                       static_cast<QWidget *>(ui->m_AllowInputgroupBox), static_cast<QWidget *>(ui->m_scalGroupBox),
                       static_cast<QWidget *>(ui->m_secretCkBox)})
        w->setVisible(numeric);
    ui->m_HtoLCkBox->setVisible(ascii);
    ui->check_cloud->setVisible(ascii);
    // Needs both the ASCII kind and a panel model that has GB2312.
    ui->ShowGB2312->setVisible(ascii && panelHasGb2312());
    ui->m_UseMacroCkkgroupBox->setVisible(!clock);
    // The macro group sits at a different height on the numeric and ASCII pages. On the clock page
    // it is hidden, so it is not moved.
    if (numeric)
        ui->m_UseMacroCkkgroupBox->setGeometry(20, 400, 500, 60);
    else if (ascii)
        ui->m_UseMacroCkkgroupBox->setGeometry(10, 360, 500, 60);
    ui->m_DateTimegroupBox->setVisible(clock);
}

void QValueBaseDlg::on_m_dateInputBtn_clicked()
{
    showKindWidgets(0);
    const bool own = !ui->checkBox_2->isChecked();
    ui->m_offsetAddress_2->setEnabled(own);
    ui->Offset_Address_EntryBtn_2->setEnabled(own);
    ui->m_secretCkBox->setEnabled(ui->m_AllowInputckBox->isChecked());
    ui->m_UseMacroCkkgroupBox->setEnabled(true);
    emit setTimePara(false);
    // From here on pageKind returns 0. The signal and the slots called below depend on that, so
    // the buttons have to change first.
    ui->m_dateInputBtn->setEnabled(false);
    ui->m_asciiInputBtn->setEnabled(true);
    ui->m_timeInputBtn->setEnabled(true);
    emit onTabWightSwitch(0);
    // While init is still filling the page this is left out; init runs the reaction itself once
    // the stored type is selected.
    if (m_bInit)
        on_m_DataTypefontCmbBox_currentIndexChanged(ui->m_DataTypefontCmbBox->currentIndex());
    // Runs the input and marking reactions again, because the enabled fields and the preview
    // depend on the kind just chosen.
    on_m_AllowInputckBox_clicked(ui->m_AllowInputckBox->isChecked());
    on_showAddrBox_clicked(ui->showAddrBox->isChecked());
    on_showInputFlag_clicked(ui->showInputFlag->isChecked());
}

void QValueBaseDlg::on_m_asciiInputBtn_clicked()
{
    showKindWidgets(1);
    const bool own = !ui->checkBox_2->isChecked();
    ui->m_offsetAddress_2->setEnabled(own);
    ui->Offset_Address_EntryBtn_2->setEnabled(own);
    ui->m_UseMacroCkkgroupBox->setEnabled(true);
    // The flag is true for the clock and for GB2312 text and false for numbers, so it has to be
    // sent again when the kind changes.
    emit setTimePara(ui->ShowGB2312->isChecked());
    ui->m_asciiInputBtn->setEnabled(false);
    ui->m_dateInputBtn->setEnabled(true);
    ui->m_timeInputBtn->setEnabled(true);
    // A text may have 1 to 256 characters, whatever digit count the data type row gives.
    emit setDataLength(1, 256, m_bInit, true);
    emit onTabWightSwitch(1);
    on_m_AllowInputckBox_clicked(ui->m_AllowInputckBox->isChecked());
    on_showAddrBox_clicked(ui->showAddrBox->isChecked());
}

void QValueBaseDlg::on_m_timeInputBtn_clicked()
{
    showKindWidgets(2);
    // Sent before the tab switch, like in the other two kinds, so that receivers get the flag
    // first.
    emit setTimePara(true);
    ui->m_timeInputBtn->setEnabled(false);
    ui->m_dateInputBtn->setEnabled(true);
    ui->m_asciiInputBtn->setEnabled(true);
    emit onTabWightSwitch(2);
    on_m_AllowInputckBox_clicked(ui->m_AllowInputckBox->isChecked());
}

// --- Input, addresses ------------------------------------------------------------------------

void QValueBaseDlg::redrawForInput(bool mark)
{
    // Input that is allowed but not marked is drawn as plain text, and so is a mark without input.
    emit onDrawSence(ui->m_AllowInputckBox->isChecked() && mark ? QStringLiteral("Input") : QStringLiteral("Text"));
}

void QValueBaseDlg::on_m_AllowInputckBox_clicked(bool allow)
{
    // Brings the dependent fields in line with the tick. init and the kind buttons also call it
    // directly, since setChecked does not send clicked.
    emit getInputState(allow, ui->showInputFlag->isChecked());
    if (allow) {
        emit onDrawSence(ui->showInputFlag->isChecked() ? QStringLiteral("Input") : QStringLiteral("Text"));
        // The group with the input range belongs to numbers; for the other kinds its state is left
        // as it is.
        if (pageKind() == 0)
            ui->m_AllowInputgroupBox->setEnabled(true);
        // During filling the "same address" tick is left to init, which sets it from the record.
        // Afterwards, allowing input ticks it and copies the monitor address, so a new input
        // starts by writing where it reads.
        if (!m_bInit) {
            ui->checkBox_2->setEnabled(true);
        } else {
            ui->checkBox_2->setChecked(true);
            ui->checkBox_2->setEnabled(true);
            ui->m_offsetAddress_2->setText(ui->Monitor_Address->text());
        }
        const bool own = !ui->checkBox_2->isChecked();
        ui->m_offsetAddress_2->setEnabled(own);
        ui->Offset_Address_EntryBtn_2->setEnabled(own);
        ui->m_secretCkBox->setEnabled(pageKind() != 2);
    } else {
        emit onDrawSence(QStringLiteral("Text"));
        ui->m_AllowInputgroupBox->setEnabled(false);
        ui->m_secretCkBox->setEnabled(false);
        // Clearing the tick matters for saving: a display without input is stored with
        // bInputIsMonitor false, so the compile does not copy the monitor slot into the input
        // slot.
        ui->checkBox_2->setChecked(false);
        ui->checkBox_2->setEnabled(false);
        ui->m_offsetAddress_2->setEnabled(false);
        ui->Offset_Address_EntryBtn_2->setEnabled(false);
    }
}

void QValueBaseDlg::on_m_AllowInputckBox_stateChanged(int)
{
    // stateChanged also fires for setChecked, so the test keeps init from switching tabs while it
    // fills the page.
    if (m_bInit)
        emit onTabWightSwitch(pageKind());
}

void QValueBaseDlg::on_checkBox_2_clicked(bool same)
{
    // Unticking leaves the copied address in the field as a starting point for editing.
    ui->m_offsetAddress_2->setEnabled(!same);
    ui->Offset_Address_EntryBtn_2->setEnabled(!same);
    if (same)
        ui->m_offsetAddress_2->setText(ui->Monitor_Address->text());
}

void QValueBaseDlg::on_showAddrBox_clicked(bool)
{
    // The tick's value is not passed on here; the redraw signal is enough to bring the preview up
    // to date.
    redrawForInput(ui->showInputFlag->isChecked());
}

void QValueBaseDlg::on_showInputFlag_clicked(bool mark)
{
    emit getInputState(ui->m_AllowInputckBox->isChecked(), mark);
    redrawForInput(mark);
}

void QValueBaseDlg::on_Monitor_Address_textChanged(const QString &text)
{
    // While the input address follows the monitor address, each edit is copied over, and the field
    // itself stays disabled.
    if (ui->checkBox_2->isChecked())
        ui->m_offsetAddress_2->setText(text);
    if (ui->showAddrBox->isChecked())
        on_showAddrBox_clicked(true);
    // The register comes from m_workAddr, the address record last picked or checked, not from the
    // text being typed. Setting the index it already has sends no signal, so an unchanged type
    // does not reset the input range.
    if (m_nKind == 0) {
        const int type = adjustTypeForS7Vd(m_workAddr.nLinkNo, m_workAddr.sLinkName, m_workAddr.sRegister,
                                           ui->m_DataTypefontCmbBox->currentIndex());
        ui->m_DataTypefontCmbBox->setCurrentIndex(type);
    }
}

void QValueBaseDlg::pickAddress(PlcAddr &record, QLineEdit *edit)
{
    AddressInputDialog dialog(&record, edit->text(), 1, this);
    // The dialog has filled the record by now, so the textChanged reaction of the monitor field
    // sees the new link and register. A cancelled dialog leaves the field's text unchanged.
    if (dialog.exec() == QDialog::Accepted)
        edit->setText(record.sText);
}

void QValueBaseDlg::on_Monitor_Address_EntryBtn_clicked() { pickAddress(m_workAddr, ui->Monitor_Address); }
void QValueBaseDlg::on_Offset_Address_EntryBtn_2_clicked() { pickAddress(m_workAddr, ui->m_offsetAddress_2); }
void QValueBaseDlg::on_m_MaxLimitAddress_EntryBtn_clicked() { pickAddress(m_maxLimitAddr, ui->m_MaxLimitlineEdit); }
void QValueBaseDlg::on_m_MinLimitAddress_EntryBtn_clicked() { pickAddress(m_minLimitAddr, ui->m_MinLimitlineEdit); }

void QValueBaseDlg::on_m_LimitSourcecbBox_currentIndexChanged(int index)
{
    // Index 0 shows the two number fields, another index the two address fields with their
    // buttons. Both pairs keep their texts while hidden.
    const bool address = index != 0;
    for (QWidget *w : {static_cast<QWidget *>(ui->m_MaxLimitlineEdit), static_cast<QWidget *>(ui->m_MinLimitlineEdit),
                       static_cast<QWidget *>(ui->m_MaxLimitAddress_EntryBtn),
                       static_cast<QWidget *>(ui->m_MinLimitAddress_EntryBtn)})
        w->setVisible(address);
    ui->m_MaxLimitspBox->setVisible(!address);
    ui->m_MinLimitspBox->setVisible(!address);
}

void QValueBaseDlg::on_m_ShowcbBox_currentIndexChanged(int source)
{
    // The fields switched here are on the show page, so without that page there is nothing to do.
    if (!m_pShowDlg)
        return;
    Ui_QValueShowDlg *show = m_pShowDlg->ui;
    const bool constant = source == 0;
    show->m_nLowerNumberspBox->setVisible(constant);
    show->m_nHightNumberspBox->setVisible(constant);
    for (QWidget *w : {static_cast<QWidget *>(show->m_HighLimitlineEdit), static_cast<QWidget *>(show->m_LowLimitlineEdit),
                       static_cast<QWidget *>(show->m_sHighAddress_EntryBtn),
                       static_cast<QWidget *>(show->m_sLowAddress_EntryBtn)})
        w->setVisible(!constant);
}

// --- Data types and ranges -------------------------------------------------------------------

int QValueBaseDlg::adjustTypeForS7Vd(int linkIndex, const QString &linkName, const QString &reg, int dataType)
{
    QString protocol;
    SysParameter *sys = g_projectRecords ? g_projectRecords->sysParam() : nullptr;
    // Link numbers count from 1 and 0 means no link, hence the minus 1: link 2 is links.at(1). A
    // number past the list leaves the protocol empty, and the type is returned unchanged.
    if (linkIndex > 0 && sys && linkIndex <= sys->links.size())
        for (const ProtocolInfo &device : sys->links.at(linkIndex - 1).protocols)
            if (device.deviceName == linkName)
                protocol = device.protocol;
    if (protocol != QLatin1String("Siemens_S7_200") || reg != QLatin1String("VD"))
        return dataType;
    // VD is a 32-bit register, so a one-word type is moved to its two-word partner: 0, 1 and 2
    // become 5, 6 and 7, and 3 and 4 become 9 and 10. Type 8 is skipped over because it is the
    // float type. The results map to themselves, so a second call changes nothing.
    if (dataType >= 0 && dataType <= 2)
        return dataType + 5;
    if (dataType == 3 || dataType == 4)
        return dataType + 6;
    return dataType;
}

void QValueBaseDlg::on_m_DataTypefontCmbBox_currentIndexChanged(int index)
{
    if (m_nKind == 0) {
        const int adjusted = adjustTypeForS7Vd(m_workAddr.nLinkNo, m_workAddr.sLinkName, m_workAddr.sRegister, index);
        // The nested run ends here without another change, because an adjusted type is returned as
        // it is. Returning afterwards keeps the range of the old type from being applied over the
        // new one.
        if (adjusted != index) {
            // Selecting the 32-bit type runs this reaction for it.
            ui->m_DataTypefontCmbBox->setCurrentIndex(adjusted);
            return;
        }
    }
    // Leaves the range fields alone until init has turned the reactions on, and ignores an empty
    // selection (-1).
    if (!m_bInit || index < 0 || index > 11)
        return;
    const DataTypeRow &row = kRows[index];
    m_nDigits = row.digits;
    // Outside the numeric kind the digit count of the row does not apply and 10 is sent instead.
    emit setDataLength(1, pageKind() == 0 ? row.digits : 10, m_bInit, row.decimals);
    // This overwrites the texts of the range fields, so stored limits have to be put in after the
    // call, as init does.
    applyDataRange(row.maximum, row.minimum, index != kFloatType, row.radix);
}

void QValueBaseDlg::applyDataRange(double maximum, double minimum, bool integer, int radix)
{
    // One validator serves the input range and, when there is a show page, its two limits as well.
    // The fields do not own it; this page does, as its parent.
    auto *validator = new DoubleValidator(this, radix);
    // No decimals for integer types, four for the float type.
    validator->setRange(minimum, maximum, integer ? 0 : 4);
    if (m_pShowDlg) {
        m_pShowDlg->ui->m_nLowerNumberspBox->setValidator(validator);
        m_pShowDlg->ui->m_nHightNumberspBox->setValidator(validator);
    }
    ui->m_MaxLimitspBox->setValidator(validator);
    ui->m_MinLimitspBox->setValidator(validator);
    // Reads the base and bounds back from the validator of the maximum field, so it must follow
    // the two setValidator calls above.
    setDatadefault(m_nDigits, true);
    if (!m_pShowDlg)
        return;
    Ui_QValueShowDlg *show = m_pShowDlg->ui;
    // The show page gets the full range of the type, while setDatadefault has narrowed the input
    // range to the digit count. For row 3 the two limits become 0 and 177777.
    if (radix == 10) {
        show->m_nLowerNumberspBox->setText(general(minimum));
        show->m_nHightNumberspBox->setText(general(maximum));
    } else {
        // For bases other than 10 setDatadefault fills the maximum alone, so the minimum is set
        // here.
        ui->m_MinLimitspBox->setText(QStringLiteral("0"));
        show->m_nLowerNumberspBox->setText(inRadix(minimum, radix));
        show->m_nHightNumberspBox->setText(inRadix(maximum, radix));
    }
}

// Sets the input range to what the given number of digits can show, cut to the range of the type.
// Without a validator or with fewer than one digit, it records the count and leaves the texts
// alone.
void QValueBaseDlg::setDatadefault(int digits, bool)
{
    m_nDigits = digits;
    const auto *validator = dynamic_cast<const DoubleValidator *>(ui->m_MaxLimitspBox->validator());
    if (!validator || digits < 1)
        return;
    const int radix = validator->radix();
    const double bottom = validator->bottom(), top = validator->top();
    QString largest;
    switch (radix) {
    case 16: largest = QString(digits, QLatin1Char('F')); break;
    case 8: largest = digits == 11 ? QLatin1String("1") + QString(10, QLatin1Char('7')) : QString(digits, QLatin1Char('7')); break;
    case 2: largest = QString(digits, QLatin1Char('1')); break;
    default: largest = QString(digits, QLatin1Char('9')); break;
    }
    if (radix == 10) {
        const double v = largest.toDouble();
        // With row 0, three digits give -999 to 999, while five give 99999, cut to 32767, and
        // -99999, raised to -32768. With row 1 the minimum stays 0.
        ui->m_MaxLimitspBox->setText(general(qMin(v, top)));
        ui->m_MinLimitspBox->setText(general(qMax(-v, bottom)));
        return;
    }
    bool ok = false;
    const qulonglong u = largest.toULongLong(&ok, radix);
    // Four hexadecimal digits give FFFF, which is 65535 and fits row 4. Six octal digits give
    // 777777, or 262143, which is above row 3's 65535, so the upper bound is shown as 177777. A
    // number too long to parse also falls back to the bound.
    ui->m_MaxLimitspBox->setText(ok && double(u) <= top ? largest.toUpper() : inRadix(top, radix));
}

void QValueBaseDlg::on_ShowGB2312_clicked(bool on)
{
    // Setting the tick again changes nothing after a click but keeps the box right when the slot
    // is called directly.
    ui->ShowGB2312->setChecked(on);
    emit setTimePara(on);
}

// --- Date and time ---------------------------------------------------------------------------

void QValueBaseDlg::updateDateTimePreview()
{
    // Joins the chosen parts in the fixed order date, weekday, time. With all three the text is
    // the date format, " (Mon)", a space and the time format; "(Mon)" is a fixed sample and not
    // the current day.
    QString text;
    if (ui->m_DateckBox->isChecked())
        text += ui->m_DatecbBox->currentText();
    if (ui->m_WeekckBox->isChecked()) {
        if (ui->m_DateckBox->isChecked())
            text += QLatin1Char(' ');
        text += QLatin1String("(Mon)");
    }
    if (ui->m_TimeckBox->isChecked())
        text += QLatin1Char(' ') + ui->m_TimecbBox->currentText();
    ui->m_ShowlineEdit->setText(text);
    // While init fills the page, the several changes to these boxes must not each cause a redraw.
    if (m_bInit)
        emit onDrawSence(QStringLiteral("Text"));
}

void QValueBaseDlg::keepOneDateTimePart(QCheckBox *clicked, bool dateBox)
{
    // At least one of date, weekday and time has to stay on, or the display would have nothing to
    // show. dateBox affects the title of the message and nothing else.
    if (ui->m_DateckBox->isChecked() || ui->m_WeekckBox->isChecked() || ui->m_TimeckBox->isChecked()) {
        updateDateTimePreview();
        return;
    }
    QMessageBox box(QMessageBox::Information, dateBox ? QStringLiteral("Pelrin HMI") : tr("日期/时间显示"),
                    tr("不能隐藏所有时间和星期"), QMessageBox::Ok, this);
    box.button(QMessageBox::Ok)->setText(tr("确定"));
    box.exec();
    // Puts the last tick back. setChecked does not send clicked, so this slot does not run again,
    // and the preview needs no update because it was not rebuilt without that part.
    clicked->setChecked(true);
}

void QValueBaseDlg::on_m_DateckBox_clicked(bool) { keepOneDateTimePart(ui->m_DateckBox, true); }
void QValueBaseDlg::on_m_WeekckBox_clicked(bool) { keepOneDateTimePart(ui->m_WeekckBox, false); }
void QValueBaseDlg::on_m_TimeckBox_clicked(bool) { keepOneDateTimePart(ui->m_TimeckBox, false); }
void QValueBaseDlg::on_m_DatecbBox_currentIndexChanged(int) { updateDateTimePreview(); }
void QValueBaseDlg::on_m_TimecbBox_currentIndexChanged(int) { updateDateTimePreview(); }

// --- Macro -----------------------------------------------------------------------------------

void QValueBaseDlg::fillMacroList()
{
    // Clearing loses the selection, so a caller that wants to keep it has to note it first and
    // select it again, as the new-macro slot does. Without the main services the list stays empty.
    ui->m_MacroCmBox->clear();
    const QVector<MacroLib> *libs = g_mainServices ? g_mainServices->macroLibs() : nullptr;
    if (!libs)
        return;
    for (const MacroLib &lib : *libs)
        if (lib.isMacro && lib.isCompiled())
            ui->m_MacroCmBox->addItem(lib.libName);
}

// A name that is no longer listed leaves the box without a selection. While the display runs
// that macro the box shows its name in its place and OK keeps it (chosenMacro): storing the box's
// choice would bind the display to another macro or none. A name the display does not run, or
// no name, binds nothing, so the box shows what it shows for any unlisted name: nothing, or, when
// keepCurrentEntry is set, the entry it stands at.
void QValueBaseDlg::selectMacro(const QString &name, bool inUse, bool keepCurrentEntry)
{
    const int index = ui->m_MacroCmBox->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // For example, a display running "M1" that is not listed gets "M1" as placeholder and index
    // -1, and chosenMacro then returns the stored name. If the display does not run "M1", the
    // placeholder is cleared and no old name is kept.
    const bool keep = index < 0 && inUse && !name.isEmpty();
    ui->m_MacroCmBox->setPlaceholderText(keep ? name : QString());
    if (index >= 0 || keep || !keepCurrentEntry)
        ui->m_MacroCmBox->setCurrentIndex(index);
}

QString QValueBaseDlg::chosenMacro(const QString &stored) const
{
    // The box lists compiled macros only: a bound macro edited since its last build is not
    // among them, and the box then shows no choice. Only a choice replaces the binding.
    const QComboBox *box = ui->m_MacroCmBox;
    // Both tests are needed: a placeholder alone may remain after the user has picked an entry,
    // and an index of -1 without a placeholder means no macro, for which currentText is empty.
    return box->currentIndex() < 0 && !box->placeholderText().isEmpty() ? stored : box->currentText();
}

void QValueBaseDlg::on_btn_new_clicked()
{
    // The same command as the other item pages' new-macro buttons: it refuses a macro the
    // project file could not keep.
    if (g_dialogHost)
        g_dialogHost->writeMacroFromDialog(this, pickText("添加宏", "Add Macro"));
    // Read before the list is rebuilt. The placeholder is not touched, so an unlisted macro in use
    // stays bound when nothing is selected.
    const QString current = ui->m_MacroCmBox->currentText();
    fillMacroList();
    const int index = ui->m_MacroCmBox->findText(current, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        ui->m_MacroCmBox->setCurrentIndex(index);
}

void QValueBaseDlg::mouseDoubleClickEvent(QMouseEvent *event)
{
    QGroupBox *group = ui->m_UseMacroCkkgroupBox;
    // init disables the macro group for an existing numeric or ASCII display, and a double click
    // on it makes it editable again. The visibility test leaves out the clock page, where the
    // group is hidden.
    if (!group->isEnabled() && group->isVisible() && group->geometry().contains(event->pos()))
        group->setEnabled(true);
    QWidget::mouseDoubleClickEvent(event);
}

// --- Filling from an item --------------------------------------------------------------------

void QValueBaseDlg::init(DataDisplayItem *item)
{
    // Fills the page from the item, or with numeric defaults when there is none. Programmatic
    // setChecked calls do not send clicked, so the matching slots are called by hand. Until
    // m_bInit is set, those slots skip what would overwrite stored values or redraw too early.
    const int type = item ? item->nDisplayType : -1;
    if (!item) {
        ui->check_cloud->setChecked(false);
        on_m_dateInputBtn_clicked();
        // Set before the data type reaction, which does nothing until then; the call gives a new
        // display its validators and default range.
        m_bInit = true;
        on_m_DataTypefontCmbBox_currentIndexChanged(ui->m_DataTypefontCmbBox->currentIndex());
    } else if (type == DataDisplayItem::Numeric) {
        const ValueDisplayPara &n = item->m_numeric;
        // The three ticks are set before the kind button's slot, because that slot passes their
        // state on through its signals.
        ui->m_AllowInputckBox->setChecked(n.bAllowInput);
        ui->showAddrBox->setChecked(n.bShowMonitorAddr);
        ui->showInputFlag->setChecked(n.bShowInputFlag);
        on_m_dateInputBtn_clicked();
        ui->m_dateInputBtn->setChecked(true);
        ui->check_cloud->setChecked(n.bAutoWrap);
        ui->m_UseMacroCkkgroupBox->show();
        ui->checkBox_2->setChecked(n.bInputIsMonitor);
        on_checkBox_2_clicked(n.bInputIsMonitor);
        ui->m_scalGroupBox->setChecked(n.bScale);
        // The boxes show the stored gain and offset also while scaling is off, as OK stores what
        // they show: the defaults in their place would overwrite what the user set.
        ui->m_GainBox->setText(n.sGain);
        ui->m_OffsetBox->setText(n.sOffset);
        // Uses the item's own address, since m_workAddr need not hold it at this point. A record
        // with type 0 on an S7-200 VD register opens as type 5.
        const int t = adjustTypeForS7Vd(n.monitorAddr.nLinkNo, n.monitorAddr.sLinkName, n.monitorAddr.sRegister,
                                        n.nDataType);
        ui->m_DataTypefontCmbBox->setCurrentIndex(t);
        ui->Monitor_Address->setText(n.monitorAddr.sText);
        emit scaleClicked(n.bScale);
        ui->m_secretCkBox->setChecked(n.bPassword);
        ui->m_UseMacroCkkgroupBox->setChecked(n.bUseMacro);
        selectMacro(n.sMacroName, n.bUseMacro, false);
        ui->m_UseMacroCkkgroupBox->setEnabled(false);
        m_bInit = true;
        // Installs the validators and writes the default range. The stored limits follow below, as
        // they would be lost if they were set earlier.
        on_m_DataTypefontCmbBox_currentIndexChanged(ui->m_DataTypefontCmbBox->currentIndex());
        if (n.bAllowInput) {
            ui->m_LimitSourcecbBox->setCurrentIndex(n.nLimitSource);
            // With source 1 the two texts are addresses and belong in the address fields;
            // otherwise they are numbers. saveNumeric stores them by the same rule.
            if (ui->m_LimitSourcecbBox->currentIndex() == 1) {
                ui->m_MaxLimitlineEdit->setText(n.sMaxLimit);
                ui->m_MinLimitlineEdit->setText(n.sMinLimit);
            } else {
                ui->m_MaxLimitspBox->setText(n.sMaxLimit);
                ui->m_MinLimitspBox->setText(n.sMinLimit);
            }
        } else if (!n.sMaxLimit.isEmpty() || !n.sMinLimit.isEmpty()) {
            ui->m_MaxLimitspBox->setText(n.sMaxLimit);
            ui->m_MinLimitspBox->setText(n.sMinLimit);
        }
    } else if (type == DataDisplayItem::Ascii) {
        const AsciiDisplayPara &a = item->m_ascii;
        ui->m_AllowInputckBox->setChecked(a.bAllowInput);
        ui->showAddrBox->setChecked(a.bShowMonitorAddr);
        ui->showInputFlag->setChecked(a.bShowInputFlag);
        // Set before the kind button's slot, which sends this tick on with setTimePara.
        ui->ShowGB2312->setChecked(a.nGB2312 == 1);
        on_m_asciiInputBtn_clicked();
        ui->m_asciiInputBtn->setChecked(true);
        ui->check_cloud->setChecked(a.bAutoWrap);
        ui->m_UseMacroCkkgroupBox->show();
        ui->checkBox_2->setChecked(a.bInputIsMonitor);
        on_checkBox_2_clicked(a.bInputIsMonitor);
        ui->m_DataTypefontCmbBox->setCurrentIndex(a.nDataType);
        ui->m_HtoLCkBox->setChecked(a.bSwapBytes);
        ui->Monitor_Address->setText(a.monitorAddr.sText);
        ui->m_UseMacroCkkgroupBox->setChecked(a.bUseMacro);
        // A macro that is gone is not replaced by another while the display runs it: the item
        // stays unbound and the compile reports it.
        selectMacro(a.sMacroName, a.bUseMacro, true);
        ui->m_UseMacroCkkgroupBox->setEnabled(false);
    } else if (type == DataDisplayItem::DateTime) {
        const DateTimeDisplayPara &d = item->m_dateTime;
        on_m_timeInputBtn_clicked();
        ui->m_timeInputBtn->setChecked(true);
        ui->m_DateckBox->setChecked(d.bShowDate);
        ui->m_WeekckBox->setChecked(d.bShowWeek);
        ui->m_TimeckBox->setChecked(d.bShowTime);
        ui->m_DatecbBox->setCurrentIndex(d.nDateFormat);
        ui->m_TimecbBox->setCurrentIndex(d.nTimeFormat);
        // Builds the text from the boxes first; the stored preview then replaces it and stays
        // until a part or format is changed.
        updateDateTimePreview();
        ui->m_ShowlineEdit->setText(d.sPreview);
    }

    on_m_AllowInputckBox_clicked(ui->m_AllowInputckBox->isChecked());
    on_showAddrBox_clicked(ui->showAddrBox->isChecked());
    // The clock shows no address, so a tick left from another kind is removed.
    if (ui->m_timeInputBtn->isChecked())
        ui->showAddrBox->setChecked(false);
    on_showInputFlag_clicked(ui->showInputFlag->isChecked());
    // For a numeric display m_bInit is already true, so the input slot called above has ticked the
    // "same address" box and copied the monitor address. The stored tick and input address are put
    // back here, after the last call that could change them.
    if ((type == DataDisplayItem::Numeric || type == DataDisplayItem::Ascii) && ui->m_AllowInputckBox->isChecked()) {
        const bool same = type == DataDisplayItem::Numeric ? item->m_numeric.bInputIsMonitor : item->m_ascii.bInputIsMonitor;
        const PlcAddr &input = type == DataDisplayItem::Numeric ? item->m_numeric.inputAddr : item->m_ascii.inputAddr;
        ui->checkBox_2->setChecked(same);
        ui->m_offsetAddress_2->setEnabled(!same);
        ui->Offset_Address_EntryBtn_2->setEnabled(!same);
        if (!same)
            ui->m_offsetAddress_2->setText(input.sText);
    }
    // From here on the slots treat a change as the user's own.
    m_bInit = true;
}

// --- Saving ----------------------------------------------------------------------------------

bool QValueBaseDlg::checkEdit(PlcAddr &record, const QString &field, QLineEdit *edit)
{
    // A field that fails gets the focus back so that the user can correct it, and the callers then
    // stop saving. On success the record holds the checked address.
    const AddressCheckContext context = g_mainServices ? g_mainServices->addressCheckContext() : AddressCheckContext();
    if (checkAddressEdit(context, record, field, edit, 1, this))
        return true;
    edit->setFocus(Qt::OtherFocusReason);
    return false;
}

bool QValueBaseDlg::saveNumeric(ValueDisplayPara &n)
{
    // m_workAddr serves both checks, so its content is copied to monitorAddr before the input
    // address overwrites it. A false result can leave n partly changed, for example with a new
    // monitor address, so it counts as complete only when the result is true.
    if (!checkEdit(m_workAddr, tr("监视地址"), ui->Monitor_Address))
        return false;
    n.monitorAddr = m_workAddr;
    if (ui->m_AllowInputckBox->isChecked()) {
        if (!checkEdit(m_workAddr, tr("输入地址"), ui->m_offsetAddress_2))
            return false;
        n.inputAddr = m_workAddr;
        // Stored only while input is allowed; otherwise the earlier source stays in the record.
        n.nLimitSource = qint16(ui->m_LimitSourcecbBox->currentIndex());
        if (n.nLimitSource == 1) {
            if (!checkEdit(m_maxLimitAddr, tr("输入最大值地址"), ui->m_MaxLimitlineEdit))
                return false;
            n.maxLimitAddr = m_maxLimitAddr;
            if (!checkEdit(m_minLimitAddr, tr("输入最小值地址"), ui->m_MinLimitlineEdit))
                return false;
            n.minLimitAddr = m_minLimitAddr;
            // The same two texts hold addresses or numbers depending on nLimitSource. buildRecord
            // and init tell them apart by that source.
            n.sMaxLimit = ui->m_MaxLimitlineEdit->text();
            n.sMinLimit = ui->m_MinLimitlineEdit->text();
        } else {
            n.sMaxLimit = ui->m_MaxLimitspBox->text();
            n.sMinLimit = ui->m_MinLimitspBox->text();
        }
    } else {
        n.sMaxLimit = ui->m_MaxLimitspBox->text();
        n.sMinLimit = ui->m_MinLimitspBox->text();
    }
    n.sMonitorAddr = ui->Monitor_Address->text();
    n.bAllowInput = ui->m_AllowInputckBox->isChecked();
    n.bShowMonitorAddr = ui->showAddrBox->isChecked();
    n.bShowInputFlag = ui->showInputFlag->isChecked();
    n.bScale = ui->m_scalGroupBox->isChecked();
    n.sGain = ui->m_GainBox->text();
    n.sOffset = ui->m_OffsetBox->text();
    n.nDataType = qint16(ui->m_DataTypefontCmbBox->currentIndex());
    n.bPassword = ui->m_secretCkBox->isChecked();
    // With no kind chosen yet (-1) the record keeps its own display type.
    if (pageKind() >= 0)
        n.nDisplayType = pageKind();
    n.bInputIsMonitor = ui->checkBox_2->isChecked();
    n.bUseMacro = ui->m_UseMacroCkkgroupBox->isChecked();
    // Needs the stored name still in n, so the record passed in has to be the item's existing one
    // and not an empty one.
    n.sMacroName = chosenMacro(n.sMacroName);
    n.sMacroEntry = QStringLiteral("MACRO_MAIN");
    n.bAutoWrap = ui->check_cloud->isChecked();
    return true;
}

bool QValueBaseDlg::saveAscii(AsciiDisplayPara &a)
{
    if (!checkEdit(m_workAddr, tr("写入地址"), ui->Monitor_Address))
        return false;
    a.monitorAddr = m_workAddr;
    a.sMonitorAddr = ui->Monitor_Address->text();
    a.bAllowInput = ui->m_AllowInputckBox->isChecked();
    a.bShowMonitorAddr = ui->showAddrBox->isChecked();
    a.bShowInputFlag = ui->showInputFlag->isChecked();
    // Without input the earlier input address stays in the record unchecked, so an unfinished text
    // in that field cannot block OK.
    if (a.bAllowInput) {
        if (!checkEdit(m_workAddr, tr("输入地址"), ui->m_offsetAddress_2))
            return false;
        // Copied after the second check has refilled m_workAddr; the monitor address was taken
        // from it earlier.
        a.inputAddr = m_workAddr;
    }
    a.nDataType = qint16(ui->m_DataTypefontCmbBox->currentIndex());
    if (pageKind() >= 0)
        a.nDisplayType = pageKind();
    a.nGB2312 = ui->ShowGB2312->isChecked() ? 1 : 0;
    a.bSwapBytes = ui->m_HtoLCkBox->isChecked();
    a.bInputIsMonitor = ui->checkBox_2->isChecked();
    a.bUseMacro = ui->m_UseMacroCkkgroupBox->isChecked();
    // As for numbers, the stored name survives when the box has no selection and shows that name
    // as its placeholder.
    a.sMacroName = chosenMacro(a.sMacroName);
    a.sMacroEntry = QStringLiteral("MACRO_MAIN");
    a.bAutoWrap = ui->check_cloud->isChecked();
    return true;
}

// Has no address to check, so it cannot fail; the bool result matches the other two save methods.
bool QValueBaseDlg::saveDateTime(DateTimeDisplayPara &d)
{
    d.bShowDate = ui->m_DateckBox->isChecked();
    d.bShowTime = ui->m_TimeckBox->isChecked();
    d.bShowWeek = ui->m_WeekckBox->isChecked();
    d.nDateFormat = qint16(ui->m_DatecbBox->currentIndex());
    d.nTimeFormat = qint16(ui->m_TimecbBox->currentIndex());
    // Stored as shown, so init can show the same text again without rebuilding it from the
    // formats.
    d.sPreview = ui->m_ShowlineEdit->text();
    if (pageKind() >= 0)
        d.nDisplayType = pageKind();
    return true;
}

void QValueBaseDlg::on_m_DataTypefontCmbBox_activated(int) {}

void QValueBaseDlg::on_m_FontSizecbBox_currentIndexChanged(int) {}

void QValueBaseDlg::on_m_fontCbBox_currentIndexChanged(int) {}

void QValueBaseDlg::on_m_scalSetckBox_clicked() {}
