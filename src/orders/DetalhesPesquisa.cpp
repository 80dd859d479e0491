/*
 * Serves the search windows around their document lists. preparaConsultas only sets the
 * statements; the name boxes, the contact labels and the load then read through those queries. The
 * detail labels are filled from the current row, with the client fetched by code and the architect
 * located by name. carregaDocumento copies the current document's items into work rows and reports
 * the outcome to the window that asked, if there is one.
 */
#include "orders/DetalhesPesquisa.h"

#include "data/Commit.h"
#include "data/Operacao.h"
#include "data/Sessao.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Seams.h"
#include "orders/CargaDocumento.h"
#include "sales/CarregadorDocumento.h"

#include <QComboBox>
#include <QLabel>
#include <QPalette>

namespace orders {

void preparaConsultas(kit::db::Query& funcionarios, kit::db::Query& arquitetos, kit::db::Query& clientes)
{
    funcionarios.setSql("Select * from Funcionarios Where Setor = '1' and setor = '1'\nOrder By Nome");
    arquitetos.setSql("Select * from arquiteto");
    clientes.setSql("Select CLI_NOME, CLI_TELEFONE, CLI_CELULAR from CLIENTES Where CLI_NUMERO = :N");
}

void coresDaLista(kit::ui::DBGrid* lista)
{
    QPalette cores = lista->palette();
    cores.setColor(QPalette::AlternateBase, kit::ui::colorFromBgr(15398143));
    cores.setColor(QPalette::Highlight, kit::ui::colorFromBgr(16766935));
    cores.setColor(QPalette::HighlightedText, Qt::black);
    lista->setPalette(cores);
}

void preencheNomes(QComboBox* combo, kit::db::Query& tabela, const QString& campo)
{
    combo->clear();
    // The empty entry takes index 0, so the table's first row is at index 1.
    combo->addItem(QString());
    tabela.close();
    tabela.open();
    for (tabela.first(); !tabela.eof(); tabela.next()) combo->addItem(tabela.fieldByName(campo).asString());
}

void Contato::mostraCliente(kit::db::Query& clientes, const QString& codcli) const
{
    bool numero = false;
    const int codigo = codcli.trimmed().toInt(&numero);
    // A code that is no number, or that finds no client, leaves the labels as they were; `limpa`
    // is what removes the previous document's texts.
    if (!numero) return;
    clientes.close();
    clientes.setParam("N", codigo);
    clientes.open();
    if (!clientes.isEmpty()) {
        nome->setText(clientes.fieldByName("CLI_NOME").asString());
        fone->setText(clientes.fieldByName("CLI_TELEFONE").asString());
        celular->setText(clientes.fieldByName("CLI_CELULAR").asString());
    }
    clientes.close();
}

void Contato::mostraArquiteto(kit::db::Query& arquitetos) const
{
    nome->setText(arquitetos.fieldByName("DESCRICAO").asString());
    fone->setText(arquitetos.fieldByName("TELEFONE").asString());
    celular->setText(arquitetos.fieldByName("CELULAR").asString());
}

void DetalhesDocumento::limpa() const
{
    // All eight labels must have been assigned, as none is tested for null.
    for (QLabel* l : {cliente.nome, cliente.fone, cliente.celular, arquiteto.nome, arquiteto.fone, arquiteto.celular,
                      marketing, colocador})
        l->clear();
}

void DetalhesDocumento::mostra(kit::db::Query& documento, kit::db::Query& clientes, kit::db::Query& arquitetos) const
{
    cliente.mostraCliente(clientes, documento.fieldByName("CODCLI").asString());
    const QString nome = documento.fieldByName("ARQUITETO").asString();
    // `locate` moves the cursor of `arquitetos` to the match, and mostraArquiteto reads that row.
    // With the table closed or the name not found, the architect's labels stay untouched.
    if (!nome.isEmpty() && arquitetos.active() && arquitetos.locate("DESCRICAO", nome))
        arquiteto.mostraArquiteto(arquitetos);
    const QString instalador = documento.fieldByName("COLOCADOR").asString();
    // The "Marketing" caption is set only together with an installer's name.
    if (!instalador.isEmpty()) {
        marketing->setText("Marketing");
        colocador->setText(instalador);
    }
}

void carregaDocumento(QWidget* janela, kit::db::Query& lista, kit::db::Transaction& grava, sales::TipoDocumento tipo,
                      const PainelCarga& painel, sales::CarregadorDocumento* destino)
{
    if (!lista.active() || lista.isEmpty()) {
        kit::ui::prompts().message("Não possui dados...");
        if (destino) destino->semDocumento();
        return;
    }
    // The header values are taken from the list's current row before the panel is switched and the
    // copy starts.
    const CabecalhoCarregado cab = cabecalhoDaLinha(lista, tipo == sales::TipoDocumento::Chapas);

    // The items' source is detached and the grid hidden for the load. Neither is restored here,
    // whether the load succeeds or fails, so a caller that stays open has to do it.
    painel.itens->setDataSet(nullptr);
    painel.grade->setVisible(false);
    painel.painel->setVisible(true);
    painel.gauge->setMinimum(0);
    painel.gauge->setProgress(0);

    // The whole list is written, or none of it.
    ItensCarregados itens;
    // `conclui` is reached only when the copy has thrown nothing. `carregou` keeps the outcome for
    // the choice made below, after the unit has ended.
    const bool carregou = kit::ui::guard(
        [&] {
            data::Operacao op(grava, {}, data::kErroGravacao, data::Operacao::Fim::Fechando);
            itens = copiaItensParaLista(grava, cab.codigo, data::sessao().copia, tipo);
            op.conclui();
        },
        janela);
    // One statement copies all the items, so there are no steps in between to show: the gauge goes
    // from 0 straight to the full count. If the copy itself throws, `itens` is still at its
    // initial 0.
    painel.gauge->setMaximum(itens.itens);
    painel.gauge->setProgress(itens.itens);
    if (destino) {
        // By this point the unit is closed, so the window is handed a document only when its work
        // rows have been written.
        if (carregou) destino->carregaDocumento(documentoCarregado(cab, itens));
        else destino->semDocumento();
    }
    painel.painel->setVisible(false);
}

}  // namespace orders
