// The look page of the numeric display dialog.
#include "qvalueshowdlg.h"
#include "ui_qvalueshowdlg.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsSvgItem>
#include <QRegularExpressionValidator>

#include "addressinputdialog.h"
#include "datadisplayitem.h"
#include "dialogcombos.h"
#include "imagelibrarydialog.h"
#include "itemmodifier.h"
#include "language.h"
#include "mainwindowservices.h"
#include "qpixmapitem.h"
#include "shapedialogparts.h"
#include "userfolders.h"

namespace {

// Records store a colour as decimal red, green and blue: QColor(160, 160, 255) gives
// "160+160+255". Alpha is not part of it; transparency is saved as a number of its own.
QString colourText(const QColor &c)
{
    return QStringLiteral("%1+%2+%3").arg(c.red()).arg(c.green()).arg(c.blue());
}

// A vector picture stretched so that its bounds become 100 x 100.
QGraphicsItem *vectorPicture(const QString &path)
{
    // A 200 x 50 drawing is scaled by 0.5 and 2, so its proportions are not kept. Empty bounds,
    // which would mean dividing by zero, leave the item unscaled. The caller owns the result.
    auto *svg = new QGraphicsSvgItem(path);
    const QRectF own = svg->boundingRect();
    if (own.width() > 0 && own.height() > 0)
        svg->setTransform(QTransform::fromScale(100.0 / own.width(), 100.0 / own.height()));
    return svg;
}

} // namespace

QValueShowDlg::QValueShowDlg(QWidget *parent) : QWidget(parent), ui(new Ui_QValueShowDlg)
{
    qRegisterMetaType<EITEM_TYPE>("EITEM_TYPE");
    // The generated setupUi() also connects the slots named after a widget and its signal, so
    // renaming such a slot breaks the link without a compile error.
    ui->setupUi(this);
    auto *digitsOnly = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]*")), this);
    ui->CustomLineEdit->setValidator(digitsOnly);
    ui->CustomLineEdit->setToolTip(tr("有效字符:0-9"));
    ui->checkBox_3D->setChecked(false);
}

QValueShowDlg::~QValueShowDlg()
{
    delete ui;
}

// --- Accessors -------------------------------------------------------------------------------

QColor QValueShowDlg::valueColor() const { return ShapeDialogParts::swatchColour(ui->m_DataColorBtn); }
// The accessors read the swatch that the onSet methods paint. Change a colour through those
// methods, so that page and preview stay together.
QColor QValueShowDlg::valueBackColor() const { return ShapeDialogParts::swatchColour(ui->m_DataBackColorBtn); }
QColor QValueShowDlg::highColor() const { return ShapeDialogParts::swatchColour(ui->m_HightColorBtn); }
QColor QValueShowDlg::lowColor() const { return ShapeDialogParts::swatchColour(ui->m_LowColorBtn); }
// The list's text is the size, "24" giving 24, while the records store the list index. An empty
// list, as during setTimePara(), gives 0.
int QValueShowDlg::fontSize() const { return ui->m_fontSizecbBox->currentText().toInt(); }
bool QValueShowDlg::isCustom() const { return ui->m_customBox->isChecked(); }
QString QValueShowDlg::customText() const { return ui->CustomLineEdit->text(); }
int QValueShowDlg::transparency() const { return ui->spin_Trans->value(); }
int QValueShowDlg::totalDigits() const { return ui->m_totalspBox->value(); }
int QValueShowDlg::decimals() const { return ui->m_DecimalspBox->value(); }

// Maps the list position to a font family for the preview, because the list that setTimePara()
// fills shows descriptive names. Positions other than 0 and 1, also the -1 of an empty list, give
// the last family. The records get the list's text instead.
QString QValueShowDlg::fontName() const
{
    switch (ui->m_fontCbBox->currentIndex()) {
    case 0: return tr("宋体");
    case 1: return tr("DigifaceWide");
    default: return tr("方正中等线简体");
    }
}

QString QValueShowDlg::inputKey() const
{
    // The dialog draws its input placeholder for "Input" and the sample value for "Text", so it
    // takes both flags to get the placeholder.
    return m_bAllowInput && m_bShowInputFlag ? QStringLiteral("Input") : QStringLiteral("Text");
}

void QValueShowDlg::receiveState(bool allowInput, bool showInputFlag)
{
    m_bAllowInput = allowInput;
    m_bShowInputFlag = showInputFlag;
}

void QValueShowDlg::getDataLength(int &digits)
{
    // Answers the basic page's getDataLength signal through the reference, which works only over a
    // direct connection.
    digits = ui->m_totalspBox->value();
}

// --- Filling and saving ----------------------------------------------------------------------

void QValueShowDlg::selectFont(const QString &name)
{
    // A name the list does not hold leaves the current font selected.
    const int index = ui->m_fontCbBox->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        ui->m_fontCbBox->setCurrentIndex(index);
}

void QValueShowDlg::init(DataDisplayItem *item)
{
    // Keeps the guarded slots from asking for a redraw per field while the page is filled. Each
    // way out of this method has to set it again, or those slots would stop reaching the preview.
    m_bInit = false;
    if (!item) {
        ui->m_totalspBox->setValue(5);
        ui->m_DecimalspBox->setValue(0);
        ui->groupBox_Range->setChecked(false);
        ui->m_sHighAddress_EntryBtn->hide();
        ui->m_sLowAddress_EntryBtn->hide();
        ui->m_customBox->setChecked(false);
        ui->CustomLineEdit->setEnabled(false);
        ui->spin_Trans->setValue(255);
        ui->m_fontSizecbBox->setCurrentIndex(0);
        onSetValueColor(QColor(0, 0, 0));
        onSetValueBackColor(QColor(160, 160, 255));
        onSetLowColor(QColor(255, 0, 0));
        onSetHightColor(QColor(0, 255, 255));
        m_bInit = true;
        return;
    }
    switch (item->nDisplayType) {
    case DataDisplayItem::Numeric: {
        const ValueDisplayPara &n = item->m_numeric;
        selectFont(n.sFontName);
        ui->m_customBox->setChecked(n.bCustomShow);
        // setChecked() does not emit clicked, so on_m_customBox_clicked() does not run and the
        // edit's state has to be set here.
        ui->CustomLineEdit->setEnabled(n.bCustomShow);
        ui->CustomLineEdit->setText(n.sCustomText);
        // The index counts in the size list as setTimePara() last filled it. Entry 1 is 24 in one
        // list and 16 in the other, so the right list must be in place before this.
        ui->m_fontSizecbBox->setCurrentIndex(n.nFontSizeIndex);
        ui->m_adjust->setCurrentIndex(n.nLeadingStyle);
        ui->m_totalspBox->setValue(n.nTotalDigits);
        ui->m_DecimalspBox->setValue(n.nDecimals);
        onSetValueColor(ItemModifier::stringToColor(n.sValueColor));
        onSetValueBackColor(ItemModifier::stringToColor(n.sValueBackColor));
        onSetLowColor(ItemModifier::stringToColor(n.sLowColor));
        onSetHightColor(ItemModifier::stringToColor(n.sHighColor));
        ui->spin_Trans->setValue(n.nTransparency);
        ui->groupBox_Range->setChecked(n.bRangeShow);
        if (n.bRangeShow) {
            ui->m_LimitSourcecbBox->setCurrentIndex(n.nRangeSource);
            // Source 1 keeps its limits in the address edits, any other in the number fields. The
            // list is asked instead of the record, so an index it does not have counts as numbers.
            if (ui->m_LimitSourcecbBox->currentIndex() == 1) {
                ui->m_HighLimitlineEdit->setText(n.sHighLimit);
                ui->m_LowLimitlineEdit->setText(n.sLowLimit);
            } else {
                ui->m_nHightNumberspBox->setText(n.sHighLimit);
                ui->m_nLowerNumberspBox->setText(n.sLowLimit);
            }
        }
        ui->checkBox_3D->setChecked(n.b3D);
        break;
    }
    case DataDisplayItem::Ascii: {
        const AsciiDisplayPara &a = item->m_ascii;
        selectFont(a.sFontName);
        ui->m_fontSizecbBox->setCurrentIndex(a.nFontSizeIndex);
        ui->m_totalspBox->setValue(a.nCharCount);
        onSetValueColor(ItemModifier::stringToColor(a.sTextColor));
        onSetValueBackColor(ItemModifier::stringToColor(a.sBackColor));
        ui->spin_Trans->setValue(a.nTransparency);
        ui->checkBox_3D->setChecked(a.b3D);
        break;
    }
    default: {
        const DateTimeDisplayPara &d = item->m_dateTime;
        selectFont(d.sFontName);
        ui->m_fontSizecbBox->setCurrentIndex(d.nFontSizeIndex);
        onSetValueColor(ItemModifier::stringToColor(d.sTextColor));
        onSetValueBackColor(ItemModifier::stringToColor(d.sBackColor));
        ui->spin_Trans->setValue(d.nTransparency);
        break;
    }
    }
    const int align = item->getTextAlignment();
    // The reverse of the keys in on_m_AligentCbBox_currentIndexChanged(): 4 selects entry 1, 6
    // entry 2, and 5 or anything else entry 0.
    ui->m_AligentCbBox->setCurrentIndex(align == 4 ? 1 : align == 6 ? 2 : 0);
    m_bInit = true;
}

// Fills n from the widgets and returns false when a limit address is refused. By then n is partly
// written, so pass a working record, as QValueDlg does, and not the item's own.
bool QValueShowDlg::saveNumeric(ValueDisplayPara &n)
{
    n.nFontIndex = qint16(ui->m_fontCbBox->currentIndex());
    n.sFontName = ui->m_fontCbBox->currentText();
    n.nFontSizeIndex = qint16(ui->m_fontSizecbBox->currentIndex());
    // Called directly to send the final size to the preview, since the list emits nothing while
    // its choice stays the same. The argument is not used.
    on_m_fontSizecbBox_currentIndexChanged(n.nFontSizeIndex);
    n.nTotalDigits = qint16(qMax(1, ui->m_totalspBox->value()));
    n.nDecimals = qint16(ui->m_DecimalspBox->value());
    n.sValueColor = colourText(valueColor());
    n.sValueBackColor = colourText(valueBackColor());
    n.sLowColor = colourText(lowColor());
    n.sHighColor = colourText(highColor());
    n.nLeadingStyle = qint16(ui->m_adjust->currentIndex());
    n.nTransparency = ui->spin_Trans->value();
    n.bCustomShow = ui->m_customBox->isChecked();
    n.sCustomText = ui->CustomLineEdit->text();
    n.bRangeShow = ui->groupBox_Range->isChecked();
    // With the range off, the source and limits in n stay as they came.
    if (n.bRangeShow) {
        n.nRangeSource = qint16(ui->m_LimitSourcecbBox->currentIndex());
        if (n.nRangeSource == 1) {
            const AddressCheckContext context =
                g_mainServices ? g_mainServices->addressCheckContext() : AddressCheckContext();
            if (!checkAddressEdit(context, m_highLimitAddr, tr("输入最大值地址"), ui->m_HighLimitlineEdit, 1, this))
                return false;
            n.highLimitAddr = m_highLimitAddr;
            if (!checkAddressEdit(context, m_lowLimitAddr, tr("输入最小值地址"), ui->m_LowLimitlineEdit, 1, this))
                return false;
            n.lowLimitAddr = m_lowLimitAddr;
            n.sHighLimit = ui->m_HighLimitlineEdit->text();
            n.sLowLimit = ui->m_LowLimitlineEdit->text();
        } else {
            n.sHighLimit = ui->m_nHightNumberspBox->text();
            n.sLowLimit = ui->m_nLowerNumberspBox->text();
        }
    }
    n.b3D = ui->checkBox_3D->isChecked();
    return true;
}

// This always succeeds; the bool lets QValueDlg chain it after the basic page's save. The digits
// box gives the character count, stored as at least 1.
bool QValueShowDlg::saveAscii(AsciiDisplayPara &a)
{
    a.nFontIndex = qint16(ui->m_fontCbBox->currentIndex());
    a.sFontName = ui->m_fontCbBox->currentText();
    a.nFontSizeIndex = qint16(ui->m_fontSizecbBox->currentIndex());
    on_m_fontSizecbBox_currentIndexChanged(a.nFontSizeIndex);
    a.nCharCount = qint16(qMax(1, ui->m_totalspBox->value()));
    a.sTextColor = colourText(valueColor());
    a.sBackColor = colourText(valueBackColor());
    a.nTransparency = ui->spin_Trans->value();
    a.b3D = ui->checkBox_3D->isChecked();
    return true;
}

// Date and time take just font, colours and transparency from this page, so there is nothing to
// refuse and no result.
void QValueShowDlg::saveDateTime(DateTimeDisplayPara &d)
{
    d.nFontIndex = qint16(ui->m_fontCbBox->currentIndex());
    d.sFontName = ui->m_fontCbBox->currentText();
    d.nFontSizeIndex = qint16(ui->m_fontSizecbBox->currentIndex());
    on_m_fontSizecbBox_currentIndexChanged(d.nFontSizeIndex);
    d.sTextColor = colourText(valueColor());
    d.sBackColor = colourText(valueBackColor());
    d.nTransparency = ui->spin_Trans->value();
}

// --- Display type, digits and fonts ----------------------------------------------------------

void QValueShowDlg::onTabWightSwitch(int kind)
{
    if (kind < 0 || kind > 2)
        return;
    const bool numeric = kind == 0;
    ui->groupBox_Range->setVisible(numeric);
    ui->m_customBox->setVisible(numeric);
    ui->CustomLineEdit->setVisible(numeric);
    ui->m_totalspBox->setEnabled(kind != 2);
    // The box is only switched off here. For numeric, setDataLength() turns it on again when its
    // decimals flag allows it.
    if (kind != 0)
        ui->m_DecimalspBox->setEnabled(false);
    if (numeric) {
        ui->m_sDecimalTypelabel->setEnabled(true);
        ui->groupBox_show->setEnabled(true);
    }
    ui->m_adjust->setEnabled(numeric);
    for (QWidget *w : {static_cast<QWidget *>(ui->m_HightColorlabel), static_cast<QWidget *>(ui->m_HightColorBtn),
                       static_cast<QWidget *>(ui->m_LowColorlabel), static_cast<QWidget *>(ui->m_LowColorBtn)})
        w->setEnabled(numeric);
    ui->checkBox_3D->setEnabled(kind != 2);
    if (kind == 0)
        ui->m_totallabel->setText(pickText("总位数:", "Digits:"));
    else if (kind == 1)
        ui->m_totallabel->setText(pickText("显示字符数", "chartNum"));
    const bool text = kind == 1;
    ui->m_DataColorlabel->setText(text ? pickText("文本颜色", "TextClr") : pickText("数值颜色", "ValClr"));
    ui->m_DataBackColorlabel->setText(text ? pickText("文本背景颜色", "TextBGClr") : pickText("数值背景颜色", "ValBGClr"));
}

void QValueShowDlg::setDataLength(int minimum, int maximum, bool, bool decimals)
{
    // Read before setRange(), which already clamps the box. A value that was out of range then
    // goes to the maximum: 2 digits with a new range of 4 to 10 become 10, not 4. For a maximum of
    // 256 the clamped value stays.
    const int total = ui->m_totalspBox->value();
    ui->m_totalspBox->setRange(minimum, maximum);
    if (maximum != 256 && (total < minimum || total > maximum))
        ui->m_totalspBox->setValue(maximum);
    ui->m_DecimalspBox->setEnabled(decimals);
}

void QValueShowDlg::on_m_totalspBox_valueChanged(int total)
{
    if (!m_bInit)
        return;
    emit onDrawSence(inputKey());
    // Keeps the decimals below the total: going from 4 digits to 3 with 3 decimals sets 2. The
    // redraw above still sees 3 of 3, which withPoint() shows without a point; the change of the
    // decimals box then redraws with it.
    if (total <= ui->m_DecimalspBox->value())
        ui->m_DecimalspBox->setValue(total - 1);
    emit setDatadefault(total, true);
}

void QValueShowDlg::on_m_DecimalspBox_valueChanged(int decimals)
{
    if (!m_bInit)
        return;
    const int total = ui->m_totalspBox->value();
    // The corrected value comes back into this slot through setValue() and is drawn then. With 5
    // digits, choosing 5 decimals gives 4 and the sample "8.8888"; the refused value itself is not
    // drawn.
    if (decimals < 0 || decimals >= total)
        ui->m_DecimalspBox->setValue(total - 1);
    else
        emit onDrawSence(inputKey());
}

void QValueShowDlg::on_m_customBox_clicked(bool on)
{
    ui->CustomLineEdit->setEnabled(on);
    if (on) {
        emit onDrawSence(QStringLiteral("Custom"));
        ui->m_totalspBox->setEnabled(false);
        ui->m_DecimalspBox->setEnabled(false);
        // With 0 decimals withPoint() leaves the custom text as typed. A box that changes here
        // redraws again, and valueText() still shows the custom text because it looks at the check
        // box, not the key.
        ui->m_totalspBox->setValue(5);
        ui->m_DecimalspBox->setValue(0);
    } else {
        emit onDrawSence(inputKey());
        ui->m_totalspBox->setEnabled(true);
        ui->m_DecimalspBox->setEnabled(true);
    }
}

void QValueShowDlg::on_CustomLineEdit_textChanged(const QString &)
{
    // Not guarded by m_bInit, so this also goes out while init() fills the edit; QValueDlg drops
    // such keyed redraws until it has finished opening.
    emit onDrawSence(QStringLiteral("Custom"));
}

void QValueShowDlg::on_spin_Trans_valueChanged(int)
{
    emit onDrawSence(QStringLiteral("Alpha"));
}

void QValueShowDlg::on_m_AligentCbBox_currentIndexChanged(int index)
{
    // Entry 0 sends 5, entry 1 sends 4 and entry 2 sends 6. init() holds the reverse, so change
    // both together.
    static const char *const keys[] = {"5", "4", "6"};
    if (m_bInit && index >= 0 && index <= 2)
        emit onDrawSence(QLatin1String(keys[index]));
}

void QValueShowDlg::on_m_fontCbBox_currentIndexChanged(int)
{
    // Only the key is sent; QValueDlg then asks fontName(), so the preview gets the family and not
    // the list's text.
    if (m_bInit)
        emit onDrawSence(QStringLiteral("Font"));
}

void QValueShowDlg::on_m_fontSizecbBox_currentIndexChanged(int)
{
    if (m_bInit)
        emit onDrawSence(QStringLiteral("FontSize"));
}

void QValueShowDlg::setTimePara(bool gb2312)
{
    // Both texts are read before the lists are cleared, because the choice is restored by text:
    // "24" stands at entry 1 in one size list and at entry 2 in the other.
    const QString font = ui->m_fontCbBox->currentText();
    const QString size = ui->m_fontSizecbBox->currentText();
    // Once the page is open the refilled lists' choices reach the preview as a user's would: the
    // size the list ends on is the one drawn.
    ui->m_fontCbBox->clear();
    ui->m_fontSizecbBox->clear();
    if (gb2312) {
        ui->m_fontCbBox->addItem(tr("汉字库字体"));
        ui->m_fontSizecbBox->addItems({"12", "16", "24", "48", "64", "96", "192"});
    } else {
        ui->m_fontCbBox->addItems({tr("一般字体"), tr("数码字体"), tr("方正中等线简体")});
        ui->m_fontCbBox->setCurrentIndex(qMax(0, ui->m_fontCbBox->findText(font)));
        ui->m_fontSizecbBox->addItems({"16", "24", "32", "40", "48", "64", "96", "192"});
    }
    // A size missing from the new list falls to its first entry: "32" becomes "12" when gb2312 is
    // set, and "12" becomes "16" on the way back.
    ui->m_fontSizecbBox->setCurrentIndex(qMax(0, ui->m_fontSizecbBox->findText(size)));
}

// --- Colours ---------------------------------------------------------------------------------

void QValueShowDlg::onSetValueColor(const QColor &color)
{
    // The swatch is painted before the signal, because QValueDlg reads the colour back through
    // valueColor().
    ShapeDialogParts::setSwatch(ui->m_DataColorBtn, color);
    if (m_bInit)
        emit onDrawSence(QStringLiteral("FontColor"));
}

void QValueShowDlg::onSetValueBackColor(const QColor &color)
{
    ShapeDialogParts::setSwatch(ui->m_DataBackColorBtn, color);
    if (m_bInit)
        emit onDrawSence(QStringLiteral("BackColor"));
}

void QValueShowDlg::onSetHightColor(const QColor &color)
{
    // No redraw follows, as the preview has no key for the range colours; saveNumeric() reads them
    // from the swatches.
    ShapeDialogParts::setSwatch(ui->m_HightColorBtn, color);
}

void QValueShowDlg::onSetLowColor(const QColor &color)
{
    ShapeDialogParts::setSwatch(ui->m_LowColorBtn, color);
}

void QValueShowDlg::on_m_DataColorBtn_clicked()
{
    ShapeDialogParts::chooseColour(ui->m_DataColorBtn, [this](const QColor &c) { onSetValueColor(c); });
}

void QValueShowDlg::on_m_DataBackColorBtn_clicked()
{
    ShapeDialogParts::chooseColour(ui->m_DataBackColorBtn, [this](const QColor &c) { onSetValueBackColor(c); });
}

void QValueShowDlg::on_m_HightColorBtn_clicked()
{
    ShapeDialogParts::chooseColour(ui->m_HightColorBtn, [this](const QColor &c) { onSetHightColor(c); });
}

void QValueShowDlg::on_m_LowColorBtn_clicked()
{
    ShapeDialogParts::chooseColour(ui->m_LowColorBtn, [this](const QColor &c) { onSetLowColor(c); });
}

// --- Range limits ----------------------------------------------------------------------------

void QValueShowDlg::on_m_LimitSourcecbBox_currentIndexChanged(int index)
{
    // One pair of fields is hidden as the other is shown. Nothing is cleared, so limits typed into
    // a hidden pair are there again when the source is switched back.
    const bool address = index != 0;
    ui->m_HighLimitlineEdit->setVisible(address);
    ui->m_LowLimitlineEdit->setVisible(address);
    ui->m_sHighAddress_EntryBtn->setVisible(address);
    ui->m_sLowAddress_EntryBtn->setVisible(address);
    ui->m_nHightNumberspBox->setVisible(!address);
    ui->m_nLowerNumberspBox->setVisible(!address);
}

void QValueShowDlg::pickLimitAddress(PlcAddr &record, QLineEdit *edit)
{
    // The dialog works on the page's own record, which saveNumeric() later checks and copies. The
    // edit takes the record's text only after the user accepts.
    AddressInputDialog dialog(&record, edit->text(), 1, this);
    if (dialog.exec() == QDialog::Accepted)
        edit->setText(record.sText);
}

void QValueShowDlg::on_m_sHighAddress_EntryBtn_clicked()
{
    pickLimitAddress(m_highLimitAddr, ui->m_HighLimitlineEdit);
}

void QValueShowDlg::on_m_sLowAddress_EntryBtn_clicked()
{
    pickLimitAddress(m_lowLimitAddr, ui->m_LowLimitlineEdit);
}

// --- Pictures --------------------------------------------------------------------------------

void QValueShowDlg::on_m_SelectPicpushBtn_clicked()
{
    // The page's pointer does not own the picture: once QValueDlg has put it into the preview's
    // group, it is deleted with that group, for instance when another picture is chosen.
    m_pictureItem = nullptr;
    const QString start = g_userFolders ? g_userFolders->lastPicturePath() : QString();
    const QString path = QFileDialog::getOpenFileName(this, tr("打开文件"), start, tr("Images (*.png *.jpg *.bmp *.tvg)"));
    if (!path.isEmpty())
        takePicture(path);
}

void QValueShowDlg::on_m_SelectLibpushBtn_clicked()
{
    const QString path = ImageLibraryDialog::getImage(this, g_userFolders ? g_userFolders->lastPicturePath() : QString());
    if (path.isEmpty())
        return;
    m_pictureItem = vectorPicture(path);
    if (g_userFolders)
        g_userFolders->setLastPicturePath(path);
    emit addPicture(m_pictureItem, &m_picture, path, ITEM_SVG);
}

void QValueShowDlg::takePicture(const QString &path)
{
    // The suffix is compared in capitals, so "tvg" and "TVG" both count as vector pictures.
    if (QFileInfo(path).suffix().toUpper() == QLatin1String("TVG")) {
        m_pictureItem = vectorPicture(path);
        if (g_userFolders)
            g_userFolders->setLastPicturePath(path);
        emit addPicture(m_pictureItem, &m_picture, path, ITEM_SVG);
        return;
    }
    // Loaded into a local pixmap first: a file that does not load leaves m_picture, the remembered
    // path and the preview as they were.
    QPixmap loaded;
    if (!loaded.load(path))
        return;
    m_picture = loaded;
    if (g_userFolders)
        g_userFolders->setLastPicturePath(path);
    m_pictureItem = new QPixmapItem(m_picture, QSize(100, 100));
    emit addPicture(m_pictureItem, &m_picture, path, ITEM_PIXMAP);
}

void QValueShowDlg::on_m_deletepicbtn_clicked()
{
    // A null picture with an empty path tells QValueDlg to drop the picture: it empties the path
    // in its records and gives the text its fill back.
    emit addPicture(nullptr, nullptr, QString(), ITEM_NONE);
    ui->m_DataBackColorlabel->setEnabled(true);
    ui->m_DataBackColorBtn->setEnabled(true);
}

void QValueShowDlg::on_m_textcbBox_currentIndexChanged(int)
{
    if (m_bInit)
        emit onDrawSence(QStringLiteral("FontType"));
}

void QValueShowDlg::on_m_TransparentspBox_valueChanged(int)
{
    if (m_bInit)
        emit onDrawSence(QStringLiteral("BackColor"));
}

void QValueShowDlg::recoverPara(bool) {}

// Ticking 3D does not touch the preview; saveNumeric() and saveAscii() read the box on OK.
void QValueShowDlg::on_checkBox_3D_clicked() {}

// The range box is likewise read only by saveNumeric(), so ticking it asks for no redraw.
void QValueShowDlg::on_groupBox_Range_clicked() {}

void QValueShowDlg::on_m_codeFomatcmbBox_currentIndexChanged(int) {}
