/*
 * Lets the user pick a period and, if wanted, one product, and prints the purchase entries found.
 * The grid's current row is the shared state: the code field moves it, the description field
 * reopens the list around it, and printing reads it when the check box is ticked.
 */
#include "reports/U_Relsai.h"

#include "data/Operacao.h"
#include "forms/Pesquisa.h"
#include "kit/ui/Controls.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Layout.h"
#include "kit/ui/Named.h"
#include "kit/ui/Seams.h"
#include "reports/EntradaContabil.h"
#include "reports/U_Relsai1.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

using kit::ui::named;

TF_Relsai* F_Relsai = nullptr;

TF_Relsai::TF_Relsai(QWidget* owner)
    : JanelaPeriodo(owner, "F_Relsai", "Relatório de Entrada (Contábil)", KeyMoves::Enter,
                    kit::db::EndAction::Rollback)
{
    criaGrade({{"CODIGO", "CÓDIGO", 70}, {"DESCRICAO", "DESCRIÇÃO", 360}});
    Edit1 = named<QLineEdit>("Edit1", this);
    Edit2 = named<QLineEdit>("Edit2", this);
    CheckBox1 = named<QCheckBox>("CheckBox1", this, "Imprimir somente o selecionado");
    criaBotoes({"Imprimir", "&Sair"});

    using namespace kit::ui::layout;
    QLayout* periodo = row({field("Período:", MaskEdit1), field("Até", MaskEdit2), stretch()});
    QLayout* busca = row({field("Código", Edit1), field("Descrição", Edit2)});
    kit::ui::layout::set(this, column({periodo, grow(DBGrid1), busca, CheckBox1, buttons({BitBtn1, BitBtn2})}));
    resize(520, 440);

    using kit::ui::onClick;
    kit::ui::onExit(Edit1, this, &TF_Relsai::Edit1Exit);
    kit::ui::onChange(Edit2, this, &TF_Relsai::Edit2Change);
    onClick(BitBtn1, this, &TF_Relsai::BitBtn1Click);
    onClick(BitBtn2, this, &TF_Relsai::BitBtn2Click);
}

TF_Relsai::~TF_Relsai()
{
    if (F_Relsai == this) F_Relsai = nullptr;
}

void TF_Relsai::FormShow()
{
    JanelaPeriodo::FormShow();
    // The window opens on the whole product table; the narrower search applies once a description
    // is typed.
    abreLista("Select * from Produtos");
}

void TF_Relsai::Edit1Exit()
{
    const QString texto = Edit1->text().trimmed();
    if (texto.isEmpty()) return;
    bool numero = false;
    const int codigo = texto.toInt(&numero);
    // An empty code returned above without a message. Text that is no integer, a closed list and a
    // code absent from the listed rows all end in the same message. A match moves the current row,
    // which also makes it the product to print.
    if (numero && Qy_Produtos.active() && Qy_Produtos.locate("CODIGO", codigo)) return;
    Edit1->clear();
    kit::ui::prompts().message(kProdutoNaoEncontradoRelsai);
}

void TF_Relsai::Edit2Change()
{
    // Runs at each change of the text. Typing "gran" searches for %GRAN%, so the text may stand
    // anywhere in the description.
    abreLista("SELECT * FROM PRODUTOS WHERE UPPER(DESCRICAO) LIKE :N AND LINHA = '1' Order By Descricao",
              {{"N", "%" + Edit2->text().toUpper() + "%"}});
    if (Qy_Produtos.isEmpty()) kit::ui::prompts().message(pesquisa::kNenhumRegistro);
}

void TF_Relsai::BitBtn1Click()
{
    const relatorio::Periodo p = relatorio::periodo(MaskEdit1, MaskEdit2);
    // An empty third value means all products.
    reports::OpcoesEntrada o{p.de, p.ate, std::nullopt};
    if (CheckBox1->isChecked()) {
        // Without a current row there is no CODIGO to read; the line below relies on recusa not
        // returning.
        if (!Qy_Produtos.active() || Qy_Produtos.isEmpty()) data::recusa(kNenhumProdutoRelsai);
        o.soProduto = Qy_Produtos.fieldByName("CODIGO").asInt();
    }
    // The lines move into the printout: a period's lines are held once.
    TF_Relsai1 printout(reports::reuneEntradas(IBTransaction1, o), MaskEdit1->text(), MaskEdit2->text(), this);
    previaDoPeriodo(printout.QuickRep1);
}

void TF_Relsai::BitBtn2Click() { close(); }
