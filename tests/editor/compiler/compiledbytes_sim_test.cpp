// The compiled bytes of a fixed project stay what they were: the project of every item kind,
// with overlapping items, compiled with compressed and with uncompressed pictures, gives files
// whose checksums were taken from the compile before it was made faster. A change that alters
// a compiled byte on purpose updates these sums with its reason.

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include "compiledwriter.h"
#include "compilefixture.h"
#include "seedproject.h"
#include "systemrecords.h"

#include <cstddef>
#include <cstring>
#include <iterator>

namespace {

QStringList checksums(const QString &folder)
{
    QStringList sums;
    const QDir dir(folder + QStringLiteral("/compile"));
    for (const QFileInfo &info : dir.entryInfoList(QDir::Files, QDir::Name)) {
        // The archives and download bundles carry the compile's time; their contents are the
        // files summed here. The project copy is the saved project that the upload package holds.
        const QString name = info.fileName();
        if (info.suffix() == QLatin1String("tvn") || info.suffix() == QLatin1String("tvr")
            || name == QLatin1String("compile.bin") || name == QLatin1String("Usbload.bin")
            || name == QLatin1String("prj.bin"))
            continue;
        QFile file(info.filePath());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QByteArray bytes = file.readAll();
        if (name == QLatin1String("SysPara.dat") && bytes.size() >= qsizetype(offsetof(SysParaRecord, compileTime) + sizeof(CompileTime)))
            std::memset(bytes.data() + offsetof(SysParaRecord, compileTime), 0, sizeof(CompileTime));
        sums << name + QLatin1Char(' ')
                    + QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
    }
    return sums;
}

// The screen pictures, and the pictures of items on the page's top or left edge, hold the page's
// fill there since the editor's page frame stays out of them.
const char *const kUncompressed[] = {
            "AddrPara.dat fbaf48ec981a5eecdb57b929fdd426e8",
            "AlarmMuti.dat 2071d1b7ee02aad9189f81c66bfbe830",
            "AlarmPara.dat 3457a45dc0f7e6c4b554495d33f9cfa3",
            "Collect.dat 0fe7303a6aa0c091775b1fb2506b7a00",
            "ControlPara.dat 7fb949f4dccd81359340bc8ba17ea18f",
            "ControlPixel0.dat d3369d7f75aa897433bdf8eec276979c",
            "ControlPixel1.dat a4cca1a79b698f414b08ab78a7c44fc6",
            "ControlPixel2.dat 71609bd12bbc4c956791aadd3bfd5b64",
            "Curve.dat b55b41058e19d81033a978c783b00963",
            "MarcoVar.dat d41d8cd98f00b204e9800998ecf8427e",
            "Message.dat d41d8cd98f00b204e9800998ecf8427e",
            "Recipe.dat 5b285e0e548c1c7c60ccae32ea808d36",
            "SheetPara.dat b8ba74b5444a9f5f53b981f8b092d23b",
            "SheetPixel.dat 0f8310cdbda6cfa4dd6afc01c0141dd7",
            "SimMessage.dat 40a1ad9766fafcb7010c21a7eea49431",
            "SysPara.dat 264673f1730365e8d418045d5fbecb18",
            "load.bin 618a497f8929de1064558ca8427563cd",
};

const char *const kCompressed[] = {
            "AddrPara.dat fbaf48ec981a5eecdb57b929fdd426e8",
            "AlarmMuti.dat 2071d1b7ee02aad9189f81c66bfbe830",
            "AlarmPara.dat 3457a45dc0f7e6c4b554495d33f9cfa3",
            "Collect.dat 0fe7303a6aa0c091775b1fb2506b7a00",
            "ControlPara.dat 7fb949f4dccd81359340bc8ba17ea18f",
            "ControlPixel.dat c733c21598daaf7915fd7d75e25601fa",
            "Curve.dat b55b41058e19d81033a978c783b00963",
            "MarcoVar.dat d41d8cd98f00b204e9800998ecf8427e",
            "Message.dat d41d8cd98f00b204e9800998ecf8427e",
            "PicLenPara.dat 0180514ac56809ed4cf79b4669d3a132",
            "Recipe.dat 5b285e0e548c1c7c60ccae32ea808d36",
            "SheetPara.dat b8ba74b5444a9f5f53b981f8b092d23b",
            "SheetPixel.dat 7b0ffbbb79364983a1cf07d1093d3d6b",
            "SimMessage.dat 40a1ad9766fafcb7010c21a7eea49431",
            "SysPara.dat 264673f1730365e8d418045d5fbecb18",
            "load.bin 618a497f8929de1064558ca8427563cd",
};

QStringList expected(const char *const *sums, std::size_t count)
{
    QStringList list;
    for (std::size_t i = 0; i < count; ++i)
        list << QString::fromLatin1(sums[i]);
    return list;
}

TEST(CompiledBytes, TheProjectOfEveryKindCompilesToTheSameBytes)
{
    g_bEnglish = 1;
    for (int usbKind : {0, 1}) {
        SimWorkDir dir;
        QStringList log;
        ASSERT_TRUE(seedproject::compileEveryKind(usbKind, QString::fromStdString(dir.path()), &log))
            << log.join(QLatin1Char('\n')).toStdString();
        const QStringList sums = checksums(QString::fromStdString(dir.path()));
        if (usbKind)
            EXPECT_EQ(sums, expected(kCompressed, std::size(kCompressed))) << sums.join(QLatin1Char('\n')).toStdString();
        else
            EXPECT_EQ(sums, expected(kUncompressed, std::size(kUncompressed))) << sums.join(QLatin1Char('\n')).toStdString();
    }
    g_bEnglish = 0;
}

} // namespace
