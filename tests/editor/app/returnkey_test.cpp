// Return in a field of every dialog form: the button it presses. A field's Return goes to the
// dialog's default button; a form that names none gets the first push button after the focus,
// which may restore defaults, clear, delete or cancel and so drop what was typed.
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "ui_addressinputdialog.h"
#include "ui_qmulticopy.h"
#include "ui_alarmbardlg.h"
#include "ui_alarmlistdlg.h"
#include "ui_msgdisplaydlg.h"
#include "ui_qhistorydatashow.h"
#include "ui_donutdlg.h"
#include "ui_qchartdlg.h"
#include "ui_trendchartdlg.h"
#include "ui_dropdownlistdlg.h"
#include "ui_qflowblock.h"
#include "ui_gifdisplaydlg.h"
#include "ui_mfbtndlg.h"
#include "ui_qscale.h"
#include "ui_statictexts.h"
#include "ui_movetrackdlg.h"
#include "ui_qvaluedlg.h"
#include "ui_qimageshowdlg.h"
#include "ui_qrcodedlg.h"
#include "ui_loadshape.h"
#include "ui_qlinedlg.h"
#include "ui_qrectdlg.h"
#include "ui_switchdlg.h"
#include "ui_qdatagroup.h"
#include "ui_qhistrenddisplaydlg.h"
#include "ui_qmultistategenelcunstomdlg.h"
#include "ui_xytrenddlg.h"
#include "ui_currentversiondlg.h"
#include "ui_downloaddlg.h"
#include "ui_newplcctrl.h"
#include "ui_passworddlg.h"
#include "ui_protocoldlg.h"
#include "ui_quploaddlgex.h"
#include "ui_qvardlg.h"
#include "ui_qvarnewdlg.h"
#include "ui_upgradedlg.h"
#include "ui_usbinstalldlg.h"
#include "ui_addlib.h"
#include "ui_globalscriptdlg.h"
#include "ui_initscriptdlg.h"
#include "ui_macrodlg.h"
#include "ui_marcofinddlg.h"
#include "ui_marcousedisplay.h"
#include "ui_newglobalscriptdlg.h"
#include "ui_newinitscriptdlg.h"
#include "ui_scriptfun.h"
#include "ui_aboutdlg.h"
#include "ui_qcopyscreendlg.h"
#include "ui_qcopywindowdlg.h"
#include "ui_qfilepassworddlg.h"
#include "ui_qnewwindowdlg.h"
#include "ui_qtreectrlnewscreendlg.h"
#include "ui_bitalarmdialog.h"
#include "ui_clockpropertydialog.h"
#include "ui_condalarmdialog.h"
#include "ui_datatransdialog.h"
#include "ui_datatranspropertydialog.h"
#include "ui_fileprotectiondialog.h"
#include "ui_hisdatalogpropertydialog.h"
#include "ui_hmistatusdialog.h"
#include "ui_plccontroldialog.h"
#include "ui_recipepropertydialog.h"
#include "ui_systempropertydialog.h"
#include "ui_tvn_cloudpropertydlg.h"
#include "ui_tvn_mullanguagedlg.h"
#include "ui_compress.h"
#include "ui_displayaddressuse.h"
#include "ui_findaddrdlg.h"
#include "ui_imagelibrarydialog.h"
#include "ui_midifylogo.h"
#include "ui_qnewprodlgex.h"
#include "ui_scenecopydialog.h"
#include "ui_simulatordlg.h"
#include "ui_textviewer.h"
#include "ui_tvn_finditemsdlg.h"
namespace {

// The bare form on a dialog of its own, as its dialog class sets it up first.
template <class Ui>
class FormDialog : public QDialog
{
public:
    // setupUi makes the widgets children of this dialog, so they are destroyed with it; `form`
    // only holds plain pointers to them. No dialog class of the editor takes part, so what such a
    // class changes after setupUi, such as its default button, does not show in the results.
    FormDialog() { form.setupUi(this); }
    Ui form;
};

// Each form has its own generated type, with no common base used here. The template gives every
// one of them a builder of the same signature, so that the table can hold a plain function pointer
// per row.
template <class Ui>
std::unique_ptr<QDialog> make()
{
    // The caller sees only a QDialog. Deleting through that pointer is fine because QObject's
    // destructor is virtual.
    return std::make_unique<FormDialog<Ui>>();
}

// One row of the table: which form to build, how to build it, and the result that returnIn must
// give for each of its fields.
struct FormCase {
    // Compared as text with the paths found on disk, so it needs forward slashes, the exact case
    // and no leading slash.
    const char *path;                       // under editor/
    std::unique_ptr<QDialog> (*build)();
    // Written as buttonName spells it: the object name, or box name, dot and role, as in
    // "buttonBox.Ok". Several buttons pressed by one Return would be joined with '+'.
    const char *returnPresses;              // the button Return in any field presses; "" none
};

// The order of the rows is free, since the check against the disk sorts both sides, but a form
// listed twice fails there.
const FormCase kForms[] = {
    {"address/addressinputdialog.ui", &make<Ui_AddressInputDialog>, "pushbtnintput"},
    {"app/qmulticopy.ui", &make<Ui_QMultiCopy>, "OK"},
    {"items/alarms/alarmbardlg.ui", &make<Ui_AlarmbarDlg>, ""},
    {"items/alarms/alarmlistdlg.ui", &make<Ui_AlarmListDlg>, ""},
    {"items/alarms/msgdisplaydlg.ui", &make<Ui_qMessageShow>, ""},
    {"items/alarms/qhistorydatashow.ui", &make<Ui_QHistoryDataShow>, ""},
    {"items/charts/donutdlg.ui", &make<Ui_DonutDlg>, ""},
    {"items/charts/qchartdlg.ui", &make<Ui_QChartDlg>, ""},
    {"items/charts/trendchartdlg.ui", &make<Ui_QTrend>, ""},
    {"items/dropdown/dropdownlistdlg.ui", &make<Ui_DropDownListDlg>, "back_color_btn"}, // opens the colour dialog; what was typed stays
    {"items/flowblock/qflowblock.ui", &make<Ui_qFlowBlock>, ""},
    {"items/functions/gifdisplaydlg.ui", &make<Ui_QStaticPictureDlg>, "m_helpBtn"}, // the dialog makes m_okBtn its default
    {"items/functions/mfbtndlg.ui", &make<Ui_MFBtnDlg>, "buttonBox.Ok"},
    {"items/functions/qscale.ui", &make<Ui_qScale>, ""},
    {"items/functions/statictexts.ui", &make<Ui_StaticTexts>, ""},
    {"items/movetrack/movetrackdlg.ui", &make<Ui_moveTrackDlg>, ""},
    {"items/numeric/qvaluedlg.ui", &make<Ui_QValueDlg>, ""},
    {"items/picture/qimageshowdlg.ui", &make<Ui_QImageShowDlg>, ""},
    {"items/qrcode/qrcodedlg.ui", &make<Ui_QRcodeDlg>, ""},
    {"items/shapes/loadshape.ui", &make<Ui_LoadShape>, ""},
    {"items/shapes/qlinedlg.ui", &make<Ui_QLineDlg>, ""},
    {"items/shapes/qrectdlg.ui", &make<Ui_QRectDlg>, ""},
    {"items/switch/switchdlg.ui", &make<Ui_SwitchDlg>, ""},
    {"items/trends/qdatagroup.ui", &make<Ui_QDataGroup>, ""},
    {"items/trends/qhistrenddisplaydlg.ui", &make<Ui_QHisTrendDisplayDlg>, ""},
    {"items/widget/qmultistategenelcunstomdlg.ui", &make<Ui_QMultiStateGenelCunstomDlg>, "pushButton_ok"},
    {"items/xycurve/xytrenddlg.ui", &make<Ui_XYTrendDlg>, ""},
    {"link/currentversiondlg.ui", &make<Ui_CurrentVersionDlg>, ""},
    {"link/downloaddlg.ui", &make<Ui_DownLoadDlg>, "m_downloadbtn"},
    {"link/newplcctrl.ui", &make<Ui_NewPLCCtrl>, "pushButton_sure"}, // was DefaultSet, which restored the line defaults
    {"link/passworddlg.ui", &make<Ui_PasswordDlg>, "pushButton"},
    {"link/protocoldlg.ui", &make<Ui_ProtocolDlg>, "btn_accept"}, // was btn_default, which restored the driver defaults
    {"link/quploaddlgex.ui", &make<Ui_QUpLoadDlgEx>, "btn_find"}, // browses for the folder
    {"link/qvardlg.ui", &make<Ui_QVardlg>, ""},
    {"link/qvarnewdlg.ui", &make<Ui_QVarNewdlg>, "m_addrinput"}, // opens the address dialog on the address
    {"link/upgradedlg.ui", &make<Ui_UpGradeDlg>, "UpGradeBtn"}, // starts the upgrade with the file typed
    {"link/usbinstalldlg.ui", &make<Ui_UsbInstallDlg>, ""},
    {"macro/addlib.ui", &make<Ui_AddLib>, "m_buttonBox.Ok"},
    {"macro/globalscriptdlg.ui", &make<Ui_globalScriptDlg>, ""},
    {"macro/initscriptdlg.ui", &make<Ui_initScriptDlg>, ""},
    {"macro/macrodlg.ui", &make<Ui_MacroDlg>, ""},
    {"macro/marcofinddlg.ui", &make<Ui_MarcoFindDlg>, ""},
    {"macro/marcousedisplay.ui", &make<Ui_MarcoUseDisplay>, ""},
    {"macro/newglobalscriptdlg.ui", &make<Ui_newGlobalScriptDlg>, "btn_new"}, // the form makes both default, the last one counts
    {"macro/newinitscriptdlg.ui", &make<Ui_newInitScriptDlg>, ""},
    {"macro/scriptfun.ui", &make<Ui_scriptFun>, "pushButton_addr"}, // opens the address dialog on the address
    {"screens/aboutdlg.ui", &make<Ui_AboutDlg>, ""},
    {"screens/qcopyscreendlg.ui", &make<Ui_QCopyScreenDlg>, "pushButton_ok"},
    {"screens/qcopywindowdlg.ui", &make<Ui_QCopyWindowDlg>, "pushButton_ok"},
    {"screens/qfilepassworddlg.ui", &make<Ui_QFilePassWordDlg>, "OKBtn"},
    {"screens/qnewwindowdlg.ui", &make<Ui_QNewWindowDlg>, "pushButton_ok"},
    {"screens/qtreectrlnewscreendlg.ui", &make<Ui_QTreeCtrlNewScreenDlg>, "pushButton_sure"},
    {"settings/bitalarmdialog.ui", &make<Ui_BitAlarmDialog>, "buttonBox.Ok"},
    {"settings/clockpropertydialog.ui", &make<Ui_ClockPropertyDialog>, "buttonBox.Ok"},
    {"settings/condalarmdialog.ui", &make<Ui_CondAlarmDialog>, "buttonBox.Ok"},
    {"settings/datatransdialog.ui", &make<Ui_DataTransDialog>, ""},
    {"settings/datatranspropertydialog.ui", &make<Ui_DataTransPropertyDialog>, "buttonBox.Ok"},
    {"settings/fileprotectiondialog.ui", &make<Ui_FileProtectionDialog>, "buttonBox.Ok"},
    {"settings/hisdatalogpropertydialog.ui", &make<Ui_HisdatalogPropertyDialog>, "buttonBox.Ok"},
    {"settings/hmistatusdialog.ui", &make<Ui_HMIStatusDialog>, "buttonBox.Ok"},
    {"settings/plccontroldialog.ui", &make<Ui_PLCControlDialog>, "buttonBox.Ok"},
    {"settings/recipepropertydialog.ui", &make<Ui_RecipePropertyDialog>, "buttonBox.Ok"},
    {"settings/systempropertydialog.ui", &make<Ui_SystemPropertyDialog>, "buttonBox.Ok"},
    {"settings/tvn_cloudpropertydlg.ui", &make<Ui_Tvn_CloudPropertyDlg>, ""},
    {"settings/tvn_mullanguagedlg.ui", &make<Ui_Tvn_MulLanguageDlg>, "buttonBox.Ok"},
    {"tools/compress.ui", &make<Ui_Compress>, "FilePathBTN"}, // browses for the file
    {"tools/displayaddressuse.ui", &make<Ui_DisplayAddressUse>, "btnImport"}, // browses for the file to import
    {"tools/findaddrdlg.ui", &make<Ui_FindAddrDlg>, "m_ok"},
    {"tools/imagelibrarydialog.ui", &make<Ui_ImageLibraryDialog>, ""},
    {"tools/midifylogo.ui", &make<Ui_MidifyLogo>, "pushButton_sure"},
    {"tools/qnewprodlgex.ui", &make<Ui_qNewProDlgEx>, ""},
    {"tools/scenecopydialog.ui", &make<Ui_SceneCopyDialog>, "buttonBox.Ok"},
    {"tools/simulatordlg.ui", &make<Ui_SimulatorDlg>, ""},
    {"tools/textviewer.ui", &make<Ui_TextViewer>, ""},
    {"tools/tvn_finditemsdlg.ui", &make<Ui_Tvn_FindItemsDlg>, ""},
};

// The fields a user types into: line edits of their own and spin boxes.
QList<QWidget *> typedFields(QDialog *dialog)
{
    // The dialog must be shown before this is called, because isVisible is false for every child
    // of a hidden dialog. Fields on a tab or stack page that is not the current one are left out
    // for the same reason.
    QList<QWidget *> fields;
    for (QWidget *w : dialog->findChildren<QWidget *>()) {
        if (!w->isVisible() || !w->isEnabled() || w->focusPolicy() == Qt::NoFocus)
            continue;
        if (auto *edit = qobject_cast<QLineEdit *>(w)) {
            // The line edit inside a spin box is skipped because the spin box itself is taken
            // below; taking both would test one field twice. The edit of an editable combo box is
            // skipped too, and the combo box is not taken in its place.
            if (edit->isReadOnly() || qobject_cast<QAbstractSpinBox *>(w->parentWidget())
                || qobject_cast<QComboBox *>(w->parentWidget()))
                continue;
            fields << w;
        } else if (qobject_cast<QAbstractSpinBox *>(w)) {
            fields << w;
        }
    }
    return fields;
}

// A button by its object name; a button box's own buttons by the box's name and their role.
QString buttonName(QPushButton *button)
{
    // Buttons that a QDialogButtonBox creates from its standard buttons normally have no object
    // name, so they fall through to the naming by box and role.
    if (!button->objectName().isEmpty())
        return button->objectName();
    if (auto *box = qobject_cast<QDialogButtonBox *>(button->parentWidget())) {
        switch (box->standardButton(button)) {
        case QDialogButtonBox::Ok: return box->objectName() + QStringLiteral(".Ok");
        case QDialogButtonBox::Cancel: return box->objectName() + QStringLiteral(".Cancel");
        case QDialogButtonBox::Help: return box->objectName() + QStringLiteral(".Help");
        // Any other role is told apart by the button's text, which can vary with the language and
        // the platform; a row that expects such a button would depend on both.
        default: return box->objectName() + QStringLiteral(".") + button->text();
        }
    }
    return QStringLiteral("<unnamed>");
}

// Shows a fresh dialog of the form, puts the focus into field number `index` and types Return:
// the names of the buttons it pressed. `count` gets the number of fields.
QStringList returnIn(const FormCase &form, int index, int *count)
{
    // Built anew for every field, since a Return may close the dialog, move the focus or change
    // values, and the next field must start from the same state. The same form creates its
    // children in the same order, so `index` means the same field each time.
    std::unique_ptr<QDialog> dialog = form.build();
    dialog->show();
    // This return leaves `count` as the caller had it. On the first field that is 1, so the marker
    // is recorded, matches no row and fails the form instead of skipping it.
    if (!QTest::qWaitForWindowActive(dialog.get(), 5000))
        return {QStringLiteral("<not active>")};
    const QList<QWidget *> fields = typedFields(dialog.get());
    *count = int(fields.size());
    // Reached when the form has no typed field: index 0 is not below a count of 0. The caller
    // tells this from "nothing pressed" by the count.
    if (index >= fields.size())
        return {};
    QStringList pressed;
    // Connected before the key is sent. A slot of the form's own may close the dialog on the same
    // click, but the name is still recorded.
    for (QPushButton *button : dialog->findChildren<QPushButton *>())
        QObject::connect(button, &QAbstractButton::clicked, [&pressed, button] { pressed << buttonName(button); });
    QWidget *field = fields.at(index);
    field->setFocus(Qt::MouseFocusReason);
    // Focus can arrive with a delay. A key sent earlier could be answered for another widget, so
    // the wait comes first and a failure gives a marker that matches no row.
    if (!QTest::qWaitFor([field] { return QApplication::focusWidget() == field; }, 5000))
        return {QStringLiteral("<no focus>")};
    QTest::keyClick(field, Qt::Key_Return);
    // Lets anything the key press has queued run, so that a click delivered late is still counted.
    QApplication::processEvents();
    // A form can connect a field straight to accept(), which closes the dialog without a click.
    // The marker keeps that apart from a Return that does nothing; when a button was clicked, its
    // name alone is the result.
    if (pressed.isEmpty() && dialog->result() == QDialog::Accepted)
        pressed << QStringLiteral("<accepted>");
    return pressed;
}

} // namespace

// Runs every row through returnIn, one field at a time, and gathers the distinct results. All
// fields of a form must agree: two fields that both press Ok give the single entry "buttonBox.Ok",
// while one that presses Cancel instead adds a second entry and fails the row.
TEST(ReturnKey, InEveryFieldOfEveryDialogFormItPressesTheFormsAcceptButton)
{
    for (const FormCase &form : kForms) {
        // Adds the form's path to a failure message, which would otherwise show only the button
        // names.
        SCOPED_TRACE(form.path);
        // Starts at 1 so that the loop runs once; the first call then puts in the real number of
        // fields. With three fields, i goes through 0, 1 and 2.
        int count = 1;
        QStringList seen;
        for (int i = 0; i < count; ++i) {
            const QStringList pressed = returnIn(form, i, &count);
            // Leaves before an empty result is recorded, since here it means "no field" and not
            // "no button".
            if (count == 0)
                break;
            // Nothing pressed becomes an empty string, which equals the "" of a row; the list
            // therefore holds one empty entry, not none.
            const QString line = pressed.isEmpty() ? QString() : pressed.join(QLatin1Char('+'));
            if (!seen.contains(line))
                seen << line;
        }
        // With no field there is nothing to compare, so the row's expected button is not looked
        // at.
        if (count == 0)
            continue;
        EXPECT_EQ(seen, QStringList{QLatin1String(form.returnPresses)});
    }
}

// The table holds every dialog form of the editor: a form added later gets its row.
TEST(ReturnKey, TheTableHoldsEveryDialogForm)
{
    const QString root = QStringLiteral(TVN_EDITOR_SOURCE_DIR);
    QStringList dialogs;
    QDirIterator it(root, {QStringLiteral("*.ui")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        // The iterator's paths begin with the root, which is cut off below together with one
        // slash: with a root of "/src/editor", "/src/editor/app/qmulticopy.ui" becomes
        // "app/qmulticopy.ui". The root must therefore not end in a slash.
        const QString path = it.next();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        QXmlStreamReader xml(&file);
        // The condition does the reading, so the body is empty. readNextStartElement also returns
        // false at an end tag, as after the text of a `class` element, and the loop then reads on.
        // It stops at the first `widget`, the form's outermost one, or at the end of the file.
        while (!xml.atEnd() && !(xml.readNextStartElement() && xml.name() == QLatin1String("widget"))) {
        }
        // Only the outermost widget's class counts, so forms built on a plain QWidget or a main
        // window need no row.
        if (xml.attributes().value(QLatin1String("class")) == QLatin1String("QDialog"))
            dialogs << path.mid(root.size() + 1);
    }
    QStringList listed;
    for (const FormCase &form : kForms)
        listed << QLatin1String(form.path);
    // QDirIterator promises no order, so both lists are sorted before they are compared. A form
    // without a row, a row without a form and a double row all make them differ.
    dialogs.sort();
    listed.sort();
    EXPECT_EQ(dialogs, listed);
}
