/*
 * Applies one click on a print-option box and whatever it sets off in the others. mudaCaixa builds
 * an Interlock over the caller's options, muda stores the new state, and reage runs that box's
 * rule, which calls muda again for the boxes it drives. The options change in place, while the
 * item order, the refusal and the panel state gather in efeito.
 */
#include "sales/CaixasOpcoes.h"

namespace sales {

namespace {

bool& campo(OpcoesImpressao& o, Caixa c)
{
    switch (c) {
    case Caixa::Dois: return o.variante2;
    case Caixa::Tres: return o.variante3;
    case Caixa::Quatro: return o.variante4;
    case Caixa::Cinco: return o.juntaItens;
    case Caixa::Seis: return o.layoutAmbientes;
    case Caixa::ImagemPadrao: return o.imagemPadrao;
    case Caixa::ImagemAmpliada: return o.imagemAmpliada;
    case Caixa::Texto: return o.texto;
    case Caixa::Valores: return o.valores;
    }
    return o.variante2;
}

class Interlock {
public:
    Interlock(OpcoesImpressao& o, bool modelo4) : o_(o), modelo4_(modelo4) {}

    // Changes a box; its rule runs only when its state really changes.
    void muda(Caixa c, bool v)
    {
        bool& f = campo(o_, c);
        // Ends the recursion: unticking "4" unticks "6", whose rule unticks "4" again and stops
        // here. The state must therefore be stored before reage runs.
        if (f == v) return;
        f = v;
        reage(c, v);
    }

    EfeitoCaixa efeito;

private:
    void reage(Caixa c, bool v)
    {
        switch (c) {
        case Caixa::Dois:
            if (v) {
                muda(Caixa::Tres, false);
                muda(Caixa::Quatro, false);
            }
            break;
        case Caixa::Tres:
        case Caixa::Texto:
        case Caixa::Valores:
            // "Texto" and "Valores" run the rule of "3" on its present state.
            if (o_.variante3) {
                // Changes something only when the options came in with "3" ticked beside "2" or
                // "4".
                muda(Caixa::Dois, false);
                muda(Caixa::Quatro, false);
            }
            break;
        case Caixa::Quatro:
            if (v) {
                muda(Caixa::Dois, false);
                muda(Caixa::Tres, false);
            } else {
                muda(Caixa::Seis, false);
            }
            break;
        case Caixa::Cinco:
            efeito.ordemItens = v ? kOrdemAmbiente : kOrdemAmbienteJunta;
            efeito.agrupamento = v;
            break;
        case Caixa::Seis:
            if (!modelo4_) {
                // Unticking needs no model; only ticking is refused.
                if (v) {
                    // Put back directly, so a refused tick leaves "4", the item order and the
                    // panel as they were.
                    o_.layoutAmbientes = false;
                    efeito.recusada = true;
                }
                break;
            }
            efeito.ordemItens = kOrdemAmbienteJunta;
            efeito.agrupamento = v;
            // Ticking "2" reaches this with v false through "4", so it also hides the grouping
            // panel.
            muda(Caixa::Quatro, v);
            break;
        case Caixa::ImagemPadrao:
            if (v) muda(Caixa::ImagemAmpliada, false);
            break;
        case Caixa::ImagemAmpliada:
            if (v) muda(Caixa::ImagemPadrao, false);
            break;
        }
    }

    OpcoesImpressao& o_;
    bool modelo4_;
};

}  // namespace

EfeitoCaixa mudaCaixa(OpcoesImpressao& opcoes, Caixa caixa, bool marcada, bool modelo4)
{
    Interlock i(opcoes, modelo4);
    i.muda(caixa, marcada);
    return i.efeito;
}

// The cast only lets campo serve a read; nothing is written.
bool marcada(const OpcoesImpressao& opcoes, Caixa caixa) { return campo(const_cast<OpcoesImpressao&>(opcoes), caixa); }

}  // namespace sales
