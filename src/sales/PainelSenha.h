// A release password panel of the quote windows: "Senha para Liberação:"
// over a masked "Senha......:" field. Leaving the field (Enter moves on in
// the window) hands the typed text to `aoSair`; the panel itself decides
// nothing. It starts hidden.
#pragma once
#include "kit/ui/Declaracoes.h"

#include <QFrame>
#include <QString>

#include <functional>

namespace sales {

class PainelSenha : public QFrame {
    Q_OBJECT
public:
    // `nome` names the panel, `nomeCampo` its password field.
    PainelSenha(const QString& nome, const QString& nomeCampo, QWidget* parent = nullptr);

    // Shows the panel with an empty field that takes the focus.
    void pede();
    // Hides the panel and empties the field.
    void fecha();

    // Runs on leaving the field while the panel is shown, with what was typed.
    std::function<void(const QString& senha)> aoSair;

    QLineEdit* campo;   // "Senha......:", masked with "*"
};

}  // namespace sales
