// "Ordem de Colocação": the installation order handed to the installer, with
// the scheduled labour items of the order the scheduling window shows, each
// with the installer it was scheduled for (a line to fill in when it has
// none) and boxes for its progress, a signature block and the installation
// terms (TEXTOS.COLOCACAO) wrapped line by line, running on to the next
// page when they do not fit. The scheduling window hands down its order and the
// order's items.
#pragma once

#include "kit/db/Db.h"
#include "kit/report/Dataset.h"
#include "kit/report/Report.h"
#include "kit/ui/Declaracoes.h"

#include <QObject>
#include <QString>
#include <QStringList>

namespace impordcol {

// An item's line: a description starting " - .," prints indented by eight
// blanks, without its room, from its sixth character (at most 60 of them)
// in 7-point type; any other prints room + " - " + description in 8-point.
struct Descricao {
    QString texto;
    int pontos = 8;
};
Descricao descricao(const QString& descricao, const QString& ambiente);

// The text broken into lines of at most `largura` characters, at blanks
// where it can; its own line breaks kept, empty lines kept.
QStringList quebra(const QString& texto, int largura);

// Characters of a terms line across the page.
inline constexpr int kLarguraTermos = 110;

// The item's fill-in line: the quantity installed to fill in, and the
// installer the item was scheduled for, or a line to fill in when none was.
QString linhaDoColocador(const QString& colocador);

}  // namespace impordcol

class TF_Impordcol : public QObject {
public:
    // `movimento` stands on the order; `itens` holds its scheduled items.
    TF_Impordcol(QWidget* owner, kit::db::Query& movimento, kit::db::Query& itens);

    kit::report::Report QuickRep1;

    void QuickRep1BeforePrint();
    void PageHeaderBeforePrint(kit::report::Band& band, bool& printBand);
    void TitleBeforePrint(kit::report::Band& band, bool& printBand);
    void DetailBeforePrint(kit::report::Band& band, bool& printBand);
    void SummaryBeforePrint(kit::report::Band& band, bool& printBand);

private:
    kit::db::Query& movimento_;
    kit::db::Query& itens_;
    // One row per item ("I", with its installer), then the closing block
    // ("F"), then one per line of the terms ("T").
    kit::report::MemoryDataset linhas_;
    QVariantMap cliente_;
    QDate compra_, entrega_;
};

extern TF_Impordcol* F_Impordcol;
