/*
 * Gives the cheque windows their common behaviour: a list that can be reopened as it was, and a
 * single button action that passes a cheque on or takes it back. lista keeps the query it opens in
 * consulta_, and relista runs that same query again. passaOuEstorna captures the row shown,
 * chooses the direction from its state, writes through grava and then has the list reread.
 */
#include "finance/cheques/JanelaCheques.h"

#include "data/Comandos.h"
#include "data/Commit.h"
#include "data/Ligacao.h"
#include "data/Operacao.h"
#include "forms/Pesquisa.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
#include "kit/ui/Seams.h"

std::vector<kit::ui::GridColumn> cheques::colunas(std::initializer_list<const char*> campos)
{
    static const std::pair<const char*, const char*> titulos[] = {
        {"CODIGO", "CÓDIGO"},   {"BANCO", "Nº BANCO"},   {"N_BANCO", "BANCO"},      {"AGENCIA", "AGÊNCIA"},
        {"DOCUMENTO", "CHEQUE"}, {"PRED", "BX"},          {"DTVEN", "VENCIMENTO"},   {"DTBAIXA", "DT. BAIXA"},
    };
    std::vector<kit::ui::GridColumn> r;
    for (const char* campo : campos) {
        QString titulo = QString::fromLatin1(campo);
        // A field without an entry keeps its own name as title, so "VALOR" is headed "VALOR". The
        // titles hold accented letters and are therefore read as UTF-8.
        for (const auto& [c, t] : titulos)
            if (qstrcmp(c, campo) == 0) titulo = QString::fromUtf8(t);
        r.emplace_back(QString::fromLatin1(campo), titulo);
    }
    return r;
}

JanelaCheques::JanelaCheques(QWidget* owner, const QString& nome, const QString& legenda) : kit::ui::Form(owner)
{
    setObjectName(nome);
    setCaption(legenda);
    data::ligaSomenteLeitura(IBTransaction1, kit::db::EndAction::Rollback, {&Qy_Cheques, &Qy_Amostra});
    // A starting query, so that relista has something to open even before the first call of lista.
    consulta_ = {QStringLiteral("Select * from Cheques Order By Data"), {}};
}

void JanelaCheques::criaGrade(const std::vector<kit::ui::GridColumn>& colunas)
{
    DataSource1 = new kit::ui::DataSource(this, &Qy_Cheques);
    DataSource1->setAutoEdit(false);
    DBGrid1 = new kit::ui::DBGrid(this);
    DBGrid1->setObjectName("DBGrid1");
    DBGrid1->setReadOnly(true);
    DBGrid1->setDataSource(DataSource1);
    DBGrid1->setColumns(colunas);
}

void JanelaCheques::FormClose()
{
    // The list is closed before the transaction it reads on is ended.
    Qy_Cheques.close();
    if (IBTransaction1.active()) IBTransaction1.rollback();
}

void JanelaCheques::lista(const cheques::Consulta& c)
{
    consulta_ = c;
    // Only a query that carries a search condition goes through comoLer. The SQL it returns
    // replaces the one in consulta_, so relista repeats the chosen form without choosing again;
    // the parameters stay as they were.
    if (!c.busca.isEmpty())
        consulta_.sql = pesquisa::comoLer(Qy_Amostra, c.sql, QStringLiteral("CHEQUES"), c.busca, c.params.value("N"),
                                          QStringLiteral("CODIGO"));
    cheques::abre(Qy_Cheques, consulta_);
}

void JanelaCheques::relista(qint64 codigo)
{
    cheques::abre(Qy_Cheques, consulta_);
    // The cheque may have left the list: under NaoBaixados, one just passed on no longer matches
    // and is not found.
    Qy_Cheques.locate(QStringLiteral("CODIGO"), codigo);
}

void JanelaCheques::avisaSeVazia()
{
    if (Qy_Cheques.isEmpty()) kit::ui::prompts().message(pesquisa::kNenhumRegistro);
}

bool JanelaCheques::temCheque() { return Qy_Cheques.active() && !Qy_Cheques.isEmpty(); }

qint64 JanelaCheques::chequeAtual() { return Qy_Cheques.fieldByName("CODIGO").asInteger(); }

void JanelaCheques::grava(std::initializer_list<QWidget*> controles, qint64 codigo, const Passo& passo)
{
    data::Operacao op(IBTransaction1, controles, data::kErroGravacao);
    passo(op.transacao(), codigo);
    // Reached only when passo returns normally; an exception from it leaves the operation
    // unconcluded.
    op.conclui();
}

void JanelaCheques::passaOuEstorna(QWidget* botao, const Ato& passa, const Ato& estorna,
                                   const std::function<bool()>& pronto)
{
    if (!temCheque()) return;
    // Key and state are taken before any question is asked, so the act is checked against what the
    // user saw when pressing the button.
    const qint64 codigo = chequeAtual();
    const QVariantMap lida = data::linhaDe(Qy_Cheques, cheques::kColunasBaixa);
    const bool baixado = cheques::baixado(lida.value(QStringLiteral("PRED")));
    if (baixado) {
        if (!kit::ui::prompts().confirmOkCancel(cheques::kConfirmaExtorno)) return;
    } else if (pronto && !pronto()) {
        return;
    }
    const Ato& ato = baixado ? estorna : passa;
    // The reread is handed over for the case where nothing was written; after a write it is done
    // below. Either way the next press judges the direction from a fresh row.
    const bool gravou = data::gravaOuRele(
        [&] { grava({botao}, codigo, [&](kit::db::Transaction& tr, qint64 c) { ato(tr, c, lida); }); },
        [&] { relista(codigo); });
    if (gravou) relista(codigo);
}
