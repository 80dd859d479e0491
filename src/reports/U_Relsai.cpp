#include "reports/U_Relsai.h"

#include "data/Ligacao.h"
#include "data/Operacao.h"
#include "forms/Pesquisa.h"
#include "forms/Relatorio.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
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

TF_Relsai::TF_Relsai(QWidget* owner) : kit::ui::Form(owner)
{
    setObjectName("F_Relsai");
    setCaption("Relatório de Entrada (Contábil)");
    setKeyPreviewMoves(KeyMoves::Enter);
    data::liga(IBTransaction1, kit::db::EndAction::Rollback, {&Qy_Produtos});
    Ds_Produtos = new kit::ui::DataSource(this, &Qy_Produtos);

    MaskEdit1 = named<kit::ui::MaskDateEdit>("MaskEdit1", this);
    MaskEdit2 = named<kit::ui::MaskDateEdit>("MaskEdit2", this);
    DBGrid1 = named<kit::ui::DBGrid>("DBGrid1", this);
    DBGrid1->setReadOnly(true);
    DBGrid1->setColumns({{"CODIGO", "CODIGO", 70}, {"DESCRICAO", "DESCRICAO", 360}});
    DBGrid1->setDataSource(Ds_Produtos);
    Edit1 = named<QLineEdit>("Edit1", this);
    Edit2 = named<QLineEdit>("Edit2", this);
    CheckBox1 = named<QCheckBox>("CheckBox1", this, "Imprimir somente o selecionado");
    BitBtn1 = named<QPushButton>("BitBtn1", this, "Imprimir");
    BitBtn2 = named<QPushButton>("BitBtn2", this, "&Sair");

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
    DBGrid1->setDataSource(nullptr);
    Ds_Produtos->setDataSet(nullptr);
    if (F_Relsai == this) F_Relsai = nullptr;
}

void TF_Relsai::FormShow()
{
    centerOnScreen();
    Qy_Produtos.close();
    Qy_Produtos.setSql("Select * from Produtos");
    Qy_Produtos.open();
}

void TF_Relsai::FormClose() { Qy_Produtos.close(); }

void TF_Relsai::Edit1Exit()
{
    const QString texto = Edit1->text().trimmed();
    if (texto.isEmpty()) return;
    bool numero = false;
    const int codigo = texto.toInt(&numero);
    if (numero && Qy_Produtos.active() && Qy_Produtos.locate("CODIGO", codigo)) return;
    Edit1->clear();
    kit::ui::prompts().message(kProdutoNaoEncontradoRelsai);
}

void TF_Relsai::Edit2Change()
{
    Qy_Produtos.close();
    Qy_Produtos.setSql("SELECT * FROM PRODUTOS WHERE UPPER(DESCRICAO) LIKE :N AND LINHA = '1' Order By Descricao");
    Qy_Produtos.setParam("N", "%" + Edit2->text().toUpper() + "%");
    Qy_Produtos.open();
    if (Qy_Produtos.isEmpty()) kit::ui::prompts().message(pesquisa::kNenhumRegistro);
}

void TF_Relsai::BitBtn1Click()
{
    const relatorio::Periodo p = relatorio::periodo(MaskEdit1, MaskEdit2);
    reports::OpcoesEntrada o{p.de, p.ate, std::nullopt};
    if (CheckBox1->isChecked()) {
        if (!Qy_Produtos.active() || Qy_Produtos.isEmpty()) data::recusa(kNenhumProdutoRelsai);
        o.soProduto = Qy_Produtos.fieldByName("CODIGO").asInt();
    }
    const std::vector<reports::LinhaDeEntrada> linhas = reports::reuneEntradas(IBTransaction1, o);
    TF_Relsai1 printout(linhas, MaskEdit1->text(), MaskEdit2->text(), this);
    kit::report::PreviewOptions po;
    po.caption = printout.QuickRep1.title;
    po.pdfFileName = printout.QuickRep1.title + " " + MaskEdit1->text().replace('/', '-') + " a "
                     + MaskEdit2->text().replace('/', '-');
    printout.QuickRep1.preview(po);
}

void TF_Relsai::BitBtn2Click() { close(); }
