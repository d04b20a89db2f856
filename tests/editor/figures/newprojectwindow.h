// A real main window in a scratch settings folder, on a project that the New command made.
#ifndef NEWPROJECTWINDOW_H
#define NEWPROJECTWINDOW_H

#include "newbywizard.h"
#include "windowinsettings.h"

class FiguresInNewProject : public WindowInSettingsFolder
{
protected:
    void SetUp() override
    {
        WindowInSettingsFolder::SetUp();
        remakeWithDriverCatalogue();
        newByWizard(window.get(), QStringLiteral("Figures1"), QStringLiteral("ULK070"));
        ASSERT_FALSE(window->m_bNoProject);
    }
};

#endif
