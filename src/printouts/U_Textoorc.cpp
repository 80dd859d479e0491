#include "printouts/U_Textoorc.h"

#include "data/Commit.h"
#include "data/Comandos.h"
#include "data/Ligacao.h"
#include "data/Operacao.h"
#include "data/U_DM.h"
#include "kit/ui/Layout.h"
#include "kit/ui/Named.h"
#include "kit/ui/Guard.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

using kit::db::Query;
using kit::ui::named;

TF_Textoorc* F_Textoorc = nullptr;

namespace {

struct Coluna {
    const char* nome;
    QPlainTextEdit* TF_Textoorc::*memo;
};
const Coluna kColunas[] = {
    {"PEDIDO", &TF_Textoorc::Memo1},   {"ORCAMENTO", &TF_Textoorc::Memo2}, {"NORMAS", &TF_Textoorc::Memo3},
    {"ENTREGA", &TF_Textoorc::Memo4},  {"COLOCACAO", &TF_Textoorc::Memo5}, {"COND_PGTO", &TF_Textoorc::Memo6},
};

}  // namespace

TF_Textoorc::TF_Textoorc(QWidget* owner) : kit::ui::Form(owner)
{
    setObjectName("F_Textoorc");
    setCaption("Edição de Textos");
    data::liga(IBTransaction1, kit::db::EndAction::Commit);

    auto memo = [this](const char* nome) {
        auto* m = named<QPlainTextEdit>(nome, this);
        m->setReadOnly(true);
        return m;
    };
    Memo1 = memo("Memo1");
    Memo2 = memo("Memo2");
    Memo3 = memo("Memo3");
    Memo4 = memo("Memo4");
    Memo5 = memo("Memo5");
    Memo6 = memo("Memo6");
    bt_alterar = named<QPushButton>("bt_alterar", this, "&Alterar");
    bt_grava = named<QPushButton>("bt_grava", this, "&Grava");
    bt_grava->setEnabled(false);
    bt_sair = named<QPushButton>("bt_sair", this, "&Sair");

    using namespace kit::ui::layout;
    Label5 = new QLabel("Ordem de Colocação", this);
    Label5->setObjectName("Label5");
    QLayout* textos = captionsAbove({field("Pedido", Memo1), field("Orçamento", Memo2),
                                     field("Normas para execução do pedido", Memo3),
                                     field("Romaneio de Entrega", Memo4), field("Condições de Pagamento", Memo6)});
    QLayout* comandos = buttons({bt_alterar, bt_grava, bt_sair});
    kit::ui::layout::set(this, column({grow(textos), comandos}));
    Label5->hide();
    Memo5->hide();

    using kit::ui::onClick;
    onClick(bt_alterar, this, &TF_Textoorc::bt_alterarClick);
    onClick(bt_grava, this, &TF_Textoorc::bt_gravaClick);
    onClick(bt_sair, this, &TF_Textoorc::bt_sairClick);
}

void TF_Textoorc::FormShow()
{
    Query q(&DM->IBDatabase1, &IBTransaction1);
    q.setSql("Select * from TEXTOS order by CODIGO");
    q.open();
    QVariantMap linha;
    for (const Coluna& c : kColunas) linha[c.nome] = q.eof() ? QVariant() : q.fieldByName(c.nome).value();
    mostra(q.eof() ? 0 : q.fieldByName("CODIGO").asInt(), linha);
}

void TF_Textoorc::mostra(int codigo, const QVariantMap& linha)
{
    codigo_ = codigo;
    lidos_.clear();
    for (const Coluna& c : kColunas) {
        (this->*c.memo)->setPlainText(linha.value(c.nome).toString());
        lidos_[c.nome] = linha.value(c.nome);
    }
}

void TF_Textoorc::editaveis(bool sim)
{
    for (const Coluna& c : kColunas) (this->*c.memo)->setReadOnly(!sim);
}

void TF_Textoorc::bt_alterarClick()
{
    bt_alterar->setEnabled(false);
    bt_grava->setEnabled(true);
    editaveis(true);
}

void TF_Textoorc::bt_gravaClick()
{
    QVariantMap textos;
    for (const Coluna& c : kColunas) textos[c.nome] = (this->*c.memo)->toPlainText();
    // A text the database cannot hold is refused naming its field; the
    // texts then stay as typed and editable, for correction.
    int codigo = codigo_;
    QVariantMap gravada;
    const bool gravou = data::gravaOuRele(
        [&] {
            data::Operacao op(IBTransaction1, {bt_grava}, data::kErroGravacao);
            // The one row: inserted by the first save of an empty table,
            // then altered by its key: only the texts changed here are
            // written, each where it still holds what was read, so a text
            // another workstation saved meanwhile is never put back unseen.
            // The production text is kept as it is.
            if (codigo == 0) {
                codigo = static_cast<int>(
                    data::escalar(op.transacao(), "select gen_id(GEN_TEXTOS_ID, 1) from RDB$DATABASE", {}));
                QVariantMap linha = textos;
                linha["CODIGO"] = codigo;
                data::insere(op.transacao(), "TEXTOS", linha);
            } else {
                data::altera(op.transacao(), {"TEXTOS", {{"CODIGO", codigo}}, lidos_, textos});
            }
            // The row as stored, read before the commit: a text another
            // workstation saved meanwhile, and this save left alone, is
            // shown and kept as read like the ones typed here.
            QStringList colunas;
            for (const Coluna& c : kColunas) colunas << c.nome;
            gravada = data::leLinha(op.transacao(), "TEXTOS", {{"CODIGO", codigo}}, colunas);
            op.conclui();
        },
        // Nothing was written: the texts show what the database holds now.
        [&] { FormShow(); });
    // Only a row that reached the database is updated from now on.
    if (gravou) mostra(codigo, gravada);
    bt_alterar->setEnabled(true);
    bt_grava->setEnabled(false);
    editaveis(false);
}

void TF_Textoorc::bt_sairClick() { close(); }

void TF_Textoorc::FormClose() {}
