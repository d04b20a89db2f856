#ifndef MACRODATAAREA_H
#define MACRODATAAREA_H

#include <QString>

// The read-write memory a macro built for the panel takes at its RW base: its initialised
// data (copied there from behind the code when the macro starts) and its zero-filled data.
// Each macro of a project build owns kAreaBytes from its RW base; the next macro's data
// follows right behind, so a macro that needs more would write into it on the panel.
struct MacroDataArea
{
    static constexpr qint64 kAreaBytes = 1024;

    bool read = false; // false: the linker output could not be read as a 32-bit ARM ELF file
    qint64 dataBytes = 0;
    qint64 bssBytes = 0;

    qint64 total() const { return dataBytes + bssBytes; }

    // The writable sections the linker placed in the file at path (the macro's ".axf"), from
    // its section headers. A file that is short, damaged or no such ELF file reads as not read.
    static MacroDataArea ofLinkerOutput(const QString &path);
};

#endif
