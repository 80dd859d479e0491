// Slab labels: the five label layouts for the depot's label stocks, chosen
// by the label switches of PARAM.CONTROLE2 (characters 2, 3, 4, 6 and 7),
// each previewed modally, one after the other, over the slabs of one batch.
//
// Each label carries the stone, the slab's nine-digit number as a Code 39
// barcode (wide bars 3 times the narrow ones, no check character, no text
// under the bars) and as text, its measures, batch and area. The scanners
// of the slab quote window read that barcode.
//
// The 10 x 3, three-label and folded layouts are units of their own
// (U_Impeti50, U_Impeti, U_Impetie); the 10 x 2 and the two-column 103 x 17
// layouts live here, with the PDF name they share.
#pragma once

#include "kit/report/QueryDataset.h"
#include "kit/report/Report.h"
#include "kit/ui/Declaracoes.h"

#include <QObject>
#include <QString>

namespace kit::db {
class Query;
}

namespace etiquetas {

// What the labels take from the caller's settings and company rows.
struct Escolha {
    QString controle2;   // PARAM.CONTROLE2: "V" at 2, 3, 4, 6, 7 picks the layouts
    QString empresa;     // EMPRESA.NOME
    QString empresa1;    // EMPRESA.NOME1 (the 10 x 3 layout)
};

// The main window's settings row and company row, as read at start.
Escolha daAbertura();

// Whether the 1-based character `posicao` of `controle2` is "V".
bool ligado(const QString& controle2, int posicao);

// Previews, in order, every layout that `escolha.controle2` switches on,
// over the slabs `chapas` stands on ("Select * from CHAPA Where Entrada =
// :ENTRADA", open). `loteUnico` is true when only the current batch is
// printed, false when every batch of the purchase is (the caller then calls
// this once per batch). A batch without slabs shows a warning for the two
// layouts of this unit and previews nothing for the others. Nothing switched
// on: nothing shown.
void imprime(QWidget* dono, kit::db::Query& chapas, bool loteUnico, const Escolha& escolha = daAbertura());

// --- Shared by the layouts --------------------------------------------------

inline const QString kCaptionQuick = QStringLiteral("Impressao de Eitquetas");
inline const QString kPdfEtiqueta = QStringLiteral("Etiqueta 10 x 2");
inline const QString kCriadorPdf = QStringLiteral("Quorvel");
inline const QString kSemChapas = QStringLiteral("Selecione um Produto para imprimir etiquetas...");

// The texts of the slab the dataset stands on.
struct Textos {
    QString descricao;
    QString cavalete;
    QString numero;
    QString medidas;     // "3,00 X 2,00"
    QString lote;        // "L.152"
    QString area;        // "6,00 M2"
    QString sequencia;
};
Textos textos(const kit::report::ReportDataset& chapa);
// The number, measures, batch and area of `t` into the labels QRNumero,
// QRMedidas, QRLote and QRArea of `band`, each name followed by `sufixo`.
void poeTextos(kit::report::Band& band, const Textos& t, const QString& sufixo);

// The description followed by `separador` and the trestle, when the slab
// stands on one.
QString comLocal(const Textos& t, const QString& separador);

// Sets `barras` to `numero` in 3:1 Code 39 with a narrow bar of `modulo` mm,
// narrower when the symbol would pass `largura` mm. Returns the symbol's
// width (0 when the number cannot be encoded).
double poeBarras(kit::report::Barcode& barras, const QString& numero, double modulo, double largura);

// The sheet of a label layout of its own unit: `papel` mm in `orientacao`
// with `margens`, titled kCaptionQuick; an empty list prints nothing.
void preparaFolha(kit::report::Report& relatorio, QSizeF papel, kit::report::PageSetup::Orientation orientacao,
                  QMarginsF margens);

// --- The 10 x 2 and the two-column 103 x 17 layouts -------------------------

class TEtiquetasEntrada : public QObject {
public:
    TEtiquetasEntrada(QWidget* dono, kit::db::Query& chapas, const Escolha& escolha, bool loteUnico);

    // Mod. 03: 100 x 20 mm, one label per slab.
    kit::report::Report RelEtiquetaImp;
    // Mod. 05: 103 x 17 mm, two labels side by side, the strip twice per slab.
    kit::report::Report relEtiqueta100x17duasColunas;

    void relCabecEtiqMod6BeforePrint(kit::report::Band& band, bool& printBand);
    void relEtiqueta100x17DadosBeforePrint(kit::report::Band& band, bool& printBand);

    void previewMod03();
    void previewMod05();

private:
    void montaMod03();
    void montaMod05();
    static void montaFaixa100x17(kit::report::Band& band);

    kit::report::QueryDataset chapas_;
    Escolha escolha_;
    bool loteUnico_;
};

}  // namespace etiquetas
