// A packed project made by the main window takes a keyboard's picture file into the package, a
// GIF byte for byte also where this editor's reader cannot decode it; the open project keeps its
// references.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>

#include <memory>

#include "../../compiler/testfolders.h"
#include "keyanimfixture.h"
#include "language.h"
#include "mainwindow.h"
#include "projectfile.h"
#include "projectfixture.h"
#include "tvndatastream.h"
#include "tvndrawscene.h"

// Packs an open project holding two keyboards, one showing a PNG and one a GIF of only ten bytes,
// then unpacks the result and compares three places. The open items must still name their source
// files, the unpacked Picture folder must hold both files, and the keyboards read from the
// unpacked project must name them by relative path. The process works inside a temporary program
// folder for the whole run.
TEST(KeyboardPacking, ItsPictureFileTravelsInThePackage)
{
    QTemporaryDir dir;
    const QString program = dir.path() + QStringLiteral("/program");
    ASSERT_TRUE(QDir().mkpath(program));
    const QString oldDir = QDir::currentPath();
    QDir::setCurrent(program);
    g_bEnglish = 0;
    {
        auto w = std::make_unique<MainWindow>();
        // Answers Ok for each dialog handed to the runner, so none waits for a user.
        w->dialog_runner = [](QDialog *) { return int(QMessageBox::Ok); };
        const QString picture = dir.path() + QStringLiteral("/art/key.png");
        ASSERT_TRUE(writePicture(picture, 40, 20, Qt::blue));
        // GIF files travel as they are: this one is cut short.
        const QString cut = dir.path() + QStringLiteral("/art/cut.gif");
        QFile file(cut);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The length is given because the data contains zero bytes; without it the array would end
        // after seven bytes, at the first zero.
        const QByteArray cutBytes("GIF89a\x01\x00\x01\x00", 10);
        file.write(cutBytes);
        // Closing flushes the bytes to disk before the packing reads the file.
        file.close();

        w->resetProject();
        w->m_pSysParameter->model.modelName = QStringLiteral("EK070A");
        w->m_pNewProjectInfo->projectName = QStringLiteral("demo.xdh");
        TvnDrawScene *scene = makeScene(0, QStringLiteral("s1"), false);
        scene->setSceneRect(0, 0, 800, 480);
        KeyBoardItem *shown = makeKeyboard(QColor(0, 160, 0), picture);
        KeyBoardItem *cutKey = makeKeyboard(QColor(0, 160, 0), cut);
        scene->addItemEx(shown, 1);
        scene->addItemEx(cutKey, 2);
        cutKey->setPos(200, 0);
        w->m_sceneList.append(scene);
        w->m_bNoProject = false;
        w->m_bProjectOpen = true;
        w->m_bSaved = true;

        ASSERT_TRUE(w->packProject(program + "/out.tvr"));
        EXPECT_EQ(shown->keyBoardPara().sPicturePath, picture);
        EXPECT_EQ(cutKey->keyBoardPara().sPicturePath, cut);

        ASSERT_EQ(w->readPackedProject(program + "/out.tvr", program + "/back.xdh"), QString());
        // The subfolder takes the project name set above, demo.xdh, not the name of out.tvr or
        // back.xdh. The PNG comes back with its extension in capitals, while the GIF keeps its
        // name.
        EXPECT_EQ(filesBelow(program + "/Picture"), (QStringList{"demo.xdh/cut.gif", "demo.xdh/key.PNG"}));
        EXPECT_EQ(readFile(program + "/Picture/demo.xdh/cut.gif"), cutBytes);

        QFile back(program + "/back.xdh");
        ASSERT_TRUE(back.open(QIODevice::ReadOnly));
        const QByteArray bytes = back.readAll();
        StoredProject read;
        ASSERT_TRUE(read.read(bytes));
        ASSERT_EQ(read.scenes.size(), 1);
        QStringList paths;
        for (QGraphicsItem *item : read.scenes.first()->TopItems())
            if (auto *key = dynamic_cast<KeyBoardItem *>(item))
                paths << key->keyBoardPara().sPicturePath;
        // Sorting makes the comparison independent of the order in which the scene lists its
        // items.
        paths.sort();
        EXPECT_EQ(paths, (QStringList{QStringLiteral("Picture/demo.xdh/cut.gif"), QStringLiteral("Picture/demo.xdh/key.PNG")}));
    }
    // The window is already destroyed here, at the end of the inner block. Leaving the folder
    // comes before the temporary directory is removed, since Windows does not delete a process's
    // current directory.
    QDir::setCurrent(oldDir);
}
