// Releases by password in the quote windows: a document discount above the
// last commission band and an architect percentage above its limit need a
// master's password; unlocking the instalment grid needs any user's.
//
// The password is one bound question to the server; no user's password is
// ever read by the program. The rest are plain functions over the totals.
#pragma once

#include "kit/db/Db.h"
#include "sales/Documento.h"
#include "sales/Totais.h"

#include <QString>

namespace sales {

inline const QString kUsuarioNaoLocalizado = QStringLiteral("Usuario Não Localizado");
inline const QString kContinuaSemDesconto = QStringLiteral("Usuario Não Autorizado... Continua a Venda");
inline const QString kIndiceNaoAutorizado = QStringLiteral("Indice Não Autorizado...Continuar com indice = 0.00");
inline const QString kInformeArquiteto = QStringLiteral("É Obrigatório Informar o Nome do Arquiteto");

// Whose password was typed. When several users share it, a master among
// them answers for it.
enum class Senha { NaoLocalizada, NaoMaster, Master };
Senha consultaSenha(kit::db::Transaction& tr, const QString& senha);

// Any user's password unlocks the instalment grid.
inline bool liberaGradeDeParcelas(Senha s) { return s != Senha::NaoLocalizada; }

// Leaving "Desconto (%)": the discount amount of that percentage of the
// sales total (the amount's own exit then applies the bands).
inline void descontoDoPercentual(Totais& t) { t.desconto = t.descontoPercentual * t.totalVendas / 100; }

// The reduction of a released discount's commission: the bands of the
// discount exit with one more at or above the last limit, a later band
// overriding an earlier one; below the first limit none.
double redutorLiberado(const FaixasComissao& f, double percentualDesconto);

// Leaving the discount release's password field. `lembrado` is what the
// discount exit kept; `continuaSemDesconto` is the non-master's answer to
// kContinuaSemDesconto (asked only then).
enum class FimLiberacao {
    Liberado,    // the discount stays; the save is allowed again
    Desfeito,    // the discount is undone; the save is allowed again
    Pendente,    // the panel closes, the discount and reduced commission stay and the save stays refused
};
FimLiberacao liberaDesconto(Totais& t, const FaixasComissao& f, const SaidaDesconto& lembrado, Senha s,
                            bool continuaSemDesconto);

// An architect percentage needs a password above LIMIRT; LIMIRT 0 or less
// sets no limit.
inline bool arquitetoPedeSenha(double percentual, double limiteSemSenha)
{
    return limiteSemSenha > 0 && percentual > limiteSemSenha;
}

// Leaving the architect release's password field: whether the panels
// close, and the percentage that holds (`continuaComZero` is the
// non-master's answer to kIndiceNaoAutorizado).
struct FimArquiteto {
    bool fechaPaineis = true;
    double percentual = 0;
};
FimArquiteto liberaArquiteto(double percentual, Senha s, bool continuaComZero);

}  // namespace sales
