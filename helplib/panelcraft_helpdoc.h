#ifndef PANELCRAFT_HELPDOC_H
#define PANELCRAFT_HELPDOC_H

#include <QString>

// The one export of the help library. Returns the viewer command line that opens the help
// page of a topic. The language flag is accepted for the caller's convenience and has no
// effect: both languages share one help file.
extern "C" __attribute__((visibility("default"))) QString Panelcraft_HelpDoc(int topic, int english);

// Signature of the export, for callers that resolve it at run time.
using PanelcraftHelpDocFn = QString (*)(int, int);

#endif
