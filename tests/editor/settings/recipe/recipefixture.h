// A main window with an open project, the recipe dialog built on a record of the test, and
// every dialog and message box the recipe code runs answered through the window's runner.
#ifndef RECIPEFIXTURE_H
#define RECIPEFIXTURE_H

#include <QCoreApplication>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTranslator>

#include <memory>

#include "gb2312codec.h"
#include "modelparam.h"
#include "recipepropertydialog.h"
#include "settingsfixture.h"
#include "ui_recipepropertydialog.h"

class RecipeFixture : public SettingsFixture
{
protected:
    void SetUp() override
    {
        SettingsFixture::SetUp();
        prepareWindow();
    }
    void TearDown() override
    {
        dialog.reset();
        QCoreApplication::removeTranslator(&english);
        SettingsFixture::TearDown();
    }

public:
    // The window's panel model reaches far enough for the addresses used, and message boxes
    // are answered with `answer`, their texts kept in `messages`.
    void prepareWindow()
    {
        window->m_pSysParameter->model.modelName = QStringLiteral("Test7");
        ModelParam model;
        model.addrRange = 65535;
        window->m_modelParamMap.insert(QStringLiteral("Test7"), model);
        window->dialog_runner = [this](QDialog *d) {
            if (auto *box = qobject_cast<QMessageBox *>(d)) {
                messages << box->text();
                boxButtons << box->buttons().size();
                return answer;
            }
            return runner(d);
        };
    }

    void useEnglish()
    {
        dialog.reset();
        openWindow(1);
        prepareWindow();
        ASSERT_TRUE(english.load(QStringLiteral(":/language/images/language/En.qm")));
        QCoreApplication::installTranslator(&english);
    }

    // A group of three recipes of two elements with names and values of its own.
    void namedGroup()
    {
        record.sRecipeName = QStringLiteral("Mix");
        record.nRecipeLen = 2;
        record.nRecipeTotalNum = 3;
        record.sRecipeNames = {QStringLiteral("Red"), QStringLiteral("Green"), QStringLiteral("Blue")};
        record.sRecipeRows = {{QStringLiteral("1"), QStringLiteral("2")},
                              {QStringLiteral("3"), QStringLiteral("4")},
                              {QStringLiteral("5"), QStringLiteral("6")}};
    }

    RecipePropertyDialog *open(int index = -1)
    {
        dialog = std::make_unique<RecipePropertyDialog>(window.get(), &record, index);
        dialog->chooseSaveFile = [this](QWidget *, const QString &caption, const QString &start, const QString &) {
            captions << caption;
            starts << start;
            return chosen;
        };
        dialog->chooseOpenFile = dialog->chooseSaveFile;
        return dialog.get();
    }
    Ui_RecipePropertyDialog *ui() const { return dialog->ui; }
    QTableWidget *table() const { return dialog->ui->RecipeDataTable; }

    QStringList headers() const
    {
        QStringList out;
        for (int c = 0; c < table()->columnCount(); ++c)
            out << table()->horizontalHeaderItem(c)->text();
        return out;
    }
    // The table by rows, values separated by "|".
    QStringList rows() const
    {
        QStringList out;
        for (int r = 0; r < table()->rowCount(); ++r) {
            QStringList row;
            for (int c = 0; c < table()->columnCount(); ++c)
                row << table()->item(r, c)->text();
            out << row.join(QLatin1Char('|'));
        }
        return out;
    }

    // Presses a cell as the mouse does and types into the value or name editor.
    void press(int row, int column)
    {
        table()->setCurrentCell(row, column);
        emit table()->cellPressed(row, column);
    }
    void typeValue(const QString &text)
    {
        ui()->sRecipeData->setText(text);
        emit ui()->sRecipeData->textEdited(text);
    }
    void typeName(const QString &text) { ui()->sRowHeadName->setText(text); }
    void commitSpin(QSpinBox *spin, int value) { spin->setValue(value); }

    bool pressOk()
    {
        dialog->accept();
        return dialog->result() == QDialog::Accepted;
    }

    QByteArray readFile(const QString &path) const
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QString writeFile(const QString &name, const QByteArray &bytes) const
    {
        const QString path = dir.path() + QLatin1Char('/') + name;
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
        return path;
    }
    static QByteArray gb(const QString &text) { return Gb2312Codec::fromUnicode(text); }

    RecipeInfo record;
    std::unique_ptr<RecipePropertyDialog> dialog;
    int answer = QMessageBox::Ok;
    QList<int> boxButtons;
    QString chosen;
    QStringList captions, starts;
    QTranslator english;
};

#endif
