// The one reading of SQL text that both the parameter parser and the script
// splitter share: where quoted texts and comments begin and end.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace kit::db::sql {

enum class Span { None, Quoted, Comment };

// Where the quoted text or comment that starts at `i` ends (one past its
// last character; a line comment ends before its newline), or `i` itself
// when none starts there. Dialect 1 takes double quotes as string quotes
// too; a doubled quote stays inside the text; an unclosed one runs to the end.
int spanEnd(const QString& sql, int i, Span* kind = nullptr);

// The statement with every ":NAME" outside quotes and comments turned into
// "?"; the names, upper-cased, in order of appearance.
QString parseParams(const QString& sql, std::vector<QString>& names);

}  // namespace kit::db::sql
