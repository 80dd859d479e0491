// The pictures of the products: a JPEG file chosen by the user is stored
// byte for byte in PRODUTOS.IMAGEM, or a stored picture removed. The only
// window that writes pictures; the product registry only shows them.
#pragma once

#include "kit/db/Db.h"
#include "kit/ui/Form.h"
#include "kit/ui/Declaracoes.h"

#include <QString>

#include <functional>

inline const QString kDesejaGravarArquivo = QStringLiteral("Deseja gravar este arquivo?");
inline const QString kDesejaExcluirImagem = QStringLiteral("Deseja Excluir Esta Imagem?");
inline const QString kArquivoNaoAberto = QStringLiteral("Não foi possível abrir o arquivo:\n%1");

class TF_Imagem : public kit::ui::Form {
    Q_OBJECT
public:
    explicit TF_Imagem(QWidget* owner = nullptr);
    ~TF_Imagem() override;

    // The picture-file dialog.
    struct OpenDialog {
        QString filter;
        QString initialDir;
        QString fileName;   // the file chosen
        // Runs the dialog; false when nothing was chosen.
        bool Execute(QWidget* parent);
    };
    // Chooses the file in place of the dialog when set (tests); an empty
    // text is a dialog closed without a choice.
    static std::function<QString(const OpenDialog&)> escolhaDeArquivo;

    // --- Handlers -----------------------------------------------------------
    void SpeedButton3Click();   // "Selecionar e Gravar Imagem"
    void Button3Click();        // "Excluir Imagem", and a double-click on the picture
    void Image1DblClick();
    void Button1Click();        // "Sair"
    void Button2Click();        // "Lê o Banco de Dados"
    void DBNavigator1Click();
    void EvDBGrid3D1CellClick();
    void EvDBGrid3D1KeyUp();
    void Edit1Change();         // search by description
    void Edit2Change();         // search by code
    void IBDataSet1AfterPost();
    // Shows the current product's picture (empty when it has none or it
    // does not read as a JPEG picture).
    void MostraImagem();

    // --- Datasets (on DM->IBDatabase1) ----------------------------------------
    kit::db::Transaction IBTransaction1;
    kit::db::Query IBDataSet1;    // every product, by description; writes IMAGEM alone
    kit::db::Query Qy_Produtos;   // the searches

    // --- Controls -------------------------------------------------------------
    kit::ui::DataSource* DataSource1;
    kit::ui::DBGrid* EvDBGrid3D1;
    QLabel* DBText1;   // the current code
    kit::ui::DBNavigator* DBNavigator1;
    QPushButton* SpeedButton3;
    QPushButton* Button3;
    QPushButton* Button1;
    QPushButton* Button2;   // shown only with every control (CONFIG.INI)
    QLabel* Image1;
    QLineEdit* Edit1;   // "Descrição"
    QLineEdit* Edit2;   // "Código"
    OpenDialog OpenDialog1;

protected:
    void FormShow() override;
    void FormClose() override;

private:
    bool liberado() const;
    void procura(const QString& coluna, const QString& texto);
    // Closes and opens the list again, on the product of `codigo` when it
    // is given and still there.
    void reabre(const QVariant& codigo = {});
    // Leaves a picture being stored or removed and shows the product's
    // picture as the list holds it.
    void desisteDaEdicao();
};

extern TF_Imagem* F_Imagem;
