#include "registries/U_Dolar.h"

#include "data/Commit.h"
#include "data/Exclusao.h"
#include "data/Ligacao.h"
#include "data/Operacao.h"
#include "data/U_DM.h"
#include "kit/text/Text.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Layout.h"
#include "kit/ui/Named.h"
#include "kit/ui/Seams.h"

#include <QLabel>
#include <QPushButton>

using kit::db::EndAction;
using kit::db::Query;
using kit::ui::named;

TF_Dolar* F_Dolar = nullptr;

namespace cotacao {

std::optional<double> precoDeVenda(const Composicao& c, double taxa)
{
    // No rate prices nothing: freight alone is not the price of a slab.
    if (taxa <= 0) return std::nullopt;
    const double percentuais = c.desconto + c.icms + c.ganho + c.comissao;
    // Percentages of 100 or more leave no room for the cost; below 0 they
    // are no composition at all.
    if (percentuais >= 100.0 || percentuais < 0) return std::nullopt;
    const double convertido = c.custo * taxa;
    const double perdas = (c.frete + convertido) * c.perda / 100.0;
    const double base = convertido + c.frete + perdas;
    const double divisor = (100.0 - percentuais) / 100.0;
    return kit::text::roundTo(base / divisor, 2);
}

JanelaCotacao::JanelaCotacao(QWidget* owner, const Moeda& moeda, QString& modoEdicao)
    : kit::ui::Form(owner), ModoEdicao(modoEdicao), moeda_(moeda)
{
    setCaption(moeda_.legenda);
    montaDados();
    montaJanela();
}

JanelaCotacao::~JanelaCotacao() = default;

void JanelaCotacao::montaDados()
{
    kit::db::Connection* db = &DM->IBDatabase1;
    // A row locked by another workstation fails at once instead of waiting.
    data::liga(IBTransaction1, EndAction::Commit);

    const QString& t = moeda_.tabela;
    Qy_Dolar.setDatabase(db);
    Qy_Dolar.setTransaction(&IBTransaction1);
    Qy_Dolar.setSql(QStringLiteral("Select * From %1 Order By Data").arg(t));
    // CONFERE belongs to no one here: it is neither written nor written back.
    // An alteration writes only the date or rate the user changed, and only
    // while it still holds what was read: a date moved or a rate typed at
    // another workstation meanwhile is not put back.
    UPD_Dolar.table = t;
    UPD_Dolar.keys = QStringList{"CODIGO"};
    UPD_Dolar.columns = QStringList{"DATA", "VALOR"};
    Qy_Dolar.setTableStatements(UPD_Dolar);
    Qy_Dolar.setGeneratorField("CODIGO", moeda_.gerador);
    Qy_Dolar.afterPost = [this](Query&) { Qy_DolarAfterPost(); };
    Qy_Dolar.afterDelete = [this](Query&) { Qy_DolarAfterDelete(); };
    Qy_Dolar.afterCancel = [this](Query&) { Qy_DolarAfterCancel(); };

    Qy_Produtos.setDatabase(db);
    Qy_Produtos.setTransaction(&IBTransaction1);
    Qy_Produtos.setReadOnly(true);
    // Each product is locked as it is read, so that nobody changes its cost
    // or percentages before its new price is written.
    Qy_Produtos.setSql("Select CODIGO, DESCRICAO, CUSTO, FRETE, PERDA, AD_DESCONTO, ICMS_D, GANHO, COMISSAO1 from Produtos "
                       "Where Linha = '1' and Origem = :ORIGEM Order By CODIGO for update with lock");
}

void JanelaCotacao::montaJanela()
{
    Ds_Dolar = new kit::ui::DataSource(this, &Qy_Dolar);
    Ds_Dolar->setObjectName("Ds_Dolar");

    EvDBGrid3D1 = named<kit::ui::DBGrid>("EvDBGrid3D1", this);
    EvDBGrid3D1->setReadOnly(true);
    EvDBGrid3D1->setRowSelect(true);
    EvDBGrid3D1->setAlternatingRowColors(true);
    EvDBGrid3D1->setDataSource(Ds_Dolar);
    kit::ui::GridColumn valor("VALOR", "VALOR");
    valor.displayFormat = "#########,0.00";
    EvDBGrid3D1->setColumns({{"CODIGO", "CÓDIGO"}, {"DATA", "DATA"}, valor});

    Label1 = named<QLabel>("Label1", this, "Data:");
    MaskEdit1 = named<kit::ui::MaskDateEdit>("MaskEdit1", this);
    Label2 = named<QLabel>("Label2", this, "Valor:");
    RealEdit1 = named<kit::ui::NumericEdit>("RealEdit1", this);
    RealEdit1->setDecimals(2);
    RealEdit1->setValue(0);

    BitBtn1 = named<QPushButton>("BitBtn1", this, "&Incluir");
    BitBtn2 = named<QPushButton>("BitBtn2", this, "&Alterar");
    BitBtn3 = named<QPushButton>("BitBtn3", this, "&Excluir");
    BitBtn4 = named<QPushButton>("BitBtn4", this, "&Grava");
    BitBtn5 = named<QPushButton>("BitBtn5", this, "&Cancelar");
    BitBtn6 = named<QPushButton>("BitBtn6", this, "&Sair");
    BitBtn7 = named<QPushButton>("BitBtn7", this, "&Calc.Vlr.");
    for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3, BitBtn4, BitBtn5, BitBtn6, BitBtn7}) b->setAutoDefault(false);

    using namespace kit::ui::layout;
    set(this, column({
                  grow(EvDBGrid3D1),
                  form({field(Label1, MaskEdit1), field(Label2, RealEdit1)}),
                  buttons({BitBtn1, BitBtn2, BitBtn3, BitBtn4, BitBtn5, BitBtn6, BitBtn7}),
              }));
    editando(false);

    kit::ui::onClick(BitBtn1, this, &JanelaCotacao::BitBtn1Click);
    kit::ui::onClick(BitBtn2, this, &JanelaCotacao::BitBtn2Click);
    kit::ui::onClick(BitBtn3, this, &JanelaCotacao::BitBtn3Click);
    kit::ui::onClick(BitBtn4, this, &JanelaCotacao::BitBtn4Click);
    kit::ui::onClick(BitBtn5, this, &JanelaCotacao::BitBtn5Click);
    kit::ui::onClick(BitBtn6, this, &JanelaCotacao::BitBtn6Click);
    kit::ui::onClick(BitBtn7, this, &JanelaCotacao::BitBtn7Click);
}

// ---------------------------------------------------------------------------

void JanelaCotacao::FormShow()
{
    Qy_Dolar.close();
    Qy_Dolar.open();
    Qy_Dolar.last();
}

void JanelaCotacao::FormClose()
{
    // What was typed and not saved is simply dropped: the edits are not
    // bound to the quotes.
    if (Qy_Dolar.active()) Qy_Dolar.last();
}

void JanelaCotacao::editando(bool on)
{
    BitBtn1->setEnabled(!on);
    BitBtn2->setEnabled(!on);
    BitBtn3->setEnabled(!on);
    BitBtn4->setEnabled(on);
    BitBtn5->setEnabled(on);
}

void JanelaCotacao::limpaCampos()
{
    MaskEdit1->clear();
    RealEdit1->setValue(0);
}

void JanelaCotacao::BitBtn1Click()
{
    ModoEdicao = QStringLiteral("1");
    editando(true);
    MaskEdit1->setDate(kit::ui::today());
    RealEdit1->setFocus();
}

void JanelaCotacao::BitBtn2Click()
{
    // With no quote there is nothing to alter.
    if (!Qy_Dolar.active() || Qy_Dolar.isEmpty()) return;
    ModoEdicao = QStringLiteral("2");
    alterado_ = Qy_Dolar.fieldByName("CODIGO").value();
    editando(true);
    MaskEdit1->setDate(Qy_Dolar.fieldByName("DATA").asDate());
    RealEdit1->setValue(Qy_Dolar.fieldByName("VALOR").asDouble());
    RealEdit1->setFocus();
}

void JanelaCotacao::BitBtn3Click()
{
    if (!Qy_Dolar.active() || Qy_Dolar.isEmpty()) return;
    if (!kit::ui::prompts().confirm(kConfirmaExclusao)) return;
    const QVariant codigo = Qy_Dolar.fieldByName("CODIGO").value();
    commitFalhou_ = false;
    Qy_Dolar.del();
    if (commitFalhou_) reabre(codigo);
}

void JanelaCotacao::BitBtn4Click()
{
    const bool incluindo = ModoEdicao == QStringLiteral("1");
    if (!incluindo && ModoEdicao != QStringLiteral("2")) return;
    // The date is checked before the quote is touched, so a bad date leaves
    // nothing half-done and the user still including or altering.
    const QDate data = MaskEdit1->date();
    if (!data.isValid()) {
        kit::ui::prompts().message(kDataInvalida);
        MaskEdit1->setFocus();
        return;
    }
    const double valor = kit::text::roundTo(RealEdit1->value(), 2);

    // The quote altered is the one chosen on "&Alterar", even when the user
    // has since selected another row of the grid.
    if (!incluindo && !Qy_Dolar.locate("CODIGO", alterado_)) {
        kit::ui::prompts().message(data::kErroGravacao);
        return;
    }

    commitFalhou_ = false;
    if (incluindo) Qy_Dolar.append();
    else Qy_Dolar.edit();
    try {
        Qy_Dolar.fieldByName("DATA").setDate(data);
        Qy_Dolar.fieldByName("VALOR").setDouble(valor);
        Qy_Dolar.post();
    } catch (const kit::db::RowChangedElsewhere&) {
        // The quote was deleted at another workstation, or what was changed
        // here was changed there too: nothing was written and the list shows
        // the quote as it stands now. The alteration is left, so that a
        // second "&Grava" cannot write the stale values over it.
        editando(false);
        limpaCampos();
        ModoEdicao.clear();
        throw;
    } catch (...) {
        // The row is dropped and the user stays including or altering, with
        // what was typed, to try again or cancel.
        Qy_Dolar.cancel();
        throw;
    }
    // The list shows the quote as stored, with a date or rate changed at
    // another workstation that this alteration left alone.
    if (commitFalhou_) reabre(Qy_Dolar.fieldByName("CODIGO").value());
    else Qy_Dolar.refresh();

    editando(false);
    limpaCampos();
    ModoEdicao.clear();
}

void JanelaCotacao::BitBtn5Click()
{
    // Nothing was written yet: leaving the include or alteration only
    // forgets what was typed.
    if (!kit::ui::prompts().confirm(kCancelaEdicao)) return;
    editando(false);
    limpaCampos();
    ModoEdicao.clear();
}

void JanelaCotacao::BitBtn6Click() { close(); }

void JanelaCotacao::BitBtn7Click()
{
    if (!kit::ui::prompts().confirm(moeda_.pergunta)) return;

    // The rate of the quote selected in the grid, at full precision; none
    // stored counts as 0.
    const bool temCotacao = Qy_Dolar.active() && !Qy_Dolar.isEmpty();
    const double taxa = temCotacao ? Qy_Dolar.fieldByName("VALOR").asDouble() : 0.0;
    const QVariant cotacao = temCotacao ? Qy_Dolar.fieldByName("CODIGO").value() : QVariant();
    const QVariantMap taxaLida{{QStringLiteral("VALOR"), temCotacao ? Qy_Dolar.fieldByName("VALOR").value() : QVariant()}};

    // Every product is priced in one operation committed once: all of them
    // get the new price, or none does and the server's message is shown.
    QStringList mantidos;
    int recalculados = 0;
    const bool calculou = data::gravaOuRele([&] {
        struct Fecha {
            Query& q;
            ~Fecha() { q.close(); }
        } fecha{Qy_Produtos};
        data::Operacao op(IBTransaction1, {BitBtn7}, kErroRecalculo);
        // The quote is held as the grid showed it: a rate corrected at
        // another workstation since (and its prices with it) is not priced
        // over with the old one.
        if (temCotacao &&
            !data::tomaComoLida(IBTransaction1,
                                {moeda_.tabela, {{QStringLiteral("CODIGO"), cotacao}}, taxaLida, {}, {},
                                 QStringLiteral("A cotação está sendo alterada em outra estação.")}))
            throw kit::db::RowChangedElsewhere();
        Qy_Produtos.close();
        Qy_Produtos.setParam("ORIGEM", moeda_.origem);
        Qy_Produtos.open();
        Query grava(&DM->IBDatabase1, &IBTransaction1);
        grava.setSql("update PRODUTOS set VL_VENDA = :VL_VENDA where CODIGO = :CODIGO");
        for (Qy_Produtos.first(); !Qy_Produtos.eof(); Qy_Produtos.next()) {
            Composicao c;
            c.custo = Qy_Produtos.fieldByName("CUSTO").asDouble();
            c.frete = Qy_Produtos.fieldByName("FRETE").asDouble();
            c.perda = Qy_Produtos.fieldByName("PERDA").asDouble();
            c.desconto = Qy_Produtos.fieldByName("AD_DESCONTO").asDouble();
            c.icms = Qy_Produtos.fieldByName("ICMS_D").asDouble();
            c.ganho = Qy_Produtos.fieldByName("GANHO").asDouble();
            c.comissao = Qy_Produtos.fieldByName("COMISSAO1").asDouble();
            const std::optional<double> preco = precoDeVenda(c, taxa);
            if (!preco) {
                const double soma = c.desconto + c.icms + c.ganho + c.comissao;
                const QString motivo = taxa <= 0 ? kSemCotacao : kPercentuaisSemPreco.arg(kit::text::plainNumber(soma));
                mantidos << QStringLiteral("%1 - %2: %3")
                                .arg(Qy_Produtos.fieldByName("CODIGO").asString(),
                                     Qy_Produtos.fieldByName("DESCRICAO").asString().trimmed(), motivo);
                continue;
            }
            grava.setParam("VL_VENDA", *preco);
            grava.setParam("CODIGO", Qy_Produtos.fieldByName("CODIGO").value());
            grava.execSql();
            ++recalculados;
        }
        op.conclui();
    }, [&] { reabre(cotacao); });
    if (!calculou) return;
    QString texto;
    if (recalculados > 0 || mantidos.isEmpty()) texto = kValoresAtualizados;
    if (!mantidos.isEmpty()) {
        if (!texto.isEmpty()) texto += QStringLiteral("\n\n");
        texto += kValoresMantidos.arg(mantidos.join('\n'));
    }
    kit::ui::prompts().message(texto);
}

// ---------------------------------------------------------------------------

void JanelaCotacao::Qy_DolarAfterPost()
{
    if (!data::commitRetainingOrWarn(IBTransaction1, data::kErroGravacao)) commitFalhou_ = true;
}

void JanelaCotacao::Qy_DolarAfterDelete()
{
    if (!data::commitRetainingOrWarn(IBTransaction1, data::kErroExclusao)) commitFalhou_ = true;
}

void JanelaCotacao::Qy_DolarAfterCancel()
{
    if (IBTransaction1.active()) IBTransaction1.rollbackRetaining();
}

void JanelaCotacao::reabre(const QVariant& codigo)
{
    Qy_Dolar.close();
    Qy_Dolar.open();
    if (codigo.isNull() || !codigo.isValid() || !Qy_Dolar.locate("CODIGO", codigo)) Qy_Dolar.last();
}

}  // namespace cotacao

// ---------------------------------------------------------------------------

namespace {

// The unit's ModoEdicao: it keeps its value from one opening to the next.
QString modoEdicaoDaUnidade;

cotacao::Moeda dolar()
{
    return {"DOLAR", "GEN_DOLAR_ID", "Cotação do Dolar", "Confirma o Calculo do Valor de Venda dos Produtos Importados?",
            "2"};
}

}  // namespace

TF_Dolar::TF_Dolar(QWidget* owner) : cotacao::JanelaCotacao(owner, dolar(), modoEdicaoDaUnidade)
{
    setObjectName("F_Dolar");
}

TF_Dolar::~TF_Dolar()
{
    if (F_Dolar == this) F_Dolar = nullptr;
}
