/*
 * Builds one snapshot of a quote or order for the printouts, reading in the caller's transaction
 * and writing nothing. dadosImpressao first fills the snapshot from the document model, then lets
 * the small readers above it add or replace fields from MOVIMENTO, CLIENTES, FUNCIONARIOS, PARAM
 * and TEXTOS. The order matters: the saved header has to come after the model's values it
 * replaces, and the seller's name has to be set before the seller's row can be looked up. A reader
 * that finds no row returns quietly and leaves its part of the snapshot as it was.
 */
#include "sales/Impressao.h"

#include "kit/text/Text.h"
#include "sales/LeituraDeColunas.h"
#include "sales/Parcelas.h"

using kit::db::Query;

namespace sales {

namespace {

QString campo(Query& q, const char* c) { return q.fieldByName(c).asString(); }

// The saved header: what the window keeps of it may lag behind.
void leCabecalhoSalvo(kit::db::Transaction& tr, int codigo, DadosImpressao& d)
{
    Query m(tr.database(), &tr);
    m.setSql("select DATA, USUARIO, OP, N_ORIGEM, ARQUITETO, OBRA, CONTATO, ENGENHEIRO, ENDERECO, COMPLEMENTO, "
             "BAIRRO, CIDADE, CEP, UF, TELEFONE from MOVIMENTO where CODIGO = :C");
    m.setParam("C", codigo);
    m.open();
    if (m.eof()) return;
    // A null DATA or USUARIO must not wipe the value dadosImpressao has already copied from the
    // model, so these two are tested before they are assigned.
    if (!m.fieldByName("DATA").isNull()) d.dataMovimento = m.fieldByName("DATA").asDate();
    if (!m.fieldByName("USUARIO").isNull()) d.usuarioMovimento = campo(m, "USUARIO");
    using D = DadosImpressao;
    leColunas(m, d,
              {{"OP", &D::op}, {"N_ORIGEM", &D::nOrigem}, {"ARQUITETO", &D::arquiteto}, {"OBRA", &D::obra},
               {"CONTATO", &D::contato}, {"ENGENHEIRO", &D::engenheiro}, {"ENDERECO", &D::endereco},
               {"COMPLEMENTO", &D::complemento}, {"BAIRRO", &D::bairro}, {"CIDADE", &D::cidade}, {"CEP", &D::cep},
               {"UF", &D::uf}, {"TELEFONE", &D::telefone}});
}

void leCliente(kit::db::Transaction& tr, const QString& numero, ClienteImpressao& k)
{
    Query q(tr.database(), &tr);
    q.setSql("select * from CLIENTES where CLI_NUMERO = :N");
    q.setParam("N", numero);
    q.open();
    if (q.eof()) return;
    using K = ClienteImpressao;
    leColunas(q, k,
              {{"CLI_NUMERO", &K::numero}, {"CLI_NOME", &K::nome}, {"CLI_CPF", &K::cpf}, {"CLI_RG", &K::rg},
               {"CLI_TELEFONE", &K::telefone}, {"CLI_CELULAR", &K::celular}, {"CLI_FAX", &K::fax},
               {"CLI_ENDERECO", &K::endereco}, {"CLI_NUM", &K::num}, {"CLI_BAIRRO", &K::bairro},
               {"CLI_CIDADE", &K::cidade}, {"CLI_UF", &K::uf}, {"CLI_CONTATO", &K::contato}, {"CLI_EMAIL", &K::email}});
    // Kept apart from num so that a printout can tell a client without a house number by the
    // column itself.
    k.numNulo = q.fieldByName("CLI_NUM").isNull();
}

// The seller of the document among the sales staff (FUNCIONARIOS of sector
// "1", the list the window offers).
void leVendedor(kit::db::Transaction& tr, VendedorImpressao& v)
{
    // The name is the search key: without one there is nothing to look up, and the contact fields
    // keep their defaults.
    if (v.nome.isEmpty()) return;
    Query q(tr.database(), &tr);
    q.setSql("select EMAIL, CELULAR, END_EMP, BAIRRO_EMP, CEP_EMP, CIDADE_EMP, TELE_EMP from FUNCIONARIOS "
             "where SETOR = '1' and NOME = :N");
    q.setParam("N", v.nome);
    q.open();
    if (q.eof()) return;
    using V = VendedorImpressao;
    leColunas(q, v,
              {{"EMAIL", &V::email}, {"CELULAR", &V::celular}, {"END_EMP", &V::endEmp}, {"BAIRRO_EMP", &V::bairroEmp},
               {"CEP_EMP", &V::cepEmp}, {"CIDADE_EMP", &V::cidadeEmp}, {"TELE_EMP", &V::teleEmp}});
}

void leConfiguracao(kit::db::Transaction& tr, DadosImpressao& d)
{
    Query p(tr.database(), &tr);
    p.setSql("select CONTROLE, DIAS_ENTREGA, FRASE, NVIAS from PARAM");
    p.open();
    if (!p.eof()) {
        d.controle = campo(p, "CONTROLE");
        d.diasEntrega = p.fieldByName("DIAS_ENTREGA").asInt();
        d.frase = campo(p, "FRASE");
        d.nvias = p.fieldByName("NVIAS").asInt();
    }
    Query t(tr.database(), &tr);
    // The first row by CODIGO supplies both texts; further rows are not read.
    t.setSql("select ORCAMENTO, COND_PGTO from TEXTOS order by CODIGO");
    t.open();
    if (!t.eof()) {
        d.textoOrcamento = campo(t, "ORCAMENTO");
        d.textoCondPgto = campo(t, "COND_PGTO");
    }
}

}  // namespace

DadosImpressao dadosImpressao(kit::db::Transaction& tr, const Documento& doc, const Contexto& ctx)
{
    const Cabecalho& c = doc.cabecalho;
    DadosImpressao d;
    d.pedido = c.baixado;
    d.entrada = doc.totais.entrada;
    d.numero = numeroNaTela(doc);
    d.dataTexto = kit::text::formatDate(c.data);
    d.codigoSolicitante = c.codcli;
    d.nome = c.nomcli;
    d.prazoEntrega = c.prazoEntrega;
    d.obs = c.obs;
    d.totalVendas = doc.totais.totalVendas;
    d.desconto = doc.totais.desconto;
    // Names change on the way: totais.frete travels as ipi, and totais.terceirizado below as
    // acrescimo. Follow this mapping when tracing a printed figure back to the window.
    d.ipi = doc.totais.frete;
    d.totalGeral = doc.totais.totalGeral;
    d.acrescimo = doc.totais.terceirizado;
    // From here to arquiteto these are the values of a document not yet saved; leCabecalhoSalvo
    // may replace them below.
    d.dataMovimento = c.data;
    d.usuarioMovimento = c.usuario;
    d.nOrigem = c.pedidoOrigem;
    d.arquiteto = c.cliente;
    d.usuario = ctx.usuario;
    d.caixas = doc.opcoes;
    d.janela = ctx.tipo == TipoDocumento::Produtos ? JanelaDocumento::Produtos : JanelaDocumento::Chapas;
    // The plan as the user's rows hold it now, by number (1, 2, ..., 10, 11).
    d.parcelas = lePlano(tr, ctx.usuario);
    // A code of 0 means no stored header exists yet, so the model's values stand.
    if (c.codigo > 0) leCabecalhoSalvo(tr, c.codigo, d);
    if (!c.codcli.isEmpty()) leCliente(tr, c.codcli, d.cliente);
    d.vendedor.nome = c.vendedor;
    leVendedor(tr, d.vendedor);
    leConfiguracao(tr, d);
    return d;
}

}  // namespace sales
