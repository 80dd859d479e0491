// Issued post-dated cheques (PRED): the cheques of the depot's own
// accounts written by the payables write-off, open (BAIXA "0") until they
// are cleared ("1", with the clearing date). Each change takes the cheque
// as the window read it and writes only where it still holds that, in the
// statement that writes; nothing here commits.
#pragma once

#include "finance/cheques/MovimentoCheques.h"
#include "kit/db/Db.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace emitidos {

inline const QString kConfirmaBaixa = QStringLiteral("Confirma a Baixa?");
inline const QString kConfirmaExtorno = QStringLiteral("Cheque Baixado, Confirma o Extorno da Baixa?");
inline const QString kConfirmaExclusao = QStringLiteral("Excluir o registro?");
inline const QString kNaoEncontrado = QStringLiteral("Documento Não Encontrato");
inline const QString kSemRegistros = QStringLiteral("Não possui registros a serem impressos");
inline const QString kInformePeriodo = QStringLiteral("Informe o período antes de escolher a conta.");
inline const QString kDataBaixaInvalida = QStringLiteral("Informe uma data da baixa válida.");
// As a received cheque's: both move their state through cheques::mudaEstado.
inline const QString kJaBaixado = cheques::kJaBaixado;
inline const QString kNaoBaixado = cheques::kNaoBaixado;

enum class Estado { EmAberto, Baixados, Todos };

// Whether a stored BAIXA means open: only "0" does.
bool emAberto(const QVariant& baixa);

struct Consulta {
    QString sql;
    QVariantMap params;
};
// The cheques due from `de` to `ate` (both included) in the state, of one
// account when given, by due date.
Consulta lista(const QDate& de, const QDate& ate, Estado estado, const std::optional<QString>& conta = {});

// An issued cheque's clearing as the window shows it (data::linhaDe of its
// list): its state and clearing date. The clearing and its reversal take
// it as the window read it and write only where the cheque still holds
// both (cheques::mudaEstado): one cleared, reversed or cleared on another
// date at another workstation since, or gone, writes nothing
// (kit::db::RowChangedElsewhere).
inline const QStringList kColunasBaixa = {QStringLiteral("BAIXA"), QStringLiteral("DTBAIXA")};

// "0" -> "1" with the clearing date; a cheque not shown open is refused
// (kJaBaixado), as is an invalid date.
void baixa(kit::db::Transaction& tr, qint64 codigo, const QDate& data, const QVariantMap& lida);
// anything but "0" -> "0", the clearing date emptied; a cheque shown open
// is refused (kNaoBaixado).
void estorna(kit::db::Transaction& tr, qint64 codigo, const QVariantMap& lida);

// The columns of an issued cheque as the window shows it (data::linhaDe of
// its list), for its deletion.
inline const QStringList kColunasLidas = {"CLIENTE", "BANCO", "N_BANCO",   "AGENCIA", "CONTA",   "EMITENTE", "DATA",
                                          "PRED",    "DTVEN", "VALOR",     "DOCUMENTO", "DESTINO", "BAIXA",   "DTBAIXA"};
// Deletes cheque `codigo` as the window showed it (`lido`, the columns of
// kColunasLidas as read): one cleared, reversed, changed or deleted at
// another workstation since is left as it is (kit::db::RowChangedElsewhere).
void exclui(kit::db::Transaction& tr, qint64 codigo, const QVariantMap& lido);

}  // namespace emitidos
