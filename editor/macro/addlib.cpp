#include "addlib.h"

#include "language.h"
#include "ui_addlib.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace {

const char *const kNamePattern = "^[A-Za-z_][0-9a-zA-Z_]{0,20}$";

bool matchesNamePattern(const QString &name)
{
    static const QRegularExpression pattern(QString::fromLatin1(kNamePattern));
    return pattern.match(name).hasMatch();
}

QString patternMessage()
{
    return pickText("名称只能为中英文字符、数字、下划线", "Name can only be in English characters, numbers, underscores");
}

} // namespace

AddLib::AddLib(const QVector<MacroLib> &libs, QWidget *parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::AddLib>()), m_libs(libs)
{
    m_ui->setupUi(this);
    m_label = m_ui->m_label;
    m_lineEdit = m_ui->m_lineEdit;
    m_msgLabel = m_ui->m_msgLabel;
    m_buttonBox = m_ui->m_buttonBox;
    m_label->setText(pickText("请输入宏指令名称:", "Please enter the macro name:"));
    m_buttonBox->button(QDialogButtonBox::Ok)->setText(pickText("确定", "OK"));
    m_buttonBox->button(QDialogButtonBox::Cancel)->setText(pickText("取消", "Cancel"));
    m_lineEdit->setToolTip(pickText("有效字符:A-Z,a-z,0-9,_", "Effective character: A to Z, A to Z, 0-9,-"));
    // While typing only identifier characters fit, 21 at most; the checks on OK stay the rule.
    m_lineEdit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[A-Za-z_][0-9a-zA-Z_]{0,20}")), m_lineEdit));
    setFixedSize(420, 100);

    m_keywords = QStringList{
        "null", "int", "short", "long", "float", "double", "byte", "char", "String", "const", "true", "false",
        "public", "static", "private", "protected", "default", "continue", "while", "goto", "return",
        "volatile", "void", "for", "class", "if", "else", "switch", "case", "break", "do", "catch", "throw",
        "throws", "try", "finall", "finally", "new", "this", "package", "SysInit", "import", "implements",
        "extends", "abstract", "super", "strictfp", "interface", "transient", "synchronized", "instanceof",
        "native"};

    connect(m_lineEdit, &QLineEdit::textChanged, this, &AddLib::onTextChanged);
    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &AddLib::accepted);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

AddLib::~AddLib() = default;

QString AddLib::message() const
{
    return m_msgLabel->text();
}

void AddLib::onTextChanged(const QString &text)
{
    m_msgLabel->clear();
    if (!matchesNamePattern(text))
        m_msgLabel->setText(patternMessage());
}

void AddLib::accepted()
{
    m_name = m_lineEdit->text();
    for (const MacroLib &lib : m_libs) {
        if (lib.libName.compare(m_name, Qt::CaseInsensitive) == 0) {
            m_msgLabel->setText(m_name + pickText("已存在", "Already exists"));
            return;
        }
    }
    if (m_keywords.contains(m_name, Qt::CaseSensitive)) {
        m_msgLabel->setText(m_name + pickText("是保留关键字", "Reserved keywords"));
        return;
    }
    if (m_name.isEmpty()) {
        m_msgLabel->setText(pickText("名称不能为空！", "Name can not be empty!"));
        return;
    }
    if (!matchesNamePattern(m_name)) {
        m_msgLabel->setText(patternMessage());
        return;
    }
    QDialog::accept();
}
