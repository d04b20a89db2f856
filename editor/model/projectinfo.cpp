/*
 * Compares the creation record and moves it to and from the project stream. Writer and reader list
 * the stored fields in one shared order with no tags or version test, so both must change
 * together. The reader fills a copy and hands it over once the stream reports no error.
 */
#include "projectinfo.h"

// Fields that are not stored, such as modelNote and infoText4, count too, so a record read back
// into a new one can differ from the one saved.
bool ProjectInfo::operator==(const ProjectInfo &o) const
{
    return projectName == o.projectName && projectFolder == o.projectFolder && modelName == o.modelName
        && modelNote == o.modelNote && orientationText == o.orientationText && infoText1 == o.infoText1
        && linkLabel == o.linkLabel && linkName == o.linkName && infoText2 == o.infoText2
        && infoText3 == o.infoText3 && plcTypeText == o.plcTypeText && linkChoiceText == o.linkChoiceText
        && infoText4 == o.infoText4 && infoText5 == o.infoText5 && infoText6 == o.infoText6
        && infoText7 == o.infoText7 && firstScreenName == o.firstScreenName && screenColour1 == o.screenColour1
        && screenColour2 == o.screenColour2 && infoValue1 == o.infoValue1 && infoText8 == o.infoText8
        && infoFlag1 == o.infoFlag1 && infoFlag2 == o.infoFlag2 && infoValue2 == o.infoValue2;
}

QDataStream &operator<<(QDataStream &out, const ProjectInfo &i)
{
    out << i.projectName << i.projectFolder << i.modelName << i.orientationText << i.infoText1 << i.linkLabel
        << i.linkName << i.infoText2 << i.infoText3 << i.plcTypeText << i.linkChoiceText << i.firstScreenName
        << i.screenColour1 << i.screenColour2 << i.infoValue1 << i.infoText8 << i.infoFlag1 << i.infoFlag2
        << i.infoValue2;
    return out;
}

QDataStream &operator>>(QDataStream &in, ProjectInfo &target)
{
    // Starting from the target's values lets modelNote and infoText4 to infoText7 survive, since
    // the stream has nothing for them.
    ProjectInfo i = target;
    in >> i.projectName >> i.projectFolder >> i.modelName >> i.orientationText >> i.infoText1 >> i.linkLabel
        >> i.linkName >> i.infoText2 >> i.infoText3 >> i.plcTypeText >> i.linkChoiceText >> i.firstScreenName
        >> i.screenColour1 >> i.screenColour2 >> i.infoValue1 >> i.infoText8 >> i.infoFlag1 >> i.infoFlag2
        >> i.infoValue2;
    if (in.status() == QDataStream::Ok)
        target = i;
    return in;
}
