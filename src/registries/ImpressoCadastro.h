// The printed lists of the registries whose rows keep their address in the
// plain columns (CODIGO, ENDERECO, BAIRRO, CEP, CIDADE, UF): the design of
// such a list from its title, its name column and its heading options (the
// caller adds the lines of each block), and of its choice window when the
// table orders by CODIGO or NOME.
#pragma once

#include "forms/Relacoes.h"

namespace cadastro {

struct Cabecalho {
    bool empresaSublinhada = true;
    bool comPagina = true;
    bool regraNoPe = false;
};

inline relacao::DesenhoImpresso impressoDeEnderecos(const QString& titulo, const QString& colunaNome, Cabecalho c)
{
    relacao::DesenhoImpresso d;
    d.titulo = titulo;
    d.empresaSublinhada = c.empresaSublinhada;
    d.comPagina = c.comPagina;
    d.regraNoPe = c.regraNoPe;
    d.colunaCodigo = QStringLiteral("CODIGO");
    d.colunaNome = colunaNome;
    d.colunaEndereco = QStringLiteral("ENDERECO");
    d.colunaBairro = QStringLiteral("BAIRRO");
    d.colunaCep = QStringLiteral("CEP");
    d.colunaCidade = QStringLiteral("CIDADE");
    d.colunaUf = QStringLiteral("UF");
    return d;
}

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
