// The client registry: the depot's clients, natural persons and companies,
// with their tax number, the client's address and a billing address, phones,
// a reference point and up to five contact persons. Other tables name a
// client by its number CLI_NUMERO, drawn from GEN_CLIENTES_ID.
//
// A single-record registry window with these differences: the person type
// ("1" natural person, "2" company) switches the tax-number mask, three
// captions and the birth fields; leaving the tax number warns of a number
// another client already has and checks its digits; saving needs a tax
// number, a billing street when a street is given, and both postal codes; a
// client named by a sales header cannot be deleted; the registration date
// and the seller are kept in plain edits and written only into a new row;
// Escape empties the two identity dates and the tax number; and the current
// client prints as a record sheet.
#pragma once

#include "registries/Cadastro.h"
#include "kit/ui/Declaracoes.h"

// Messages of the window.
inline const QString kClienteCodificacaoErrada = QStringLiteral("Codificação Errada...");
inline const QString kClienteCadastrado = QStringLiteral("Cliente cadastrado com o nome de: ");
inline const QString kObrigatorioCPFCNPJ = QStringLiteral("É obrigatório informar o CPF/CNPJ");
inline const QString kObrigatorioEntrega = QStringLiteral("É obrigatório informar o endereço de entrega");
inline const QString kObrigatorioCEPCliente = QStringLiteral("É obrigatório informar o CEP no endereço do cliente");
inline const QString kObrigatorioCEPCobranca = QStringLiteral("É obrigatório informar o CEP no endereço de cobrança");
inline const QString kClienteComMovimento = QStringLiteral("Este Cliente Possui Movimento, Não Pode Ser Excluido");

class TF_Clientes : public cadastro::Cadastro {
    Q_OBJECT
public:
    explicit TF_Clientes(QWidget* owner = nullptr);
    ~TF_Clientes() override;

    // --- Handlers -----------------------------------------------------------
    void bt_incluiClick() override;
    void bt_alterarClick() override;
    void bt_excluirClick() override;
    void bt_gravaClick() override;
    void bt_cancelaClick() override;
    void bt_pesquisaClick() override;
    void DBNavigator1Click() override;
    void DataSource1StateChange() override;
    void DBEdit2Exit();          // person type
    void DBEdit7Exit();          // tax number
    void SpeedButton1Click();    // seller search (shown only with every control)
    void SpeedButton2Click();    // billing address = client's address
    void SpeedButton3Click();    // record sheet

    // --- Datasets -------------------------------------------------------------
    // The duplicate test of the tax number and the delete guard.
    kit::db::Query Qy_Cli;
    kit::db::Query Qy_Movimento;

    // --- Controls -------------------------------------------------------------
    QTabWidget* PageControl1;   // "Dados Pessoais", "Contato-1" .. "Contato-5"
    kit::ui::DBEdit* DBEdit1;    // CLI_NUMERO, never enabled
    kit::ui::DBEdit* DBEdit2;    // CLI_TIPO
    kit::ui::DBEdit* DBEdit6;    // CLI_NOME
    kit::ui::DBEdit* DBEdit7;    // CLI_CPF
    kit::ui::DBEdit* DBEdit8;    // CLI_RG
    kit::ui::DBEdit* DBEdit9;    // CLI_DATA_EXP
    kit::ui::DBEdit* DBEdit10;   // CLI_COMPLEMENTO
    kit::ui::DBEdit* DBEdit5;    // CLI_DATA_NASC
    kit::ui::DBEdit* DBEdit11;   // CLI_LOCAL_NASC
    kit::ui::DBEdit* DBEdit12;   // CLI_NACIONALIDADE
    kit::ui::DBEdit* DBEdit13;   // CLI_ENDERECO
    kit::ui::DBEdit* DBEdit28;   // CLI_NUM
    kit::ui::DBEdit* DBEdit14;   // CLI_BAIRRO
    kit::ui::DBEdit* DBEdit30;   // CLI_COMPLEMENTO again
    kit::ui::DBEdit* DBEdit15;   // CLI_CIDADE
    kit::ui::DBEdit* DBEdit16;   // CLI_UF
    kit::ui::DBEdit* DBEdit29;   // CLI_CODMUN
    kit::ui::DBEdit* DBEdit17;   // CLI_CEP
    kit::ui::DBEdit* DBEdit23;   // CLI_TELEFONE
    kit::ui::DBEdit* DBEdit24;   // CLI_FAX
    kit::ui::DBEdit* DBEdit25;   // CLI_CELULAR
    kit::ui::DBEdit* DBEdit26;   // CLI_CONTATO
    kit::ui::DBEdit* DBEdit27;   // CLI_EMAIL
    kit::ui::DBEdit* DBEdit4;    // CLI_SITE
    kit::ui::DBEdit* DBEdit18;   // CLI_END_COB
    kit::ui::DBEdit* DBEdit20;   // CLI_BAIRRO_COB
    kit::ui::DBEdit* DBEdit19;   // CLI_CIDADE_COB
    kit::ui::DBEdit* DBEdit22;   // CLI_UF_COB
    kit::ui::DBEdit* DBEdit21;   // CLI_CEP_COB
    kit::ui::DBEdit* DBEdit3;    // CLI_REFERENCIA
    // The nine edits of each contact page, by page (0 = "Contato-1"), in the
    // order NOME, CARGO, ESTADO CIVIL, NASCIMENTO, TELEFONE, CELULAR,
    // NEXTEL, EMAIL, HOB/OUTROS.
    std::vector<std::vector<kit::ui::DBEdit*>> contatos;

    kit::ui::MaskDateEdit* MaskEdit1;   // registration date, never enabled
    // The seller, shown only with every control (CONFIG.INI); it takes
    // input only while a new client is included.
    QLineEdit* Edit1;                   // seller
    QLabel* Label4;                     // "Vendedor:"
    QToolButton* SpeedButton1;          // "?"
    QToolButton* SpeedButton2;          // copy the address
    QToolButton* SpeedButton3;          // "&Imprimir"
    // Captions the person type switches.
    QLabel* LabelNome;
    QLabel* LabelDocumento;
    QLabel* LabelRG;
    QLabel* LabelNascimento;
    QLabel* LabelCidadeNasc;
    QLabel* LabelNacionalidade;

protected:
    void FormShow() override;
    void abrePesquisa() override;
    void aoConfirmarGravacao() override;
    void linhaRelida() override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // Mask, captions and birth fields by a person type ("1" or "2"; any
    // other text changes nothing).
    void ajustaTipo(const QString& tipo);
    void duplicidade();
    // What the row reached by navigation, a search or a delete shows
    // beyond the data-aware edits: mask and captions of its type, its
    // registration date and seller.
    void mostraLinha();
    void mostraCadastroEVendedor();
    void limpaComEscape(kit::ui::DBEdit* campo);
    // The employee search in its client mode, which writes the chosen
    // seller's name into Edit1.
    void abrePesquisaDeVendedores();

    std::vector<QWidget*> movemComEnter_;     // Enter, Down and Up move on
    std::vector<kit::ui::DBEdit*> limpaComEsc_;   // Escape empties, Enter moves on
    QString mascara_;

public:
    // The client search's hand-back: the registry stands on the client of
    // key `chave` (when found) and shows its registration date and seller.
    void recebeDaPesquisa(const QVariant& chave);
    // The employee search's hand-back in its client mode: the chosen
    // seller's name.
    void recebeVendedor(const QString& nome);
};

extern TF_Clientes* F_Clientes;

// "Cadastro de Clientes" of the windows that choose a client (the sales
// client search, the pop-up entries of the quote windows): sets
// OrigemPesqFun to "2", tests rights position 23 (refusing with
// rights::kNaoAtuorizado) and opens the client registry modally with
// `dono` as owner. Returns whether it was opened, so that the caller can
// read its client list again.
bool abreCadastroDeClientes(QWidget* dono);
