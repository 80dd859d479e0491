// The slab window's print command and what its printouts read of it.
#include "sales/U_Vendasd.h"

#include "data/Operacao.h"
#include "data/Sessao.h"
#include "data/U_DM.h"
#include "kit/ui/DBGrid.h"
#include "sales/Composicao.h"
#include "sales/Parcelas.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using kit::db::Query;

namespace {

QString campo(Query& q, const char* c) { return q.fieldByName(c).asString(); }

}  // namespace

sales::DadosImpressao TF_Vendasd::tiraDadosImpressao()
{
    sales::DadosImpressao d;
    const sales::Cabecalho& c = doc.cabecalho;
    d.pedido = RadioButton2->isChecked();
    d.numero = Edit1->text();
    d.dataTexto = MaskEdit1->text();
    d.codigoSolicitante = Edit5->text();
    d.nome = Edit2->text();
    d.prazoEntrega = c.prazoEntrega;
    d.obs = c.obs;
    d.totalVendas = doc.totais.totalVendas;
    d.desconto = doc.totais.desconto;
    d.ipi = doc.totais.frete;
    d.totalGeral = doc.totais.totalGeral;
    d.acrescimo = doc.totais.terceirizado;
    d.dataMovimento = c.data;
    d.usuarioMovimento = c.usuario;
    d.nOrigem = c.pedidoOrigem;
    d.arquiteto = c.cliente;
    d.usuario = usuario();
    // Each print option as the window holds it now.
    d.caixas.medidas = doc.opcoes.medidas;
    d.caixas.totalPorItem = doc.opcoes.totalPorItem;
    d.caixas.unidade = doc.opcoes.unidade;
    d.caixas.m2 = doc.opcoes.m2;
    d.caixas.quantidades = doc.opcoes.quantidades;
    d.caixas.valorUnitario = doc.opcoes.valorUnitario;
    d.caixas.texto = doc.opcoes.texto;
    d.caixas.semLogomarca = doc.opcoes.semLogomarca;
    d.caixas.valores = doc.opcoes.valores;
    d.caixas.variante2 = doc.opcoes.variante2;
    d.caixas.variante3 = doc.opcoes.variante3;
    d.caixas.variante4 = doc.opcoes.variante4;
    d.caixas.juntaItens = doc.opcoes.juntaItens;
    d.caixas.layoutAmbientes = doc.opcoes.layoutAmbientes;
    d.caixas.imagemPadrao = doc.opcoes.imagemPadrao;
    d.caixas.imagemAmpliada = doc.opcoes.imagemAmpliada;

    kit::db::Transaction& tr = Consulta;
    // The plan as the user's rows hold it now, by number (1, 2, ..., 10, 11).
    doc.parcelas = sales::lePlano(Transtemp, usuario());
    d.parcelas = doc.parcelas;
    if (c.codigo > 0) {
        // The saved header: what the window keeps of it may lag behind.
        Query m(tr.database(), &tr);
        m.setSql("select DATA, USUARIO, OP, N_ORIGEM, ARQUITETO, OBRA, CONTATO, ENGENHEIRO, ENDERECO, COMPLEMENTO, "
                 "BAIRRO, CIDADE, CEP, UF, TELEFONE from MOVIMENTO where CODIGO = :C");
        m.setParam("C", c.codigo);
        m.open();
        if (!m.eof()) {
            if (!m.fieldByName("DATA").isNull()) d.dataMovimento = m.fieldByName("DATA").asDate();
            if (!m.fieldByName("USUARIO").isNull()) d.usuarioMovimento = campo(m, "USUARIO");
            d.op = campo(m, "OP");
            d.nOrigem = campo(m, "N_ORIGEM");
            d.arquiteto = campo(m, "ARQUITETO");
            d.obra = campo(m, "OBRA");
            d.contato = campo(m, "CONTATO");
            d.engenheiro = campo(m, "ENGENHEIRO");
            d.endereco = campo(m, "ENDERECO");
            d.complemento = campo(m, "COMPLEMENTO");
            d.bairro = campo(m, "BAIRRO");
            d.cidade = campo(m, "CIDADE");
            d.cep = campo(m, "CEP");
            d.uf = campo(m, "UF");
            d.telefone = campo(m, "TELEFONE");
        }
    }
    if (!c.codcli.isEmpty()) {
        Query q(tr.database(), &tr);
        q.setSql("select * from CLIENTES where CLI_NUMERO = :N");
        q.setParam("N", c.codcli);
        q.open();
        if (!q.eof()) {
            auto& k = d.cliente;
            k.numero = campo(q, "CLI_NUMERO");
            k.nome = campo(q, "CLI_NOME");
            k.cpf = campo(q, "CLI_CPF");
            k.rg = campo(q, "CLI_RG");
            k.telefone = campo(q, "CLI_TELEFONE");
            k.celular = campo(q, "CLI_CELULAR");
            k.fax = campo(q, "CLI_FAX");
            k.endereco = campo(q, "CLI_ENDERECO");
            k.num = campo(q, "CLI_NUM");
            k.numNulo = q.fieldByName("CLI_NUM").isNull();
            k.bairro = campo(q, "CLI_BAIRRO");
            k.cidade = campo(q, "CLI_CIDADE");
            k.uf = campo(q, "CLI_UF");
            k.contato = campo(q, "CLI_CONTATO");
            k.email = campo(q, "CLI_EMAIL");
        }
    }
    d.vendedor.nome = DBLookupComboBox1->currentText();
    if (Qy_Funciona.active()) {
        for (Qy_Funciona.first(); !Qy_Funciona.eof(); Qy_Funciona.next()) {
            if (campo(Qy_Funciona, "NOME") != d.vendedor.nome) continue;
            auto& v = d.vendedor;
            v.email = campo(Qy_Funciona, "EMAIL");
            v.celular = campo(Qy_Funciona, "CELULAR");
            v.endEmp = campo(Qy_Funciona, "END_EMP");
            v.bairroEmp = campo(Qy_Funciona, "BAIRRO_EMP");
            v.cepEmp = campo(Qy_Funciona, "CEP_EMP");
            v.cidadeEmp = campo(Qy_Funciona, "CIDADE_EMP");
            v.teleEmp = campo(Qy_Funciona, "TELE_EMP");
            break;
        }
    }
    if (!Qy_Param.active()) Qy_Param.open();
    d.controle = campo(Qy_Param, "CONTROLE");
    d.diasEntrega = Qy_Param.fieldByName("DIAS_ENTREGA").asInt();
    d.frase = campo(Qy_Param, "FRASE");
    d.nvias = Qy_Param.fieldByName("NVIAS").asInt();
    Query t(tr.database(), &tr);
    t.setSql("select ORCAMENTO, COND_PGTO from TEXTOS order by CODIGO");
    t.open();
    if (!t.eof()) {
        d.textoOrcamento = campo(t, "ORCAMENTO");
        d.textoCondPgto = campo(t, "COND_PGTO");
    }
    return d;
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
    sales::ConfiguracaoImpressao cfg;
    cfg.pedido = campo(Qy_Param, "PEDIDO");
    cfg.controle = campo(Qy_Param, "CONTROLE");
    cfg.nDiasLim = Qy_Param.fieldByName("N_DIAS_LIM").asInt();
    cfg.romaneio = campo(Qy_Param, "ROMANEIO");
    cfg.resumo = campo(Qy_Param, "RESUMO");
    cfg.checkL = campo(Qy_Param, "CHECK_L");
    const QString& libera = data::sessao().usuario.libera;
    cfg.direitoResumo = libera.size() >= 107 && libera.at(106) == QLatin1Char('S');
    cfg.ehPedido = RadioButton2->isChecked();
    cfg.terceirizado = doc.totais.terceirizado;
    const sales::PlanoImpressao plano = sales::planoDeImpressao(cfg);

    impressao_ = tiraDadosImpressao();
    if (plano.compoeDocumento) {
        data::Operacao op(Transtemp, {}, "Houve erro na gravação!");
        sales::compoeSalas(op.transacao(), usuario());
        sales::compoeLinhas(op.transacao(), usuario());
        op.conclui();
        if (!plano.documento.isEmpty()) sales::abreImpresso(plano.documento, this, *this);
    }
    {
        data::Operacao op(Transtemp, {}, "Houve erro na gravação!");
        sales::compoeResumo(op.transacao(), usuario());
        op.conclui();
    }
    if (plano.resumo) sales::abreImpresso(QStringLiteral("TF_Resumod"), this, *this);
    doc.totais.mesesFinanciamento = 0;
    if (plano.checkList) sales::abreImpresso(QStringLiteral("TF_Check_L"), this, *this);
}
