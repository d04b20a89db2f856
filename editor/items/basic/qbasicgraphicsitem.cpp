/*
 * Keeps the permission record of a Basic shape and leaves its stored form to writeSecurity and
 * readSecurity; compiling it adds nothing.
 */
#include "qbasicgraphicsitem.h"

void QBasicGraphicsItem::setSecurity(const ItemSecurity &security)
{
    m_security = security;
}

ItemSecurity QBasicGraphicsItem::getSecurity() const
{
    return m_security;
}

void QBasicGraphicsItem::compile(int, int *, int)
{
}

void QBasicGraphicsItem::saveSecurity(QDataStream &out)
{
    writeSecurity(out, m_security);
}

void QBasicGraphicsItem::loadSecurity(QDataStream &in)
{
    readSecurity(in, m_security);
}
