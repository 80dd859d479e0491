/*
 * Shows the financial situation for one period and over all records, in two panels and a box of
 * results. Processing clears the window, computes the figures in the window's own transaction,
 * stores them in figuras and then fills the panels and the results. Printing takes the stored
 * figures and does not compute them again, so it needs a processing first to show anything but
 * zeros. The result labels are found by a text key, which ties the table of keys to
 * mostraResultados.
 */
#include "finance/relatorios/U_Situacao.h"

#include "data/Operacao.h"
#include "data/U_DM.h"
#include "finance/relatorios/U_Situacao1.h"
#include "kit/report/Preview.h"
#include "kit/text/Text.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Layout.h"
#include "kit/ui/Named.h"
#include "kit/ui/Seams.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

using kit::ui::named;

TF_Situacao* F_Situacao = nullptr;

namespace {
const QString kMascaraResultado = QStringLiteral("##########,0.00");
// Each key gets the suffix P for the period or G for the general result, as in "SaldoContasG". The
// same names are written again in mostraResultados, where a key missing from the map makes at()
// throw; change both together.
const struct {
    const char* chave;
    const char* legenda;
} kResultados[] = {{"ReceberAVencer", "Receber a Vencer:"}, {"ReceberVencidas", "Receber Vencidas:"},
                   {"PagarAVencer", "Pagar a Vencer:"},     {"PagarVencidas", "Pagar Vencidas:"},
                   {"SaldoContas", "Saldo das Contas:"},    {"Resultado", "Resultado:"}};
}  // namespace

TF_Situacao::TF_Situacao(QWidget* owner, const relatorio::Periodo& periodo) : kit::ui::Form(owner), periodo_(periodo)
{
    setCaption(QStringLiteral("Situação Financeira"));
    IBTransaction1.setDatabase(&DM->IBDatabase1);
    // With these Firebird settings reads see the latest committed version of a row, and a lock
    // conflict fails at once instead of waiting.
    IBTransaction1.setParams({"read_committed", "rec_version", "nowait"});
    IBTransaction1.setDefaultAction(kit::db::EndAction::Rollback);

    pn_Receber = new situacao::Painel(QStringLiteral("A Recerber"), situacao::figurasReceber(), this);
    pn_Receber->setObjectName("pn_Receber");
    pn_Pagar = new situacao::Painel(QStringLiteral("A Pagar"), situacao::figurasPagar(), this);
    pn_Pagar->setObjectName("pn_Pagar");
    auto* gb_Resultado = new QGroupBox(this);
    {
        using namespace kit::ui::layout;
        std::vector<std::vector<Item>> linhas{{new QLabel(QStringLiteral("Resultado Por Período:"), gb_Resultado), gap(0),
                                               new QLabel(QStringLiteral("Resultado Geral"), gb_Resultado)}};
        for (const auto& r : kResultados) {
            std::vector<Item>& itens = linhas.emplace_back();
            // Both labels of a row are made here, side by side, so the six keys give twelve
            // labels.
            for (const char* sufixo : {"P", "G"}) {
                const QString chave = QString::fromLatin1(r.chave) + QLatin1String(sufixo);
                auto* v = new QLabel(gb_Resultado);
                v->setObjectName(QStringLiteral("lb_") + chave);
                v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                v->setMinimumWidth(90);
                itens.push_back(field(QString::fromUtf8(r.legenda), v));
                resultados[chave] = v;
            }
        }
        gb_Resultado->setLayout(grid(linhas));
    }
    bt_Processar = named<QPushButton>("bt_Processar", this, "Processar");
    bt_Imprimir = named<QPushButton>("bt_Imprimir", this, "Imprimir");
    bt_Sair = named<QPushButton>("bt_Sair", this, "Sair");
    for (QPushButton* b : {bt_Processar, bt_Imprimir, bt_Sair}) b->setAutoDefault(false);

    using namespace kit::ui::layout;
    set(this, column({pn_Receber, pn_Pagar, gb_Resultado, buttons({bt_Processar, bt_Imprimir, bt_Sair})}));
    setKeyPreviewMoves(KeyMoves::EnterDownUp);
    // Must come after the labels are in the map; figuras is still at its initial values, so the
    // results open as zeros.
    mostraResultados();

    kit::ui::onClick(bt_Processar, this, &TF_Situacao::bt_ProcessarClick);
    kit::ui::onClick(bt_Imprimir, this, &TF_Situacao::bt_ImprimirClick);
    kit::ui::onClick(bt_Sair, this, &TF_Situacao::bt_SairClick);
}

TF_Situacao::~TF_Situacao()
{
    if (F_Situacao == this) F_Situacao = nullptr;
}

QString TF_Situacao::titulo() const
{
    // An invalid date becomes empty text, so a window made with the default period still gets a
    // title, without dates.
    const auto dia = [](const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); };
    return QStringLiteral("Situação Financeira  de: ") + dia(periodo_.de) + QStringLiteral(" Até ") + dia(periodo_.ate);
}

void TF_Situacao::FormShow() { setCaption(titulo()); }

void TF_Situacao::FormClose()
{
    // The transaction belongs to the window, so one still active is ended here and not left open
    // behind a closed window.
    if (IBTransaction1.active()) IBTransaction1.rollback();
}

void TF_Situacao::mostraResultados()
{
    for (const auto& [sufixo, r] : {std::pair{QStringLiteral("P"), figuras.periodo}, std::pair{QStringLiteral("G"), figuras.geral}}) {
        const std::pair<const char*, double> valores[] = {{"ReceberAVencer", r.receberAVencer},
                                                          {"ReceberVencidas", r.receberVencidas},
                                                          {"PagarAVencer", r.pagarAVencer},
                                                          {"PagarVencidas", r.pagarVencidas},
                                                          {"SaldoContas", r.saldoContas},
                                                          {"Resultado", r.valor}};
        for (const auto& [chave, v] : valores)
            resultados.at(QString::fromLatin1(chave) + sufixo)->setText(kit::text::formatFloat(kMascaraResultado, v));
        QLabel* resultado = resultados.at(QStringLiteral("Resultado") + sufixo);
        // The palette is copied, changed and set again, since the label gives only read access to
        // its own. This happens at every refresh, so the colour follows the new value.
        QPalette pal = resultado->palette();
        pal.setColor(QPalette::WindowText, situacao::corDoResultado(r.valor));
        resultado->setPalette(pal);
    }
}

void TF_Situacao::bt_ProcessarClick()
{
    pn_Receber->zera();
    pn_Pagar->zera();
    // Clears the old figures before computing. If the calculation fails with an exception, the
    // window and a later printing show zeros and not the results of an earlier run.
    figuras = {};
    mostraResultados();
    // Declared outside the block because the calculation receives its address and must find it
    // alive until the end.
    const situacao::Progresso progresso = situacao::progressoDe({pn_Receber, pn_Pagar});
    {
        // The block ends the operation before the panels are filled, so the transaction's work
        // does not stretch over the drawing.
        data::Operacao op(IBTransaction1, {bt_Processar, bt_Imprimir});
        figuras = situacao::calcula(op.transacao(), periodo_, kit::ui::today(), &progresso);
        op.conclui();
    }
    pn_Receber->mostra(situacao::valoresReceber(figuras.receberPeriodo, figuras.receberGeral, false));
    pn_Pagar->mostra(situacao::valoresPagar(figuras.pagarPeriodo, figuras.pagarGeral));
    mostraResultados();
}

void TF_Situacao::bt_ImprimirClick()
{
    // The report is local: it lives until preview returns, then goes with this function.
    TF_Situacao1 relatorio(figuras, titulo(), this);
    kit::report::PreviewOptions po;
    po.caption = relatorio.QuickRep1.title;
    relatorio.QuickRep1.preview(po);
}

void TF_Situacao::bt_SairClick() { close(); }
