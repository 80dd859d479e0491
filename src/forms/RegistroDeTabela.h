// What registry windows set up alike on top of the registry window
// (Registro.h): the table kept through Query1 (its select, the columns
// written, the required ones and the generator of the key), and the windows
// that keep the one row of a settings table.
#pragma once

#include "forms/Registro.h"

#include <QStringList>

namespace registro {

// Written as a brace list in this order; what is left out stays empty.
struct Tabela {
    QString consulta;              // Query1's select
    QString nome;                  // the table written
    QStringList colunas{};         // written by an insert besides the key
    QString gerador{};             // fills an empty key on insert (empty: none)
    QStringList obrigatorias{};    // refused empty on post
    QStringList alteraveis{};      // an alteration may write these (empty: `colunas`)
    QString chave = QStringLiteral("CODIGO");
};

// `q` reads `tabela` and writes it by its key.
void ligaTabela(kit::db::Query& q, const Tabela& tabela);

// The window of the one row of a settings table: a single-record window
// reduced to alter, save and close, the row open from the show on, with
// no search and no navigation bar. Its data source is named "Ds_Param".
class ManutencaoDeLinhaUnica : public ManutencaoCadastro {
    Q_OBJECT
protected:
    // `nome` is the window's object name, `legenda` its caption; `teclas`
    // the keys that move the focus.
    ManutencaoDeLinhaUnica(QWidget* owner, QString& modoEdicao, kit::ui::Form::KeyMoves teclas, const QString& nome,
                           const QString& legenda, const Tabela& tabela);
};

}  // namespace registro
