#ifndef USERFOLDERS_H
#define USERFOLDERS_H

#include <QString>

// The folders and paths the user last chose, where the editor's file and picture choices start
// next time. They live for the run of the program (the main window keeps them).
class UserFolders
{
public:
    virtual ~UserFolders() = default;

    // The folder the picture file dialogs start from: the last chosen GIF's folder or picture
    // (m_strLastPicPath).
    virtual QString lastPicturePath() const { return QString(); }
    virtual void setLastPicturePath(const QString &path) { (void)path; }
    // The picture path last shown or chosen by a picture choice of the editor (m_sPicturePath).
    virtual QString picturePath() const { return QString(); }
    virtual void setPicturePath(const QString &path) { (void)path; }
    // The folder of the picture libraries and start pictures (m_sHomePath).
    virtual QString pictureLibraryDir() const { return QString(); }
    virtual void setPictureLibraryDir(const QString &path) { (void)path; }
    // The folder the other file dialogs start from (m_sDialogDir).
    virtual QString lastFileDir() const { return QString(); }
    virtual void setLastFileDir(const QString &path) { (void)path; }
    // The firmware folder or file of the last upgrade of this run (m_sUpgradePath).
    virtual QString upgradePath() const { return QString(); }
    virtual void setUpgradePath(const QString &path) { (void)path; }
};

// The user's folders, or null while there is no main window.
extern UserFolders *g_userFolders;

#endif
