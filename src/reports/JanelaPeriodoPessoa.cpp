/*
 * Drives a window that finds one person by code and prints for a period. Both ways in, leaving the
 * code field and the search handing a person back, go through the same lookup function, and its
 * answer decides whether BitBtn1 is enabled. A derived window must call monta() in its setup,
 * because the buttons that these handlers use are null until then. For a statement, reuneExtrato()
 * gathers the account from the fields and imprimeExtrato() shows it.
 */
#include "reports/JanelaPeriodoPessoa.h"

#include "data/Commit.h"
#include "data/Operacao.h"
#include "kit/ui/Controls.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Layout.h"
#include "kit/ui/Named.h"
#include "kit/ui/Seams.h"
#include "reports/U_Relextraven1.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using kit::ui::named;

JanelaPeriodoPessoa::JanelaPeriodoPessoa(QWidget* owner, const QString& nome, const QString& legenda, Pessoa pessoa)
    : JanelaPeriodo(owner, nome, legenda), pessoa_(std::move(pessoa))
{
    Edit1 = named<QLineEdit>("Edit1", this);
    SpeedButton1 = named<QToolButton>("SpeedButton1", this);
    SpeedButton1->setText("...");
    // Clicking the search must not take the focus from Edit1, or the code would count as left and
    // a half-typed one would be looked up and refused before the search opens.
    SpeedButton1->setFocusPolicy(Qt::NoFocus);
    Label4 = named<QLabel>("Label4", this);
}

void JanelaPeriodoPessoa::monta(const std::vector<QWidget*>& extras, QLabel* rotuloPeriodo)
{
    // Comes first: the layout and the click connections below need the buttons to exist.
    criaBotoes({"&Imprimir", "&Sair"});
    BitBtn1->setEnabled(false);

    using namespace kit::ui::layout;
    QLayout* de = rotuloPeriodo ? row({rotuloPeriodo, MaskEdit1, field("Até", MaskEdit2), stretch()})
                                : row({field("Período:", MaskEdit1), field("Até", MaskEdit2), stretch()});
    std::vector<Item> linhas{de, row({field(pessoa_.rotulo, Edit1), SpeedButton1, grow(Label4)})};
    for (QWidget* w : extras) linhas.emplace_back(w);
    linhas.emplace_back(buttons({BitBtn1, BitBtn2}));
    kit::ui::layout::set(this, column(linhas));

    using kit::ui::onClick;
    kit::ui::onExit(Edit1, this, &JanelaPeriodoPessoa::Edit1Exit);
    onClick(SpeedButton1, this, &JanelaPeriodoPessoa::SpeedButton1Click);
    onClick(BitBtn1, this, &JanelaPeriodoPessoa::BitBtn1Click);
    onClick(BitBtn2, this, &JanelaPeriodoPessoa::BitBtn2Click);
}

void JanelaPeriodoPessoa::FormShow()
{
    JanelaPeriodo::FormShow();
    // The end date is set after the base has done its part; the first date is left for the user to
    // give.
    MaskEdit2->setDate(kit::ui::today());
}

void JanelaPeriodoPessoa::Edit1Exit()
{
    const QString codigo = Edit1->text().trimmed();
    // A blank code is not looked up, so the field can be passed through without a message.
    if (codigo.isEmpty()) return;
    bool achou = false;
    const QString nome = pessoa_.procura(IBTransaction1, codigo, &achou);
    if (!achou) {
        BitBtn1->setEnabled(false);
        Label4->clear();
        Edit1->setFocus();
        kit::ui::prompts().message(pessoa_.naoLocalizado);
        return;
    }
    Label4->setText(nome);
    BitBtn1->setEnabled(true);
    BitBtn1->setFocus();
}

void JanelaPeriodoPessoa::recebeDaPesquisa(const QString& codigo, const QString& nome)
{
    Edit1->setText(codigo);
    Label4->setText(nome);
    // A person picked in the search may be printed at once, as one whose
    // code was typed and left; the "0" of an empty search finds no one.
    bool achou = false;
    // The lookup is made just for `achou`; the name shown stays the one handed over. A blank code
    // skips it and leaves the button disabled.
    if (!codigo.trimmed().isEmpty()) pessoa_.procura(IBTransaction1, codigo.trimmed(), &achou);
    BitBtn1->setEnabled(achou);
    Edit1->setFocus();
}

void JanelaPeriodoPessoa::BitBtn2Click() { close(); }

QString JanelaPeriodoPessoa::arquivoPdf(const QString& titulo) const
{
    return titulo + " " + Label4->text() + " " + periodoArquivo();
}

// `o` is a copy whose code, dates and porPagamento are overwritten here, so the caller's choices
// that count are `livro` and `semValorZero`.
reports::ExtratoComissao JanelaPeriodoPessoa::reuneExtrato(reports::OpcoesExtrato o, const QString& parametro)
{
    o.codigo = Edit1->text().trimmed();
    o.de = MaskEdit1->date();
    o.ate = MaskEdit2->date();
    data::Operacao op(IBTransaction1, {BitBtn1}, data::kErroGravacao);
    // Read before the account, since it decides which date the account runs on, and in the same
    // transaction.
    o.porPagamento = reports::parametroLigado(op.transacao(), parametro);
    reports::ExtratoComissao e = reports::reuneExtrato(op.transacao(), o);
    op.conclui();
    return e;
}

void JanelaPeriodoPessoa::imprimeExtrato(const reports::ExtratoComissao& e, TextosExtrato t)
{
    t.periodo = periodo("Extrato de Movimento do Período de:  ");
    // The printout is a local, destroyed on return, so the preview has to be finished with its
    // report by then.
    TF_Relextraven1 printout(e, t, this);
    previa(printout.QuickRep1, arquivoPdf(t.titulo));
}
