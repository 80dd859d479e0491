/*
 * Describes the product search and narrows it by product line. Two paths fill the same query: a
 * change of text combines the searched column, the text and the line from `linhaDoFiltro`, while
 * ticking a line lists that line whole, whatever the text says. Each path closes the query and
 * rebuilds its SQL from nothing, so the last one run decides what the grid shows.
 */
#include "forms/PesquisaDeProdutos.h"

#include "kit/text/Text.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Named.h"
#include "kit/ui/Seams.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

using kit::ui::named;

namespace pesquisa {

Desenho desenhoDeProdutos(bool comFabricante)
{
    // The order matters: PesquisaPorLinha takes its first three radio buttons by position, so the
    // manufacturer's column may only be added after these.
    std::vector<Coluna> colunas{{kCodigoComoTexto, "Por Codigo"}, {"Descricao", "Por Descrição"}, {"MARCA", "Por Marca"}};
    if (comFabricante) colunas.push_back({"C_FABRICANTE", "Por Código do Fabricante"});
    Desenho d = desenhoDeTabela("Pesquisa de Produtos", "produtos", std::move(colunas), "Descricao");
    kit::ui::GridColumn valor("VL_VENDA", "VALOR");
    valor.displayFormat = "##########,0.00";
    if (comFabricante)
        d.grade = {{"CODIGO"}, {"C_FABRICANTE", "COD. FAB."}, {"DESCRICAO", {}, 280}, {"UN"}, valor};
    else
        d.grade = {{"CODIGO"}, {"DESCRICAO", {}, 300}, {"UN"}, valor};
    return d;
}

PesquisaPorLinha::PesquisaPorLinha(QWidget* owner, const Desenho& desenho, bool comMaoDeObra)
    : PesquisaIncremental(owner, desenho)
{
    RadioButton1 = RadioButtons.at(0);
    RadioButton2 = RadioButtons.at(1);
    RadioButton3 = RadioButtons.at(2);
    RadioButton2->setChecked(true);

    GroupBox1 = named<QGroupBox>("GroupBox1", this);
    auto* linhas = new QHBoxLayout(GroupBox1);
    RadioButton4 = named<QRadioButton>("RadioButton4", GroupBox1, QStringLiteral("Materia Prima"));
    RadioButton5 = named<QRadioButton>("RadioButton5", GroupBox1, QStringLiteral("Insumos"));
    RadioButton6 = named<QRadioButton>("RadioButton6", GroupBox1, QStringLiteral("Serviços"));
    RadioButton7 = comMaoDeObra ? named<QRadioButton>("RadioButton7", GroupBox1, QStringLiteral("Mão de Obra")) : nullptr;
    // The group is exclusive and starts with nothing ticked, so the search covers every line at
    // first; once a line is ticked, a click can only move to another.
    auto* grupo = new QButtonGroup(this);
    for (QRadioButton* b : {RadioButton4, RadioButton5, RadioButton6, RadioButton7}) {
        if (!b) continue;
        grupo->addButton(b);
        linhas->addWidget(b);
    }
    static_cast<QVBoxLayout*>(layout())->insertWidget(3, GroupBox1);

    textoEmMaiusculas();
    // The rebuild kept to the line replaces the plain one.
    disconnect(Edit1, &QLineEdit::textChanged, this, nullptr);
    // Connected only after the disconnect, which drops every textChanged connection from Edit1 to
    // this dialog.
    kit::ui::onChange(Edit1, this, &PesquisaPorLinha::Edit1Change);
    aoMarcar(RadioButton4, [this] { RadioButton4Click(); });
    aoMarcar(RadioButton5, [this] { RadioButton5Click(); });
    aoMarcar(RadioButton6, [this] { RadioButton6Click(); });
    aoMarcar(RadioButton7, [this] { RadioButton7Click(); });
}

void PesquisaPorLinha::aoMarcar(QRadioButton* b, std::function<void()> f)
{
    if (!b) return;
    // Moving from one line to another toggles two buttons; acting only on the one now ticked runs
    // a single query.
    connect(b, &QRadioButton::toggled, this, [this, f = std::move(f)](bool marcado) {
        if (marcado) kit::ui::guard(f, this);
    });
}

QString PesquisaPorLinha::linhaMarcada() const
{
    if (RadioButton4->isChecked()) return QStringLiteral("1");
    if (RadioButton5->isChecked()) return QStringLiteral("2");
    if (RadioButton6->isChecked()) return QStringLiteral("3");
    if (RadioButton7 && RadioButton7->isChecked()) return QStringLiteral("4");
    return {};
}

void PesquisaPorLinha::Edit1Change()
{
    // With "abc" typed, column MARCA and line "2", the condition is UPPER(MARCA) LIKE :N AND LINHA
    // = :LINHA, with N as %ABC%. Empty text gives %%, which still leaves out rows where the column
    // is null.
    const QString linha = linhaDoFiltro();
    Query1.close();
    Query1.clearSql();
    Query1.addSql(desenho().selecao);
    // The column is the dialog's own; the typed text and the line are values.
    QString condicao = QStringLiteral("WHERE UPPER(%1) LIKE :N").arg(colunaPesquisada());
    if (!linha.isEmpty()) condicao += QStringLiteral(" AND LINHA = :LINHA");
    Query1.addSql(condicao);
    Query1.setParam(QStringLiteral("N"), QLatin1Char('%') + kit::text::upper(Edit1->text()) + QLatin1Char('%'));
    // Set under the same test that added :LINHA, so the parameter is never set on a statement
    // without it.
    if (!linha.isEmpty()) Query1.setParam(QStringLiteral("LINHA"), linha);
    Query1.addSql(desenho().ordem);
    Query1.open();
    if (Query1.eof()) kit::ui::prompts().message(kNenhumRegistro);
}

void PesquisaPorLinha::abreLinha(const QString& linha)
{
    Query1.close();
    Query1.clearSql();
    Query1.addSql(QStringLiteral("SELECT * FROM PRODUTOS WHERE LINHA = :LINHA"));
    Query1.addSql(desenho().ordem);
    Query1.setParam(QStringLiteral("LINHA"), linha);
    Query1.open();
}

// These codes must match those of `linhaMarcada`, or ticking a line and then typing would search
// different lines.
void PesquisaPorLinha::RadioButton4Click() { abreLinha("1"); }
void PesquisaPorLinha::RadioButton5Click() { abreLinha("2"); }
void PesquisaPorLinha::RadioButton6Click() { abreLinha("3"); }
void PesquisaPorLinha::RadioButton7Click() { abreLinha("4"); }

}  // namespace pesquisa
