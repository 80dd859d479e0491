/*
 * Shows a billing client's six values and passes a confirmed client number to the owning window.
 * The search button opens a modal whose chosen client arrives in mostra, which only fills the
 * labels. Confirming reads the number back from Label78, so the labels hold the panel's only
 * record of the client and must be filled before BitBtn27Click can succeed.
 */
#include "sales/PainelCobranca.h"

#include "kit/ui/Form.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Layout.h"
#include "kit/ui/Named.h"
#include "kit/ui/Seams.h"
#include "sales/U_Pescliven1.h"

#include <QLabel>
#include <QPushButton>

using kit::ui::named;

namespace sales {

PainelCobranca::PainelCobranca(QWidget* parent) : QFrame(parent)
{
    setObjectName("Panel16");
    setFrameShape(QFrame::StyledPanel);
    auto valor = [this](const char* nome) { return named<QLabel>(nome, this); };
    Label78 = valor("Label78");
    Label82 = valor("Label82");
    Label79 = valor("Label79");
    Label80 = valor("Label80");
    Label81 = valor("Label81");
    Label84 = valor("Label84");
    SpeedButton7 = named<QPushButton>("SpeedButton7", this, "...");
    BitBtn27 = named<QPushButton>("BitBtn27", this, "Con&firma");
    BitBtn26 = named<QPushButton>("BitBtn26", this, "&Fechar");
    {
        using namespace kit::ui::layout;
        setLayout(column({new QLabel("Dados p/ Cobrança", this),
                          form({field("Cod. Cliente:", Label78), field("Nome:", Label82), field("Endereço:", Label79),
                                field("CEP:", Label80), field("Telefone:", Label81), field("CNPJ/CPF", Label84)}),
                          row({SpeedButton7, stretch(), BitBtn27, BitBtn26})}));
    }
    // An explicit hide keeps the panel out of sight when its parent is shown; abre is what reveals
    // it.
    setVisible(false);
    using kit::ui::onClick;
    onClick(SpeedButton7, this, &PainelCobranca::SpeedButton7Click);
    onClick(BitBtn27, this, &PainelCobranca::BitBtn27Click);
    onClick(BitBtn26, this, &PainelCobranca::BitBtn26Click);
}

void PainelCobranca::mostra(const ClienteCobranca& c)
{
    Label78->setText(c.codigo);
    Label82->setText(c.nome);
    Label79->setText(c.endereco);
    Label80->setText(c.cep);
    Label81->setText(c.telefone);
    Label84->setText(c.cpf);
}

void PainelCobranca::limpa()
{
    for (QLabel* l : {Label78, Label82, Label79, Label80, Label81, Label84}) l->clear();
}

void PainelCobranca::abre()
{
    // Sized while still hidden, then raised, so it appears at its full size above sibling widgets.
    adjustSize();
    setVisible(true);
    raise();
}

void PainelCobranca::SpeedButton7Click()
{
    kit::ui::runModal<TF_Pescliven1>(window(), F_Pescliven1, [this](const ClienteCobranca& c) { mostra(c); });
}

void PainelCobranca::BitBtn27Click()
{
    bool ok = false;
    // toInt fails on an empty label, so after limpa this takes the refusal below; "0" converts but
    // fails the range test.
    const int codigo = Label78->text().trimmed().toInt(&ok);
    if (!ok || codigo <= 0) {
        kit::ui::prompts().message(kSemClienteCobranca);
        return;
    }
    if (!kit::ui::prompts().confirm(kConfirmaCobranca)) return;
    // The panel does not hide itself after a confirmation; closing is left to BitBtn26Click or the
    // owning window.
    if (aoConfirmar) aoConfirmar(codigo);
}

void PainelCobranca::BitBtn26Click() { setVisible(false); }

}  // namespace sales
