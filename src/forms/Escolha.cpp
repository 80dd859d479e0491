/*
 * Builds a titled box of radio buttons in a column and hands each button back through its option's
 * reference.
 */
#include "forms/Escolha.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QRadioButton>

namespace escolha {

QGroupBox* grupo(QWidget* pai, const QString& titulo, std::initializer_list<Opcao> lista, int marcada)
{
    auto* caixa = titulo.isEmpty() ? new QGroupBox(pai) : new QGroupBox(titulo, pai);
    auto* coluna = new QVBoxLayout(caixa);
    for (const Opcao& o : lista) {
        // The option is const, but its reference member still lets this assign the caller's
        // pointer.
        o.botao = new QRadioButton(o.texto, caixa);
        o.botao->setObjectName(QString::fromLatin1(o.nome));
        coluna->addWidget(o.botao);
    }
    // An index out of range, such as -1, leaves every option unchecked.
    if (marcada >= 0 && marcada < int(lista.size())) lista.begin()[marcada].botao->setChecked(true);
    return caixa;
}

}  // namespace escolha
