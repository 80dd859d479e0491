/*
 * Turns the window's choices into a product query and a matching title, then previews the report
 * over the result. The line and balance buttons are read afresh on each print, and one balance
 * index selects both the SQL condition and the title's ending, so the heading describes the rows
 * listed. An empty result ends in a message with no report. The query stays open while the report
 * reads it and is closed when the window closes or the next print starts.
 */
#include "stock/U_Relestoque.h"

#include "data/Ligacao.h"
#include "data/U_DM.h"
#include "forms/Escolha.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Seams.h"
#include "stock/U_Relestoque1.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <memory>

using kit::db::EndAction;
using kit::ui::prompts;

TF_Relestoque* F_Relestoque = nullptr;

TF_Relestoque::TF_Relestoque(QWidget* owner) : kit::ui::Form(owner)
{
    setObjectName("F_Relestoque");
    setCaption("Relação do Estoque");
    // The query only reads, so its transaction has nothing to commit and is set to end in a
    // rollback.
    data::liga(IBTransaction1, EndAction::Rollback, {&Qy_Produtos});
    Qy_Produtos.setReadOnly(true);
    // A starting text only; BitBtn1Click clears it and writes its own before opening the query.
    Qy_Produtos.setSql("Select * from Produtos");

    // Returns the widget with its own type, so that creating, naming and assigning fit in one
    // expression.
    auto named = [](auto* w, const char* name) {
        w->setObjectName(name);
        return w;
    };
    auto* root = new QVBoxLayout(this);
    auto* opcoes = new QHBoxLayout;
    opcoes->addWidget(escolha::grupo(this, {},
                                    {{RadioButton1, "RadioButton1", "Matéria Prima"},
                                     {RadioButton2, "RadioButton2", "Produtos de Revenda"},
                                     {RadioButton4, "RadioButton4", "Todos"}},
                                    2));
    opcoes->addWidget(escolha::grupo(this, "Com Saldos:",
                                    {{RadioButton6, "RadioButton6", "Somente Positivo"},
                                     {RadioButton7, "RadioButton7", "Somente zerados"},
                                     {RadioButton8, "RadioButton8", "Somente Negativos"},
                                     {RadioButton9, "RadioButton9", "Todos"}},
                                    3));
    root->addLayout(opcoes);

    CheckBox1 = named(new QCheckBox("Relação Para Conferência", this), "CheckBox1");
    CheckBox3 = named(new QCheckBox("Valores de Custo", this), "CheckBox3");
    CheckBox2 = named(new QCheckBox("Balanço Geral do Estoque", this), "CheckBox2");
    CheckBox2->setVisible(false);
    for (QCheckBox* c : {CheckBox1, CheckBox3, CheckBox2}) root->addWidget(c);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    BitBtn1 = named(new QPushButton("&Imprimir", this), "BitBtn1");
    BitBtn2 = named(new QPushButton("&Sair", this), "BitBtn2");
    botoes->addWidget(BitBtn1);
    botoes->addWidget(BitBtn2);
    root->addLayout(botoes);
    kit::ui::onClick(BitBtn1, this, &TF_Relestoque::BitBtn1Click);
    kit::ui::onClick(BitBtn2, this, &TF_Relestoque::BitBtn2Click);
}

void TF_Relestoque::FormShow() { centerOnScreen(); }

// Printing leaves the query open, and it is released here.
void TF_Relestoque::FormClose() { Qy_Produtos.close(); }

void TF_Relestoque::BitBtn2Click() { close(); }

namespace {

// The balance option's index: positive, zero, negative, all.
int opcaoSaldo(const TF_Relestoque& w)
{
    // The order is a contract with the arrays sufixos in titulo() and saldos in BitBtn1Click.
    // RadioButton7 gives 1, which picks ", com saldo zerado" in one and "SALDO_M2 = '0.00'" in the
    // other. A new option needs an entry in both arrays.
    if (w.RadioButton6->isChecked()) return 0;
    if (w.RadioButton7->isChecked()) return 1;
    if (w.RadioButton8->isChecked()) return 2;
    // Covers RadioButton9 and also the case of no button checked; both arrays hold an empty string
    // here, so no balance condition is added.
    return 3;
}

}  // namespace

QString TF_Relestoque::titulo() const
{
    static const char* const sufixos[] = {", com saldo positivo", ", com saldo zerado", ", com saldo negativo", ""};
    const int saldo = opcaoSaldo(*this);
    if (RadioButton1->isChecked()) {
        // The raw-material title keeps its own spelling of "negativo".
        if (saldo == 2) return QStringLiteral("Situação do estoque de materia prima, com saldo netativo");
        return QStringLiteral("Situação do estoque de materia prima") + sufixos[saldo];
    }
    if (RadioButton2->isChecked()) return QStringLiteral("Situação do estoque de insumos") + sufixos[saldo];
    // RadioButton4, or no line button checked, gives the title that names no line.
    return QStringLiteral("Situação do estoque") + sufixos[saldo];
}

void TF_Relestoque::BitBtn1Click()
{
    // Each condition starts with a space because it is joined directly to the line clause: resale
    // products with a negative balance give "Where LINHA = '2' and SALDO_M2 < '0.00'".
    static const char* const saldos[] = {" and SALDO_M2 > '0.00'", " and SALDO_M2 = '0.00'", " and SALDO_M2 < '0.00'",
                                         ""};
    const QString linha = RadioButton1->isChecked()   ? "Where LINHA = '1'"
                          : RadioButton2->isChecked() ? "Where LINHA = '2'"
                                                      : "Where LINHA <> '3'";
    // The old result is closed before the text changes, as a second print finds the query still
    // open from the first.
    Qy_Produtos.close();
    Qy_Produtos.clearSql();
    Qy_Produtos.addSql("SELECT * FROM PRODUTOS");
    Qy_Produtos.addSql(linha + saldos[opcaoSaldo(*this)]);
    Qy_Produtos.addSql("ORDER BY DESCRICAO");
    Qy_Produtos.open();
    Qy_Produtos.first();
    // At the end right after first() means that no product matched.
    if (Qy_Produtos.eof()) {
        prompts().message("Não há itens a serem impressos");
        return;
    }
    // The smart pointer destroys the report when this method returns, and a QObject deleted this
    // way leaves its parent's list, so the window does not delete it again. The options are handed
    // over as values read now; boxes changed later affect the next print only.
    auto relatorio = std::make_unique<TF_Relestoque1>(this, Qy_Produtos,
                                                      TF_Relestoque1::Opcoes{.titulo = titulo(),
                                                                             .conferencia = CheckBox1->isChecked(),
                                                                             .custo = CheckBox3->isChecked()});
    relatorio->QuickRep1.preview();
}
