#include "printouts/Moldura.h"

#include "data/Ligacao.h"
#include "data/Sessao.h"
#include "data/U_DM.h"
#include "kit/text/Text.h"
#include "printouts/Abre.h"
#include "sales/Itens.h"

using kit::db::Query;

namespace printouts {

const QStringList kNotasPadrao = {
    QStringLiteral("*   Os mármores e granitos, por sua natureza, estão sujeitos a variações de tonalidade"),
    QStringLiteral("veios e ou manchas. Ao comparar preços com outras empresas, certifique-se de que"),
    QStringLiteral("estão constando os materiais com respectiva procedência, qualidade dos itens"),
    QStringLiteral("orçados, metragem quadrada, linear, espessura e tipo de acabamento."),
    QStringLiteral("*   Caso não haja condições para colocação à contratante deverá informar à"),
    QStringLiteral("contratada a nova data de instalação com no mínimo, 05 (cinco) dias de antecedência."),
};

bool ligado(const QString& controle, int pos)
{
    return pos >= 1 && controle.size() >= pos && controle.at(pos - 1) == QLatin1Char('V');
}

QString nomeDaParte(const sales::DadosImpressao& d)
{
    return d.cliente.cpf == QLatin1String("000.000.000-00") ? d.nome : d.cliente.nome;
}

QString linhaRodape(const sales::DadosImpressao& d)
{
    if (ligado(d.controle, 25)) {
        const auto& v = d.vendedor;
        return v.endEmp + " Bairro: " + v.bairroEmp + " - CEP: " + v.cepEmp + " - " + v.cidadeEmp +
               " - Fone: " + v.teleEmp;
    }
    const data::Sessao& s = data::sessao();
    auto e = [&](const char* c) { return s.campoEmpresa(QString::fromLatin1(c)); };
    return e("ENDERECO") + " - Fone: " + e("TELEFONE") + " CEP: " + e("CEP") + " - " + e("BAIRRO") + " - " +
           e("CIDADE") + "-" + e("ESTADO") + " - " + e("EMAIL");
}

QStringList textoNotas(const sales::DadosImpressao& d)
{
    if (!d.textoOrcamento.isEmpty()) {
        QString t = d.textoOrcamento;
        t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        return t.split(QLatin1Char('\n'));
    }
    return kNotasPadrao;
}

QString validade(const sales::DadosImpressao& d)
{
    return d.dataMovimento.isValid() ? kit::text::formatDate(d.dataMovimento.addDays(d.diasEntrega)) : QString();
}

kit::report::PreviewOptions opcoesPreview(const QString& titulo)
{
    kit::report::PreviewOptions o;
    o.caption = titulo;
    o.minimizeMaximizeButtons = false;
    return o;
}

QString nomeDoPdf(const sales::DadosImpressao& d)
{
    const QString numero = d.numero.trimmed();
    if (numero.isEmpty() || numero == QLatin1String("0")) return {};
    return (d.pedido ? QStringLiteral("Baixa ") : QStringLiteral("Reserva ")) + numero;
}

kit::report::PreviewOptions opcoesPreview(const QString& titulo, const sales::FonteDocumento& fonte)
{
    kit::report::PreviewOptions o = opcoesPreview(titulo);
    o.pdfFileName = nomeDoPdf(fonte.dadosImpressao());
    return o;
}

kit::report::PreviewOptions opcoesDaPrevia(Previa previa, const QString& titulo, const sales::FonteDocumento* fonte)
{
    kit::report::PreviewOptions o;
    switch (previa) {
    case Previa::Simples: o.caption = titulo; return o;
    case Previa::SoTitulo: return opcoesPreview(titulo);
    case Previa::Documento:
    case Previa::DocumentoComBotoes: break;
    }
    o = fonte ? opcoesPreview(titulo, *fonte) : opcoesPreview(titulo);
    if (previa == Previa::DocumentoComBotoes) o.minimizeMaximizeButtons = true;
    return o;
}

void addCabecalhoEmpresa(kit::report::Band& band, double x, double y)
{
    auto& logo = band.addPicture("QRImage1", {x, y, 32, 20});
    logo.stretch = false;
    band.addLabel("lbEmpresa", {x + 34, y + 2, 80, 6}).font = kit::report::reportFont(11, true);
}

bool papelTimbrado(const sales::DadosImpressao& d) { return ligado(d.controle, 14); }

void preencheCabecalhoEmpresa(kit::report::Band& band, const sales::DadosImpressao& d, double altura)
{
    auto& logo = band.get<kit::report::Picture>("QRImage1");
    auto& nome = band.label("lbEmpresa");
    const bool timbrado = papelTimbrado(d);
    const bool semLogo = timbrado || d.caixas.semLogomarca;
    band.setHeight(timbrado ? unidades(d.nvias) : altura);
    band.background = QColor();
    nome.text = data::sessao().campoEmpresa("NOME");
    nome.visible = !semLogo;
    logo.visible = !semLogo;
    carregaImagem(logo, semLogo ? QByteArray() : data::sessao().bytesEmpresa("LOGO"));
}

void carregaImagem(kit::report::Picture& picture, const QByteArray& bytes)
{
    picture.clear();
    if (!bytes.isEmpty()) picture.loadData(bytes);
}

// ---------------------------------------------------------------------------

Leitura::Leitura() : tr_(&DM->IBDatabase1)
{
    tr_.setParams(data::parametrosTransacao());
}

std::vector<sales::ItemTrabalho> Leitura::itens(int usuario) { return sales::itensDoUsuario(tr_, usuario); }

std::vector<sales::LinhaComposta> Leitura::linhasImpressao(int usuario)
{
    auto linhas = sales::leLinhas(tr_, sales::Tabela::Impressao, usuario);
    std::stable_sort(linhas.begin(), linhas.end(),
                     [](const sales::LinhaComposta& a, const sales::LinhaComposta& b) { return a.ambiente < b.ambiente; });
    return linhas;
}

QStringList Leitura::salas(int usuario) { return sales::leSalas(tr_, usuario); }

QString cepDoCliente(kit::db::Transaction& tr, const QString& numero)
{
    bool ok = false;
    const int n = numero.trimmed().toInt(&ok);
    if (!ok) return {};
    kit::db::Query q(tr.database(), &tr);
    q.setSql("select CLI_CEP from CLIENTES where CLI_NUMERO = :N");
    q.setParam("N", n);
    q.open();
    return q.eof() ? QString() : q.fieldByName("CLI_CEP").asString();
}

TelefonesArquiteto telefonesDoArquiteto(kit::db::Transaction& tr, const QString& nome)
{
    if (nome.isEmpty()) return {};
    kit::db::Query q(tr.database(), &tr);
    q.setSql("select CELULAR, TELEFONE from ARQUITETO where DESCRICAO = :D order by CODIGO");
    q.setParam("D", nome.left(40));
    q.open();
    if (q.eof()) return {};
    return {q.fieldByName("CELULAR").asString(), q.fieldByName("TELEFONE").asString()};
}

QByteArray Leitura::imagemDoProduto(const QString& codigo)
{
    const auto c = sales::codigoDeProduto(codigo);
    if (!c) return {};
    auto it = imagens_.find(*c);
    if (it != imagens_.end()) return it->second;
    Query q(tr_.database(), &tr_);
    q.setSql("select IMAGEM from PRODUTOS where CODIGO = :C");
    q.setParam("C", *c);
    q.open();
    QByteArray bytes = q.eof() ? QByteArray() : q.fieldByName("IMAGEM").asBytes();
    imagens_[*c] = bytes;
    return bytes;
}

}  // namespace printouts
