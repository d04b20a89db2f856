#include "finddialog.h"

#include "language.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

FindDialog::FindDialog(QWidget *parent) : QDialog(parent)
{
    setFixedSize(400, 300);
    m_findLabel = new QLabel(pickText("查找内容:", "Find content:"));
    m_findEdit = new QLineEdit;
    m_findLabel->setBuddy(m_findEdit);
    m_replaceLabel = new QLabel(pickText("替换为:", "Replace as"));
    m_replaceEdit = new QLineEdit;
    m_replaceLabel->setBuddy(m_replaceEdit);
    m_caseCheck = new QCheckBox(pickText("匹配大小写(&M)", "Matching case (&M)"));
    m_backwardCheck = new QCheckBox(pickText("向前查找(&S)", "Forward search (&S)"));
    m_wholeWordCheck = new QCheckBox(pickText("整字匹配(&O)", "Whole word matching (&O)"));
    m_regExpCheck = new QCheckBox(pickText("正则表达式(&E)", "Regular expression (&E)"));
    m_findButton = new QPushButton(pickText("查找(&F)", "Find(&F)"));
    m_findButton->setDefault(true);
    m_findButton->setEnabled(false);
    m_closeButton = new QPushButton(pickText("关闭(&C)", "Close(&C)"));
    m_replaceButton = new QPushButton(pickText("替换(&R)", "Replace(&R)"));

    connect(m_findEdit, &QLineEdit::textChanged, this, &FindDialog::enableFindButton);
    connect(m_replaceEdit, &QLineEdit::textChanged, this, &FindDialog::ReplaceButton);
    connect(m_findButton, &QPushButton::clicked, this, &FindDialog::findClicked);
    connect(m_closeButton, &QPushButton::clicked, this, &FindDialog::close);
    connect(m_replaceButton, &QPushButton::clicked, this, &FindDialog::replaceClicked);
    for (QCheckBox *box : {m_caseCheck, m_backwardCheck, m_wholeWordCheck, m_regExpCheck})
        connect(box, &QCheckBox::toggled, this, &FindDialog::onCheckBoxChanged);

    auto *findRow = new QHBoxLayout;
    findRow->addWidget(m_findLabel);
    findRow->addWidget(m_findEdit);
    auto *replaceRow = new QHBoxLayout;
    replaceRow->addWidget(m_replaceLabel);
    replaceRow->addWidget(m_replaceEdit);
    auto *checksLeft = new QVBoxLayout;
    checksLeft->addWidget(m_caseCheck);
    checksLeft->addWidget(m_wholeWordCheck);
    auto *checksRight = new QVBoxLayout;
    checksRight->addWidget(m_backwardCheck);
    checksRight->addWidget(m_regExpCheck);
    auto *checksRow = new QHBoxLayout;
    checksRow->addLayout(checksLeft);
    checksRow->addLayout(checksRight);
    auto *leftColumn = new QVBoxLayout;
    leftColumn->addLayout(findRow);
    leftColumn->addLayout(replaceRow);
    leftColumn->addLayout(checksRow);
    auto *rightColumn = new QVBoxLayout;
    rightColumn->addWidget(m_findButton);
    rightColumn->addWidget(m_replaceButton);
    rightColumn->addWidget(m_closeButton);
    rightColumn->addStretch();
    auto *top = new QHBoxLayout;
    top->addLayout(leftColumn);
    top->addLayout(rightColumn);
    setLayout(top);

    setWindowTitle(m_findButton->text());
    setFixedHeight(sizeHint().height());
}

FindDialog::~FindDialog() = default;

void FindDialog::emitFindFirst()
{
    emit findFirst(m_findEdit->text(), m_regExpCheck->isChecked(), m_caseCheck->isChecked(),
                   m_wholeWordCheck->isChecked(), true, !m_backwardCheck->isChecked());
}

void FindDialog::findClicked()
{
    if (m_bFindFirst)
        emitFindFirst();
    else
        emit findNext();
}

void FindDialog::enableFindButton(const QString &text)
{
    m_findButton->setEnabled(!text.isEmpty());
    m_bFindFirst = true;
    m_bCanReplace = false;
}

void FindDialog::replaceClicked()
{
    if (m_bCanReplace)
        emit replace(m_replaceEdit->text());
    else
        emitFindFirst();
}

void FindDialog::onCheckBoxChanged(bool)
{
    m_bFindFirst = true;
    m_bCanReplace = false;
}

void FindDialog::ReplaceButton(const QString &)
{
    m_bCanReplace = false;
}

// Closing forgets the search: the next opening starts with empty fields and no options. Escape
// only hides the window and keeps them.
void FindDialog::closeEvent(QCloseEvent *event)
{
    m_findEdit->clear();
    m_replaceEdit->clear();
    m_findEdit->setFocus(Qt::OtherFocusReason);
    for (QCheckBox *box : {m_regExpCheck, m_caseCheck, m_wholeWordCheck, m_backwardCheck})
        box->setChecked(false);
    event->accept();
}
