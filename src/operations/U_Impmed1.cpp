/*
 * Reads measurement orders into memory and prints one sheet for each. fichas() copies columns and
 * profile picture out of the database, and the report then runs over a dataset that holds just
 * positions in that vector. The column list, the caption list, the text conversion and the page
 * header are shared with the continuous list, so a change to them shows in both printouts.
 */
#include "operations/U_Impmed1.h"

#include "data/Sessao.h"
#include "kit/text/Text.h"
#include "operations/U_Medicao.h"
#include "printouts/Moldura.h"

using kit::report::Band;
using kit::report::SystemData;

TF_Impmed1* F_Impmed1 = nullptr;

namespace impmed {

// fichas() copies these columns and no others. A column added to campos() has to be added here as
// well, or its value is missing from the map and prints blank.
const QStringList& colunas()
{
    static const QStringList c{"CODIGO", "DTMARC", "DTANOT", "NOMVEN", "NOMCLI",  "FONE",   "ENDERECO", "COMPLEMENTO",
                               "BAIRRO", "CIDADE", "CELULAR", "REFERENCIA", "NOMEDI", "DTMEDI", "MOTMED", "OBS",
                               "PERFIL", "CODPER", "USUARIO", "IE"};
    return c;
}

// The order of the entries is the order on paper. Both printouts number their labels by position
// in this list and derive the layout from it.
const std::vector<Campo>& campos()
{
    static const std::vector<Campo> c{{"Previsão:", "DTMARC"},   {"Anotação:", "DTANOT"},   {"Vendedor:", "NOMVEN"},
                                      {"Cliente:", "NOMCLI"},    {"Fone:", "FONE"},         {"Endereço:", "ENDERECO"},
                                      {"Compl.:", "COMPLEMENTO"}, {"Bairro:", "BAIRRO"},     {"Cidade:", "CIDADE"},
                                      {"Celular:", "CELULAR"},   {"P.Ref.:", "REFERENCIA"}, {"Medidor:", "NOMEDI"},
                                      {"Medição:", "DTMEDI"},    {"Encerramento:", "DTMEDI"}, {"Informação:", "MOTMED"},
                                      {"Observação:", "OBS"}};
    return c;
}

QString texto(const QVariant& v)
{
    // A timestamp prints as its date alone. Values that are not dates use their plain text, and a
    // missing one gives an empty string.
    if (v.typeId() == QMetaType::QDateTime) return kit::text::formatDate(v.toDateTime().date());
    if (v.typeId() == QMetaType::QDate) return kit::text::formatDate(v.toDate());
    return v.toString();
}

// Runs one query per code, which keeps the sequence of `codigos`. A code whose order is gone is
// skipped, so the result can be shorter than the request.
std::vector<Ficha> fichas(kit::db::Transaction& tr, const std::vector<qint64>& codigos)
{
    std::vector<Ficha> r;
    kit::db::Query q(tr.database(), &tr);
    q.setSql(QStringLiteral("SELECT * FROM ORDMED WHERE CODIGO = :C"));
    for (qint64 c : codigos) {
        // The same query serves all the codes, so it is closed before the next value is bound.
        q.close();
        q.setParam("C", c);
        q.open();
        if (q.isEmpty()) continue;
        Ficha f;
        for (const QString& col : colunas()) f.linha.insert(col, q.fieldByName(col).value());
        // The picture is fetched now, within the caller's transaction, so printing needs no
        // further database access for it.
        f.perfil = medicao::figuraDoPerfil(tr, q.fieldByName("CODPER").value());
        r.push_back(std::move(f));
    }
    return r;
}

// Returns the band so that each printout can add its own items. The shared ones end at 17, and the
// callers draw their line below that, at 23 and at 19.
Band& cabecalho(kit::report::Report& rep, double altura, const QDate& de, const QDate& ate)
{
    Band& cab = rep.addPageHeader(altura);
    cab.addLabel("lbTitulo", {0, 0, 120, 6}, QStringLiteral("AGENDA DE MEDIÇÃO / PREVISÃO")).font =
        kit::report::reportFont(12, true);
    cab.addSystemData("sdPagina", {150, 0, 40, 4}, SystemData::Kind::PageNumber, "Pag.: ");
    cab.addSystemData("sdData", {150, 4, 40, 4}, SystemData::Kind::Date, "Data: ");
    cab.addLabel("lbEmpresa", {0, 7, 140, 5}, data::sessao().campoEmpresa("NOME"));
    cab.addLabel("lbPeriodo", {0, 12, 120, 5},
                 QStringLiteral("Período: ") + kit::text::formatDate(de) + QStringLiteral("  Até  ") + kit::text::formatDate(ate));
    return cab;
}

void imprimeFolhas(QWidget* owner, const std::vector<Ficha>& f, const QDate& de, const QDate& ate)
{
    // The type of the global pointer selects the report class that previa() builds.
    previa(owner, F_Impmed1, f, de, ate);
}

}  // namespace impmed

TF_Impmed1::TF_Impmed1(QWidget* owner, std::vector<impmed::Ficha> fichas, const QDate& de, const QDate& ate)
    : QObject(owner), fichas_(std::move(fichas)), linhas_(QStringList{"I"}), de_(de), ate_(ate)
{
    // A row is just the index of its order. fichas_ must therefore keep its order and size while
    // the report lives.
    for (size_t i = 0; i < fichas_.size(); ++i) linhas_.append({static_cast<int>(i)});
    QuickRep1.title = QStringLiteral("Impressão da Ordem de Medição - Folha Separada");

    Band& cab = impmed::cabecalho(QuickRep1, 24, de_, ate_);
    cab.addLabel("lbRegistro", {140, 12, 50, 5});
    cab.addLine("lnCab", {0, 23, 190, 23});
    cab.beforePrint = [this](Band& b, bool&) {
        // An index outside the vector leaves the record number empty instead of reading past the
        // end.
        const int i = linhas_.value("I").toInt();
        b.label("lbRegistro").text =
            i < static_cast<int>(fichas_.size()) ? QStringLiteral("N. Reg.: ") + impmed::texto(fichas_[i].linha.value("CODIGO")) : QString();
    };

    // The detail fills the page below the header: one order per sheet.
    Band& d = QuickRep1.setDetail(&linhas_, 245).band();
    // Caption n and value n share the number in their names; the handler below walks campos() in
    // the same order to find them again.
    int n = 0;
    for (const impmed::Campo& c : impmed::campos()) {
        d.addLabel(QStringLiteral("lb%1").arg(n), {0, 6.0 * n, 30, 5}, QString::fromUtf8(c.rotulo));
        d.addLabel(QStringLiteral("qr%1").arg(n), {30, 6.0 * n, 160, 5});
        ++n;
    }
    // Positions follow from the number of captions. Sixteen give y = 98, so the grid starts at 132
    // and ends at 180, and the checklist runs from 184 to 225, within the band's 245. More
    // captions push all of it down.
    const double y = 6.0 * n + 2;
    d.addLabel("lbPerfil", {0, y, 45, 5}, QStringLiteral("Perfil de Acabamento:"));
    d.addLabel("qrPerfil", {45, y, 100, 5});
    d.addPicture("imPerfil", {150, y, 40, 30});
    // The blank measuring grid.
    const double yg = y + 34;
    // Six rows of eight cells; 8 x 23.75 fills the width of 190.
    for (int l = 0; l < 6; ++l)
        for (int c = 0; c < 8; ++c) d.addShape(QStringLiteral("gr%1_%2").arg(l).arg(c), {c * 23.75, yg + l * 8, 23.75, 8});
    const double yc = yg + 52;
    const QStringList lista{
        QStringLiteral("Cliente:___________________________________________________"),
        QStringLiteral("Tipo de Montagem:    [ ] Contratada    [ ] Cliente"),
        QStringLiteral("Existe Móvel no Local:    [ ] Sim    [ ] Não"),
        QStringLiteral("Grapa:    [ ] Sim    [ ] Não    Qtde:__________"),
        QStringLiteral("Furo de Torneira:    [ ] Parede    [ ] Monocomando    [ ] Misturador    [ ] Água Fria"),
        QStringLiteral("Tipo de Cuba:________________________________________"),
        QStringLiteral("Entrega: _____/_____/_________"),
    };
    for (int i = 0; i < lista.size(); ++i) d.addLabel(QStringLiteral("ck%1").arg(i), {0, yc + 6.0 * i, 190, 5}, lista[i]);
    d.beforePrint = [this](Band& b, bool&) {
        const impmed::Ficha& f = fichas_.at(static_cast<size_t>(linhas_.value("I").toInt()));
        int k = 0;
        for (const impmed::Campo& c : impmed::campos()) b.label(QStringLiteral("qr%1").arg(k++)).text = impmed::texto(f.linha.value(c.coluna));
        b.label("qrPerfil").text = f.linha.value("PERFIL").toString();
        auto& p = b.get<kit::report::Picture>("imPerfil");
        // The same picture item serves every sheet. Without the clearing, an order with no picture
        // would show the previous order's.
        p.clear();
        if (!f.perfil.isNull()) p.image = f.perfil;
    };
}
