/*
 * Asks for a password on demand and hands the typed text to a callback when the field loses focus.
 * pede opens the panel empty and fecha closes it.
 */
#include "sales/PainelSenha.h"

#include "kit/ui/Guard.h"
#include "kit/ui/Layout.h"
#include "kit/ui/Named.h"

#include <QLabel>
#include <QLineEdit>

namespace sales {

PainelSenha::PainelSenha(const QString& nome, const QString& nomeCampo, QWidget* parent) : QFrame(parent)
{
    setObjectName(nome);
    setFrameShape(QFrame::Panel);
    campo = kit::ui::named<QLineEdit>(nomeCampo, this);
    campo->setEchoMode(QLineEdit::Password);
    using namespace kit::ui::layout;
    set(this, column({new QLabel("Senha para Liberação:", this), form({field("Senha......:", campo)})}));
    kit::ui::onExit(campo, this, [this] {
        // Hiding the panel moves the focus out of the field once more.
        if (isHidden() || !aoSair) return;
        aoSair(campo->text());
    });
    hide();
}

void PainelSenha::pede()
{
    campo->clear();
    show();
    raise();
    campo->setFocus();
}

void PainelSenha::fecha()
{
    // Hidden before clearing, so the exit this sets off finds the panel hidden and aoSair is not
    // called for it.
    hide();
    campo->clear();
}

}  // namespace sales
