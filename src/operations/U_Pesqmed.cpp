/*
 * Lists sale documents in one grid and the current document's items in another, and copies that
 * document into the measurement agenda on closing. The item query is not linked to the document
 * query: abreItens reopens it by hand after the list opens, after a search and after a click or
 * key release in the upper grid. The close paths set up here all end in FormClose, which reads the
 * current row before the queries and their transaction end.
 */
#include "operations/U_Pesqmed.h"

#include "data/Ligacao.h"
#include "data/U_DM.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Layout.h"
#include "kit/ui/Named.h"
#include "operations/U_Medicao.h"

#include <QLineEdit>
#include <QPushButton>

using kit::ui::named;

TF_Pesqmed* F_Pesqmed = nullptr;

TF_Pesqmed::TF_Pesqmed(QWidget* owner) : kit::ui::Form(owner)
{
    setCaption(QStringLiteral("Pesquisa de Endereço de Obra para Agenda de Medição"));
    // The three queries share one read-only transaction that ends by rollback, as the window
    // writes nothing.
    data::ligaSomenteLeitura(IBTransaction1, kit::db::EndAction::Rollback, {&Qy_Movimento, &Qy_Movimento1, &Qy_Amostra});
    Edit1 = named<QLineEdit>("Edit1", this);
    Ds_Movimento = new kit::ui::DataSource(this, &Qy_Movimento);
    Ds_Movimento1 = new kit::ui::DataSource(this, &Qy_Movimento1);
    DBGrid1 = named<kit::ui::DBGrid>("DBGrid1", this);
    DBGrid1->setDataSource(Ds_Movimento);
    DBGrid1->setColumns({{"OP", "PER"},         {"CODIGO", "NÚMERO"},    {"ORC_ORIGEM", "N. ORIGEM"}, {"NOMCLI", "CLIENTE"},
                         {"CONTRATO", "CONTRATO"}, {"VALOR", "VALOR"},   {"OBRA", "OBRA"},            {"DATA", "DATA"},
                         {"VENDEDOR", "VENDEDOR"}, {"OBS", "OBS."},      {"ARQUITETO", "ARQUITETO"},  {"TIPO_ATEND", "TIPO ATEND."},
                         {"ENTREGA", "ENTREGA"},   {"DESCONTO", "DESCONTO"}, {"MAODEOBRA", "MÃO DE OBRA"},
                         {"COMISSAO_ARQ", "COMISSÃO ARQ."}, {"COMISSAO_VEN", "COMISSÃO VEND."}, {"DATA_PGTO", "DATA PGTO"}});
    DBGrid2 = named<kit::ui::DBGrid>("DBGrid2", this);
    DBGrid2->setDataSource(Ds_Movimento1);
    DBGrid2->setColumns({{"COD_PRODUTO", "CÓDIGO"}, {"DESCRICAO", "DESCRIÇÃO"}, {"QTDE", "QTDE"}, {"COMPRIMENTO", "COMP."},
                         {"LARGURA", "LARG."},      {"QTDE_M2", "M2"},          {"TOTAL_VISTA", "VALOR"},
                         {"AMBIENTE", "AMBIENTE"},  {"UM", "UM"},               {"N_VENDAS", "NUMERO"},
                         {"DATA", "DATA"},          {"COND_PGTO", "COND. PGTO"}, {"MARCA", "MARCA"}});
    for (kit::ui::DBGrid* g : {DBGrid1, DBGrid2}) {
        g->setReadOnly(true);
        g->setRowSelect(true);
        // A double click in either grid just closes the window; the choice is whatever document
        // the upper grid stands on.
        g->onDblClick = [this] { close(); };
    }
    DBGrid1->onCellClick = [this](const QString&) { DBGrid1CellClick(); };
    // Arrow keys move the row without a click, so a key release reloads the items too; otherwise
    // the lower grid would go on showing the previous document's.
    DBGrid1->onKeyUp = [this](QKeyEvent*) { DBGrid1CellClick(); };
    documentos_.vigia(DBGrid1);
    BitBtn1 = named<QPushButton>("BitBtn1", this, "&Retornar");
    BitBtn1->setAutoDefault(false);

    using namespace kit::ui::layout;
    set(this, column({field("Cliente:", Edit1), grow(DBGrid1, 2), grow(DBGrid2, 1), buttons({BitBtn1})}));
    resize(820, 560);
    setEscapeCloses(true);
    kit::ui::onChange(Edit1, this, &TF_Pesqmed::Edit1Change);
    kit::ui::onClick(BitBtn1, this, &TF_Pesqmed::BitBtn1Click);
}

TF_Pesqmed::~TF_Pesqmed()
{
    if (F_Pesqmed == this) F_Pesqmed = nullptr;
}

void TF_Pesqmed::FormShow()
{
    documentos_.abre(QStringLiteral("MOVIMENTO"), {}, QStringLiteral("Codigo"), {}, true, true);
    // The items depend on the current document, so the list has to be open first.
    abreItens();
    Edit1->setFocus();
}

void TF_Pesqmed::FormClose()
{
    if (F_Medicao) {
        // With the query closed or without rows, col returns empty text for each column instead of
        // reading a row that is not there.
        const bool tem = Qy_Movimento.active() && !Qy_Movimento.isEmpty();
        auto col = [&](const char* c) { return tem ? Qy_Movimento.fieldByName(c).asString() : QString(); };
        TF_Medicao& m = *F_Medicao;
        m.Edit1->setText(col("NOMCLI"));
        m.Edit2->setText(col("ENDERECO"));
        m.Edit3->setText(col("COMPLEMENTO"));
        m.Edit4->setText(col("BAIRRO"));
        m.Edit5->setText(col("CIDADE"));
        m.Edit6->setText(col("TELEFONE"));
        m.escolheVendedor(col("VENDEDOR"));
        m.orcped = col("CODIGO");
    }
    // Closed only after the copy above, and before the rollback, so that no query is open when its
    // transaction ends.
    Qy_Movimento1.close();
    Qy_Movimento.close();
    if (IBTransaction1.active()) IBTransaction1.rollback();
}

void TF_Pesqmed::abreItens()
{
    // Closing comes before the test, so an empty document list also leaves the item grid empty
    // rather than showing old items.
    Qy_Movimento1.close();
    if (!Qy_Movimento.active() || Qy_Movimento.isEmpty()) return;
    Qy_Movimento1.setSql(QStringLiteral("Select * from Movimento1 Where N_VENDAS = :N Order By I_VENDAS"));
    // An item row's N_VENDAS holds the CODIGO of its document.
    Qy_Movimento1.setParam("N", Qy_Movimento.fieldByName("CODIGO").asInteger());
    Qy_Movimento1.open();
}

// Reopens the list with documents of positive VALOR whose client name holds the typed text.
// CONTAINING ignores case, so "silva" finds "MARIA SILVA", and the text travels as a parameter, so
// a quote in it does not break the SQL.
void TF_Pesqmed::Edit1Change()
{
    // The list stands on the newest sale holding the name.
    documentos_.abreBusca(Qy_Amostra, QStringLiteral("MOVIMENTO"), QStringLiteral("VALOR, NOMCLI"),
                          {QStringLiteral("VALOR > 0"), QStringLiteral("NOMCLI CONTAINING :N")},
                          {{QStringLiteral("N"), Edit1->text()}});
    abreItens();
}

void TF_Pesqmed::DBGrid1CellClick() { abreItens(); }

void TF_Pesqmed::BitBtn1Click() { close(); }
