/*
 * Shows a document's follow-up notes and appends new ones through the dialog's own transaction.
 * The notes are read each time FormShow runs, and after a save Memo2 takes the text returned by
 * the append instead of reading again.
 */
#include "sales/U_Acompanhamento.h"

#include "data/Commit.h"
#include "data/Ligacao.h"
#include "data/Operacao.h"
#include "data/Sessao.h"
#include "data/U_DM.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Layout.h"
#include "kit/ui/Named.h"
#include "kit/ui/Seams.h"
#include "sales/Acompanhamento.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

using kit::ui::named;

TF_Acompanhamento* F_Acompanhamento = nullptr;

TF_Acompanhamento::TF_Acompanhamento(QWidget* owner, int pedido) : kit::ui::Form(owner), pedido_(pedido)
{
    setObjectName("F_Acompanhamento");
    setCaption("Acompanhamento de Orçamento/Pedido");
    data::liga(IBTransaction1, kit::db::EndAction::Rollback);

    Memo1 = named<QPlainTextEdit>("Memo1", this);
    Memo2 = named<QPlainTextEdit>("Memo2", this);
    Memo2->setReadOnly(true);
    BitBtn5 = named<QPushButton>("BitBtn5", this, QStringLiteral("Gravar"));
    BitBtn7 = named<QPushButton>("BitBtn7", this, QStringLiteral("Sair"));
    using namespace kit::ui::layout;
    set(this, column({new QLabel(QStringLiteral("Digitar:"), this), Memo1, grow(Memo2), buttons({BitBtn5, BitBtn7})}));
    kit::ui::onClick(BitBtn5, this, &TF_Acompanhamento::BitBtn5Click);
    kit::ui::onClick(BitBtn7, this, &TF_Acompanhamento::BitBtn7Click);
    resize(560, 420);
}

TF_Acompanhamento::~TF_Acompanhamento()
{
    // Clears the global only if it still points to this dialog, so that destroying an older one
    // does not lose a newer one.
    if (F_Acompanhamento == this) F_Acompanhamento = nullptr;
}

void TF_Acompanhamento::FormShow()
{
    centerOnScreen();
    Memo2->setPlainText(sales::textoAcompanhamento(IBTransaction1, pedido_));
    // The read is committed at once, so its transaction does not stay open while the user types.
    IBTransaction1.commit();
}

void TF_Acompanhamento::BitBtn5Click()
{
    // The note is composed with the user's name and the current time before the operation starts.
    const QString nota = sales::notaAcompanhamento(data::sessao().usuario.nome, kit::ui::now(),
                                                   Memo1->toPlainText());
    data::Operacao op(IBTransaction1, {BitBtn5, BitBtn7}, data::kErroGravacao,
                      data::Operacao::Fim::Fechando);
    const QString texto = sales::acrescentaAcompanhamento(op.transacao(), pedido_, nota);
    op.conclui();
    // Shown after conclui(), so the text on screen does not run ahead of the save.
    Memo2->setPlainText(texto);
}

void TF_Acompanhamento::BitBtn7Click() { close(); }
