#ifndef COMPILEFILENAMES_H
#define COMPILEFILENAMES_H

#include <QString>

// The names every part of the editor uses for the compiled files, the firmware files and the
// built-in pictures. The compiled files live in the "compile" folder of the working folder
// (the program folder, which the editor makes its current folder); the names are relative
// to it, joined with "/".
namespace CompileFileNames {

constexpr char COMPILE_DIR[] = "compile";
// The marker file in the current folder while a compile for download or simulation is under
// way (the macro build and the simulator launcher clear it too).
constexpr char COMPILE_MARKER[] = "gEKip";

constexpr char SYSPARA_FILE[] = "compile/SysPara.dat";
constexpr char ADDRPARA_FILE[] = "compile/AddrPara.dat";
constexpr char CONTROLPARA_FILE[] = "compile/ControlPara.dat";
// Raw item pictures go to CONTROLPIXEL_FILE + scene index + ".dat", compressed ones to
// CONTROLPIXEL_FILE + ".dat".
constexpr char CONTROLPIXEL_FILE[] = "compile/ControlPixel";
constexpr char LOGOPIXEL_FILE[] = "compile/LogoPixel.dat";
constexpr char SHEETPIXEL_FILE[] = "compile/SheetPixel.dat";
constexpr char SHEETPARA_FILE[] = "compile/SheetPara.dat";
constexpr char MARCOVAR_FILE[] = "compile/MarcoVar.dat";
constexpr char MARCORUN_FILE[] = "compile/MarcoRun.dat";
constexpr char ALARMPARA_FILE[] = "compile/AlarmPara.dat";
constexpr char ALARMMUTI_FILE[] = "compile/AlarmMuti.dat";
constexpr char MESSAGE_FILE[] = "compile/Message.dat";
constexpr char COLLECT_FILE[] = "compile/Collect.dat";
constexpr char RECIPE_FILE[] = "compile/Recipe.dat";
constexpr char CURVE_FILE[] = "compile/Curve.dat";
constexpr char SIMMESSAGE_FILE[] = "compile/SimMessage.dat";
constexpr char PICLENPARA_FILE[] = "compile/PicLenPara.dat";
constexpr char UPLOAD_FILE[] = "compile/upLoad.tvr";
constexpr char LOADTVN_FILE[] = "compile/load.tvn";
constexpr char COMPILEBIN_FILE[] = "compile/compile.bin";

constexpr char FIRMWARE035_FILE[] = "Firmware/Tolvane035.bin";
constexpr char FIRMWARE043_FILE[] = "Firmware/Tolvane043.bin";
constexpr char FIRMWARE070_FILE[] = "Firmware/Tolvane070.bin";
constexpr char FONT_HZ_FILE[] = "Firmware/HZ.bin";
constexpr char FONT_HZ_SMALL_FILE[] = "Firmware/HZ_Small.bin";
constexpr char FONT_HZ_ASMALL_FILE[] = "Firmware/HZ_ASmall.bin";

// Built-in pictures, named without folder or extension.
constexpr char HMI_START_NAME[] = "PelrinHMI_Start";
constexpr char SETUP_NAME[] = "EKsetup_sarvela";
constexpr char QUICKMARK_NAME[] = "other_QuickMark";

// A file name of the compile folder ("SysPara.dat") as its relative path ("compile/SysPara.dat").
QString compilePath(const QString &fileName);

// A relative name from above, placed under a working folder; an empty folder means the
// current folder, which leaves the name as it is.
QString inWorkDir(const QString &workDir, const char *relativeName);

// The error of an item or screen record that could not be appended to its compiled file.
QString cannotWriteCompiledText(const QString &path);

} // namespace CompileFileNames

#endif
