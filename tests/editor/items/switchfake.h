// The main window as a switch sees it: the project's stream versions, languages, macros and
// screens, and the compile's context and record file.
#ifndef SWITCHFAKE_H
#define SWITCHFAKE_H

#include <QFile>
#include <QStringList>

#include "macrolib.h"
#include "mainwindowservices.h"
#include "plcaddr.h"
#include "qvisableitem.h"
#include "sysparameter.h"
#include "tvndatastream.h"

// Stands in for the main window by installing itself as g_mainServices on construction and
// resetting that to null on destruction. It does not restore an earlier value, so one fake lives
// at a time, and it is declared before the items of a test so that it is destroyed after them. The
// services hand out pointers to its public members, and a test changes those members directly to
// steer what a switch sees.
class SwitchFake : public MainWindowServices
{
public:
    SwitchFake()
    {
        sys.model.languageCount = 1;
        g_mainServices = this;
    }
    ~SwitchFake() override { g_mainServices = nullptr; }

    int newItemId() override { return 0; }
    bool reserveItemId(int, bool) override { return true; }
    QUndoStack *undoStack() override { return nullptr; }
    QGraphicsView *mainView() override { return nullptr; }
    bool isCompiling() const override { return false; }
    QGraphicsItem *pendingItem() const override { return nullptr; }
    void setModified() override {}
    void selectScene(EditedScene *) override {}
    void PreviewWindow() override {}
    void OnSingleClickItem() override {}
    void AddItemToScene() override {}
    void addItemToTree(QGraphicsItem *) override {}
    void upDatetreeScreenItem() override {}
    void removeTreeEntriesOfItems(const QList<QGraphicsItem *> &) override {}
    void emitInformation(QString text, MSG_TYPE) override { messages << text; }

    QVector<TvnDrawScene *> *scenes() override { return &sceneList; }
    SysParameter *sysParam() override { return &sys; }
    QVector<MacroLib> *macroLibs() override { return &macros; }
    bool compileOk() const override { return ok; }
    void setCompileOk(bool value) override { ok = value; }
    ItemCompileContext *compileContext() override { return &context; }
    // Appends to a real file; a path under a missing folder fails as a full disk would.
    bool writeBufToFile(const void *data, int length, const QString &, bool truncate) override
    {
        QFile file(recordPath);
        // WriteOnly empties an existing file, while Append creates a missing one and writes at its
        // end.
        if (!file.open(truncate ? QIODevice::WriteOnly : QIODevice::Append))
            return false;
        return file.write(static_cast<const char *>(data), length) == length;
    }
    AddressCheckContext addressCheckContext() override
    {
        AddressCheckContext c;
        // The context points into sys and does not copy the links, so it must not outlive the
        // fake.
        c.links = &sys.links;
        c.addrRange = 9999;
        return c;
    }
    int streamVersion() const override { return version; }
    int openedFileVersion() const override { return opened; }

    void addMacro(const QString &name, bool compiled)
    {
        MacroLib lib;
        lib.libName = name;
        lib.isMacro = true;
        lib.setCompiled(compiled);
        macros.append(lib);
    }

    SysParameter sys;
    QVector<TvnDrawScene *> sceneList;
    QVector<MacroLib> macros;
    ItemCompileContext context;
    QString recordPath;
    QStringList messages;
    bool ok = true;
    // The form saved and the form read back hang on these two numbers, so a test that sets one
    // sets the other to the same value.
    int version = 114;
    int opened = 114;
};

// Joins register and number: ("LB", 7) gives the text "LB7" with address type 0. Any register
// other than "LB" gets type 1, as in "LW12".
inline PlcAddr internalAddr(const QString &reg, int number)
{
    PlcAddr a;
    a.sRegister = reg;
    a.sNumber = QString::number(number);
    a.sText = reg + a.sNumber;
    a.nAddrType = reg == QLatin1String("LB") ? 0 : 1;
    return a;
}

#endif
