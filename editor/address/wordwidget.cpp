/*
 * Drives the form for writing one PLC word: the operation decides which number fields show, the
 * data type decides their limits. Both combo box handlers lead to applyDataType(), which rewrites
 * the maximum, minimum and digit counts, so init() has to put stored values in after them. The
 * address can change the data type too, since siemensDataType() raises 16-bit types to 32-bit ones
 * for some registers. save() checks the address first and then copies the form into m_info.
 */
#include "wordwidget.h"
#include "addresschecks.h"

#include "addressinputdialog.h"
#include "doublevalidator.h"
#include "pageaddressedit.h"
#include "siemenss7200link.h"
#include "ui_wordwidget.h"

#include <QLocale>

namespace {

// digits bounds the two spin boxes, and words becomes the length of the addresses in save().
struct DataTypeLimits
{
    double bottom, top;
    int digits;
    int words;
    bool resetConstant; // a constant outside the limits goes back to "1"
};

DataTypeLimits limitsOf(int type)
{
    // The row number is the data type index of WordSwitchInfo::dataType, so the rows must stay in
    // that order.
    static const DataTypeLimits table[] = {
        {0, 65535, 5, 1, true},
        {0, 4294967295.0, 10, 2, true},
        {-32768, 32767, 5, 1, true},
        {-2147483648.0, 2147483647, 10, 2, false},
        {0, 9999, 4, 1, true},
        {0, 99999999, 8, 2, true},
        {-2147483648.0, 2147483647, 10, 2, false},
    };
    // An empty selection (-1) or an index past the table gets the fallback below, with one word
    // and no digits.
    if (type >= 0 && type < int(sizeof table / sizeof table[0]))
        return table[type];
    return {-2147483648.0, 2147483647, 0, 1, false};
}

// Numbers in the C locale, so a text reads the same under every system locale; no number is 0.
double numberOf(const QString &text)
{
    return QLocale::c().toDouble(text);
}

QString textOf(double value)
{
    // Ten significant digits keep the largest limit, 4294967295, written out in full; the default
    // of six would turn it into 4.29497e+09.
    return QString::number(value, 'g', 10);
}

} // namespace

WordWidget::WordWidget(QWidget *parent) : QWidget(parent), ui(new Ui_WordWidget)
{
    ui->setupUi(this);
    ui->comboBox_dataType->setCurrentIndex(2);
    // The handlers are called directly because setCurrentIndex() emits no signal when the index is
    // already the current one, and the limits and visible fields must be set either way.
    on_comboBox_dataType_currentIndexChanged(2);
    on_comboBox_operateType_currentIndexChanged(0);
    ui->edit_operatingAddr->setText(QStringLiteral("LW0"));
}

WordWidget::~WordWidget()
{
    delete ui;
}

int WordWidget::siemensDataType(const PlcAddr &addr, int type) const
{
    isSiemensS7200Link(0, addr.nLinkNo, addr.sLinkName, addr.sRegister, &type);
    return type;
}

void WordWidget::applyDataType(int type)
{
    const DataTypeLimits limits = limitsOf(type);
    const double constant = numberOf(ui->edit_value->text());
    // For example, 70000 typed for u32 becomes "1" on a change to u16, whose top is 65535. Types
    // without resetConstant keep the text as it is.
    if (limits.resetConstant && (constant > limits.top || constant < limits.bottom))
        ui->edit_value->setText(QStringLiteral("1"));
    // The three fields get the new validator before the old one is deleted, so none of them is
    // left with a deleted one. On the first call m_validator is null, and deleting null does
    // nothing.
    auto *validator = new DoubleValidator(limits.bottom, limits.top, limits.digits, this);
    ui->edit_value->setValidator(validator);
    ui->edit_max->setValidator(validator);
    ui->edit_min->setValidator(validator);
    delete m_validator;
    m_validator = validator;
    ui->edit_max->setText(textOf(limits.top));
    ui->edit_min->setText(textOf(limits.bottom));
    ui->spin_total->setRange(0, limits.digits);
    // One digit is left for the integer part: 5 digits allow at most 4 decimals. qMax keeps the
    // range valid for the fallback's 0 digits, where the total of 4 set below is also clamped to
    // 0.
    ui->spin_dot->setRange(0, qMax(0, limits.digits - 1));
    ui->spin_total->setValue(4);
    ui->spin_dot->setValue(0);
}

void WordWidget::on_comboBox_operateType_currentIndexChanged(int index)
{
    // constant, minimum, maximum, total digits, decimal digits
    static const bool shown[7][5] = {
        {true, false, false, false, false}, {false, true, true, true, true}, {false, true, true, true, false},
        {true, false, true, false, false},  {true, true, false, false, false}, {true, true, true, false, false},
        {true, true, true, false, false},
    };
    if (index >= 0 && index < 7) {
        QWidget *const fields[5][2] = {{ui->label_5, ui->edit_value}, {ui->label_6, ui->edit_min},
                                       {ui->label_7, ui->edit_max},  {ui->label_8, ui->spin_total},
                                       {ui->label_9, ui->spin_dot}};
        for (int f = 0; f < 5; ++f) {
            fields[f][0]->setVisible(shown[index][f]);
            fields[f][1]->setVisible(shown[index][f]);
        }
    }
    // This also runs when only the operation changed, so a maximum or minimum the user typed
    // returns to the type's limits.
    applyDataType(ui->comboBox_dataType->currentIndex());
}

void WordWidget::on_comboBox_dataType_currentIndexChanged(int index)
{
    // For a VD register, index 0 gives 1 and the handler runs again with 1. That index is not
    // raised further, so the second run applies the limits and the re-entry ends.
    const int type = siemensDataType(m_addr, index);
    if (type != index) {
        ui->comboBox_dataType->setCurrentIndex(type); // re-enters with the 32-bit type
        return;
    }
    applyDataType(type);
}

void WordWidget::init(const WordSwitchInfo &info)
{
    m_info = info;
    ui->edit_operatingAddr->setText(info.address.sText);
    ui->comboBox_dataType->setCurrentIndex(siemensDataType(info.address, info.dataType));
    ui->comboBox_operateType->setCurrentIndex(info.operation);
    ui->edit_value->setText(textOf(info.constant));
    m_addr = info.address;
    // The direct call covers an operation index that did not change. It resets limits and digits,
    // so the stored maximum, minimum and digit counts must follow it; it also turns a stored
    // constant outside the type's limits into "1".
    on_comboBox_operateType_currentIndexChanged(info.operation);
    ui->edit_max->setText(textOf(info.maximum));
    ui->edit_min->setText(textOf(info.minimum));
    m_addr2 = info.secondAddress;
    ui->spin_total->setValue(info.totalDigits);
    ui->spin_dot->setValue(info.decimalDigits);
}

bool WordWidget::save()
{
    // The field's label is the page's own Chinese text in either language.
    if (!checkPageAddressEdit(m_addr, QString::fromUtf8("写入地址"), ui->edit_operatingAddr, 1, this))
        return false;
    // Both addresses take their length from the data type: u32 gives 2 words, s16 gives 1.
    const int words = limitsOf(ui->comboBox_dataType->currentIndex()).words;
    m_addr.nLength = words;
    m_addr2.nLength = words;
    m_info.address = m_addr;
    m_info.operation = ui->comboBox_operateType->currentIndex();
    m_info.dataType = ui->comboBox_dataType->currentIndex();
    m_info.constant = numberOf(ui->edit_value->text());
    m_info.maximum = numberOf(ui->edit_max->text());
    m_info.minimum = numberOf(ui->edit_min->text());
    m_info.totalDigits = ui->spin_total->value();
    m_info.decimalDigits = ui->spin_dot->value();
    m_info.secondAddress = m_addr2;
    return true;
}

QString WordWidget::addressText() const
{
    return ui->edit_operatingAddr->text();
}

void WordWidget::on_edit_operatingAddr_textChanged(const QString &text)
{
    emit AddrChanged(text);
}

void WordWidget::on_btn_wordAddr_clicked()
{
    AddressInputDialog dialog(&m_addr, ui->edit_operatingAddr->text(), 1, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    ui->edit_operatingAddr->setText(m_addr.sText);
    // The new register may need a 32-bit type. If the index stays the same no signal comes, and
    // the limits the user typed are kept.
    ui->comboBox_dataType->setCurrentIndex(siemensDataType(m_addr, ui->comboBox_dataType->currentIndex()));
}

void WordWidget::on_check_const_clicked(bool)
{
}

void WordWidget::on_btn_wordAddr_const_clicked()
{
}
