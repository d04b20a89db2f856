#include "downloadhost.h"

#include "downloadinputs.h"

#include <QCoreApplication>
#include <QMetaObject>

DownloadHost *g_downloadHost = nullptr;

void takeHostInputs(DownloadInputs &in)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;
    // The host is asked on the GUI thread, where it lives and may have gone meanwhile.
    QMetaObject::invokeMethod(
        app,
        [&in] {
            if (g_downloadHost)
                in = g_downloadHost->downloadInputs();
        },
        Qt::BlockingQueuedConnection);
}
