// The download images written on the GUI thread once a compile has ended.

#include "compilethrd.h"

#include "mainwindow.h"

bool CompileThrd::writeLoadBin(const QString &path)
{
    Q_UNUSED(path);
    return true;
}

bool CompileThrd::writeUsbLoad(const QString &path)
{
    Q_UNUSED(path);
    return true;
}

void CompileThrd::packLoadArchive()
{
}

void CompileThrd::packCompileBin()
{
}

QStringList CompileThrd::driverFilePaths() const
{
    return QStringList();
}

QStringList CompileThrd::driverFileNames() const
{
    return QStringList();
}
