// The second macro form's pieces of the build thread: the check of a compiled class against
// its recorded digest, and the rewriting of writes to a variable object's value member "v"
// into calls of the object's methods. The patterns keep the old expression semantics on
// purpose (minimal matching, a dot that crosses line ends).
#include "macrocmptrd.h"

#include "devicemd5.h"

#include <QDebug>
#include <QRegExp>

// True only when the class file gives a non-empty digest equal to the recorded one. The emptiness
// test matters because two empty digests would compare equal. The path is relative, so the result
// depends on the process's current directory.
bool MacroCmptrd::isClassUpToDate(const QString &name, const QByteArray &md5)
{
    qDebug().noquote() << "old md5 :" << QLatin1Char('"') + QString::fromLatin1(md5.toHex()) + QLatin1Char('"');
    const QByteArray now = getFileMd5(QStringLiteral("sdmacro/ml/class/jml/") + name + QStringLiteral(".class"));
    qDebug().noquote() << "new md5 :" << QLatin1Char('"') + QString::fromLatin1(now.toHex()) + QLatin1Char('"');
    return !now.isEmpty() && now == md5;
}

namespace {

// QRegExp has no per-quantifier lazy syntax, so minimal matching is set on the whole object and
// applies to each quantifier in the pattern.
QRegExp minimalPattern(const QString &pattern)
{
    QRegExp rx(pattern, Qt::CaseSensitive, QRegExp::RegExp);
    rx.setMinimal(true);
    return rx;
}

// The replacement of an assignment M (from the "." to its ";").
QString assignmentCall(const QString &m)
{
    // The first "=" splits M, and the character before it picks the method. For ".v[2]+=5;" the
    // right side is "5", the operator "+" and the result ".add(2,5);"; ".v=5;" has no index and
    // gives ".setValue(-1,5);".
    const int e = m.indexOf(QLatin1Char('='));
    const QString right = m.mid(e + 1, m.size() - e - 2);
    const QChar op = e > 0 ? m.at(e - 1) : QChar();
    QString two, one;
    if (op == QLatin1Char('+')) {
        two = QStringLiteral(".add(%1,%2);");
        one = QStringLiteral(".add(-1,%1);");
    } else if (op == QLatin1Char('-')) {
        two = QStringLiteral(".plus(%1,%2);");
        one = QStringLiteral(".plus(-1,%1);");
    } else if (op == QLatin1Char('*')) {
        two = QStringLiteral(".multiply(%1,%2);");
        one = QStringLiteral(".multiply(-1,%1);");
    } else if (op == QLatin1Char('/')) {
        two = QStringLiteral(".divide(%1,%2);");
        one = QStringLiteral(".divide(-1,%1);");
    } else {
        two = QStringLiteral(".setValue(%1,%2);");
        one = QStringLiteral(".setValue(-1,%1);");
    }
    QRegExp indexed = minimalPattern(QStringLiteral("\\.\\s*[v]\\s*\\[.*\\]\\s*[\\+|\\-|\\*|\\/]?[=]"));
    if (indexed.indexIn(m) < 0)
        return one.arg(right);
    const QString found = indexed.cap(0);
    const int open = found.indexOf(QLatin1Char('['));
    const int close = found.lastIndexOf(QLatin1Char(']'));
    // Both arguments go in with one arg() call, so a "%1" inside the index text is not taken for a
    // placeholder.
    return two.arg(found.mid(open + 1, close - open - 1), right);
}

// Turns ".v[3]++" into ".increase(3)" and ".v--" into ".decrease(-1)", -1 again standing for a
// missing index. The templates carry no ";", unlike those of assignmentCall(), because the match
// ends before it.
QString stepCall(const QString &m, bool increment)
{
    QRegExp indexed = minimalPattern(QStringLiteral("\\.\\s*[v]\\s*\\[.*\\]"));
    QString index = QStringLiteral("-1");
    if (indexed.indexIn(m) >= 0) {
        const QString found = indexed.cap(0);
        const int open = found.indexOf(QLatin1Char('['));
        const int close = found.indexOf(QLatin1Char(']'), open);
        index = found.mid(open + 1, close - open - 1);
    }
    return (increment ? QStringLiteral(".increase(%1)") : QStringLiteral(".decrease(%1)")).arg(index);
}

} // namespace

// Returns true when at least one write was replaced. On false the text may still differ, since
// block comments are removed before the search.
bool MacroCmptrd::convertJavaMacro(QString &text)
{
    if (text.isEmpty())
        return false;
    text = minimalPattern(QStringLiteral("\\/\\*.*\\*\\/")).removeIn(text);

    // The optional index may hold no brackets of its own, so a nested one such as ".v[a[0]]" is
    // not matched.
    const QString member = QStringLiteral("\\.\\s*[v]\\s*(\\[[^\\[\\]]*\\])?\\s*");
    const QString increment = QStringLiteral("((\\+\\+|\\-\\-)\\s*;?)");
    // The right side may not begin with "=", which keeps a comparison such as ".v == 3;" from
    // being read as an assignment.
    const QString plain = QStringLiteral("([^=\"][^\"]*)");
    // Takes quotes in pairs, so a ";" inside a string does not end the statement: ".v=\"a;b\";" is
    // matched up to its last character.
    const QString quoted = QStringLiteral("((([^=\"]*\"[^\"]*){2})+)");
    const QString assignment = QStringLiteral("([\\+|\\-|\\*|\\/]?[=]\\s*(%1|%2)\\s*;)").arg(plain, quoted);
    const QString alternatives = QStringLiteral("(%1|%2)").arg(increment, assignment);
    const QString write = QStringLiteral("%1%2").arg(member, alternatives);
    qDebug().noquote() << "regexp = " << QLatin1Char('"') + write + QLatin1Char('"');

    QRegExp rx = minimalPattern(write);
    bool changed = false;
    int pos = 0;
    int at;
    while ((at = rx.indexIn(text, pos)) >= 0) {
        const QString m = rx.cap(0);
        QString call;
        // Tested before the steps because a right side may contain them: ".v=i++;" becomes
        // ".setValue(-1,i++);".
        if (m.contains(QLatin1Char('=')))
            call = assignmentCall(m);
        else if (m.contains(QStringLiteral("++")))
            call = stepCall(m, true);
        else if (m.contains(QStringLiteral("--")))
            call = stepCall(m, false);
        else
            call = m;
        text.replace(at, m.size(), call);
        changed = true;
        // The search resumes behind the inserted call, whose length can differ from the match, so
        // replaced text is not scanned again.
        pos = at + call.size();
    }
    return changed;
}
