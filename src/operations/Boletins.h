// Occurrence bulletins (BOLETIM rows with CPD 0): a problem found at a
// client's site after a sale, with the installer involved and the employee
// who inspected it. The same table keeps each order's follow-up log (CPD 9),
// which the bulletins never list nor touch.
#pragma once

#include "kit/db/Db.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace boletins {

inline const QString kInformeOcorrencia = QStringLiteral("É Obrigatório, Informar a Ocorrência");
inline const QString kInformeProfissional = QStringLiteral("É Obrigatório, Informar o Profissional");
inline const QString kInformeVistoriador = QStringLiteral("É Obrigatório, Informar o Vistoriador");
// COLOCADOR keeps this many characters of the installer's name: all of
// it, as wide as the column.
inline constexpr int kTamanhoColocador = 50;

struct Boletim {
    qint64 codigo = 0;       // 0: a new bulletin
    int pedido = 0;
    QDate data;
    int codcli = 0;
    QString cliente, endereco, vendedor;
    QString ocorrencia;
    int codcol = 0;
    QString colocador;
    int codven = 0;          // the inspector's employee code
    QString vistoriador;
};

// The columns of a bulletin the window shows and writes: what it keeps of
// the bulletin it shows (data::linhaDe, data::leLinha), as read.
const QStringList& colunas();

// Appends the bulletin (its codigo is ignored), its follow-up text empty
// and CPD 0; returns the new key. A typed text the database cannot keep is
// refused naming its field.
qint64 inclui(kit::db::Transaction& tr, const Boletim& b);
// Alters bulletin b.codigo, shown as `lido` (colunas() as read): only the
// columns whose value differs from `lido`, each where it still holds that
// value, the follow-up text emptied and CPD 0 as a new one has them. The
// same refusals as inclui(); a bulletin changed in one of those columns or
// deleted elsewhere meanwhile: kit::db::RowChangedElsewhere, nothing
// written.
void altera(kit::db::Transaction& tr, const Boletim& b, const QVariantMap& lido);
// Deletes the bulletin (never a follow-up row) as the window showed it
// (`lido`, colunas() as read): one changed or deleted elsewhere meanwhile is
// left as it is (kit::db::RowChangedElsewhere).
void exclui(kit::db::Transaction& tr, qint64 codigo, const QVariantMap& lido);

}  // namespace boletins
