/*
 * Prepares an insert once, with the user bound for good, then runs it again for each row handed
 * in.
 */
#include "reports/Trabalho.h"

#include "data/Comandos.h"

#include <stdexcept>

namespace reports {

LinhasDeTrabalho::LinhasDeTrabalho(kit::db::Transaction& tr, const QString& tabela, const QStringList& colunas,
                                   int usuario)
    : q_(tr.database(), &tr), colunas_(colunas)
{
    // USUARIO joins a copy of the list, so colunas_ keeps only the caller's columns, the ones
    // grava counts and binds.
    q_.setSql(data::textoInsercao(tabela, QStringList(colunas) << QStringLiteral("USUARIO"), QStringLiteral("COD1")));
    q_.setParam("USUARIO", usuario);
}

void LinhasDeTrabalho::grava(const QVariantList& valores)
{
    if (valores.size() != colunas_.size()) throw std::invalid_argument("a value per column of the work row");
    for (int i = 0; i < colunas_.size(); ++i) q_.setParam(colunas_[i], valores[i]);
    q_.execSql();
}

}  // namespace reports
