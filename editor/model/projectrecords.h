#ifndef PROJECTRECORDS_H
#define PROJECTRECORDS_H

#include <QMap>
#include <QString>
#include <QVector>

#include "modelparam.h"
#include "projectversion.h"

class MacroLib;
class MacroVar;
class ProjectInfo;
class ProjectSysData;
class QGraphicsItem;
class SerialMakerEntry;
class SysParameter;
class TvnDrawScene;

// The open project's records as every part of the editor reads and edits them: its system
// parameters, system data, creation record, macros, scenes, the versions it was read in, and
// the catalogues the project is checked against. The main window owns all of it and serves it;
// tests serve a fake. The defaults stand for a main window without a project.
class ProjectRecords
{
public:
    virtual ~ProjectRecords() = default;

    // The system parameters, the project's system data and its creation record (m_pSysParameter,
    // m_pProjectSysData, m_pNewProjectInfo); null without a project.
    virtual SysParameter *sysParam() { return nullptr; }
    virtual ProjectSysData *projectData() { return nullptr; }
    virtual ProjectInfo *projectInfo() { return nullptr; }
    // The project's macro library (m_macroLibs) in project order and its global macro
    // variables; null without a project.
    virtual QVector<MacroLib> *macroLibs() { return nullptr; }
    virtual QVector<MacroVar> *globalMacroVars() { return nullptr; }

    // The scene list (every screen, window and custom keyboard, in project order), the index of
    // the current one and the scene at that index; null or 0 without a project.
    virtual QVector<TvnDrawScene *> *scenes() { return nullptr; }
    virtual int currentScene() const { return 0; }
    virtual void setCurrentScene(int index) { (void)index; }
    virtual TvnDrawScene *currentDrawScene() { return nullptr; }
    // The start screen's scene (startScene), and whether the system parameters ask for a start
    // picture and name its file.
    virtual TvnDrawScene *logoScene() { return nullptr; }
    virtual bool hasStartPicture() const { return false; }

    // Marks the project changed.
    virtual void setModified() = 0;

    // The project stream version that item records are read or written in (m_nFileVersion: the
    // version of the file being read, the current one while writing), and the version the open
    // project was read from.
    virtual int streamVersion() const { return PROJECT_FILE_VERSION; }
    virtual int openedFileVersion() const { return PROJECT_FILE_VERSION; }

    // Set when the multi-language dialog changed the project's languages since it opened.
    virtual bool languagesChanged() const { return false; }
    virtual void setLanguagesChanged(bool changed) { (void)changed; }

    // --- The catalogues the editor read at start: panel models by name, serial drivers by
    // maker and the makers' display labels. Empty without a main window.
    // The catalogue record of a panel model (exact name); the all-empty record for a name the
    // catalogue does not hold.
    virtual ModelParam getModelInfo(const QString &name) { (void)name; return ModelParam(); }
    virtual const QMap<QString, ModelParam> *modelCatalogue() const { return nullptr; }
    virtual const QVector<SerialMakerEntry> *serialDrivers() const { return nullptr; }
    virtual const QMap<QString, QString> *serialMakerLabels() const { return nullptr; }
    // The UsbKind of the project's panel model as the model catalogue gives it (0 without one).
    virtual int panelUsbKind() const { return 0; }

    // --- editor/items/functions
    // A copy of the template library's item that a reference ("<template index>-<item name>")
    // names, for the caller to own; null when no template scene or item answers it.
    virtual QGraphicsItem *findTemplateItem(const QString &reference)
    {
        (void)reference;
        return nullptr;
    }
};

// The open project's records, or null while there is no main window.
extern ProjectRecords *g_projectRecords;

#endif
