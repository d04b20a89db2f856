#ifndef HELPVIEWER_H
#define HELPVIEWER_H

#include <QString>

// The help library answers with the Windows viewer's command line,
// "hh.exe mk:@MSITStore:<help file>::/<page>". This starts the viewer program of the settings
// (key "help/viewer", xdg-open by default) on the help file of the current folder, with the page
// as an argument of its own, detached and without a shell. xdg-open opens one file and is given
// no page. Returns false, starting nothing, for a line of another form; otherwise whether the
// viewer started (a missing help file is the viewer's to report).
bool startHelpViewer(const QString &commandLine);

#endif
