// Every form of the editor, set up as its dialog or page sets it up and shown in English and in
// Chinese, shows its captions whole: labels, buttons, group boxes, choices, tab titles, headers
// and the entries of its trees, lists and tables, on every page of its tabs.
#include "mainwindow.h"

#include "cuttexts.h"
#include "fontsubstitution.h"
#include "languageswitcher.h"

#include "../../support/programfolder.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLayout>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QWizardPage>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "allforms_headers.inc"

namespace {

struct Form {
    const char *file;
    // Builds the form on a new widget of its own class.
    std::function<QWidget *()> make;
};

#define TVN_FORM(cls, base, file)                                                                    \
    Form{file, [] {                                                                                  \
             auto *widget = new base;                                                                \
             Ui::cls form;                                                                           \
             form.setupUi(widget);                                                                   \
             return static_cast<QWidget *>(widget);                                                  \
         }},

const Form kForms[] = {
#include "allforms.inc"
};

#undef TVN_FORM

// Widgets whose dialog sizes them in code (columns it widens to their captions): they are
// measured in the running dialog, where that code has run.
const char *const kSizedInCode[] = {
    "editor/settings/datatransdialog.ui: QTreeWidget/vDataTrans header",
};

bool sizedInCode(const QString &line)
{
    for (const char *prefix : kSizedInCode)
        if (line.startsWith(QLatin1String(prefix)))
            return true;
    return false;
}

class FormTexts : public ::testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        copyProgramData(QStringLiteral(TVN_BIN_DIR), dir.path());
        oldDir = QDir::currentPath();
        QDir::setCurrent(dir.path());
        installFontSubstitutions();
        window = std::make_unique<MainWindow>();
        if (GetParam())
            LanguageSwitcher().applyEnglish();
        else
            LanguageSwitcher().applyChinese();
    }
    void TearDown() override
    {
        window.reset();
        LanguageSwitcher().applyChinese();
        QDir::setCurrent(oldDir);
    }

    QTemporaryDir dir;
    QString oldDir;
    std::unique_ptr<MainWindow> window;
};

TEST_P(FormTexts, EveryFormShowsItsCaptionsAndEntriesWhole)
{
    ASSERT_GT(std::size(kForms), 100u);
    QStringList cut;
    for (const Form &form : kForms) {
        std::unique_ptr<QWidget> built(form.make());
        // A page is measured where its dialog puts it: inside a dialog of its own size.
        std::unique_ptr<QWidget> holder;
        QWidget *shown = built.get();
        if (!qobject_cast<QDialog *>(built.get()) && !qobject_cast<QMainWindow *>(built.get())) {
            // A dialog's layout gives a page that lays out its widgets at least the least room
            // they need.
            const QSize size = built->layout() ? built->size().expandedTo(built->minimumSizeHint()) : built->size();
            holder = std::make_unique<QDialog>();
            holder->resize(size);
            built->setParent(holder.get());
            built->setGeometry(QRect(QPoint(0, 0), size));
            built.release();
            shown = holder.get();
        }
        for (const QString &line : CutTexts::cutOnEveryPage(shown)) {
            const QString where = QLatin1String(form.file) + QStringLiteral(": ") + line;
            if (!sizedInCode(where))
                cut << where;
        }
        shown->hide();
    }
    EXPECT_TRUE(cut.isEmpty()) << cut.size() << " cut:\n" << cut.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, FormTexts, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool> &info) {
                             return std::string(info.param ? "English" : "Chinese");
                         });

} // namespace
