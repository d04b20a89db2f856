#ifndef TVN_MULLANGUAGEDLG_H
#define TVN_MULLANGUAGEDLG_H

#include <QDialog>
#include <QStringList>

#include "projectsysdata.h"

class Ui_Tvn_MulLanguageDlg;

// The project's languages: how many of the six slots are in use, their names and the current
// one. Names go into the project's record as they are typed, and the first opening fills in the
// six default names there; the count and the current language are chosen on a copy that OK
// writes back, publishing the languages in use to the system parameters and the toolbar's
// language selector. Cancel leaves those, and keeps the names. From its opening until an OK the
// toolbar selector switches no item's language.
class Tvn_MulLanguageDlg : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kSlots = 6;

    Tvn_MulLanguageDlg(QWidget *parent, LanguageSetting *setting);
    ~Tvn_MulLanguageDlg() override;

    void accept() override;

    // The copy being edited.
    const LanguageSetting &working() const { return m_work; }

private slots:
    void on_lanComboBox_currentIndexChanged(int index);
    void on_lineEdit_1_textChanged(const QString &text);
    void on_lineEdit_2_textChanged(const QString &text);
    void on_lineEdit_3_textChanged(const QString &text);
    void on_lineEdit_4_textChanged(const QString &text);
    void on_lineEdit_5_textChanged(const QString &text);
    void on_lineEdit_6_textChanged(const QString &text);
    void on_buttonBox_helpRequested();

private:
    int lanCount() const;
    void setLanRowVisible(int row, bool visible);
    void initLanguages(bool initialised);
    void applyLanguages();
    // A name typed into slot row (1..6).
    void nameEdited(int row, const QString &text);
    // Brings a stored record that breaks the ranges back into them: slots 1..6, a name for
    // every slot, the count and the current language within the slots in use.
    static void clampRecord(LanguageSetting &s);

    Ui_Tvn_MulLanguageDlg *ui;
    LanguageSetting *m_setting;
    LanguageSetting m_work;
    int m_nDefLanNum = 0;
    QStringList m_defLanNames;
};

#endif
