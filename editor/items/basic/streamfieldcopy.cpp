/*
 * Copies typed fields from one data stream to another by decoding and encoding them again, which
 * moves the input past fields whose length is known only by reading them.
 */
#include "streamfieldcopy.h"

#include <QColor>
#include <QDataStream>
#include <QPainterPath>
#include <QPointF>
#include <QStringList>

#include "streamlists.h"

namespace {

template <class T>
void copyOne(QDataStream &in, QDataStream &out)
{
    // Value initialisation gives a number a defined zero to write if the read fails.
    T value{};
    in >> value;
    out << value;
}

} // namespace

void copyStreamFields(QDataStream &in, QDataStream &out, std::initializer_list<StreamField> fields)
{
    // A failed read does not end the loop: later fields are still written, and the failure stays
    // in the input's status for the caller.
    for (StreamField field : fields) {
        switch (field) {
        case StreamField::Int32: copyOne<qint32>(in, out); break;
        case StreamField::Bool: copyOne<bool>(in, out); break;
        case StreamField::Double: copyOne<double>(in, out); break;
        case StreamField::Float:
            // A float is stored at the stream's precision; copied at that precision it keeps
            // its bytes.
            if (in.floatingPointPrecision() == QDataStream::DoublePrecision)
                copyOne<double>(in, out);
            else
                copyOne<float>(in, out);
            break;
        case StreamField::String: copyOne<QString>(in, out); break;
        case StreamField::StringList: {
            QStringList list;
            // The list is read by the helper but written by Qt's operator, so both must use one
            // layout.
            readTextList(in, list);
            out << list;
            break;
        }
        case StreamField::Color: copyOne<QColor>(in, out); break;
        case StreamField::PointF: copyOne<QPointF>(in, out); break;
        case StreamField::Path: {
            QPainterPath path;
            readPainterPath(in, path);
            out << path;
            break;
        }
        }
    }
}
