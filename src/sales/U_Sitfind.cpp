/*
 * Shows a client's receivables in a read-only grid with three sums below it. The constructor ties
 * the query to its transaction, the grid and the sum fields; FormShow then runs the query for the
 * client code, walks the rows once to add them up and fills the fields. FormClose closes the
 * query, and the next show reads everything again.
 */
#include "sales/U_Sitfind.h"

#include "data/Ligacao.h"
#include "data/U_DM.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
#include "kit/ui/Layout.h"
#include "kit/ui/Named.h"

using kit::ui::named;

TF_Sitfind* F_Sitfind = nullptr;

SituacaoFinanceiraCliente::SituacaoFinanceiraCliente(QWidget* owner, const QString& codigoCliente)
    : kit::ui::Form(owner), codigoCliente_(codigoCliente)
{
    setCaption("Situação Financeira do Cliente");
    // It only reads.
    data::liga(IBTransaction1, kit::db::EndAction::Rollback, {&Qy_Contasr});
    Qy_Contasr.setReadOnly(true);
    Qy_Contasr.setSql("Select * from CONTASR Order By DTVEN");

    Ds_Contasr = new kit::ui::DataSource(this, &Qy_Contasr);
    Ds_Contasr->setObjectName("Ds_Contasr");
    EvDBGrid3D1 = named<kit::ui::DBGrid>("EvDBGrid3D1", this);
    EvDBGrid3D1->setReadOnly(true);
    EvDBGrid3D1->setAlternatingRowColors(true);
    // Money columns share one format with two decimals; the other columns keep the default.
    auto valor = [](const char* campo, const char* titulo) {
        kit::ui::GridColumn c(campo, titulo);
        c.displayFormat = "###########,0.00";
        return c;
    };
    EvDBGrid3D1->setColumns({{"C_VENDA", "PEDIDO"},
                             {"CLIENTE", "CLIENTE", 220},
                             {"DTLAN", "DATA"},
                             {"DTVEN", "VENCIMENTO"},
                             valor("VALOR_PA", "PARCELA"),
                             valor("VALOR_PG", "VLR. PAGO"),
                             {"DTPGTO", "DT_PGTO"}});
    EvDBGrid3D1->setDataSource(Ds_Contasr);

    auto soma = [this](const char* nome) {
        auto* e = named<kit::ui::NumericEdit>(nome, this);
        e->setFieldWidth(10);
        e->setDecimals(2);
        e->setReadOnly(true);
        return e;
    };
    RealEdit1 = soma("RealEdit1");
    RealEdit2 = soma("RealEdit2");
    RealEdit3 = soma("RealEdit3");
    using namespace kit::ui::layout;
    set(this, column({grow(EvDBGrid3D1),
                      row({field("Parcela", RealEdit1), field("Pagamento", RealEdit2), field("Aberto", RealEdit3),
                           stretch()})}));
    resize(760, 420);
}

SituacaoFinanceiraCliente::~SituacaoFinanceiraCliente() = default;

void SituacaoFinanceiraCliente::FormShow()
{
    centerOnScreen();
    // Closed first so that the new statement and client take effect when the same dialog is shown
    // again.
    Qy_Contasr.close();
    Qy_Contasr.setSql("Select * from Contasr Where C_CLIENTE = :C\nOrder By Codigo");
    // The opener gives the code as text; codigoDoCliente turns it into the value bound to :C.
    Qy_Contasr.setParam("C", sales::codigoDoCliente(codigoCliente_));
    Qy_Contasr.open();
    std::vector<sales::ParcelaDoCliente> recebiveis;
    // The grid shows this same query, so the loop moves its cursor too and leaves it past the last
    // row.
    for (Qy_Contasr.first(); !Qy_Contasr.eof(); Qy_Contasr.next())
        recebiveis.push_back({Qy_Contasr.fieldByName("VALOR_PA").asDouble(), Qy_Contasr.fieldByName("VALOR_PG").asDouble()});
    // Brings the grid back to the first receivable after the loop.
    Qy_Contasr.first();
    // The sums are kept in somas_ as well, so somas() agrees with the three fields.
    somas_ = sales::somaSituacao(recebiveis);
    RealEdit1->setValue(somas_.parcela);
    RealEdit2->setValue(somas_.pagamento);
    RealEdit3->setValue(somas_.aberto);
}

void SituacaoFinanceiraCliente::FormClose() { Qy_Contasr.close(); }

TF_Sitfind::TF_Sitfind(QWidget* owner, const QString& codigoCliente) : SituacaoFinanceiraCliente(owner, codigoCliente)
{
    setObjectName("F_Sitfind");
}

TF_Sitfind::~TF_Sitfind()
{
    if (F_Sitfind == this) F_Sitfind = nullptr;
}
