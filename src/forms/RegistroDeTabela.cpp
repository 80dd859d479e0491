/*
 * Turns a Tabela description into a query that reads and writes one table, and builds on it the
 * reduced window for a table with a single row. The window's constructor hands its layout to the
 * base class first, then sets Query1 up through ligaTabela and takes away the buttons that have no
 * use there.
 */
#include "forms/RegistroDeTabela.h"

#include "kit/ui/DataControls.h"

#include <QToolButton>

namespace registro {

void ligaTabela(kit::db::Query& q, const Tabela& tabela)
{
    q.setSql(tabela.consulta);
    for (const QString& c : tabela.obrigatorias) q.declareField(c).setRequired(true);
    kit::db::TableStatements comandos;
    comandos.table = tabela.nome;
    // The key is a single column, CODIGO unless the description names another.
    comandos.keys = QStringList{tabela.chave};
    comandos.columns = tabela.colunas;
    comandos.alterable = tabela.alteraveis;
    q.setTableStatements(comandos);
    // With no generator named, nothing here fills the key of a new row.
    if (!tabela.gerador.isEmpty()) q.setGeneratorField(tabela.chave, tabela.gerador);
}

namespace {

Desenho desenhoDeLinhaUnica(kit::ui::Form::KeyMoves teclas)
{
    Desenho d = Desenho::ficha();
    // The one row stays open from the show on.
    d.fechaAoMostrar = false;
    d.comPesquisa = false;
    d.comNavegador = false;
    d.teclas = teclas;
    return d;
}

}  // namespace

ManutencaoDeLinhaUnica::ManutencaoDeLinhaUnica(QWidget* owner, QString& modoEdicao, kit::ui::Form::KeyMoves teclas,
                                               const QString& nome, const QString& legenda, const Tabela& tabela)
    : ManutencaoCadastro(owner, desenhoDeLinhaUnica(teclas), modoEdicao)
{
    setObjectName(nome);
    setCaption(legenda);
    DataSource1->setObjectName("Ds_Param");
    ligaTabela(Query1, tabela);
    // Alter, save and close are the window's only steps.
    for (QToolButton* b : {bt_inclui, bt_excluir, bt_cancela}) {
        b->setVisible(false);
        b->setEnabled(false);
    }
}

}  // namespace registro
