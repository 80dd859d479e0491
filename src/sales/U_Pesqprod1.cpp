#include "sales/U_Pesqprod1.h"

#include "kit/text/Text.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Named.h"
#include "kit/ui/Seams.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using kit::ui::named;

TF_Pesqprod1* F_Pesqprod1 = nullptr;

namespace {

pesquisa::Desenho desenhoDaJanela(bool focaTexto)
{
    pesquisa::Desenho d;
    d.focaTexto = focaTexto;
    d.legenda = "Pesquisa de Produtos";
    d.consultaInicial = "Select * from produtos Order By Descricao";
    d.selecao = "SELECT * FROM PRODUTOS ";
    d.colunas = {{pesquisa::kCodigoComoTexto, "Por Codigo"}, {"Descricao", "Por Descrição"}, {"MARCA", "Por Marca"}};
    d.ordem = "Order By Descricao";
    kit::ui::GridColumn valor("VL_VENDA", "VALOR");
    valor.displayFormat = "##########,0.00";
    d.grade = {{"CODIGO"}, {"DESCRICAO", {}, 300}, {"UN"}, valor};
    return d;
}

}  // namespace

PesquisaProdutoTroca::PesquisaProdutoTroca(QWidget* owner, DevolveProduto devolve, bool comMaoDeObra,
                                           bool materiaPrimaMarcada)
    : pesquisa::PesquisaIncremental(owner, desenhoDaJanela(comMaoDeObra)), devolve_(std::move(devolve))
{
    RadioButton1 = RadioButtons.at(0);
    RadioButton2 = RadioButtons.at(1);
    RadioButton3 = RadioButtons.at(2);
    RadioButton2->setChecked(true);

    auto* raiz = static_cast<QVBoxLayout*>(layout());
    auto* linhas = named<QGroupBox>("GroupBox1", this);
    auto* linhasLayout = new QHBoxLayout(linhas);
    RadioButton4 = named<QRadioButton>("RadioButton4", linhas, QStringLiteral("Materia Prima"));
    RadioButton5 = named<QRadioButton>("RadioButton5", linhas, QStringLiteral("Insumos"));
    RadioButton6 = named<QRadioButton>("RadioButton6", linhas, QStringLiteral("Serviços"));
    RadioButton7 = comMaoDeObra ? named<QRadioButton>("RadioButton7", linhas, QStringLiteral("Mão de Obra")) : nullptr;
    auto* grupo = new QButtonGroup(this);
    for (QRadioButton* b : {RadioButton4, RadioButton5, RadioButton6, RadioButton7}) {
        if (!b) continue;
        grupo->addButton(b);
        linhasLayout->addWidget(b);
    }
    RadioButton4->setChecked(materiaPrimaMarcada);
    raiz->insertWidget(3, linhas);

    BitBtn2 = named<QPushButton>("BitBtn2", this, QStringLiteral("&Sair"));
    BitBtn2->setAutoDefault(false);
    raiz->addWidget(BitBtn2, 0, Qt::AlignRight);

    textoEmMaiusculas();
    disconnect(Edit1, &QLineEdit::textChanged, this, nullptr);
    kit::ui::onChange(Edit1, this, &PesquisaProdutoTroca::Edit1Change);
    auto aoMarcar = [this](QRadioButton* b, void (PesquisaProdutoTroca::*h)()) {
        if (!b) return;
        connect(b, &QRadioButton::toggled, this, [this, h](bool marcado) {
            if (marcado) kit::ui::guard([&] { (this->*h)(); }, this);
        });
    };
    aoMarcar(RadioButton4, &PesquisaProdutoTroca::RadioButton4Click);
    aoMarcar(RadioButton5, &PesquisaProdutoTroca::RadioButton5Click);
    aoMarcar(RadioButton6, &PesquisaProdutoTroca::RadioButton6Click);
    aoMarcar(RadioButton7, &PesquisaProdutoTroca::RadioButton7Click);
    kit::ui::onClick(BitBtn2, this, &PesquisaProdutoTroca::BitBtn2Click);
}

PesquisaProdutoTroca::~PesquisaProdutoTroca() = default;

QString PesquisaProdutoTroca::linhaMarcada() const
{
    if (RadioButton4->isChecked()) return QStringLiteral("1");
    if (RadioButton5->isChecked()) return QStringLiteral("2");
    if (RadioButton6->isChecked()) return QStringLiteral("3");
    if (RadioButton7 && RadioButton7->isChecked()) return QStringLiteral("4");
    return {};
}

void PesquisaProdutoTroca::Edit1Change()
{
    const QString linha = linhaMarcada();
    Query1.close();
    Query1.clearSql();
    Query1.addSql(desenho().selecao);
    // The column is the dialog's own; the typed text and the line are values.
    QString condicao = QStringLiteral("WHERE UPPER(%1) LIKE :N").arg(colunaPesquisada());
    if (!linha.isEmpty()) condicao += QStringLiteral(" AND LINHA = :LINHA");
    Query1.addSql(condicao);
    Query1.setParam(QStringLiteral("N"), QLatin1Char('%') + kit::text::upper(Edit1->text()) + QLatin1Char('%'));
    if (!linha.isEmpty()) Query1.setParam(QStringLiteral("LINHA"), linha);
    Query1.addSql(desenho().ordem);
    Query1.open();
    if (Query1.eof()) kit::ui::prompts().message(pesquisa::kNenhumRegistro);
}

void PesquisaProdutoTroca::abreLinha(const QString& linha)
{
    Query1.close();
    Query1.clearSql();
    Query1.addSql(QStringLiteral("SELECT * FROM PRODUTOS WHERE LINHA = :LINHA"));
    Query1.addSql(desenho().ordem);
    Query1.setParam(QStringLiteral("LINHA"), linha);
    Query1.open();
}

void PesquisaProdutoTroca::RadioButton4Click() { abreLinha("1"); }
void PesquisaProdutoTroca::RadioButton5Click() { abreLinha("2"); }
void PesquisaProdutoTroca::RadioButton6Click() { abreLinha("3"); }
void PesquisaProdutoTroca::RadioButton7Click() { abreLinha("4"); }

void PesquisaProdutoTroca::BitBtn2Click() { close(); }

void PesquisaProdutoTroca::FormClose()
{
    const bool temLinha = Query1.active() && !Query1.isEmpty() && Query1.recNo() > 0;
    codigoEscolhido = temLinha ? QString::number(Query1.fieldByName("CODIGO").asInteger()) : QString();
    descricaoEscolhida = temLinha ? Query1.fieldByName("DESCRICAO").asString() : QString();
    if (devolve_) devolve_(codigoEscolhido, descricaoEscolhida);
    Query1.close();
}

TF_Pesqprod1::TF_Pesqprod1(QWidget* owner, DevolveProduto devolve)
    : PesquisaProdutoTroca(owner, std::move(devolve), false, false)
{
    setObjectName("F_Pesqprod1");
}

TF_Pesqprod1::~TF_Pesqprod1()
{
    if (F_Pesqprod1 == this) F_Pesqprod1 = nullptr;
}
