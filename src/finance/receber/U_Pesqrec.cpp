#include "finance/receber/U_Pesqrec.h"

#include "finance/receber/U_Recibos.h"
#include "kit/text/Text.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Seams.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TF_Pesqrec* F_Pesqrec = nullptr;

namespace {

pesquisa::Desenho desenhoDaJanela()
{
    pesquisa::Desenho d;
    d.legenda = "Pesquisa de Recibos";
    d.rotulo = QStringLiteral("Número");
    d.linhaInteira = true;
    d.consultaInicial = "Select * From RECIBO Order By Numero";
    d.selecao = "SELECT * FROM RECIBO ";
    // The number is matched as text: "1" finds 1, 10, 21...
    d.colunas = {{"CAST(NUMERO AS VARCHAR(11))", {}}};
    d.ordem = "Order By Numero";
    kit::ui::GridColumn valor("VALOR", "VALOR");
    valor.displayFormat = QStringLiteral("##########,0.00");
    d.grade = {{"NUMERO", QStringLiteral("NÚMERO")},
               {"CLIENTE", "CLIENTE"},
               {"DATA", "DATA"},
               valor,
               {"HISTORICO", QStringLiteral("HISTÓRICO")}};
    d.chave = "NUMERO";
    return d;
}

}  // namespace

TF_Pesqrec::TF_Pesqrec(QWidget* owner) : pesquisa::PesquisaIncremental(owner, desenhoDaJanela())
{
    setObjectName("F_Pesqrec");
    auto* raiz = static_cast<QBoxLayout*>(layout());
    auto* rotulo = new QLabel(QStringLiteral("Cliente"), this);
    rotulo->setObjectName("Label2");
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName("Edit2");
    rotulo->setBuddy(Edit2);
    raiz->insertWidget(2, rotulo);
    raiz->insertWidget(3, Edit2);
    BitBtn1 = new QPushButton(QStringLiteral("&Sair"), this);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn1->setAutoDefault(false);
    raiz->addWidget(BitBtn1, 0, Qt::AlignRight);
    // After each rebuild by number, the last row is current.
    kit::ui::onChange(Edit1, this, [this] {
        if (Query1.active()) Query1.last();
    });
    kit::ui::onChange(Edit2, this, &TF_Pesqrec::Edit2Change);
    kit::ui::onClick(BitBtn1, this, [this] { close(); });
    resize(760, 420);
}

TF_Pesqrec::~TF_Pesqrec()
{
    if (F_Pesqrec == this) F_Pesqrec = nullptr;
}

void TF_Pesqrec::FormShow()
{
    pesquisa::PesquisaIncremental::FormShow();
    Query1.last();
}

void TF_Pesqrec::Edit2Change()
{
    Query1.close();
    Query1.clearSql();
    Query1.addSql(desenho().selecao);
    Query1.addSql(QStringLiteral("WHERE UPPER(CLIENTE) LIKE :N"));
    Query1.setParam(QStringLiteral("N"), QLatin1Char('%') + kit::text::upper(Edit2->text()) + QLatin1Char('%'));
    Query1.addSql(desenho().ordem);
    Query1.open();
    if (Query1.eof()) {
        kit::ui::prompts().message(pesquisa::kNenhumRegistro);
        return;
    }
    Query1.last();
}

void TF_Pesqrec::devolve(const QVariant& chave)
{
    if (!F_Recibos) return;
    // Read again: a receipt saved meanwhile at another workstation is found.
    F_Recibos->Qy_Recibo.close();
    F_Recibos->Qy_Recibo.open();
    if (F_Recibos->Qy_Recibo.locate(QStringLiteral("NUMERO"), chave))
        F_Recibos->mostraRecibo();
}
