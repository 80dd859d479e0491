// Occurrence bulletins (BOLETIM rows with CPD 0): a problem found at a
// client's site after a sale, with the installer involved and the employee
// who inspected it. The same table keeps each order's follow-up log (CPD 9),
// which the bulletins never list nor touch.
#pragma once

#include "kit/db/Db.h"

#include <QDate>
#include <QString>

namespace boletins {

inline const QString kInformeOcorrencia = QStringLiteral("É Obrigatório, Informar a Ocorrência");
inline const QString kInformeProfissional = QStringLiteral("É Obrigatório, Informar o Profissional");
inline const QString kInformeVistoriador = QStringLiteral("É Obrigatório, Informar o Vistoriador");
// COLOCADOR keeps this many characters of the installer's name.
inline constexpr int kTamanhoColocador = 30;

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

// Appends (codigo 0, returning the new key) or rewrites the bulletin; its
// follow-up text is written empty and CPD 0. A typed text the database
// cannot keep is refused naming its field.
qint64 grava(kit::db::Transaction& tr, const Boletim& b);
// Deletes the bulletin (never a follow-up row).
void exclui(kit::db::Transaction& tr, qint64 codigo);

}  // namespace boletins
