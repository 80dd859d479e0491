/*
 * Walks SQL text from left to right, passing over quoted texts and comments in one jump so that a
 * colon or terminator inside them has no effect. spanEnd finds where such a stretch ends;
 * parseParams and splitSqlScript ask it at each position and take a result beyond that position as
 * text to skip. parseParams copies both kinds through, while splitSqlScript keeps quoted texts and
 * drops comments.
 */
#include "kit/db/SqlLexer.h"

#include "kit/db/Db.h"

namespace kit::db::sql {

int spanEnd(const QString& sql, int i, Span* kind)
{
    const int n = static_cast<int>(sql.size());
    if (kind) *kind = Span::None;
    if (i >= n) return i;
    const QChar c = sql[i];
    if (c == '\'' || c == '"') {
        int j = i + 1;
        while (j < n) {
            if (sql[j] == c) {
                // A doubled quote is stepped over as a pair: in 'a''b' from 0, the quotes at 2 and
                // 3 are skipped, the one at 5 closes, and 6 is returned.
                if (j + 1 < n && sql[j + 1] == c) { j += 2; continue; }
                break;
            }
            ++j;
        }
        if (kind) *kind = Span::Quoted;
        return std::min(j + 1, n);
    }
    if (c == '-' && i + 1 < n && sql[i + 1] == '-') {
        const int j = static_cast<int>(sql.indexOf('\n', i));
        if (kind) *kind = Span::Comment;
        return j < 0 ? n : j;
    }
    if (c == '/' && i + 1 < n && sql[i + 1] == '*') {
        const int j = static_cast<int>(sql.indexOf(QLatin1String("*/"), i + 2));
        if (kind) *kind = Span::Comment;
        return j < 0 ? n : j + 2;
    }
    return i;
}

QString parseParams(const QString& sql, std::vector<QString>& names)
{
    QString out;
    out.reserve(sql.size());
    const int n = static_cast<int>(sql.size());
    int i = 0;
    while (i < n) {
        const int end = spanEnd(sql, i);
        if (end > i) {
            out += sql.mid(i, end - i);
            i = end;
            continue;
        }
        const QChar c = sql[i];
        if (c == ':' && i + 1 < n && (sql[i + 1].isLetter() || sql[i + 1] == '_')) {
            int j = i + 1;
            while (j < n && (sql[j].isLetterOrNumber() || sql[j] == '_' || sql[j] == '$')) ++j;
            // A repeated name is pushed again, keeping one entry per "?" for binding by position.
            names.push_back(sql.mid(i + 1, j - i - 1).toUpper());
            out += '?';
            i = j;
            continue;
        }
        out += c;
        ++i;
    }
    return out;
}

}  // namespace kit::db::sql

namespace kit::db {

QStringList splitSqlScript(const QString& script)
{
    QStringList out;
    QString term = QStringLiteral(";");
    QString cur;
    const int n = static_cast<int>(script.size());
    int i = 0;
    while (i < n) {
        sql::Span kind;
        const int end = sql::spanEnd(script, i, &kind);
        if (end > i) {
            // Quoted texts stay whole; comments go.
            if (kind == sql::Span::Quoted) cur += script.mid(i, end - i);
            i = end;
            continue;
        }
        if (QStringView(script).mid(i).startsWith(term)) {
            const int len = static_cast<int>(term.size());
            const QString stmt = cur.trimmed();
            // "SET TERM ^" is not output: what follows its 8 characters, "^", becomes the
            // terminator from here on.
            if (stmt.startsWith(QLatin1String("SET TERM"), Qt::CaseInsensitive)) term = stmt.mid(8).trimmed();
            else if (!stmt.isEmpty()) out << stmt;
            cur.clear();
            i += len;
            continue;
        }
        cur += script[i];
        ++i;
    }
    const QString rest = cur.trimmed();
    // A last statement needs no terminator.
    if (!rest.isEmpty()) out << rest;
    return out;
}

}  // namespace kit::db
