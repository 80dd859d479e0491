/*
 * Builds the page heading and the detail line of the product lists from one span of columns. Title
 * and field arrays run parallel to that span and are matched by index, so each needs an entry for
 * every column. Heading labels are named "lb" plus the column name, line items "qr" plus it,
 * whether they are plain labels or data fields.
 */
#include "stock/TabelaDeProdutos.h"

#include "stock/U_Relestoqued.h"

#include <memory>

namespace estoque {

// The widget becomes the Qt parent and deletes this object along with itself.
TabelaDeProdutos::TabelaDeProdutos(QWidget* owner, kit::db::Query& produtos) : QObject(owner), produtos_(produtos) {}

kit::report::Band& cabecalhoDaTabela(kit::report::Report& relatorio, double largura, const QString& titulo,
                                     std::span<const kit::report::Column> colunas, const char* const* titulos,
                                     bool comHora)
{
    kit::report::Band& header = relatorio.addPageHeader(25);
    cabecalhoEstoque(header, largura);
    // Found by name, so cabecalhoEstoque must have filled the band first.
    header.find("sdHora")->visible = comHora;
    header.addLabel("lbTitulo", {0, 13, 150, 5}, titulo).font = kit::report::reportFont(9, true);
    // The first character of each title is read, so a column without one needs "", not a null
    // pointer.
    for (size_t i = 0; i < colunas.size(); ++i)
        if (*titulos[i]) header.addLabel(QString("lb") + colunas[i].name, colunas[i], 19.5, QString::fromUtf8(titulos[i]));
    header.addLine("lnCabecalho", {0, 24.5, largura, 24.5});
    return header;
}

void rotulosDaLinha(kit::report::Band& linha, std::span<const kit::report::Column> colunas, double y)
{
    for (const kit::report::Column& c : colunas) linha.addLabel(QString("qr") + c.name, c, y);
}

void camposDaLinha(kit::report::Band& linha, kit::report::QueryDataset& produtos,
                   std::span<const kit::report::Column> colunas, const char* const* campos, double y,
                   size_t primeiroNumero, const QString& mascara)
{
    for (size_t i = 0; i < colunas.size(); ++i) {
        // With four columns and primeiroNumero 2, columns 0 and 1 get an empty mask and 2 and 3
        // get mascara; a value of 4 or more leaves them all unmasked.
        const bool numero = i >= primeiroNumero;
        linha.add(std::make_unique<kit::report::DataField>(QString("qr") + colunas[i].name,
                                                           QRectF(colunas[i].x, y, colunas[i].width, 4), &produtos,
                                                           campos[i], numero ? mascara : QString()))
            .alignment = colunas[i].alignment;
    }
}

}  // namespace estoque
