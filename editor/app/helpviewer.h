#ifndef HELPVIEWER_H
#define HELPVIEWER_H

#include <QString>

// What became of a help request: the viewer started, or why not. The help file and the viewer
// program are named so that the user can be told which one is missing.
struct HelpStart
{
    enum Outcome {
        Started,
        // The help file is not in the current folder; no viewer was started on it.
        FileMissing,
        // The viewer program could not be started, or the line named no help file.
        ViewerNotStarted,
    };
    Outcome outcome = ViewerNotStarted;
    QString helpFile; // absolute path, empty for a line of another form
    QString viewer;   // the viewer program of the settings
};

// The help library answers with the Windows viewer's command line,
// "hh.exe mk:@MSITStore:<help file>::/<page>". This starts the viewer program of the settings
// (key "help/viewer", xdg-open by default) on the help file of the current folder, with the page
// as an argument of its own, detached and without a shell. xdg-open opens one file and is given
// no page. A line of another form starts nothing, and neither does a help file that is not
// there: a viewer handed a missing file reports it nowhere the user looks.
HelpStart startHelpViewer(const QString &commandLine);

// The warning for a help request that opened nothing, in the interface language; empty when
// the viewer started.
QString helpStartMessage(const HelpStart &start);

#endif
