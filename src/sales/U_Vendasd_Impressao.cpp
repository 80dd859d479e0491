// The slab window's print command and what its printouts read of it.
#include "sales/U_Vendasd.h"

#include "data/Operacao.h"
#include "data/Rights.h"
#include "kit/ui/DBGrid.h"
#include "sales/Composicao.h"
#include "sales/Impressao.h"
#include "sales/LeituraDeColunas.h"

#include <QPushButton>

void TF_Vendasd::tiraDadosImpressao()
{
    impressao_ = sales::dadosImpressao(Transtemp, doc, contexto());
    doc.parcelas = impressao_.parcelas;
}

void TF_Vendasd::BitBtn6Click()
{
    // The grid lets go of the list while the compositions rewrite the work
    // rows, and takes it again however the command ends.
    BitBtn6->setEnabled(false);
    DBGrid1->setEnabled(false);
    struct Volta {
        TF_Vendasd* w;
        ~Volta()
        {
            w->recarregaItens();
            w->DBGrid1->setEnabled(true);
            w->BitBtn6->setEnabled(true);
        }
    } volta{this};

    if (!Qy_Param.active()) Qy_Param.open();
    using C = sales::ConfiguracaoImpressao;
    C cfg;
    sales::leColunas(Qy_Param, cfg,
                     {{"PEDIDO", &C::pedido}, {"CONTROLE", &C::controle}, {"ROMANEIO", &C::romaneio},
                      {"RESUMO", &C::resumo}, {"CHECK_L", &C::checkL}},
                     {}, {{"N_DIAS_LIM", &C::nDiasLim}});
    cfg.direitoResumo = rights::PosicaoLiberada(107);
    cfg.ehPedido = doc.cabecalho.baixado;
    cfg.terceirizado = doc.totais.terceirizado;
    const sales::PlanoImpressao plano = sales::planoDeImpressao(cfg);

    tiraDadosImpressao();
    if (plano.compoeDocumento) {
        compoeSalas(true);
        if (!plano.documento.isEmpty()) sales::abreImpresso(plano.documento, this, *this);
    }
    compoeResumo();
    if (plano.resumo) sales::abreImpresso(QStringLiteral("TF_Resumod"), this, *this);
    doc.totais.mesesFinanciamento = 0;
    if (plano.checkList) sales::abreImpresso(QStringLiteral("TF_Check_L"), this, *this);
}
