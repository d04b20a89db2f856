#ifndef RECIPECSV_H
#define RECIPECSV_H

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

// A recipe group as its CSV file holds it: ten label lines ("名称:" and the name, and so on),
// the recipe names, then one line per element with one field per recipe. The file is GB2312
// with CR LF line ends, or UTF-8 after a byte-order mark when GB2312 cannot hold one of its
// texts (a name such as "Größe"), so that nothing comes back as question marks; a field holding
// a comma, a double quote or a line break is quoted with its quotes doubled, so a spreadsheet
// reads and writes it unchanged.
struct RecipeCsvGroup
{
    QString name;
    QString description;
    int length = 1; // elements per recipe: the table's rows
    int count = 1;  // recipes: the table's columns
    QString dataTypeText;
    bool writeToPlc = false;
    QString writeAddr;
    bool readFromPlc = false;
    bool readFromPlcGiven = true; // false when the file's line for it has no colon
    bool sameAddr = false;
    QString readAddr;
    QStringList names;          // one per recipe
    QVector<QStringList> rows;  // one per element, each with one value per recipe
};

// Why a file was refused; the dialog tells each in its own words.
enum class RecipeCsvError { None, NameTooLong, Name, Description, Size, DataType, Damaged };

// The whole file, ready to be written.
QByteArray writeRecipeCsv(const RecipeCsvGroup &group);

// The records of a CSV text: one list of fields per line, a line break inside a quoted field
// kept in the field. An empty line gives an empty list.
QVector<QStringList> splitCsvRecords(const QString &text);

// What the file asks for, before the table is read: the label lines and the size it states.
// `typeItems` are the data type texts in index order; `dataType` gets the index of the file's.
RecipeCsvError readRecipeCsvHead(const QVector<QStringList> &records, const QStringList &typeItems,
                                 RecipeCsvGroup *group, int *dataType);

// The names and the first `rows` element lines, each cut to `columns` fields (missing fields
// give empty values).
RecipeCsvError readRecipeCsvTable(const QVector<QStringList> &records, int columns, int rows,
                                  RecipeCsvGroup *group);

#endif
