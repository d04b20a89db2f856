// The one-column list figure on a project that the New command made: its title follows the
// language that the main window's language selector shows.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <memory>

#include "figuretest.h"
#include "itemfigurebuilder.h"
#include "newprojectwindow.h"
#include "qitemgroup.h"
#include "qsimpletextitem.h"

using namespace FigureTest;

namespace {

// A list figure's property list with a (size, family, title) triple for each of two languages.
QStringList twoLanguageList()
{
    QStringList list;
    for (int k = 0; k < 41; ++k)
        list << QString();
    list[27] = QStringLiteral("2");
    list[35] = QStringLiteral("12");
    list[36] = QStringLiteral("FamilyA");
    list[37] = QStringLiteral("TitleA");
    list[38] = QStringLiteral("14");
    list[39] = QStringLiteral("FamilyB");
    list[40] = QStringLiteral("TitleB");
    return list;
}

QString titleOf(const QStringList &list)
{
    ItemFigureBuilder builder;
    std::unique_ptr<QItemGroup> figure(builder.buildListTableFigure(list));
    auto *title = child<QSimpleTextItem>(figure.get(), QStringLiteral("Text0"));
    return title ? title->getText() + QLatin1Char('/') + title->getFontFamily() + QLatin1Char('/')
                       + QString::number(title->getFontSize())
                 : QString();
}

using ListTableInNewProject = FiguresInNewProject;

} // namespace

TEST_F(ListTableInNewProject, TitleFollowsTheShownLanguage)
{
    QComboBox *selector = window->m_pLanguageCombo;
    ASSERT_TRUE(selector);
    // A new project shows its one language.
    EXPECT_EQ(selector->count(), 1);
    EXPECT_EQ(titleOf(twoLanguageList()), QStringLiteral("TitleA/FamilyA/12"));

    // Two languages through the project's languages dialog, the second one current.
    window->dialog_runner = [](QDialog *dialog) {
        if (auto *count = dialog->findChild<QComboBox *>(QStringLiteral("lanComboBox")))
            count->setCurrentIndex(1);
        if (auto *current = dialog->findChild<QComboBox *>(QStringLiteral("curLanComboBox")))
            current->setCurrentIndex(1);
        dialog->accept();
        return dialog->result();
    };
    window->treeItemLDclick(window->tree_languages, 0);
    ASSERT_EQ(selector->count(), 2);
    ASSERT_EQ(selector->currentIndex(), 1);
    EXPECT_EQ(titleOf(twoLanguageList()), QStringLiteral("TitleB/FamilyB/14"));

    // The user shows the first language again.
    selector->setCurrentIndex(0);
    EXPECT_EQ(titleOf(twoLanguageList()), QStringLiteral("TitleA/FamilyA/12"));
}
