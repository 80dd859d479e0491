#include "sales/Impressao.h"

#include "kit/text/Text.h"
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

void leCliente(kit::db::Transaction& tr, const QString& numero, ClienteImpressao& k)
{
    Query q(tr.database(), &tr);
    q.setSql("select * from CLIENTES where CLI_NUMERO = :N");
    q.setParam("N", numero);
    q.open();
    if (q.eof()) return;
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

// The seller of the document among the sales staff (FUNCIONARIOS of sector
// "1", the list the window offers).
void leVendedor(kit::db::Transaction& tr, VendedorImpressao& v)
{
    if (v.nome.isEmpty()) return;
    Query q(tr.database(), &tr);
    q.setSql("select EMAIL, CELULAR, END_EMP, BAIRRO_EMP, CEP_EMP, CIDADE_EMP, TELE_EMP from FUNCIONARIOS "
             "where SETOR = '1' and NOME = :N");
    q.setParam("N", v.nome);
    q.open();
    if (q.eof()) return;
    v.email = campo(q, "EMAIL");
    v.celular = campo(q, "CELULAR");
    v.endEmp = campo(q, "END_EMP");
    v.bairroEmp = campo(q, "BAIRRO_EMP");
    v.cepEmp = campo(q, "CEP_EMP");
    v.cidadeEmp = campo(q, "CIDADE_EMP");
    v.teleEmp = campo(q, "TELE_EMP");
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
    d.ipi = doc.totais.frete;
    d.totalGeral = doc.totais.totalGeral;
    d.acrescimo = doc.totais.terceirizado;
    d.dataMovimento = c.data;
    d.usuarioMovimento = c.usuario;
    d.nOrigem = c.pedidoOrigem;
    d.arquiteto = c.cliente;
    d.usuario = ctx.usuario;
    d.caixas = doc.opcoes;
    d.janela = ctx.tipo == TipoDocumento::Produtos ? JanelaDocumento::Produtos : JanelaDocumento::Chapas;
    // The plan as the user's rows hold it now, by number (1, 2, ..., 10, 11).
    d.parcelas = lePlano(tr, ctx.usuario);
    if (c.codigo > 0) leCabecalhoSalvo(tr, c.codigo, d);
    if (!c.codcli.isEmpty()) leCliente(tr, c.codcli, d.cliente);
    d.vendedor.nome = c.vendedor;
    leVendedor(tr, d.vendedor);
    leConfiguracao(tr, d);
    return d;
}

}  // namespace sales
