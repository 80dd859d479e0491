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
               {"CLI_TIPO", "CLI_TIPO"},     {"CLI_DATA_CADASTRO", "DATA"}};
    for (const char* c : {"CLI_VENDEDOR", "CLI_SITUACAO", "CLI_CPF", "CLI_RG", "CLI_DATA_EXP", "CLI_COMPLEMENTO",
                          "CLI_DATA_NASC", "CLI_LOCAL_NASC", "CLI_NACIONALIDADE", "CLI_ENDERECO", "CLI_BAIRRO",
                          "CLI_UF", "CLI_CEP", "CLI_END_COB", "CLI_CIDADE_COB", "CLI_BAIRRO_COB", "CLI_CEP_COB",
                          "CLI_UF_COB", "CLI_FAX", "CLI_EMAIL", "CLI_REFERENCIA"})
        d.grade.push_back({c, c});
    return d;
}

}  // namespace

TF_Pesclivenf::TF_Pesclivenf(QWidget* owner) : pesquisa::PesquisaIncremental(owner, desenhoDaJanela())
{
    setObjectName("F_Pesclivenf");
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    Button1 = new QPushButton("Sair", this);
    Button1->setObjectName("Button1");
    layout()->addWidget(Button1);
    kit::ui::onClick(Button1, this, [this] { close(); });
}

TF_Pesclivenf::~TF_Pesclivenf()
{
    if (F_Pesclivenf == this) F_Pesclivenf = nullptr;
}

void TF_Pesclivenf::devolve(const QVariant&)
{
    if (auto* destino = dynamic_cast<sales::RecebedorParte*>(owner()))
        destino->recebeCliente(Query1.fieldByName("CLI_NOME").asString().left(sales::kTamanhoCliente));
}
