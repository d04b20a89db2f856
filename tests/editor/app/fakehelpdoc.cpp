// A stand-in for the help library in the folder of the help test programs. Built with
// FAKE_HELP_EXPORT it answers like the real one, with the topic and language in the page name;
// without it, it carries no export at all.
#include <QString>

#ifdef FAKE_HELP_EXPORT
extern "C" __attribute__((visibility("default"))) QString Panelcraft_HelpDoc(int topic, int english)
{
    return QStringLiteral("hh.exe mk:@MSITStore:Panelcraft.chm::/topic%1_%2.htm").arg(topic).arg(english);
}
#else
extern "C" __attribute__((visibility("default"))) int Panelcraft_Other()
{
    return 0;
}
#endif
