// The message display's state page: the working copy, the widgets that show it and the
// editing rules (texts per state and language, styles per language in all states).
#include "msgstatepage.h"

#include <QComboBox>
#include <QSignalBlocker>

#include <iterator>

#include "addressinputdialog.h"
#include "colorbutton.h"
#include "dialogcombos.h"
#include "dialoghost.h"
#include "editorpanes.h"
#include "language.h"
#include "mainwindowservices.h"
#include "projectaddresses.h"
#include "sysparameter.h"
#include "ui_msgstatepage.h"

namespace {

// The fontSize box is matched by position, so its entries have to stand in this order: index 2
// means 24.
const int kFontSizes[] = {12, 16, 24, 48, 64, 96, 192};

// Without a project the list is empty, and the page then works with zero languages.
QVector<QString> languageNames()
{
    SysParameter *sys = g_mainServices ? g_mainServices->sysParam() : nullptr;
    return sys ? sys->model.languageNames : QVector<QString>();
}

int mainWindowLanguage()
{
    QComboBox *selector = g_editorPanes ? g_editorPanes->languageSelector() : nullptr;
    // A selector with nothing chosen reports -1, which is raised to 0 so that the result can serve
    // as an index.
    return selector ? qMax(0, selector->currentIndex()) : 0;
}

// A project never opened from a file counts as current.
bool openedFromOlderFile()
{
    return g_mainServices && g_mainServices->openedFileVersion() < g_mainServices->streamVersion();
}

} // namespace

qMessageShowOne::qMessageShowOne(QWidget *parent) : QWidget(parent), ui(new Ui::qMessageShowOne)
{
    // The slots named on_widget_signal are connected by name in here, so renaming a widget or its
    // slot on one side cuts the connection without a compile error.
    ui->setupUi(this);
    // Most handlers return while this is false. It stays so until initFromItem has filled the
    // page, and nothing is stored from half-filled widgets before that.
    m_bInit = false;
    initCombos();
    const QVector<QString> names = languageNames();
    {
        const QSignalBlocker block(ui->lanCombox);
        ui->lanCombox->clear();
        for (const QString &name : names)
            ui->lanCombox->addItem(name);
        // The page opens in the language the main window shows; an index beyond the project's
        // names leaves the box at its first entry.
        const int current = mainWindowLanguage();
        if (current < ui->lanCombox->count())
            ui->lanCombox->setCurrentIndex(current);
    }
    // The font box offers a single font, so a record with another one shows no selection.
    const QSignalBlocker block(ui->font);
    ui->font->clear();
    ui->font->addItem(QStringLiteral("宋体"));
}

qMessageShowOne::~qMessageShowOne()
{
    delete ui;
}

void qMessageShowOne::initCombos()
{
    // The fill patterns are offered in a dialog over the main window only.
    if (g_dialogHost)
        initPatternCombo(ui->comboBox_style);
    ui->comboBox_dataType->clear();
    ui->comboBox_dataType->addItems(g_bEnglish ? QStringList{QStringLiteral("16-Bit Unsigned Int"),
                                                             QStringLiteral("32-Bit Unsigned Int")}
                                               : QStringList{QStringLiteral("16位正整数"), QStringLiteral("32位正整数")});
    ui->comboBox_move->clear();
    ui->comboBox_move->addItems(g_bEnglish ? QStringList{QStringLiteral("Do not move"), QStringLiteral("Move left"),
                                                         QStringLiteral("Move right")}
                                           : QStringList{QStringLiteral("不移动"), QStringLiteral("向左移动"),
                                                         QStringLiteral("向右移动")});
    ui->pushButton_waixing->hide();
    ui->tableWidget->verticalHeader()->hide();
    // Cells cannot be edited in place: texts are typed into plainTextEdit, whose handler updates
    // both the record and the cell.
    ui->tableWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui->tableWidget->horizontalHeader()->setStretchLastSection(true);
    ui->tableWidget->setHorizontalHeaderLabels({pickText(tr("列"), tr("Column")), pickText(tr("文本"), tr("Text"))});
}

// --- Loading -------------------------------------------------------------------------------------

void qMessageShowOne::initFromItem(QMessageShowAttr *item)
{
    const int languages = int(languageNames().size());
    // Null means a new display: two states in the default look, each with one record per project
    // language.
    if (!item) {
        m_states.clear();
        m_nCurState = 0;
        m_sExtra.clear();
        m_b32Bit = false;
        // The default address comes from the project when there is one; otherwise an empty address
        // is flagged as default.
        m_monitorAddr = g_projectAddresses ? g_projectAddresses->getDefaultAddr(false) : PlcAddr();
        if (!g_projectAddresses)
            m_monitorAddr.setDefault(true);
        m_nStateCount = 2;
        m_nMoveMode = 0;
        m_nMoveSpeed = 5;
        // An empty language box reports index -1, which becomes language 0.
        m_nCurLan = qint16(qMax(0, ui->lanCombox->currentIndex()));
        for (int s = 0; s < m_nStateCount; ++s) {
            MessageState state = QMessageShowAttr::defaultState();
            for (int l = 0; l < languages; ++l)
                state.texts.append(QMessageShowAttr::defaultText(s));
            state.spareTexts = state.texts;
            m_states.append(state);
        }
    } else {
        m_nCurState = item->m_nCurState;
        m_sExtra = item->m_sExtra;
        m_b32Bit = item->m_b32Bit;
        m_monitorAddr = item->m_monitorAddr;
        m_nStateCount = item->m_nStateCount;
        m_nMoveMode = item->m_nMoveMode;
        m_nMoveSpeed = item->m_nMoveSpeed;
        m_nCurLan = item->m_nCurLan;
        m_states = item->m_states;
        // The records decide over the stored count: a count of 5 with three states becomes 3, so
        // the total box and the table agree.
        if (m_nStateCount != m_states.size())
            m_nStateCount = qint16(m_states.size());
        // An invalid current state becomes the last one, or 0 when there are no states at all;
        // currentRecord then returns null.
        if (m_nCurState < 0 || m_nCurState >= m_states.size())
            m_nCurState = qMax(0, int(m_states.size()) - 1);
        // One state with too many or too few records is enough to have the whole list refitted.
        bool fitted = true;
        for (const MessageState &s : std::as_const(m_states))
            fitted = fitted && s.texts.size() == languages;
        if (!fitted) {
            // After a refit the page shows the main window's language, held to the project's
            // range. With no languages the upper bound is kept at 0, since qBound needs a maximum
            // not below its minimum.
            m_nCurLan = qint16(qBound(0, mainWindowLanguage(), qMax(0, languages - 1)));
            QMessageShowAttr::fitStates(m_states, languages);
        }
        // Records can fit while the stored language does not, so it is checked once more for both
        // cases.
        if (m_nCurLan < 0 || m_nCurLan >= languages)
            m_nCurLan = 0;
    }

    // The widgets, without feeding back into the copy.
    ui->spinBox_total->setValue(m_nStateCount);
    ui->comboBox_dataType->setCurrentIndex(m_b32Bit ? 1 : 0);
    ui->lineEdit_addr->setText(m_monitorAddr.sText);
    ui->comboBox_move->setCurrentIndex(m_nMoveMode);
    showSpeedRow();
    {
        const QSignalBlocker block(ui->lanCombox);
        // The signal is blocked because its handler would refresh the style and the table, which
        // is done right below.
        ui->lanCombox->setCurrentIndex(m_nCurLan);
    }
    refreshStyle(false, true);
    // The rows have to exist before setRow puts cells into them, and the cells before one can be
    // selected further down.
    ui->tableWidget->setRowCount(int(m_states.size()));
    for (int row = 0; row < m_states.size(); ++row)
        setRow(row);
    if (const MessageText *r = currentRecord())
        ui->plainTextEdit->setPlainText(r->sText);
    if (QTableWidgetItem *cell = ui->tableWidget->item(m_nCurState, 1)) {
        ui->tableWidget->setCurrentItem(cell);
        cell->setSelected(true);
    }
    // This comes last: from here on the handlers take widget changes as the user's edits.
    m_bInit = true;
}

const MessageText *qMessageShowOne::currentRecord() const
{
    // Null is returned when the current state or language has no record, as in a project without
    // languages. Callers have to test for it before use.
    if (m_nCurState < 0 || m_nCurState >= m_states.size())
        return nullptr;
    const QVector<MessageText> &texts = m_states.at(m_nCurState).texts;
    return m_nCurLan >= 0 && m_nCurLan < texts.size() ? &texts.at(m_nCurLan) : nullptr;
}

MessageText *qMessageShowOne::record()
{
    // This shares the range checks of currentRecord, so the reading and the writing access agree
    // on which record is current.
    return const_cast<MessageText *>(currentRecord());
}

void qMessageShowOne::setRow(int row)
{
    const QVector<MessageText> &texts = m_states.at(row).texts;
    // A state without a record in this language still gets a row, with its row number and an empty
    // text.
    const bool has = m_nCurLan >= 0 && m_nCurLan < texts.size();
    const QString number = QString::number(has ? texts.at(m_nCurLan).nState : row);
    const QString text = has ? texts.at(m_nCurLan).sText : QString();
    for (int column = 0; column < 2; ++column) {
        QTableWidgetItem *cell = ui->tableWidget->item(row, column);
        if (!cell) {
            cell = new QTableWidgetItem();
            // The table takes ownership of the new cell, so it is not deleted here; later calls
            // find it and only change its text.
            ui->tableWidget->setItem(row, column, cell);
        }
        cell->setText(column == 0 ? number : text);
    }
}

void qMessageShowOne::paintSwatch(QPushButton *button, const QColor &c)
{
    button->setStyleSheet(QStringLiteral("background:%1").arg(c.name()));
    // The colour is also kept as a property, because chooseColour reads it back as the dialog's
    // starting colour. The style sheet only paints it, with QColor(224, 224, 224) as "#e0e0e0".
    button->setProperty("swatch", c);
}

void qMessageShowOne::refreshStyle(bool stateLook, bool withSize)
{
    const MessageText *r = currentRecord();
    if (!r)
        return;
    const MessageState &s = m_states.at(m_nCurState);
    // Without these blocks, showing a record would run the change handlers, which copy style and
    // size into all states.
    const QSignalBlocker b1(ui->comboBox_style);
    const QSignalBlocker b2(ui->font);
    const QSignalBlocker b3(ui->fontSize);
    // The font colour comes from the record in both modes, since a state has no font colour of its
    // own.
    paintSwatch(ui->pushButton_fontColor, r->fontColor);
    paintSwatch(ui->pushButton_frameColor, stateLook ? s.frameColor : r->frameColor);
    paintSwatch(ui->pushButton_foreColor, stateLook ? s.foreColor : r->foreColor);
    paintSwatch(ui->pushButton_bkColor, stateLook ? s.bkColor : r->bkColor);
    ui->comboBox_style->setCurrentIndex(stateLook ? s.nStyle : r->nStyle);
    // A font or size the lists lack selects nothing: nothing reads these boxes back, so the
    // record keeps what it holds until the user picks an entry.
    const auto exact = Qt::MatchExactly | Qt::MatchCaseSensitive;
    ui->font->setCurrentIndex(ui->font->findText(r->sFont, exact));
    if (withSize)
        ui->fontSize->setCurrentIndex(ui->fontSize->findText(QString::number(r->nFontSize), exact));
}

void qMessageShowOne::showSpeedRow()
{
    // The speed matters only for moving text. Hiding its row keeps m_nMoveSpeed, so the old value
    // is back when a move mode is chosen again.
    const bool moving = m_nMoveMode != 0;
    ui->label_9->setVisible(moving);
    ui->spinBox->setVisible(moving);
    if (moving) {
        const QSignalBlocker block(ui->spinBox);
        ui->spinBox->setValue(m_nMoveSpeed);
    }
}

// --- Data ----------------------------------------------------------------------------------------

void qMessageShowOne::on_spinBox_total_valueChanged(int n)
{
    if (!m_bInit)
        return;
    // The table is resized before new states are added, because setRow needs the row to be there.
    ui->tableWidget->setRowCount(n);
    if (n != m_nStateCount) {
        m_nStateCount = qint16(n);
        const int languages = int(languageNames().size());
        // The style is a copy, since appending states can move the list it is taken from. State
        // 0's first record serves as the model for all languages of the new states.
        const MessageText style = m_states.isEmpty() || m_states.first().texts.isEmpty()
                                      ? QMessageShowAttr::defaultText(0)
                                      : m_states.first().texts.first();
        // Dropped states lose their texts for good: going from 5 to 3 and back to 5 brings states
        // 3 and 4 back with just their numbers as text.
        while (m_states.size() > n)
            m_states.removeLast();
        while (m_states.size() < n) {
            const int s = int(m_states.size());
            MessageState state = QMessageShowAttr::defaultState();
            for (int l = 0; l < languages; ++l) {
                MessageText r = style;
                // The record keeps the model's look but gets its own number and text, so raising
                // the count from 2 to 4 adds states showing "2" and "3".
                r.nState = qint16(s);
                r.sText = QString::number(s);
                state.texts.append(r);
            }
            m_states.append(state);
            setRow(s);
        }
        // The current state stays inside the list: the last one when it was dropped.
        if (m_nCurState >= n) {
            // With state 4 selected and the count cut to 3, state 2 becomes the current one.
            m_nCurState = n - 1;
            // The block keeps the text box from reporting the loaded text as an edit.
            const QSignalBlocker block(ui->plainTextEdit);
            refreshStyle(false, true);
            if (const MessageText *r = currentRecord())
                ui->plainTextEdit->setPlainText(r->sText);
            if (QTableWidgetItem *cell = ui->tableWidget->item(m_nCurState, 1))
                ui->tableWidget->setCurrentItem(cell);
        }
    }
    // This is sent even when the number equals the stored count.
    emit changeCondition();
}

void qMessageShowOne::on_comboBox_dataType_currentIndexChanged(int i)
{
    // Index 1 is the 32-bit entry. There is no m_bInit test here, but initFromItem sets the box
    // from m_b32Bit, so the same value comes back.
    m_b32Bit = i != 0;
}

void qMessageShowOne::on_pushButton_addr_clicked()
{
    if (!m_bInit)
        return;
    PlcAddr chosen;
    AddressInputDialog dialog(&chosen, ui->lineEdit_addr->text(), 1, this);
    // Cancelling leaves the box alone. On acceptance only the shown text changes here;
    // m_monitorAddr is not assigned.
    if (dialog.exec() == QDialog::Accepted)
        ui->lineEdit_addr->setText(chosen.sText);
}

void qMessageShowOne::on_comboBox_move_currentIndexChanged(int i)
{
    // A stored mode the list lacks selects nothing and stays as stored.
    if (!m_bInit || i < 0)
        return;
    // The list position is the stored mode: 0 stands still, 1 moves left, 2 moves right.
    m_nMoveMode = qint16(i);
    showSpeedRow();
}

void qMessageShowOne::on_spinBox_valueChanged(int v)
{
    if (!m_bInit)
        return;
    m_nMoveSpeed = qint16(v);
}

// --- Selection -----------------------------------------------------------------------------------

void qMessageShowOne::on_lanCombox_currentIndexChanged(int l)
{
    // A box that loses its selection reports -1, which must not become the current language.
    if (!m_bInit || l < 0)
        return;
    m_nCurLan = qint16(l);
    refreshStyle(false, true);
    // The table shows the texts of the current language only, so all rows are rewritten after a
    // switch.
    for (int row = 0; row < m_states.size(); ++row)
        setRow(row);
    {
        // The text handler would otherwise run and send changeCondition a second time.
        const QSignalBlocker block(ui->plainTextEdit);
        const MessageText *r = currentRecord();
        ui->plainTextEdit->setPlainText(r ? r->sText : QString());
    }
    emit changeCondition();
}

void qMessageShowOne::on_tableWidget_cellClicked(int row, int)
{
    if (!m_bInit || row < 0 || row >= m_states.size())
        return;
    // The state is switched before currentRecord is called, as the record, the style and the text
    // below depend on it.
    m_nCurState = row;
    const MessageText *r = currentRecord();
    if (r) {
        const QSignalBlocker block(ui->font);
        ui->font->setCurrentIndex(r->nFontIndex);
    }
    // For a project from an older file the widgets show the state's own look and the size box is
    // left as it was; otherwise they show the record, size included.
    const bool older = openedFromOlderFile();
    refreshStyle(older, !older);
    {
        const QSignalBlocker block(ui->plainTextEdit);
        ui->plainTextEdit->setPlainText(r ? r->sText : QString());
    }
    // With the whole text selected and focused, typing right after the click replaces it.
    ui->plainTextEdit->selectAll();
    ui->plainTextEdit->setFocus();
    emit changeCondition();
}

void qMessageShowOne::on_plainTextEdit_textChanged()
{
    if (!m_bInit)
        return;
    MessageText *r = record();
    if (!r)
        return;
    // The text goes into the current state and language alone, whereas the style handlers write to
    // all states.
    r->sText = ui->plainTextEdit->toPlainText();
    // The table cell is kept in step by hand, since the table has no link to the records.
    if (QTableWidgetItem *cell = ui->tableWidget->item(m_nCurState, 1))
        cell->setText(r->sText);
    emit changeCondition();
}

// --- Styles --------------------------------------------------------------------------------------

template <typename T>
void qMessageShowOne::copyToAllStates(T MessageText::*field)
{
    // The current record is the source, so a handler stores its new value there before calling
    // this. With language 1 current and three states, record 1 of each state gets the value and
    // language 0 keeps its own.
    const MessageText *r = currentRecord();
    if (!r)
        return;
    // The value is copied out first, because the loop writes to the same records, the current one
    // among them.
    const T value = r->*field;
    for (int s = 0; s < m_nStateCount && s < m_states.size(); ++s)
        if (m_nCurLan < m_states.at(s).texts.size())
            m_states[s].texts[m_nCurLan].*field = value;
}

void qMessageShowOne::on_fontSize_currentIndexChanged(int i)
{
    if (!m_bInit)
        return;
    MessageText *r = record();
    if (!r)
        return;
    // Index 3 stores 48. An index outside the table, such as -1 for no selection, keeps the
    // record's size, which is then still copied to the other states.
    if (i >= 0 && i < int(std::size(kFontSizes)))
        r->nFontSize = qint16(kFontSizes[i]);
    copyToAllStates(&MessageText::nFontSize);
    emit changeCondition();
}

void qMessageShowOne::on_comboBox_style_currentIndexChanged(int i)
{
    if (!m_bInit)
        return;
    MessageText *r = record();
    if (!r)
        return;
    // The pattern also goes into each state's own look, which older data is drawn from. That look
    // is shared by all languages, while the records change in the current one only.
    for (MessageState &s : m_states)
        s.nStyle = i;
    r->nStyle = i;
    copyToAllStates(&MessageText::nStyle);
    emit changeCondition();
}

void qMessageShowOne::set_pushButton_fontColor(const QColor &c)
{
    // MessageState has no font colour, so unlike the other three colours this one is stored in the
    // language records alone.
    MessageText *r = record();
    if (!m_bInit || !r)
        return;
    paintSwatch(ui->pushButton_fontColor, c);
    r->fontColor = c;
    copyToAllStates(&MessageText::fontColor);
    emit changeCondition();
}

void qMessageShowOne::setLookColour(QPushButton *swatch, QColor MessageState::*own, QColor MessageText::*field,
                                    const QColor &c)
{
    // The two member pointers must name the same colour, one in the state and one in the record; a
    // mismatched pair compiles just as well, since all are of type QColor.
    MessageText *r = record();
    if (!m_bInit || !r)
        return;
    // All states take the colour as their own look, then the records of the current language
    // follow through copyToAllStates.
    for (MessageState &s : m_states)
        s.*own = c;
    paintSwatch(swatch, c);
    r->*field = c;
    copyToAllStates(field);
    emit changeCondition();
}

void qMessageShowOne::set_pushButton_foreColor(const QColor &c)
{
    setLookColour(ui->pushButton_foreColor, &MessageState::foreColor, &MessageText::foreColor, c);
}

void qMessageShowOne::set_pushButton_bkColor(const QColor &c)
{
    setLookColour(ui->pushButton_bkColor, &MessageState::bkColor, &MessageText::bkColor, c);
}

void qMessageShowOne::set_pushButton_frameColor(const QColor &c)
{
    setLookColour(ui->pushButton_frameColor, &MessageState::frameColor, &MessageText::frameColor, c);
}

void qMessageShowOne::chooseColour(QPushButton *button, void (qMessageShowOne::*apply)(const QColor &))
{
    // Before the page is filled the buttons have no swatch colour to start from.
    if (!m_bInit)
        return;
    QColor chosen;
    // The setter runs only when the dialog reports a choice; otherwise the swatch, the records and
    // the states stay as they were.
    if (ColorButton::chooseColor(button->property("swatch").value<QColor>(), &chosen))
        (this->*apply)(chosen);
}

void qMessageShowOne::on_pushButton_fontColor_clicked()
{
    chooseColour(ui->pushButton_fontColor, &qMessageShowOne::set_pushButton_fontColor);
}

void qMessageShowOne::on_pushButton_foreColor_clicked()
{
    chooseColour(ui->pushButton_foreColor, &qMessageShowOne::set_pushButton_foreColor);
}

void qMessageShowOne::on_pushButton_bkColor_clicked()
{
    chooseColour(ui->pushButton_bkColor, &qMessageShowOne::set_pushButton_bkColor);
}

void qMessageShowOne::on_pushButton_frameColor_clicked()
{
    chooseColour(ui->pushButton_frameColor, &qMessageShowOne::set_pushButton_frameColor);
}
