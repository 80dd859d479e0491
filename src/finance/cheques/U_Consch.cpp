/*
 * Lets the user search the cheques by one of eight criteria, combined with a clearing state, and
 * print the result. Clicking a criterion only swaps the entry boxes and caption; the search runs
 * when the second date is left or when the text or amount changes. Each of these handlers builds a
 * query from its own box and the state buttons and hands it to lista. Printing reads Qy_Cheques as
 * the last search left it, under a title taken from the chosen criterion.
 */
#include "finance/cheques/U_Consch.h"

#include "data/Sessao.h"
#include "finance/cheques/U_Rconsch.h"
#include "forms/Relatorio.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Layout.h"
#include "kit/ui/Named.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using kit::ui::named;

TF_Consch* F_Consch = nullptr;

TF_Consch::TF_Consch(QWidget* owner)
    : JanelaCheques(owner, QStringLiteral("F_Consch"), QStringLiteral("Consulta de cheques"))
{
    // The criteria and the states get a group each. Radio buttons of one parent exclude one
    // another by default, so without the groups choosing a state would uncheck the criterion.
    auto* criterios = new QButtonGroup(this);
    const struct {
        QRadioButton*& b;
        const char* nome;
        const char* texto;
    } botoes[] = {{RadioButton1, "RadioButton1", "Período"},     {RadioButton2, "RadioButton2", "Emitente"},
                  {RadioButton3, "RadioButton3", "Cheque"},      {RadioButton4, "RadioButton4", "Banco"},
                  {RadioButton5, "RadioButton5", "Vencimento"},  {RadioButton6, "RadioButton6", "Valor"},
                  {RadioButton7, "RadioButton7", "Nº Pedido"},   {RadioButton8, "RadioButton8", "Por Destino"}};
    // Each entry refers to the window's button pointer, so the loop fills the members as it
    // creates the buttons.
    for (const auto& d : botoes) {
        d.b = named<QRadioButton>(d.nome, this, QString::fromUtf8(d.texto));
        criterios->addButton(d.b);
        kit::ui::onClick(d.b, this, &TF_Consch::CriterioClick);
    }
    auto* estados = new QButtonGroup(this);
    RadioButton9 = named<QRadioButton>("RadioButton9", this, "Baixados");
    RadioButton10 = named<QRadioButton>("RadioButton10", this, "Não Baixados");
    RadioButton11 = named<QRadioButton>("RadioButton11", this, "Todos");
    for (QRadioButton* r : {RadioButton9, RadioButton10, RadioButton11}) {
        estados->addButton(r);
        kit::ui::onClick(r, this, &TF_Consch::EstadoClick);
    }
    // Gives the searches a definite state from the start; no criterion is checked yet.
    RadioButton11->setChecked(true);
    Label1 = named<QLabel>("Label1", this);
    MaskEdit1 = named<kit::ui::MaskDateEdit>("MaskEdit1", this);
    Label2 = named<QLabel>("Label2", this, "Até");
    MaskEdit2 = named<kit::ui::MaskDateEdit>("MaskEdit2", this);
    Edit1 = named<QLineEdit>("Edit1", this);
    RealEdit1 = named<kit::ui::NumericEdit>("RealEdit1", this);
    RealEdit1->setFieldWidth(10);
    RealEdit1->setDecimals(2);
    BitBtn1 = named<QPushButton>("BitBtn1", this, "&Imprimir");
    BitBtn2 = named<QPushButton>("BitBtn2", this, "&Sair");
    for (QPushButton* b : {BitBtn1, BitBtn2}) b->setAutoDefault(false);
    criaGrade({{"N_BANCO", "BANCO"},
               {"EMITENTE", "EMITENTE"},
               {"DOCUMENTO", "DOCUMENTO"},
               {"DATA", "DATA"},
               {"DTVEN", "VENCIMENTO"},
               {"VALOR", "VALOR"},
               {"PEDIDO", "PEDIDO"},
               {"DESTINO", "DESTINO"},
               {"CONTA", "CONTA"},
               {"AGENCIA", QStringLiteral("AGÊNCIA")},
               {"CLIENTE", "CLIENTE"},
               {"BANCO", "BANCO"},
               {"PRED", "PRED"}});

    using namespace kit::ui::layout;
    set(this, column({
                  row({new QLabel(QStringLiteral("Consulta por:"), this), RadioButton1, RadioButton2, RadioButton3,
                       RadioButton4, stretch()}),
                  row({RadioButton5, RadioButton6, RadioButton7, RadioButton8, stretch()}),
                  row({RadioButton9, RadioButton10, RadioButton11, stretch()}),
                  row({Label1, MaskEdit1, Label2, MaskEdit2, Edit1, RealEdit1, stretch(), BitBtn1, BitBtn2}),
                  grow(DBGrid1),
              }));
    // The grid scrolls sideways: the window fits beside its place on an 800-pixel screen.
    resize(660, 460);
    setKeyPreviewMoves(KeyMoves::Enter);
    kit::ui::onExit(MaskEdit2, this, &TF_Consch::MaskEdit2Exit);
    kit::ui::onChange(Edit1, this, &TF_Consch::Edit1Change);
    kit::ui::onChange(RealEdit1, this, &TF_Consch::RealEdit1Change);
    kit::ui::onClick(BitBtn1, this, &TF_Consch::BitBtn1Click);
    kit::ui::onClick(BitBtn2, this, &TF_Consch::BitBtn2Click);
    // Until a criterion is clicked, only the amount box is offered.
    mostraEntrada(false, false, true);
}

TF_Consch::~TF_Consch()
{
    if (F_Consch == this) F_Consch = nullptr;
}

// Places the window according to the session's screen setting, then lists consulta_ without
// looking at the entry boxes.
void TF_Consch::FormShow()
{
    if (data::sessao().resolucao800) placeAt(0, 0);
    else placeAt(120, 139);
    lista(consulta_);
}

// Falls back to all cheques when neither of the first two buttons is checked, so the third need
// not be tested.
cheques::Estado TF_Consch::estado() const
{
    if (RadioButton9->isChecked()) return cheques::Estado::Baixados;
    if (RadioButton10->isChecked()) return cheques::Estado::NaoBaixados;
    return cheques::Estado::Todos;
}

// Turns the checked criterion into the code that the date and text handlers test. The codes do not
// follow the button numbers: RadioButton5 gives "2" and RadioButton2 gives "3". The amount
// criterion, RadioButton6, has no code, so modo_ keeps its earlier value then; RealEdit1Change
// does not consult it.
void TF_Consch::leModo()
{
    const std::pair<QRadioButton*, const char*> modos[] = {{RadioButton1, "1"}, {RadioButton5, "2"}, {RadioButton2, "3"},
                                                           {RadioButton3, "4"}, {RadioButton4, "5"}, {RadioButton7, "6"},
                                                           {RadioButton8, "7"}};
    for (const auto& [b, m] : modos)
        if (b->isChecked()) modo_ = QString::fromLatin1(m);
}

void TF_Consch::mostraEntrada(bool datas, bool texto, bool valor)
{
    MaskEdit1->setVisible(datas);
    Label2->setVisible(datas);
    MaskEdit2->setVisible(datas);
    Edit1->setVisible(texto);
    RealEdit1->setVisible(valor);
}

// Prepares the entry for the chosen criterion without running a search itself. Both period
// criteria share the two date boxes, which restart at today on each click, so leaving the second
// one untouched searches a single day.
void TF_Consch::CriterioClick()
{
    leModo();
    if (RadioButton1->isChecked() || RadioButton5->isChecked()) {
        Label1->setText(QStringLiteral("Período:"));
        mostraEntrada(true, false, false);
        MaskEdit1->setDate(kit::ui::today());
        MaskEdit2->setDate(kit::ui::today());
        MaskEdit1->setFocus();
    } else if (RadioButton6->isChecked()) {
        Label1->setText(QStringLiteral("Valores:"));
        mostraEntrada(false, false, true);
        RealEdit1->setFocus();
    } else {
        // The last label needs no test: with the dates and the amount handled above, only
        // RadioButton8 remains.
        const QString rotulo = RadioButton2->isChecked()   ? QStringLiteral("Cliente:")
                               : RadioButton3->isChecked() ? QStringLiteral("Cheque:")
                               : RadioButton4->isChecked() ? QStringLiteral("Banco:")
                               : RadioButton7->isChecked() ? QStringLiteral("Pedido:")
                                                           : QStringLiteral("Destino:");
        Label1->setText(rotulo);
        mostraEntrada(false, true, false);
        Edit1->setFocus();
    }
}

// Searches by state alone. The period, text or amount comes into play again when its own box is
// next left or changed, and that search then also takes the state chosen here.
void TF_Consch::EstadoClick() { lista(cheques::porEstado(estado())); }

// Runs on leaving the second date, when both ends of the period can be read. The boxes are shown
// only for modes "1" and "2", so anything but "1" means the due date here.
void TF_Consch::MaskEdit2Exit()
{
    leModo();
    const relatorio::Periodo p = relatorio::periodo(MaskEdit1, MaskEdit2);
    const cheques::DataDe coluna = modo_ == QStringLiteral("1") ? cheques::DataDe::Lancamento : cheques::DataDe::Vencimento;
    lista(cheques::periodo(coluna, p.de, p.ate, estado(), QStringLiteral("DTVEN")));
}

// Searches again at each change of the text: typing "12" by keyboard under mode "4" looks for
// document "1" and then for "12". A mode without a text field, such as the periods, returns before
// any search.
void TF_Consch::Edit1Change()
{
    leModo();
    cheques::Campo campo;
    if (modo_ == QStringLiteral("3")) campo = cheques::Campo::Emitente;
    else if (modo_ == QStringLiteral("4")) campo = cheques::Campo::Documento;
    else if (modo_ == QStringLiteral("5")) campo = cheques::Campo::Banco;
    else if (modo_ == QStringLiteral("6")) campo = cheques::Campo::Pedido;
    else if (modo_ == QStringLiteral("7")) campo = cheques::Campo::Destino;
    else return;
    lista(cheques::porTexto(campo, Edit1->text(), estado()));
    avisaSeVazia();
}

void TF_Consch::RealEdit1Change()
{
    // A widget does not count as visible until its window is shown, so a value set while the
    // window is being built starts no search.
    if (!isVisible()) return;
    lista(cheques::porValor(RealEdit1->value(), estado()));
    avisaSeVazia();
}

// Reads the buttons and date boxes as they stand at the time of printing. Only the two periods
// quote their dates; amount, order number, destination and no criterion at all share the general
// title.
QString TF_Consch::titulo() const
{
    if (RadioButton1->isChecked())
        return QStringLiteral("Relação de cheques correspondentes ao período de   ") + MaskEdit1->text() +
               QStringLiteral("  até  ") + MaskEdit2->text();
    if (RadioButton5->isChecked())
        return QStringLiteral("Relação de cheques correspondentes ao vencimento de   ") + MaskEdit1->text() +
               QStringLiteral("  até  ") + MaskEdit2->text();
    if (RadioButton2->isChecked()) return QStringLiteral("Relação de cheques por cliente");
    if (RadioButton3->isChecked()) return QStringLiteral("Relação de cheques por cheque");
    if (RadioButton4->isChecked()) return QStringLiteral("Relação de cheques por banco");
    return QStringLiteral("Relação de Cheques");
}

// Does nothing until a list has been opened. The report is a local object that works on the
// window's own query, so it lasts just as long as the preview call and is gone before the window
// can be.
void TF_Consch::BitBtn1Click()
{
    if (!Qy_Cheques.active()) return;
    TF_Rconsch relatorio(Qy_Cheques, titulo(), this);
    relatorio.QuickRep1.preview();
}

void TF_Consch::BitBtn2Click() { close(); }
