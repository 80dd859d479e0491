/*
 * Searches slab quotes and orders and shows the details, comment and items of the selected one,
 * with maintenance actions beside them. The constructor builds the controls, partly through
 * helpers of the base class, and hides some of them according to completos(). Each filter handler
 * then combines conditions on type, value, slab mark, person, text or period and passes them to
 * lista or listaDe. An empty string among the conditions stands for no restriction. The radio
 * buttons and CheckBox1 are the shared state: handlers read them afresh at each call, so one box
 * can search different columns.
 */
#include "orders/U_Conspedd.h"

#include "data/Sessao.h"
#include "kit/text/Text.h"
#include "kit/ui/Controls.h"
#include "kit/ui/Guard.h"
#include "kit/ui/DBGrid.h"
#include "orders/FiltrosPesquisa.h"
#include "orders/PaineisManutencao.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TF_Conspedd* F_Conspedd = nullptr;

namespace {

// The condition that limits a list to slab documents. Some searches below leave it out, so it has
// to be passed explicitly where it is wanted.
const QString kSlab = QStringLiteral("ID = '1'");

}  // namespace

TF_Conspedd::TF_Conspedd(QWidget* owner)
    : orders::PesquisaDocumentos(owner, "F_Conspedd", sales::TipoDocumento::Chapas)
{
    auto* root = new QVBoxLayout(this);

    // The search kinds and their boxes.
    QGridLayout* topo = montaBuscas(root, {{&RadioButton1, "RadioButton1", "Cliente"},
                                           {&RadioButton2, "RadioButton2", "Número"},
                                           {&RadioButton3, "RadioButton3", "Data"},
                                           {&RadioButton4, "RadioButton4", "Por Pedido"},
                                           {&RadioButton5, "RadioButton5", "Por Obra"}});
    // Defined but not shown, but where the workstation shows every control:
    // the two search kinds, the filters below, and the details of the
    // document under the cursor with the maintenance buttons. They keep
    // their behaviour either way.
    RadioButton4->setVisible(completos());
    RadioButton5->setVisible(completos());
    montaRetornar(topo, 5);
    topo->setColumnStretch(0, 1);

    // The type selector, the discarded mark, the seller and architect boxes.
    Filtros = new QWidget(this);
    Filtros->setObjectName("Filtros");
    auto* f = new QHBoxLayout(Filtros);
    for (QRadioButton* r : montaEscolhas(Filtros,
                                         {{&RadioButton6, "RadioButton6", "Reserva"},
                                          {&RadioButton7, "RadioButton7", "Baixado"},
                                          {&RadioButton8, "RadioButton8", "Todos"}},
                                         &PesquisaDocumentos::TipoClick))
        f->addWidget(r);
    // This call and montaNomes supply the check boxes and name boxes, so each must run before its
    // controls are added to the layout.
    montaMarcas(Filtros, "Descarte");
    f->addWidget(CheckBox1);
    f->addWidget(CheckBox2);
    f->addWidget(new QLabel("Funcionário:", Filtros));
    montaNomes(Filtros);
    f->addWidget(DBLookupComboBox1);
    f->addWidget(DBLookupComboBox2);
    f->addStretch(1);
    root->addWidget(Filtros);
    Filtros->setVisible(completos());

    auto* detalhes = new QWidget(this);
    detalhes->setObjectName("Detalhes");
    auto* dl = new QGridLayout(detalhes);
    montaDetalhes(detalhes);
    QLabel* labels[] = {LabelCliente,       LabelFoneCliente,      LabelCelularCliente, LabelArquiteto,
                        LabelFoneArquiteto, LabelCelularArquiteto, LabelMarketing,      LabelColocador};
    // Three labels go on each row: i = 7 lands on row 2, column 1. That fills rows 0 to 2, so the
    // comment takes row 3 and the buttons take column 3 across all four rows.
    for (int i = 0; i < 8; ++i) dl->addWidget(labels[i], i / 3, i % 3);
    Memo1 = new QPlainTextEdit(detalhes);
    Memo1->setObjectName("Memo1");
    // It shows the comment; the comment panel is where one is written.
    Memo1->setReadOnly(true);
    // Room for three lines of text plus 12 pixels; with a line spacing of 16 that is 60 pixels.
    Memo1->setMaximumHeight(Memo1->fontMetrics().lineSpacing() * 3 + 12);
    dl->addWidget(Memo1, 3, 0, 1, 3);
    root->addWidget(detalhes);
    detalhes->setVisible(completos());

    std::vector<kit::ui::GridColumn> itens{{"COD_PRODUTO", "CÓDIGO", 70},
                                           {"N_FABRICANTE", "Nº FABRICANTE", 110},
                                           {"DESCRICAO", "DESCRIÇÃO", 452},
                                           {"QTDE", "QTDE", 50},
                                           {"COMPRIMENTO", "COMP.", 60},
                                           {"LARGURA", "LARG.", 60}};
    pintaItens(itens);
    // Every column shows whole at the window's default size.
    montaGrades(root,
                {centrada("OP", "DES", -1, true),
                 {"CODIGO", "NÚMERO", 70},
                 {"N_ORIGEM", "N. PEDIDO", 80},
                 {"NOMCLI", "SOLICITANTE", 234},
                 {"VENDEDOR", "FUNC. RESP.", 107},
                 centrada("DATA", "DATA", 95, false),
                 {"ARQUITETO", "CLIENTE PEDIDO", 200}},
                itens);
    DBGrid1->setMinimumWidth(DBGrid1->columnsWidth());
    DBGrid2->setMinimumWidth(DBGrid2->columnsWidth());
    montaCarga(root);

    // The document maintenance connects its handlers to these entries.
    InformarDescarte1 = montaAcoes(true, "Informar Descarte.", "InformarDescarte1");
    // Comes after the pop-up entry exists and before the connections below, which use Manutencao
    // as their receiver.
    montaManutencao(root, DBGrid1);
    // The maintenance buttons beside the comment.
    montaBotoesManutencao(detalhes);
    BitBtn3 = new QPushButton("Descarte", detalhes);
    BitBtn3->setObjectName("BitBtn3");
    auto* botoes = new QVBoxLayout;
    for (QPushButton* b : {SpeedButton1, BitBtn2, BitBtn3}) {
        // A click on these buttons does not take the keyboard focus from the box being edited.
        b->setFocusPolicy(Qt::NoFocus);
        botoes->addWidget(b);
    }
    botoes->addStretch(1);
    dl->addLayout(botoes, 0, 3, 4, 1);
    kit::ui::onClick(BitBtn3, Manutencao, &orders::PaineisManutencao::descarte);
    kit::ui::onClick(InformarDescarte1, Manutencao, [this] { Manutencao->mostraComentario(false); });
    // Stays last, when the controls to be connected have been built.
    ligaHandlers();
}

TF_Conspedd::~TF_Conspedd()
{
    if (F_Conspedd == this) F_Conspedd = nullptr;
}

QString TF_Conspedd::tipoCondicao() const
{
    if (RadioButton6->isChecked()) return QStringLiteral("TIPO = '1'");
    if (RadioButton7->isChecked()) return QStringLiteral("TIPO = '2'");
    return {};
}

QString TF_Conspedd::valorCondicao() const { return valorMarcado(); }

// Searches one column for a text. The column name becomes part of the SQL and must be a fixed
// name, while the typed text travels as the parameter :N. With semSlab the slab and usual value
// conditions are dropped.
void TF_Conspedd::porTexto(const QString& coluna, const QString& texto, bool semSlab)
{
    const QVariantMap n = orders::contendo(kit::text::upper(texto));
    // Numbers are matched as the digits they are written with.
    const QString alvo = (coluna == QLatin1String("CODIGO") || coluna == QLatin1String("N_ORIGEM"))
                             ? QStringLiteral("CAST(%1 AS VARCHAR(11))").arg(coluna)
                             : QStringLiteral("UPPER(%1)").arg(coluna);
    const QString like = alvo + " LIKE :N";
    if (!semSlab) {
        lista({tipoCondicao(), valorCondicao(), kSlab, like}, {}, n, false);
        return;
    }
    // By customer order: the type alone, and the discarded mark only under "Todos".
    QString tipo = tipoCondicao();
    if (RadioButton8->isChecked() && CheckBox1->isChecked()) tipo = QStringLiteral("VALOR <= 0");
    lista({tipo, like}, {}, n, false);
}

// One box serves two searches: the site column when "Por Obra" is chosen, the requester's name
// otherwise.
void TF_Conspedd::Edit1Change()
{
    porTexto(RadioButton5->isChecked() ? QStringLiteral("OBRA") : QStringLiteral("NOMCLI"), Edit1->text(), false);
}

void TF_Conspedd::Edit2Change()
{
    // Only the search by customer order passes true and so goes without the slab condition.
    if (RadioButton4->isChecked()) porTexto("N_ORIGEM", Edit2->text(), true);
    else porTexto("CODIGO", Edit2->text(), false);
}

void TF_Conspedd::MaskEdit2Exit()
{
    QVariantMap p;
    // When the period is not accepted the current list stays as it is. Otherwise p carries DE and
    // ATE, and both end dates are included.
    if (!orders::periodo(MaskEdit1, MaskEdit2, p)) return;
    lista({"DATA >= :DE", "DATA <= :ATE", tipoCondicao(), valorCondicao(), kSlab}, "DATA", p, false);
}

// Lists by type, for everyone or only for the user's own documents. The seller box goes back to
// its first entry, since this list does not use it.
void TF_Conspedd::TipoClick()
{
    DBLookupComboBox1->setCurrentIndex(0);
    InformarDescarte1->setVisible(RadioButton7->isChecked() && data::sessao().usuario.master);
    const bool todos = todosDocumentos();
    const QString nome = data::sessao().usuario.nome;
    // Used in the lists restricted to the user: the value matters only when the box is ticked. The
    // unrestricted lists use valorCondicao instead.
    const QString descarte = CheckBox1->isChecked() ? QStringLiteral("VALOR <= 0") : QString();
    if (RadioButton8->isChecked()) {
        if (todos) lista({valorCondicao(), kSlab}, "CODIGO", {}, true, true);
        else lista({"VENDEDOR = :VENDEDOR", descarte, kSlab}, "CODIGO", {{"VENDEDOR", nome}}, true, true);
        return;
    }
    const QString tipo = tipoCondicao();
    const bool reserva = RadioButton6->isChecked();
    // MOVIMENTO is read only for "Reserva" with the box ticked; "Reserva" unticked and "Baixado"
    // read MOVIMENTO_C. The restricted "Reserva" list also gets no order column, and its last
    // argument is false to match.
    const QString tabela =
        reserva && CheckBox1->isChecked() ? QStringLiteral("MOVIMENTO") : QStringLiteral("MOVIMENTO_C");
    // In number order, only the newest page is read first, as on opening.
    if (todos) listaDe(tabela, {tipo, valorCondicao(), kSlab}, "CODIGO", {}, true, true);
    else
        listaDe(tabela, {tipo, "VENDEDOR = :VENDEDOR", descarte, kSlab}, reserva ? QString() : QStringLiteral("CODIGO"),
                {{"VENDEDOR", nome}}, true, !reserva);
}

// "Cliente" and "Por Obra" share the text box, "Número" and "Por Pedido" the number box. The
// change handlers look at the buttons again to pick the column.
void TF_Conspedd::BuscaClick()
{
    const bool texto = RadioButton1->isChecked() || RadioButton5->isChecked();
    const bool numero = RadioButton2->isChecked() || RadioButton4->isChecked();
    const bool data = RadioButton3->isChecked();
    habilitaBusca(texto, numero, data);
}

// Lists the documents whose OP is 'X' whether the click ticked or cleared the box; the type
// buttons play no part.
void TF_Conspedd::CheckBox1Click() { lista({"OP = 'X'"}, "CODIGO", {}, true, true); }

// Lists the documents of one seller or architect, within the period when "Data" is chosen and both
// dates are filled. The name is always bound as :PESSOA, whichever column is searched.
void TF_Conspedd::porPessoa(const QString& coluna, const QString& nome, bool sempreSlab)
{
    QVariantMap p{{"PESSOA", nome}};
    const QString pessoa = coluna + " = :PESSOA";
    if (RadioButton3->isChecked() && !MaskEdit1->isEmpty() && !MaskEdit2->isEmpty()) {
        // Adds DE and ATE to the map that already holds PESSOA, so one set of parameters serves
        // the whole statement. A refused period leaves the list unchanged.
        if (!orders::periodo(MaskEdit1, MaskEdit2, p)) return;
        const bool semSlab = !sempreSlab && RadioButton8->isChecked() && !CheckBox1->isChecked();
        lista({"DATA >= :DE", "DATA <= :ATE", tipoCondicao(), valorCondicao(), pessoa, semSlab ? QString() : kSlab},
              "DATA", p, false);
        return;
    }
    lista({tipoCondicao(), valorCondicao(), pessoa, kSlab}, "DATA", p, false);
}

void TF_Conspedd::DBLookupComboBox1Click() { porPessoa("VENDEDOR", DBLookupComboBox1->currentText(), false); }
void TF_Conspedd::DBLookupComboBox2Click() { porPessoa("ARQUITETO", DBLookupComboBox2->currentText(), true); }

void TF_Conspedd::DBGrid1CellClick()
{
    // Cleared before the base class acts, so an empty list does not leave the previous document's
    // comment on show.
    Memo1->clear();
    orders::PesquisaDocumentos::DBGrid1CellClick();
    if (!Qy_Movimento.isEmpty()) Memo1->setPlainText(Qy_Movimento.fieldByName("COMENTARIO").asString());
}

// The caller must supply DE and ATE in p, as both branches use them. In SQL a null OP does not
// satisfy OP <> 'X', so the first branch returns documents with some other mark and the second
// those with none; no document appears in both.
void TF_Conspedd::listaSemMarcados(const QVariantMap& p)
{
    if (CheckBox1->isChecked())
        lista({"DATA >= :DE", "DATA <= :ATE", "VALOR <= 0", "OP <> 'X'", kSlab}, "CODIGO", p, false);
    else lista({"DATA >= :DE", "DATA <= :ATE", "OP IS NULL"}, "CODIGO", p, false);
}
