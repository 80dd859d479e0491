// The bases of the report windows.
//
// JanelaRelatorio: a window that works in its own transaction on the main
// connection, may list the rows of one query in a read-only grid, and
// previews its printouts. Each window keeps its own name for the list's
// query, a reference to `consultaLista`; the grid lets go of the query
// before either goes.
//
// JanelaPeriodo adds the period ("Período:" and the date it runs to), its
// check and its texts, and the gauge and chart of the windows that gather
// a period's rows before printing. The controls are made by the window, in
// the order the keyboard goes through them, with the helpers below.
#pragma once

#include "forms/Relatorio.h"
#include "kit/db/Db.h"
#include "kit/report/Document.h"
#include "kit/report/Preview.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/Form.h"
#include "kit/ui/Layout.h"
#include "kit/ui/Declaracoes.h"

#include <QVariantMap>

#include <initializer_list>
#include <vector>

namespace kit::report {
class Report;
}

class JanelaRelatorio : public kit::ui::Form {
    Q_OBJECT
public:
    ~JanelaRelatorio() override;

    kit::db::Transaction IBTransaction1;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QPushButton* BitBtn3 = nullptr;
    kit::ui::DBGrid* DBGrid1 = nullptr;   // the list, in the windows that show one

protected:
    // Names and captions the window and wires the transaction, ended by
    // `fim` when the window goes, with the list's query.
    JanelaRelatorio(QWidget* owner, const QString& nome, const QString& legenda, KeyMoves teclas,
                    kit::db::EndAction fim = kit::db::EndAction::Commit);

    // Makes BitBtn1, BitBtn2 and, with a third text, BitBtn3.
    void criaBotoes(std::initializer_list<QString> textos);
    // Makes the read-only grid DBGrid1 over the list.
    void criaGrade(const std::vector<kit::ui::GridColumn>& colunas);
    // Reopens the list on `sql` with `parametros`.
    void abreLista(const QString& sql, const QVariantMap& parametros = {});
    // Closes the list.
    void FormClose() override;

    // Previews `r` under its title, with `p`'s other choices; "Salvar PDF"
    // proposes `arquivo`.
    static void previa(kit::report::Report& r, const QString& arquivo, kit::report::PreviewOptions p = {});

    kit::db::Query consultaLista;

private:
    kit::ui::DataSource* fonte_ = nullptr;
};

class JanelaPeriodo : public JanelaRelatorio {
    Q_OBJECT
public:
    kit::ui::MaskDateEdit* MaskEdit1;   // "Período:"
    kit::ui::MaskDateEdit* MaskEdit2;   // the date it runs to
    kit::ui::GaugeBar* Gauge1 = nullptr;
    QChartView* DBChart1 = nullptr;
    kit::report::ChartData grafico;     // the chart as last drawn

protected:
    // Makes the two date fields, the first controls of the window.
    JanelaPeriodo(QWidget* owner, const QString& nome, const QString& legenda,
                  KeyMoves teclas = KeyMoves::EnterDownUp, kit::db::EndAction fim = kit::db::EndAction::Commit);

    // Centres the window.
    void FormShow() override;

    void criaGauge();
    // The chart view, at least `altura` pixels high.
    void criaGrafico(int altura);
    // Draws `grafico`.
    void desenhaGrafico();
    bool vazioDesenhado_ = false;   // the chart shown is an empty one
    // The gauge full at the `n` rows gathered.
    void mostraContagem(int n);
    // "Período:" with the first date, the second, then `extras`.
    QLayout* linhaPeriodo(const std::vector<kit::ui::layout::Item>& extras = {});

    // Both dates, or a refusal with `mensagem`, the focus on the first date
    // that cannot be read. `soFinal`: the first date is not asked for.
    relatorio::Periodo exigePeriodo(const QString& mensagem, bool soFinal = false);
    // `prefixo` followed by the period as typed.
    QString periodo(const QString& prefixo) const;
    // The period as a file name takes it: "01-03-2024 a 31-03-2024".
    QString periodoArquivo() const;
    // Previews `r` under its title, proposed as `nome` (the title when
    // empty) followed by the period.
    void previaDoPeriodo(kit::report::Report& r, const QString& nome = {}, kit::report::PreviewOptions p = {});
};
