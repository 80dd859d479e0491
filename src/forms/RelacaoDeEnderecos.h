// The printed lists of the registries whose rows keep their address in the
// plain columns (CODIGO, ENDERECO, BAIRRO, CEP, CIDADE, UF): the design of
// such a list from its title, its name column and its heading options; the
// caller adds the lines of each block.
#pragma once

#include "forms/Relacoes.h"

namespace relacao {

struct Cabecalho {
    bool empresaSublinhada = true;
    bool comPagina = true;
    bool regraNoPe = false;
};

inline DesenhoImpresso impressoDeEnderecos(const QString& titulo, const QString& colunaNome, Cabecalho c)
{
    DesenhoImpresso d;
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

}  // namespace relacao
