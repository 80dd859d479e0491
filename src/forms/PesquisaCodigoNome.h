// The searches that hand a person's code and name back to their opener: the
// employee and architect searches of the commission statements and of the
// commission payments, and the party searches of the sales windows. A
// "&Pesquisa" button runs the typed search again and moves into the grid;
// on closing, the row under the cursor gives its key (the design's `chave`)
// and its name, or "0" and no name when the list is empty.
#pragma once

#include "forms/Pesquisa.h"
#include "kit/ui/Declaracoes.h"

namespace pesquisa {

class PesquisaCodigoNome : public PesquisaIncremental {
    Q_OBJECT
public:
    void BitBtn1Click();   // "&Pesquisa"
    QPushButton* BitBtn1;

protected:
    // `campoNome`: the column that holds the name.
    PesquisaCodigoNome(QWidget* owner, const Desenho& desenho, const QString& campoNome);

    // The row under the cursor, as the opener takes it.
    QString codigoEscolhido();
    QString nomeEscolhido();

private:
    bool temLinha();

    QString campoNome_;
};

// "Pesquisa de Arquiteto": every architect, by name.
Desenho desenhoPesquisaDeArquiteto();

}  // namespace pesquisa
