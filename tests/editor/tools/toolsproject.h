#ifndef TOOLSPROJECT_H
#define TOOLSPROJECT_H

#include "addresschecks.h"
#include "itemsecurity.h"
#include "language.h"
#include "mainwindow.h"
#include "modelparam.h"
#include "projectsysdata.h"
#include "qvisableitem.h"
#include "sysparameter.h"
#include "tvndrawscene.h"

#include <QDialog>
#include <QDir>
#include <QMessageBox>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

inline QString u(const char *text)
{
    return QString::fromUtf8(text);
}

// The texts of one column of a table, "<none>" for an empty cell.
inline QStringList tableColumn(const QTableWidget *table, int column)
{
    QStringList texts;
    for (int r = 0; r < table->rowCount(); ++r)
        texts << (table->item(r, column) ? table->item(r, column)->text() : QStringLiteral("<none>"));
    return texts;
}

// The texts of one row of a table, "<none>" for an empty cell.
inline QStringList tableRow(const QTableWidget *table, int row)
{
    QStringList texts;
    for (int c = 0; c < table->columnCount(); ++c)
        texts << (table->item(row, c) ? table->item(row, c)->text() : QStringLiteral("<none>"));
    return texts;
}

// A widget item with texts in every language and state, as the item families keep them,
// and the permission addresses every widget item has.
class TextedItem : public QVisableItem
{
public:
    TextedItem(const QString &name, const QVector<QStringList> &byLanguage) : m_name(name), m_texts(byLanguage) {}

    QString getItemName() override { return m_name; }
    ItemTextRecord getLanTexts() override
    {
        ItemTextRecord table;
        table.name = m_name;
        for (int l = 0; l < m_texts.size(); ++l) {
            for (int s = 0; s < m_texts[l].size(); ++s) {
                table.languages << l;
                table.states << s;
                table.stateLabels << QStringLiteral("state%1:").arg(s);
                table.texts << m_texts[l][s];
            }
        }
        return table;
    }
    void setLanText(int language, int state, const QString &text) override
    {
        if (language >= 0 && language < m_texts.size() && state >= 0 && state < m_texts[language].size())
            m_texts[language][state] = text;
    }
    void changeLanguage(int language) override { m_shown = language; }

    QString text(int language, int state) const { return m_texts[language][state]; }
    QString m_name;
    QVector<QStringList> m_texts;
    int m_shown = -1;
};

// A main window over a working folder of the test's own, with a project of two languages whose
// panel model reaches internal address 65535; every modal dialog goes through `play` (message
// boxes are answered at once, their titles and texts kept in `boxes`).
class ToolsProject : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_previous = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(m_dir.path()));
        g_bEnglish = 0;
        window = std::make_unique<MainWindow>();
        delete window->m_pSysParameter;
        delete window->m_pProjectSysData;
        window->m_pSysParameter = new SysParameter;
        window->m_pProjectSysData = new ProjectSysData;
        window->m_pSysParameter->model.modelName = QStringLiteral("ToolsModel");
        window->m_pSysParameter->model.languageCount = 2;
        window->m_pSysParameter->model.languageNames = {u("中文"), QStringLiteral("English")};
        ModelParam model;
        model.addrRange = 65535;
        window->m_modelParamMap.insert(QStringLiteral("ToolsModel"), model);
        window->dialog_runner = [this](QDialog *dialog) {
            if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
                boxes << box->windowTitle() + QLatin1Char('|') + box->text();
                return int(QMessageBox::Ok);
            }
            return play ? play(dialog) : int(QDialog::Rejected);
        };
    }
    void TearDown() override
    {
        window.reset();
        g_bEnglish = 0;
        QDir::setCurrent(m_previous);
    }

    TvnDrawScene *addScene(const QString &name)
    {
        auto *scene = new TvnDrawScene(window.get());
        scene->m_sName = name;
        window->m_sceneList.append(scene);
        return scene;
    }

    TextedItem *addItem(TvnDrawScene *scene, const QString &name, const QVector<QStringList> &texts)
    {
        auto *item = new TextedItem(name, texts);
        item->setFlag(QGraphicsItem::ItemIsSelectable);
        scene->addItem(item);
        return item;
    }

    // A record holding the parts of a valid internal address text.
    void setAddress(PlcAddr &addr, const QString &text, int kind, qint32 length)
    {
        ASSERT_EQ(checkAddressText(window->addressCheckContext(), addr, text, kind), kAddressValid) << qPrintable(text);
        addr.nAddrType = qint8(kind);
        addr.nLength = length;
    }
    // The item uses its touch address (a bit) and its unlock-notify address (a word).
    void useAddresses(TextedItem *item, const QString &touchBit, const QString &notifyWord)
    {
        item->m_security.touchEnabled = true;
        item->m_security.touchMode = ByBit;
        setAddress(item->m_security.touchAddr, touchBit, 0, 3);
        item->m_security.notifyEnabled = true;
        setAddress(item->m_security.notifyAddr, notifyWord, 1, 5);
    }

    QTemporaryDir m_dir;
    QString m_previous;
    std::unique_ptr<MainWindow> window;
    std::function<int(QDialog *)> play;
    QStringList boxes;
};

#endif
