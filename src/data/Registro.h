// The program's log: a plain text file beside the executable,
// "zuv_deposito.log", where what the staff should not read in a message box
// goes (the server's own text behind a refusal, in English). Each entry is
// appended on a line of its own, after the date and time it was written.
//
//     data::registra(QStringLiteral("A conta 001 está sendo movimentada..."), e.what());
#pragma once

#include <QString>

namespace data {

inline const QString kArquivoDeLog = QStringLiteral("zuv_deposito.log");

// The log's path: the data module's executable folder, or the program's
// folder before the data module exists.
QString caminhoDoLog();

// Appends "dd/mm/yyyy hh:mm:ss  <oQue>: <detalhe>" (the detail's line breaks
// folded into blanks). Safe from several threads; a log that cannot be
// written is passed over, so logging never stops an operation.
void registra(const QString& oQue, const QString& detalhe);

// Points the log at another file (a test's); an empty path puts the folder
// of the executable back. Returns the previous setting.
QString defineCaminhoDoLog(const QString& caminho);

}  // namespace data
