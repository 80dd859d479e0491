/*
 * Runs the window that schedules an order's installation items for an installer. Leaving the order
 * number loads the order into Qy_Movimento and then its items into Qy_Itens, in that sequence,
 * because the items are selected by the order's CODIGO. The scheduling actions take the item and
 * the installer from where the two query cursors stand and write through agendaOuRele, which
 * reopens the items whether the write went through or was refused. Code 0 from colocador() stands
 * for no installer and stops a scheduling before it writes.
 */
#include "operations/U_Agencol.h"

#include "data/Commit.h"
#include "data/Comandos.h"
#include "data/Operacao.h"
#include "data/Sessao.h"
#include "kit/report/Report.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Layout.h"
#include "kit/ui/Named.h"
#include "kit/ui/Seams.h"
#include "operations/Colocacao.h"
#include "operations/U_Impordcol.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using kit::ui::named;

TF_Agencol* F_Agencol = nullptr;

TF_Agencol::TF_Agencol(QWidget* owner) : colocacao::JanelaColocacao(owner, QStringLiteral("Agendamento de Colocação"))
{
    auto* l1 = montaPedido();
    auto* l2 = named<QLabel>("Label2", this, "Data Prevista:");
    MaskEdit1 = named<kit::ui::MaskDateEdit>("MaskEdit1", this);
    Label3 = named<QLabel>("Label3", this);
    kit::ui::GridColumn om("OC", "OM");
    om.bold = true;
    om.color = Qt::red;
    om.alignment = Qt::AlignCenter;
    montaItens({om, {"N_VENDAS", "VENDA"}, {"DATA", "DATA"}, {"DESCRICAO", "DESCRIÇÃO"}, {"QTDE", "QTDE"},
                {"UM", "UN"}, {"AMBIENTE", "AMBIENTE"}, {"DESCRICAO1", "SERVIÇO"}});
    DBGrid1->onDblClick = [this] { DBGrid1DblClick(); };
    auto* l4 = montaColocadores("Label4", "Colocador:");
    Label5 = named<QLabel>("Label5", this);
    // The installer every action writes is the one the list's cursor stands
    // on, named beside the search as soon as the list shows.
    Qy_Terc.afterScroll = [this](kit::db::Query&) { Label5->setText(colocador().nome); };
    // With the list closed colocador() returns no name, so the label must not keep the last one.
    Qy_Terc.afterClose = [this](kit::db::Query&) { Label5->clear(); };
    BitBtn1 = named<QPushButton>("BitBtn1", this, "&Confirma");
    BitBtn2 = named<QPushButton>("BitBtn2", this, "&Marcar Todos");
    BitBtn3 = named<QPushButton>("BitBtn3", this, "Imprimir");
    BitBtn4 = named<QPushButton>("BitBtn4", this, "&Sair");
    // In a Qt dialog an auto-default button would take the Enter key, which here moves between
    // fields.
    for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3, BitBtn4}) b->setAutoDefault(false);
    BitBtn1->setEnabled(false);
    BitBtn2->setEnabled(false);

    using namespace kit::ui::layout;
    set(this, column({
                  row({field(l1, Edit1), field(l2, MaskEdit1), grow(Label3)}),
                  grow(DBGrid1, 3),
                  row({field(l4, Edit2), grow(Label5)}),
                  grow(DBGrid2, 1),
                  buttons({BitBtn1, BitBtn2, BitBtn3, BitBtn4}),
              }));
    resize(780, 520);
    setKeyPreviewMoves(KeyMoves::Enter);

    kit::ui::onExit(Edit1, this, &TF_Agencol::Edit1Exit);
    kit::ui::onExit(MaskEdit1, this, &TF_Agencol::MaskEdit1Exit);
    kit::ui::onClick(BitBtn1, this, &TF_Agencol::BitBtn1Click);
    kit::ui::onClick(BitBtn2, this, &TF_Agencol::BitBtn2Click);
    kit::ui::onClick(BitBtn3, this, &TF_Agencol::BitBtn3Click);
    kit::ui::onClick(BitBtn4, this, &TF_Agencol::BitBtn4Click);
}

// Both hooks capture this and reach into this class, so they are removed here, before anything
// that later closes or moves the list could call them on a half-destroyed object.
TF_Agencol::~TF_Agencol()
{
    // The installers' list outlives this part of the window.
    Qy_Terc.afterScroll = nullptr;
    Qy_Terc.afterClose = nullptr;
}

void TF_Agencol::FormShow()
{
    if (data::sessao().resolucao800)
        placeAt(0, 0);
    else
        placeAt(120, 139);
    // Today is the earliest date BitBtn1Click accepts.
    MaskEdit1->setDate(kit::ui::today());
    colocacao::JanelaColocacao::FormShow();
}

bool TF_Agencol::temItens() { return Qy_Itens.active() && !Qy_Itens.isEmpty(); }

// Qy_Movimento must already stand on the order. posicionaEm is an I_VENDAS to return to after the
// reload, and 0 leaves the cursor where open() puts it: abreItens(false, 57) lists the order's
// items with TIPO_ITEM '4', scheduled or not, and goes to item 57, while abreItens(true, 0) keeps
// just those with OC = 'X'.
void TF_Agencol::abreItens(bool soAgendados, qint64 posicionaEm)
{
    Qy_Itens.close();
    Qy_Itens.setSql(QStringLiteral("Select * from Movimento1 Where N_VENDAS = :N and TIPO_ITEM = '4'") +
                    (soAgendados ? QStringLiteral(" and OC = 'X'") : QString()) + QStringLiteral(" Order By I_VENDAS"));
    Qy_Itens.setParam("N", Qy_Movimento.fieldByName("CODIGO").asInteger());
    Qy_Itens.open();
    if (posicionaEm) Qy_Itens.locate("I_VENDAS", posicionaEm);
}

void TF_Agencol::Edit1Exit()
{
    const QString texto = Edit1->text().trimmed();
    if (texto.isEmpty()) return;
    MaskEdit1->setDate(kit::ui::today());
    bool ok = false;
    const int codigo = texto.toInt(&ok);
    // toInt also fails on a number too big for an int, so 3000000000 gets the same message as 12a.
    if (!ok) {
        kit::ui::prompts().message(agencol::kPedidoNaoLocalizado);
        return;
    }
    Qy_Movimento.close();
    Qy_Movimento.setParam("C", codigo);
    Qy_Movimento.open();
    if (Qy_Movimento.isEmpty()) {
        kit::ui::prompts().message(agencol::kPedidoNaoLocalizado);
        return;
    }
    abreItens(false, 0);
    if (!temItens()) {
        kit::ui::prompts().message(agencol::kSemColocacao);
        return;
    }
    Label3->setText(Qy_Movimento.fieldByName("NOMCLI").asString());
    BitBtn1->setEnabled(true);
    BitBtn2->setEnabled(true);
}

void TF_Agencol::MaskEdit1Exit()
{
    if (temItens()) BitBtn1->setEnabled(true);
}

TF_Agencol::Colocador TF_Agencol::colocador()
{
    if (!Qy_Terc.active() || Qy_Terc.isEmpty()) return {};
    return {Qy_Terc.fieldByName("CODIGO").asInt(), Qy_Terc.fieldByName("NOME").asString()};
}

void TF_Agencol::DBGrid1DblClick()
{
    if (!temItens()) return;
    // Key and row are copied out before the write, since agendaOuRele reopens Qy_Itens.
    const qint64 item = Qy_Itens.fieldByName("I_VENDAS").asInteger();
    const QVariantMap mostrado = data::linhaDe(Qy_Itens, colocacao::colunasDoAgendamento());
    const bool agendado = !Qy_Itens.fieldByName("OC").asString().isEmpty();
    const Colocador c = colocador();
    // Only scheduling needs an installer: an item with OC filled can be released with the
    // installers' list empty.
    if (!agendado && c.codigo == 0) {
        kit::ui::prompts().message(colocacao::kColocadorObrigatorio);
        return;
    }
    agendaOuRele(item, [&](kit::db::Transaction& tr) {
        if (agendado)
            colocacao::desagenda(tr, item, mostrado);
        else
            colocacao::agenda(tr, item, c.codigo, c.nome, mostrado);
    });
}

// gravaOuRele returns true after a write and the last line reloads; on a refusal it runs the
// second lambda, which reloads instead, so the list is refreshed either way.
void TF_Agencol::agendaOuRele(qint64 item, const std::function<void(kit::db::Transaction&)>& grava)
{
    // Written, or refused as changed elsewhere (nothing written, the user
    // told): the items as they are now.
    if (data::gravaOuRele(
            [&] {
                data::Operacao op(IBTransaction1, {BitBtn1, BitBtn2, BitBtn4}, data::kErroGravacao);
                grava(op.transacao());
                op.conclui();
            },
            [&] { abreItens(false, item); }))
        abreItens(false, item);
}

void TF_Agencol::BitBtn1Click()
{
    if (!temItens()) return;
    const QDate prevista = MaskEdit1->date();
    if (!prevista.isValid() || prevista < kit::ui::today()) {
        kit::ui::prompts().message(agencol::kDataInvalida);
        return;
    }
    const Colocador c = colocador();
    if (c.codigo == 0) {
        kit::ui::prompts().message(colocacao::kColocadorObrigatorio);
        return;
    }
    // Confirma schedules without looking at OC, unlike the double click, which would release an
    // item already scheduled.
    const qint64 item = Qy_Itens.fieldByName("I_VENDAS").asInteger();
    const QVariantMap mostrado = data::linhaDe(Qy_Itens, colocacao::colunasDoAgendamento());
    agendaOuRele(item, [&](kit::db::Transaction& tr) { colocacao::agenda(tr, item, c.codigo, c.nome, mostrado); });
}

void TF_Agencol::BitBtn2Click()
{
    if (!temItens()) return;
    const Colocador c = colocador();
    if (c.codigo == 0) {
        kit::ui::prompts().message(colocacao::kColocadorObrigatorio);
        return;
    }
    // Every item the list shows, as it shows it.
    std::vector<colocacao::ItemMostrado> itens;
    // The rows are gathered first so that agendaTodos gets them all in a single transaction. The
    // walk leaves the cursor past the last row, and the 0 passed below means no position is
    // restored after the reload.
    for (Qy_Itens.first(); !Qy_Itens.eof(); Qy_Itens.next())
        itens.push_back({Qy_Itens.fieldByName("I_VENDAS").asInteger(),
                         data::linhaDe(Qy_Itens, colocacao::colunasDoAgendamento())});
    agendaOuRele(0, [&](kit::db::Transaction& tr) { colocacao::agendaTodos(tr, itens, c.codigo, c.nome); });
}

void TF_Agencol::BitBtn3Click()
{
    if (!Qy_Movimento.active() || Qy_Movimento.isEmpty()) return;
    // The preview is given Qy_Itens itself, so the query is narrowed to the scheduled items for
    // the print and must be widened again after runPreview returns, or the other actions would see
    // just those items.
    abreItens(true, 0);
    kit::report::runPreview(this, F_Impordcol, {}, Qy_Movimento, Qy_Itens);
    abreItens(false, 0);
}

