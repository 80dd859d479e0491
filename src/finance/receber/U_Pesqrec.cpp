/*
 * Searches receipts by number or client and makes the chosen one current in the receipt window.
 * FormShow() opens the whole list, then each edit in either field reopens it through lista(). The
 * ListaRecente member works on Query1, the same query devolve()'s row comes from, and only the key
 * is handed over.
 */
#include "finance/receber/U_Pesqrec.h"

#include "finance/receber/U_Recibos.h"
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
    d.selecao = "SELECT * FROM RECIBO ";
    // The number is matched as text: "1" finds 1, 10, 21...
    d.colunas = {{"CAST(NUMERO AS VARCHAR(11))", {}}};
    d.ordem = "Order By Numero";
    // Set the format before d.grade is built, since the initializer list copies valor.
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
    // The cast is unchecked: the base constructor must already have installed a box layout.
    // Positions 2 and 3 depend on the order of its widgets.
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
    recibos_.ordenadaPor({QStringLiteral("NUMERO")});
    recibos_.vigia(DBGrid1);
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
    centerOnScreen();
    recibos_.abre(QStringLiteral("RECIBO"), {}, QStringLiteral("Numero"), {}, true, true);
    if (desenho().focaTexto) Edit1->setFocus();
}

void TF_Pesqrec::Edit1Change() { lista(colunaPesquisada(), Edit1->text()); }

// The two fields do not combine: typing here ignores any number in Edit1, and the reverse.
void TF_Pesqrec::Edit2Change() { lista(QStringLiteral("CLIENTE"), Edit2->text()); }

void TF_Pesqrec::lista(const QString& coluna, const QString& texto)
{
    // The text is bound as a parameter, but coluna goes straight into the SQL and must come from
    // code. Typing "sil" in Edit2 gives CLIENTE CONTAINING :N, which ignores case and finds both
    // "SILVA" and "Brasil".
    recibos_.abreBusca(Qy_Amostra, QStringLiteral("RECIBO"), QStringLiteral("NUMERO, CLIENTE"),
                       {QStringLiteral("%1 CONTAINING :N").arg(coluna)}, {{QStringLiteral("N"), texto}});
    // Test Query1, which recibos_ was built on, not Qy_Amostra.
    if (Query1.isEmpty()) kit::ui::prompts().message(pesquisa::kNenhumRegistro);
}

void TF_Pesqrec::devolve(const QVariant& chave)
{
    if (!F_Recibos) return;
    // Read again: a receipt saved meanwhile at another workstation is found.
    if (F_Recibos->abreEm(chave)) F_Recibos->mostraRecibo();
}
