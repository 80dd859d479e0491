// What the registry windows of this folder set up alike on top of the
// registry window (forms/Registro.h): the table kept through Query1 (its
// select, the columns written, the required ones and the generator of the
// key), the three rights positions of the design, and each edit bound to
// its column and placed under its caption as the next row of the panel, in
// the order the focus moves through them.
#pragma once

#include "forms/RegistroDeTabela.h"
#include "kit/ui/Declaracoes.h"

#include <QStringList>

#include <initializer_list>

namespace cadastro {

using registro::Tabela;

// `base` with the rights positions of include, alter and delete.
registro::Desenho comDireitos(registro::Desenho base, int inclui, int altera, int exclui);
// The list layout with those rights whose show, search, save and delete
// leave the key and the first edit blank.
registro::Desenho listaQueApaga(int inclui, int altera, int exclui);

class Cadastro : public registro::ManutencaoCadastro {
    Q_OBJECT
protected:
    // `nome` is the window's object name, `legenda` its caption.
    Cadastro(QWidget* owner, const registro::Desenho& desenho, QString& modoEdicao, const QString& nome,
             const QString& legenda, const Tabela& tabela);

    // An edit named `nome` bound to `coluna`, not placed yet.
    kit::ui::DBEdit* edita(const char* nome, const QString& coluna);
    // The same edit, placed under `rotulo`; the caption is named
    // `nomeRotulo` when one is given, and handed back through `rotuloCriado`.
    kit::ui::DBEdit* campo(const QString& rotulo, const char* nome, const QString& coluna,
                           QLabel** rotuloCriado = nullptr, const QString& nomeRotulo = {});
    // The edits enabled only while a row is being edited: disabled until
    // an include or an alteration starts.
    void guarda(std::initializer_list<QWidget*> campos);
};

// A list registry of a code and a description: the code (never typed into)
// and DESCRICAO under "CÓDIGO" and "DESCRIÇÃO", the description the first
// edit and the one guarded, the grid showing both under those titles.
class CadastroDeDescricao : public Cadastro {
    Q_OBJECT
public:
    // --- Controls -------------------------------------------------------------
    kit::ui::DBEdit* DBEdit1;   // CODIGO, never typed into
    kit::ui::DBEdit* DBEdit2;   // DESCRICAO
    QLabel* Label1;
    QLabel* Label2;

protected:
    CadastroDeDescricao(QWidget* owner, const registro::Desenho& desenho, QString& modoEdicao, const QString& nome,
                        const QString& legenda, const Tabela& tabela);
};

}  // namespace cadastro
