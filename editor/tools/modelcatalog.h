#ifndef MODELCATALOG_H
#define MODELCATALOG_H

#include "modeldesc.h"
#include "modelparam.h"

#include <QMap>
#include <QString>

class ModelSetup;
class QXmlStreamReader;

// The panel model catalogue: model descriptions and model parameters read from XML files of
// the current folder (the program folder), keyed by model name. Entries are only added; a
// name read a second time keeps its first record. GUI thread only.
class ModelCatalog
{
public:
    static constexpr char kDescFile[] = "EAmodel.dat";
    static constexpr char kParamFile[] = "EAmodelInfo.dat";

    // The program's one catalogue. Until the default description file has been read in full,
    // every call tries to read it again.
    static ModelCatalog &instance();

    // The program uses instance(); a catalogue of its own starts empty and loads nothing.
    ModelCatalog() = default;

    // The description map as it stands; loads nothing. A name it lacks gives a default record
    // through value().
    const QMap<QString, ModelDesc> &descMap() const { return m_descMap; }
    // The parameter map, after reading the parameter file (again).
    const QMap<QString, ModelParam> &paramMap();

    // Each reads one catalogue file into its map; true when the whole file was read. A file
    // that cannot be opened changes nothing; a broken one keeps the models read before the
    // damage.
    bool loadModelDescFile();
    bool loadModelParamFile();
    bool loadModelCatalogue(const QString &fileName);

    // Reads the model's edition description files in their order until the model's name is
    // in the description map.
    void findProjectModel(const ModelSetup &model);

    // Copies the catalogue texts of a model (size, resolution, screen, memories, supply and
    // ports) into a project's model record, as an opened project and a new one both hold them.
    static void applyModelTexts(const ModelDesc &desc, ModelSetup &model);

    // The root element an edition description file is expected to have, chosen from its name.
    static QString rootNameFor(const QString &fileName);

    // With the reader on the start tag of a Model element: read the model and add it to its
    // map. A model cut off by the end of the document or by damage is dropped.
    void readDescModel(QXmlStreamReader &reader);
    void readParamModel(QXmlStreamReader &reader);
    // With the reader on a start tag: read that element into its field of the record, when it
    // is one and its content is text.
    static void readDescElement(QXmlStreamReader &reader, ModelDesc &desc);
    static void readParamElement(QXmlStreamReader &reader, ModelParam &param);

private:
    // Reads the default description file unless it has been read in full before.
    void ensureDescLoaded();

    bool m_descLoaded = false;
    QMap<QString, ModelDesc> m_descMap;
    QMap<QString, ModelParam> m_paramMap;
};

#endif
