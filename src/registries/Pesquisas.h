// The searches of the registries kept on the grid with alternating row
// colours (contacts, production staff, foremen and builders): "Descrição:"
// above the text box Edit3, the grid EvDBGrid3D2, a transaction of the
// dialog's own.
#pragma once

#include "forms/Pesquisa.h"

namespace cadastro {

inline pesquisa::Desenho pesquisaEmGradeAlternada(const QString& legenda)
{
    pesquisa::Desenho d;
    d.legenda = legenda;
    d.rotulo = QStringLiteral("Descrição:");
    d.nomeTexto = QStringLiteral("Edit3");
    d.nomeGrade = QStringLiteral("EvDBGrid3D2");
    d.gradeAlternada = true;
    d.transacaoPropria = true;
    return d;
}

}  // namespace cadastro
