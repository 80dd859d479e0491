// The code counters the counter utility sets (CODIFICADOR), the table each
// follows, and the utility's one write.
#pragma once

#include "kit/db/Db.h"

#include <QString>

#include <vector>

namespace codificacao {

// A counter, the table whose highest key it follows, and the query of the
// whole table in the order of that key (its last row holds the highest).
struct Contador {
    QString coluna;
    QString tabela;
    QString chave;
    QString consulta;
};

// The eighteen counters, in the order of the utility's fields.
const std::vector<Contador>& contadores();

// The highest key stored now in the counter's table (0 when it is empty).
qint64 maiorChave(kit::db::Transaction& tr, int contador);

// What a counter is to become: the highest key of its table (taken again by
// the write itself) or a value typed.
struct Novo {
    int contador;
    qint64 valor;
    bool daTabela;
};

// A counter the new value would take below what it holds now: codes already
// issued would come again.
struct Reducao {
    int contador;
    qint64 atual;
    qint64 novo;
};
std::vector<Reducao> reducoes(kit::db::Transaction& tr, const std::vector<Novo>& novos);

// Writes the counters in the caller's transaction: makes the counter row
// (row 1, nothing issued) when there is none, then sets each counter of
// `novos`. One not listed in `podeDiminuir` never goes below what it holds
// at that moment; one listed is lowered only while it still holds the
// value the user agreed to lower (`atual`), and refuses the whole write
// otherwise ("MARCAS mudou em outra estação depois de lido. Nada foi
// gravado.").
void grava(kit::db::Transaction& tr, const std::vector<Novo>& novos, const std::vector<Reducao>& podeDiminuir);

}  // namespace codificacao
