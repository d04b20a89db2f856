#include "qnewlinkwizard.h"

#include "compilefilenames.h"
#include "linkcatalogue.h"
#include "serialmakernames.h"
#include "ui_qnewlinkwizard.h"

#include <QComboBox>

namespace {

const char kContext[] = "QNewLinkWizard";

// Drivers that serve a serial link (port type 1 or 3).
bool hasSerialDriver(const SerialMakerEntry &maker)
{
    return !protocolsForPortType(maker, 1).isEmpty();
}

} // namespace

QNewLinkWizard::QNewLinkWizard(QWidget *parent)
    : QWizardPage(parent), ui(new Ui_QNewLinkWizard)
{
    Q_INIT_RESOURCE(newprojectwizard);
    ui->setupUi(this);
    // Qt 6 has no text form of currentIndexChanged: the text is read from the item, so that
    // equal texts swapping places still count as a change.
    connect(ui->newlinkwizard_linkport_combobox_2, &QComboBox::currentIndexChanged, this, [this](int i) {
        on_newlinkwizard_linkport_combobox_2_currentIndexChanged(ui->newlinkwizard_linkport_combobox_2->itemText(i));
    });
    connect(ui->newlinkwizard_linkport_combobox_3, &QComboBox::currentIndexChanged, this, [this](int i) {
        on_newlinkwizard_linkport_combobox_3_currentIndexChanged(ui->newlinkwizard_linkport_combobox_3->itemText(i));
    });

    ui->label_6->setStyleSheet(QStringLiteral("QLabel{background-image:url(:/standardtool/images/standardtool/%1.jpg);}")
                                   .arg(QString::fromLatin1(CompileFileNames::HMI_START_NAME)));
    ui->newlinkwizard_linkname_lineedit->setText(tr("连接1"));
    for (int n = 1; n <= 256; ++n)
        ui->newlinkwizard_plcaddress_combobox->addItem(QString::number(n));
    ui->newlinkwizard_plcaddress_combobox->setCurrentIndex(
        ui->newlinkwizard_plcaddress_combobox->findText(QStringLiteral("32"), Qt::MatchExactly | Qt::MatchCaseSensitive));
    for (QWidget *w : {static_cast<QWidget *>(ui->label_5), static_cast<QWidget *>(ui->newlinkwizard_device_combobox),
                       static_cast<QWidget *>(ui->newlinkwizard_server_combobox), static_cast<QWidget *>(ui->label_7),
                       static_cast<QWidget *>(ui->newlinkwizard_plcaddress_combobox)})
        w->hide();

    QComboBox *makers = ui->newlinkwizard_linkport_combobox_2;
    makers->clear();
    QStringList list;
    for (const SerialMakerEntry &maker : mainSerialCatalogue()) {
        if (hasSerialDriver(maker))
            list << GetRealStr(maker.Maker);
    }
    makers->addItems(list);
    makers->setCurrentIndex(makers->findText(tr("MODBUS"), Qt::MatchExactly | Qt::MatchCaseSensitive));
    on_newlinkwizard_linkport_combobox_2_currentIndexChanged(tr("MODBUS"));

    QComboBox *protocols = ui->newlinkwizard_linkport_combobox_3;
    protocols->setCurrentIndex(protocols->findText(tr("Modbus_RTU"), Qt::MatchExactly | Qt::MatchCaseSensitive));
    ui->newlinkwizard_linkport_lineEdit->setText(protocols->currentText());

    for (QWidget *w : {static_cast<QWidget *>(ui->label), static_cast<QWidget *>(ui->newlinkwizard_linknum_label),
                       static_cast<QWidget *>(ui->label_3), static_cast<QWidget *>(ui->newlinkwizard_linkname_lineedit)})
        w->hide();
}

QNewLinkWizard::~QNewLinkWizard()
{
    delete ui;
}

QString QNewLinkWizard::GetRealStr(const QString &key) const
{
    return makerDisplayText(key, mainSerialMakerLabels(), kContext);
}

void QNewLinkWizard::on_newlinkwizard_linkport_combobox_3_currentIndexChanged(const QString &)
{
    ui->newlinkwizard_linkport_lineEdit->setText(ui->newlinkwizard_linkport_combobox_3->currentText());
}

void QNewLinkWizard::on_newlinkwizard_linkport_combobox_2_currentIndexChanged(const QString &maker)
{
    QComboBox *protocols = ui->newlinkwizard_linkport_combobox_3;
    QStringList list;
    const int found = findMakerByDisplayText(mainSerialCatalogue(), mainSerialMakerLabels(), maker, kContext);
    if (found >= 0) {
        protocols->clear();
        list = protocolsForPortType(mainSerialCatalogue().at(found), 1);
    }
    protocols->addItems(list);
    if (protocols->count() > 0)
        protocols->setCurrentIndex(0);
    ui->newlinkwizard_linkport_lineEdit->setText(protocols->currentText());
}

void QNewLinkWizard::on_newlinkwizard_linkport_combobox_currentIndexChanged(const QString &)
{
    QComboBox *makers = ui->newlinkwizard_linkport_combobox_2;
    makers->clear();
    QStringList list;
    for (const SerialMakerEntry &maker : mainSerialCatalogue()) {
        if (hasSerialDriver(maker))
            list << localizedMakerName(maker.Maker, mainSerialMakerLabels());
    }
    makers->addItems(list);
    if (makers->count() > 0)
        makers->setCurrentIndex(0);
}
