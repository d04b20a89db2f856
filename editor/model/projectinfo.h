#ifndef PROJECTINFO_H
#define PROJECTINFO_H

#include <QColor>
#include <QDataStream>
#include <QString>

// What the new-project wizard chose for the project, kept with it near the end of the
// project file. A new record has every text empty, both colours invalid and every number
// and flag 0.
class ProjectInfo
{
public:
    bool operator==(const ProjectInfo &other) const;

    QString projectName;
    QString projectFolder;
    QString modelName;
    QString modelNote; // not stored
    QString orientationText;
    QString infoText1;
    QString linkLabel;
    QString linkName;
    QString infoText2;
    QString infoText3;
    QString plcTypeText;
    QString linkChoiceText;
    QString infoText4; // not stored
    QString infoText5; // not stored
    QString infoText6; // not stored
    QString infoText7; // not stored
    QString firstScreenName;
    QColor screenColour1;
    QColor screenColour2;
    qint32 infoValue1 = 0;
    QString infoText8;
    bool infoFlag1 = false;
    bool infoFlag2 = false;
    qint32 infoValue2 = 0;
};

QDataStream &operator<<(QDataStream &out, const ProjectInfo &info);
// Fills an existing record; fields that are not stored keep their values. A short stream
// fails and leaves the record as it was.
QDataStream &operator>>(QDataStream &in, ProjectInfo &info);

#endif
