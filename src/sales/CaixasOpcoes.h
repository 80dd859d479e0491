// The interlocks of the print-option boxes of the quote windows.
//
// Ticking or unticking one box may change others, and each change runs the
// rule of the box it changed, as if that box had been clicked: ticking "6"
// ticks "4", which unticks "2" and "3". The rules work on the document's
// print options; the window shows the result and reorders its item list
// when asked to.
#pragma once

#include "sales/Documento.h"

#include <QString>

#include <optional>

namespace sales {

enum class Caixa { Dois, Tres, Quatro, Cinco, Seis, ImagemPadrao, ImagemAmpliada, Texto, Valores };

inline const QString kOrdemAmbienteJunta = QStringLiteral("Order By Ambiente,junta,cod1");
inline const QString kOrdemAmbiente = QStringLiteral("Order By Ambiente,cod1");
inline const QString kLayoutSoModelo4 = QStringLiteral(
    "Para acionar esta opção, vá no parametro do sistema, na guia Imp. Orç/Ped, marque a opção Imp. Orç. Mod. 4");

struct EfeitoCaixa {
    QString ordemItens;     // not empty: reopen the working item list in this order, first row current
    bool recusada = false;  // "6" refused: the settings are not on model 4 (show kLayoutSoModelo4)
    // Set: the print grouping panel (the items' join codes) is shown (true,
    // its code field focused) or hidden (false); empty: it stays as it is.
    std::optional<bool> agrupamento;
};

// The box `caixa` has become `marcada` (a click). `modelo4`: the window's
// settings row has N_DIAS_LIM 4, the only model the room layout serves.
EfeitoCaixa mudaCaixa(OpcoesImpressao& opcoes, Caixa caixa, bool marcada, bool modelo4);

// The state of a box in the options.
bool marcada(const OpcoesImpressao& opcoes, Caixa caixa);

}  // namespace sales
