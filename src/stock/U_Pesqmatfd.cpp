/*
 * Adapts the shared incremental search to products and adds a cost to what it hands back. Each
 * change of text runs Edit1Change, which rebuilds Query1 in place of the base class's own handler.
 * When a product is handed back, devolve reads the current row, asks custoProposto for a cost and
 * passes both to the purchase window.
 */
#include "stock/U_Pesqmatfd.h"

#include "kit/text/Text.h"
#include "kit/ui/Controls.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Seams.h"
#include "stock/U_Entradad.h"

#include <QLayout>
#include <QLineEdit>
#include <QPushButton>

TF_Pesqmatfd* F_Pesqmatfd = nullptr;

namespace {

pesquisa::Desenho desenhoDaJanela()
{
    pesquisa::Desenho d = pesquisa::desenhoDeTabela(
        "Pesquisa de Produtos", "PRODUTOS", {{"DESCRICAO", "Descrição"}, {"C_FABRICANTE", "Código Fabricante"}},
        "Descricao");
    // At show, only the slab products.
    d.consultaInicial = "Select * from PRODUTOS where LINHA = '1' Order By DESCRICAO";
    d.transacaoPropria = true;
    d.grade = {{"CODIGO"}, {"C_FABRICANTE", "COD. FABR."}, {"DESCRICAO"}};
    return d;
}

}  // namespace

TF_Pesqmatfd::TF_Pesqmatfd(QWidget* owner, int fornecedor)
    : pesquisa::PesquisaIncremental(owner, desenhoDaJanela()), fornecedor_(fornecedor)
{
    setObjectName("F_Pesqmatfd");
    setKeyPreviewMoves(KeyMoves::Enter);
    // This dialog's rebuild differs from the pattern's: by description it
    // lists only slab products.
    QObject::disconnect(Edit1, &QLineEdit::textChanged, this, nullptr);
    // Must come after the disconnect, which drops the textChanged links from Edit1 to this dialog
    // and could take this one too.
    kit::ui::onChange(Edit1, this, &TF_Pesqmatfd::Edit1Change);
    BitBtn1 = new QPushButton("&Sair", this);
    BitBtn1->setObjectName("BitBtn1");
    layout()->addWidget(BitBtn1);
    kit::ui::onClick(BitBtn1, this, &TF_Pesqmatfd::BitBtn1Click);
}

TF_Pesqmatfd::~TF_Pesqmatfd()
{
    if (F_Pesqmatfd == this) F_Pesqmatfd = nullptr;
}

void TF_Pesqmatfd::Edit1Change()
{
    const QString maiusculas = kit::text::upper(Edit1->text());
    if (maiusculas != Edit1->text()) {
        const int cursor = Edit1->cursorPosition();
        Edit1->setText(maiusculas);   // runs this handler again
        // setText leaves the cursor at the end, which would disturb typing in the middle of a
        // word.
        Edit1->setCursorPosition(cursor);
        // The nested call has already searched: "gra" becomes "GRA", and that call finds nothing
        // to change and runs the query.
        return;
    }
    Query1.close();
    Query1.clearSql();
    Query1.addSql(desenho().selecao);
    if (colunaPesquisada() == QLatin1String("DESCRICAO")) Query1.addSql("WHERE LINHA = '1'and UPPER(DESCRICAO) LIKE :N");
    else Query1.addSql("WHERE UPPER(C_FABRICANTE) LIKE :N");
    Query1.setParam("N", QLatin1Char('%') + maiusculas + QLatin1Char('%'));
    Query1.addSql(desenho().ordem);
    Query1.open();
    // At the end right after opening means that no row matched.
    if (Query1.eof()) kit::ui::prompts().message(pesquisa::kNenhumRegistro);
}

void TF_Pesqmatfd::BitBtn1Click() { close(); }

double TF_Pesqmatfd::custoProposto(int fornecedor, int produto, double custoDoProduto)
{
    kit::db::Query q(Query1.database(), Query1.transaction());
    q.setSql("Select first 1 VALOR from ENTRADA1 Where COD_FOR = :F and COD_PRO = :P Order By Codigo desc");
    q.setParam("F", fornecedor);
    q.setParam("P", produto);
    q.open();
    q.first();
    return q.eof() ? custoDoProduto : q.fieldByName("VALOR").asDouble();
}

void TF_Pesqmatfd::devolve(const QVariant& chave)
{
    if (!F_Entradad) return;
    // The supplier is the one given to the constructor; a later change in the purchase window is
    // not seen here.
    const double custo = custoProposto(fornecedor_, chave.toInt(), Query1.fieldByName("CUSTO").asDouble());
    F_Entradad->recebeProduto(chave, Query1.fieldByName("DESCRICAO").asString(), custo,
                              Query1.fieldByName("UN").asString());
}
