/*
 * Lists received cheques, gives them a destination and writes them off. The filters build a query
 * and hand it to the inherited lista(); when the list scrolls, mostraDestino() fills "Destino:"
 * and remembers the cheque and the value it came from. Edit1Exit() writes against that remembered
 * cheque, not against whichever row is current by then. After a destination is written the list is
 * read again.
 */
#include "finance/cheques/U_Destch.h"

#include "data/Operacao.h"
#include "finance/cheques/U_Relche.h"
#include "forms/Relatorio.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Layout.h"
#include "kit/ui/Named.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using kit::ui::named;

TF_Destch* F_Destch = nullptr;

TF_Destch::TF_Destch(QWidget* owner)
    : JanelaCheques(owner, QStringLiteral("F_Destch"), QStringLiteral("Destinação e Baixa de Cheques"))
{
    RadioButton1 = named<QRadioButton>("RadioButton1", this, "Vencimento");
    RadioButton2 = named<QRadioButton>("RadioButton2", this, "Data de Lançamento");
    RadioButton1->setChecked(true);
    MaskEdit3 = named<kit::ui::MaskDateEdit>("MaskEdit3", this);
    MaskEdit1 = named<kit::ui::MaskDateEdit>("MaskEdit1", this);
    MaskEdit2 = named<kit::ui::MaskDateEdit>("MaskEdit2", this);
    Edit1 = named<QLineEdit>("Edit1", this);
    Edit1->setMaxLength(cheques::kTamanhoDestino);
    Edit1->setMinimumWidth(260);
    Edit2 = named<QLineEdit>("Edit2", this);
    Button1 = named<QPushButton>("Button1", this, "OK");
    Edit3 = named<QLineEdit>("Edit3", this);
    // The dates and the drawer's name show whole beside the other filters.
    const QFontMetrics fm(Edit3->font());
    for (QLineEdit* e : {static_cast<QLineEdit*>(MaskEdit1), static_cast<QLineEdit*>(MaskEdit2),
                         static_cast<QLineEdit*>(MaskEdit3)})
        e->setMinimumWidth(fm.horizontalAdvance(QStringLiteral("00/00/0000")) + 10);
    Edit3->setMinimumWidth(fm.horizontalAdvance(QString(12, QLatin1Char('N'))) + 10);
    BitBtn2 = named<QPushButton>("BitBtn2", this, "Baixa");
    BitBtn3 = named<QPushButton>("BitBtn3", this, "Imprimir");
    BitBtn1 = named<QPushButton>("BitBtn1", this, "&Sair");
    // Enter presses an auto-default button in a Qt dialog; here Enter is the key that moves
    // between the fields, so no button may claim it.
    for (QPushButton* b : {Button1, BitBtn1, BitBtn2, BitBtn3}) b->setAutoDefault(false);
    criaGrade({{"PRED", "BX", 30},
               {"DOCUMENTO", "CHEQUE"},
               {"DTVEN", "VENCIMENTO"},
               {"VALOR", "VALOR"},
               {"EMITENTE", "EMITENTE"},
               {"DESTINO", "DESTINO"}});
    DBGrid1->setRowSelect(true);

    using namespace kit::ui::layout;
    set(this, column({
                  row({RadioButton1, RadioButton2, stretch(), field(QStringLiteral("Data da Baixa:"), MaskEdit3)}),
                  row({field(QStringLiteral("Período:"), MaskEdit1), field(QStringLiteral("Até"), MaskEdit2),
                       field(QStringLiteral("Nº Cheque:"), Edit2), Button1, field(QStringLiteral("Emitente"), Edit3)}),
                  row({field(QStringLiteral("Destino:"), Edit1), BitBtn2, BitBtn3, BitBtn1, stretch()}),
                  grow(DBGrid1),
              }));
    // The focus goes from the period straight to "Destino:" and "Baixa", not in the order the rows
    // show; each pass links one field to the one before it.
    QWidget* ordem[] = {MaskEdit1, MaskEdit2, Edit1, BitBtn2, MaskEdit3, Edit2, Button1, Edit3, BitBtn3, BitBtn1};
    for (std::size_t i = 1; i < std::size(ordem); ++i) setTabOrder(ordem[i - 1], ordem[i]);
    setKeyPreviewMoves(KeyMoves::Enter);

    // "Destino:" follows the current cheque, whatever moves the list.
    Qy_Cheques.afterScroll = [this](kit::db::Query&) { mostraDestino(); };
    // The radio buttons get no handler here: which date the period means is read when "Até" is
    // left, so a new choice takes effect then.
    kit::ui::onExit(MaskEdit2, this, &TF_Destch::MaskEdit2Exit);
    kit::ui::onClick(Button1, this, &TF_Destch::Button1Click);
    kit::ui::onChange(Edit3, this, &TF_Destch::Edit3Change);
    kit::ui::onExit(Edit1, this, &TF_Destch::Edit1Exit);
    kit::ui::onClick(BitBtn2, this, &TF_Destch::BitBtn2Click);
    kit::ui::onClick(BitBtn3, this, &TF_Destch::BitBtn3Click);
    kit::ui::onClick(BitBtn1, this, &TF_Destch::BitBtn1Click);
}

TF_Destch::~TF_Destch()
{
    // Cleared only while it still points here, so that destroying this window does not drop the
    // pointer to another one.
    if (F_Destch == this) F_Destch = nullptr;
}

void TF_Destch::FormShow()
{
    placeAt(120, 139);
    const QDate hoje = kit::ui::today();
    MaskEdit1->setDate(hoje);
    MaskEdit2->setDate(hoje);
    MaskEdit3->setDate(hoje);
    lista(consulta_);
    MaskEdit1->setFocus();
}

void TF_Destch::mostraDestino()
{
    // Code 0 stands for "no cheque" and makes Edit1Exit() write nothing.
    if (!temCheque()) {
        destinoDe_ = 0;
        destinoLido_ = QVariant();
        destinoMostrado_.clear();
    } else {
        // The value is kept twice: as read, where null differs from an empty text, for the
        // comparison when writing; and as shown, to tell whether the user typed anything.
        destinoDe_ = chequeAtual();
        destinoLido_ = Qy_Cheques.fieldByName("DESTINO").value();
        destinoMostrado_ = destinoLido_.toString();
    }
    Edit1->setText(destinoMostrado_);
}

void TF_Destch::MaskEdit2Exit()
{
    const relatorio::Periodo p = relatorio::periodo(MaskEdit1, MaskEdit2);
    if (RadioButton2->isChecked())
        lista(cheques::periodo(cheques::DataDe::Lancamento, p.de, p.ate, cheques::Estado::Todos, QStringLiteral("DATA")));
    else
        lista(cheques::periodo(cheques::DataDe::Vencimento, p.de, p.ate, cheques::Estado::Todos, QStringLiteral("DTVEN")));
}

void TF_Destch::Button1Click()
{
    lista(cheques::porNumero(Edit2->text()));
    avisaSeVazia();
}

void TF_Destch::Edit3Change()
{
    // Runs at each change of the text, with the period as the date fields hold it at that moment.
    const relatorio::Periodo p = relatorio::periodo(MaskEdit1, MaskEdit2);
    lista(cheques::porEmitente(p.de, p.ate, Edit3->text()));
    avisaSeVazia();
}

void TF_Destch::Edit1Exit()
{
    // Written only when typed for the cheque it was shown with.
    const QString texto = Edit1->text();
    // An emptied box writes nothing and leaves the stored destination alone; so does a text equal
    // to the one shown, as when the user just passes through the field.
    if (texto.isEmpty() || destinoDe_ == 0 || texto == destinoMostrado_) return;
    // Copied because reading the list again scrolls it, and mostraDestino() then replaces both
    // members while the lambdas below still need the old values.
    const qint64 codigo = destinoDe_;
    const QVariant lido = destinoLido_;
    // Refused because another workstation changed or deleted the cheque:
    // the list, and "Destino:" with it, show it as it now stands.
    const bool gravou = data::gravaOuRele(
        [&] { grava({}, codigo, [&](kit::db::Transaction& tr, qint64 c) { cheques::destina(tr, c, texto, lido); }); },
        [&] { relista(codigo); });
    // Leaving the box may go with a move to another cheque, so the list returns to the one now
    // current; the cheque just written serves only when the list is empty.
    if (gravou) relista(Qy_Cheques.isEmpty() ? codigo : chequeAtual());
}

void TF_Destch::BitBtn2Click()
{
    const QDate data = MaskEdit3->date();
    // Handed to passaOuEstorna() instead of being run here, since the same button also reverses a
    // write-off, and estornaBaixa is passed without this date.
    const auto dataValida = [&] {
        if (data.isValid()) return true;
        kit::ui::prompts().message(cheques::kDataBaixaInvalida);
        MaskEdit3->setFocus();
        return false;
    };
    passaOuEstorna(
        BitBtn2, [&](kit::db::Transaction& tr, qint64 c, const QVariantMap& lida) { cheques::baixa(tr, c, data, lida); },
        &cheques::estornaBaixa, dataValida);
}

void TF_Destch::BitBtn3Click()
{
    if (!Qy_Cheques.active()) return;
    // Printing may walk the window's own query, so the current cheque is noted first; 0 means an
    // empty list with nothing to return to.
    const qint64 atual = Qy_Cheques.isEmpty() ? 0 : chequeAtual();
    {
        // The inner block destroys the report, and its hold on the query, before locate() moves
        // the list.
        TF_Relche relatorio(Qy_Cheques, this);
        relatorio.QuickRep1.preview();
    }
    if (atual) Qy_Cheques.locate(QStringLiteral("CODIGO"), atual);
}

void TF_Destch::BitBtn1Click() { close(); }
