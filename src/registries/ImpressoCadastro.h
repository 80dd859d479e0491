// The printed lists of the registries whose rows keep their address in the
// plain columns: the design of the printout lives with the list pattern in
// forms/; here, its choice window when the table orders by CODIGO or NOME.
#pragma once

#include "forms/RelacaoDeEnderecos.h"

namespace cadastro {

using relacao::Cabecalho;
using relacao::impressoDeEnderecos;

// The choice window `nome` ("Relação de ..." in `legenda`) over every row of
// `tabela`, in code order or alphabetical order; `consulta` is the statement
// it opens with.
inline relacao::DesenhoJanela janelaDeEnderecos(const QString& nome, const QString& legenda, const QString& tabela,
                                                const QString& consulta)
{
    relacao::DesenhoJanela d;
    d.nome = nome;
    d.legenda = legenda;
    d.consulta = consulta;
    d.selecao = QStringLiteral("SELECT * FROM %1 ").arg(tabela);
    d.ordemCodigo = QStringLiteral("Order By CODIGO");
    d.ordemNome = QStringLiteral("Order By NOME");
    d.rotuloCodigo = QStringLiteral("Em Ordem de Código");
    d.rotuloNome = QStringLiteral("Em Ordem Alfabética");
    return d;
}

}  // namespace cadastro
