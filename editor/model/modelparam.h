#ifndef MODELPARAM_H
#define MODELPARAM_H

#include <QString>

// A panel model's parameters and limits, read from the model catalogue's parameter file. Each
// field is filled from the XML element of the same name; a default record (every number 0,
// every flag false, every text empty) stands for a model the catalogue does not hold. Sizes
// are in bytes.
class ModelParam
{
public:
    qint32 Device = 0;           // model code the panel reports in the download handshake
    qint32 USB = 0;              // hardware family: 0 raw pictures, 1 and 2 compressed pictures
    qint32 TransBuf = 0;         // piece size of the font file download
    qint32 UploadSize = 0;       // largest packed project kept for upload
    qint32 Pagenocolect = 0;     // largest page memory of a screen, no data collection
    qint32 Pagecolect = 0;       // the same with data collection groups
    qint32 SigleScreen = 0;      // largest compressed item pictures of one screen; <= 0 no check
    qint32 SigleScreenBK = 0;    // largest background picture of one screen; <= 0 no check
    qint32 macrofileSize = 0;    // largest compiled macro file
    qint32 SiglecontrolSize = 0;
    qint32 maxScreen = 0;        // most screens of a project
    qint32 maxControl = 0;       // most items on one screen
    qint32 controlFileSize = 0;  // largest compiled item picture file
    qint32 controlParaFileSize = 0; // largest compiled item record file
    qint32 screenFileSize = 0;   // largest compiled screen picture file
    qint32 addrRange = 0;        // largest number of the internal registers lb, lw and rwi
    qint32 gifFrames = 0;        // most frames of a GIF picture
    qint32 MfbStates = 0;        // most states of a multi-state setting page
    qint32 MonitorStates = 0;    // most states of the monitor page
    qint32 collectMaxsize = 0;
    qint32 collectMaxlength = 0;
    qint32 collectMen = 0;
    bool buseSPI = false;
    bool bDataHL = false;
    bool bgb2312 = false;        // the panel shows GB2312 text
    quint32 macroRWEntry = 0;    // read-write base of the first macro; each further one 0x400 on
    quint32 macrogetData = 0;    // table of pointers to the macro variables
    quint32 macroEntry = 0;      // load address of the first macro
    QString macroEntryStr;       // the same as hexadecimal digits
    QString guilib;              // library of a single macro build
    QString guilibT;             // library of the project's macro build
    QString script;              // script library of the project's macro build
    QString macroLB;             // address of the pointer to the panel's bit memory
    QString macroLW;             // ... to its word memory
    QString macroRWI;            // ... to its RWI memory
    QString HzFile;              // font file in "Firmware"
    QString fbottomFile;         // firmware file in "Firmware"
    QString cbottomFile;         // name of the firmware copy in the compile folder
    QString offlineExe;          // program in "offlineSimulation"
    QString onlineExe;           // program in "onlineSimulation"
    QString com1Suffix;          // ending of a driver file name for a link on COM1
    QString com2Suffix;          // ... on COM2
    QString drivePath;           // folder prefix of the driver files
    QString startScreen;         // default start-screen picture
};

#endif
