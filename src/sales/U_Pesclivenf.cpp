/*
 * Sets up the client search with an enlarged grid and a button that closes it. The base search
 * calls devolve, which takes the name from the current row of Query1 and passes it to the owner
 * window.
 */
#include "sales/U_Pesclivenf.h"

#include "kit/ui/Guard.h"
#include "sales/Documento.h"
#include "sales/RecebedorParte.h"

#include <QLayout>
#include <QPushButton>

TF_Pesclivenf* F_Pesclivenf = nullptr;

namespace {

pesquisa::Desenho desenhoDaJanela()
{
    pesquisa::Desenho d = pesquisa::desenhoDeClientes();
    d.transacaoPropria = true;
    d.gradeAlternada = true;
    d.grade = {{"CLI_NUMERO", "CÓDIGO"},    {"CLI_NOME", "NOME", 260}, {"CLI_CIDADE", "CIDADE"},
               {"CLI_TELEFONE", "TELEFONE"}, {"CLI_CELULAR", "CELULAR"}, {"CLI_CONTATO", "CONTATO"},
               {"CLI_TIPO", "TIPO"},         {"CLI_DATA_CADASTRO", "DATA"}};
    // Then the other client columns, each under a title in words.
    const std::pair<const char*, const char*> outras[] = {
        {"CLI_VENDEDOR", "VENDEDOR"},         {"CLI_SITUACAO", "SITUAÇÃO"},
        {"CLI_CPF", "CNPJ/CPF"},              {"CLI_RG", "INSC. EST./RG"},
        {"CLI_DATA_EXP", "DATA EXP."},        {"CLI_COMPLEMENTO", "COMPLEMENTO"},
        {"CLI_DATA_NASC", "DATA NASC."},      {"CLI_LOCAL_NASC", "LOCAL NASC."},
        {"CLI_NACIONALIDADE", "NACIONALIDADE"}, {"CLI_ENDERECO", "ENDEREÇO"},
        {"CLI_BAIRRO", "BAIRRO"},             {"CLI_UF", "UF"},
        {"CLI_CEP", "CEP"},                   {"CLI_END_COB", "ENDEREÇO COBRANÇA"},
        {"CLI_CIDADE_COB", "CIDADE COBRANÇA"}, {"CLI_BAIRRO_COB", "BAIRRO COBRANÇA"},
        {"CLI_CEP_COB", "CEP COBRANÇA"},      {"CLI_UF_COB", "UF COBRANÇA"},
        {"CLI_FAX", "FAX"},                   {"CLI_EMAIL", "E-MAIL"},
        {"CLI_REFERENCIA", "REFERÊNCIA"}};
    // The titles are UTF-8 literals with accents, as in "SITUAÇÃO", so they are decoded explicitly
    // before they become column titles.
    for (const auto& [campo, titulo] : outras) d.grade.push_back({campo, QString::fromUtf8(titulo)});
    return d;
}

}  // namespace

TF_Pesclivenf::TF_Pesclivenf(QWidget* owner) : pesquisa::PesquisaIncremental(owner, desenhoDaJanela())
{
    setObjectName("F_Pesclivenf");
    // Qt hides a visible window when its flags change, so this is done here, before the first
    // show.
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    Button1 = new QPushButton("Sair", this);
    Button1->setObjectName("Button1");
    layout()->addWidget(Button1);
    kit::ui::onClick(Button1, this, [this] { close(); });
}

TF_Pesclivenf::~TF_Pesclivenf()
{
    // Compared first, so that destroying one instance does not clear the pointer to another.
    if (F_Pesclivenf == this) F_Pesclivenf = nullptr;
}

void TF_Pesclivenf::devolve(const QVariant&)
{
    // The key passed in is not needed, because Query1 still stands on the chosen row. The name is
    // cut to kTamanhoCliente, the size the document allows for it; an owner that is not a
    // RecebedorParte receives nothing.
    if (auto* destino = dynamic_cast<sales::RecebedorParte*>(owner()))
        destino->recebeCliente(Query1.fieldByName("CLI_NOME").asString().left(sales::kTamanhoCliente));
}
