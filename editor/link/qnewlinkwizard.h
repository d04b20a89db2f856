#ifndef QNEWLINKWIZARD_H
#define QNEWLINKWIZARD_H

#include <QString>
#include <QWizardPage>

class Ui_QNewLinkWizard;

// The second page of the new-project wizard: the PLC maker and protocol of the project's first
// device and the device's name, from the serial drivers of the main window's serial driver
// catalogue. The page changes no project data; the wizard frame reads its widgets on Done.
class QNewLinkWizard : public QWizardPage
{
    Q_OBJECT

public:
    explicit QNewLinkWizard(QWidget *parent = nullptr);
    ~QNewLinkWizard() override;

    Ui_QNewLinkWizard *ui = nullptr;

public slots:
    // The current protocol changed: the name field takes its text.
    void on_newlinkwizard_linkport_combobox_3_currentIndexChanged(const QString &protocol);
    // The current maker changed: the protocol box lists that maker's serial protocols.
    void on_newlinkwizard_linkport_combobox_2_currentIndexChanged(const QString &maker);
    // Refills the maker box with the makers' plain names (no widget drives it; it is reached
    // only by name through the meta-object).
    void on_newlinkwizard_linkport_combobox_currentIndexChanged(const QString &unused);
    // The display text of a maker folder name.
    QString GetRealStr(const QString &key) const;
};

#endif
