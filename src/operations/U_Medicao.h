// "Agenda de Medição": the measurement orders, one per visit to a job site.
// "Incluir" and "Alterar" open the fields for editing, "Gravar" saves the
// order (operations/Medicao.h) and commits, "Cancelar" shows the current
// order again. The job-site address comes from a sale (TF_Pesqmed), the
// client's address from the client registry (TF_Pesqclim) and the finishing
// profile from the service products (TF_Perfil); each copies its row into
// the fields when it closes. The list opens on the newest orders and reads
// the older ones when the user reaches the top.
#pragma once

#include "kit/db/Db.h"
#include "kit/ui/Form.h"
#include "kit/ui/Declaracoes.h"
#include "orders/ListaRecente.h"

#include <QImage>
#include <QString>
#include <QVariantMap>

namespace medicao {
inline const QString kConfirmaExclusao = QStringLiteral("Confirma a exclusão?");
// The picture of a service product (PRODUTOS.IMAGEM), decoded in memory; a
// null image when there is none or it cannot be read.
QImage figuraDoPerfil(kit::db::Transaction& tr, const QVariant& codigo);
}  // namespace medicao

class TF_Medicao : public kit::ui::Form {
    Q_OBJECT
public:
    explicit TF_Medicao(QWidget* owner = nullptr);
    ~TF_Medicao() override;

    void DBGrid1CellClick();   // shows the current order
    void BitBtn1Click();       // "Incluir"
    void BitBtn2Click();       // "Excluir"
    void BitBtn3Click();       // "Alterar"
    void BitBtn4Click();       // "Cancelar"
    void BitBtn5Click();       // "Gravar"
    void BitBtn6Click();       // "Sair"
    void BitBtn7Click();       // "Imprimir"
    void BitBtn8Click();       // "&Pesquisar Endereço da Obra"
    void BitBtn9Click();       // "&Pesquisar Endereço do Cliente"
    void SpeedButton1Click();  // the profile picker

    // What the lookups copy in.
    void mostraPerfil(const QImage& figura);
    void escolheVendedor(const QString& nome);

    kit::db::Transaction IBTransaction1;
    kit::db::Query Qy_Ordmed;
    kit::db::Query Qy_Medidor;
    kit::db::Query Qy_Vendedor;

    kit::ui::DBGrid* DBGrid1;
    QLineEdit* Edit1;    // "Cliente:"
    QLineEdit* Edit2;    // "Endereço:"
    QLineEdit* Edit3;    // "Compl."
    QLineEdit* Edit4;    // "Bairro:"
    QLineEdit* Edit5;    // "Cidade:"
    QLineEdit* Edit6;    // "Telefone:"
    QLineEdit* Edit7;    // "Celular:"
    QLineEdit* Edit8;    // "P. Ref.:"
    QComboBox* ComboBox1;   // "Medidor:"
    QComboBox* ComboBox2;   // "Vendedor:"
    kit::ui::MaskDateEdit* MaskEdit1;   // "Data  Anotação:"
    kit::ui::MaskDateEdit* MaskEdit2;   // "Data Marcada:"
    kit::ui::MaskDateEdit* MaskEdit3;   // "Data Medição" (never shown)
    QLineEdit* Edit9;    // "Obs.:"
    QLineEdit* Edit10;   // "Motivo Medição"
    QLineEdit* Edit11;   // profile code
    QLineEdit* Edit12;   // profile name
    QLabel* Image1;      // profile picture
    QPushButton* SpeedButton1;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QPushButton* BitBtn3;
    QPushButton* BitBtn4;
    QPushButton* BitBtn5;
    QPushButton* BitBtn6;
    QPushButton* BitBtn7;
    QPushButton* BitBtn8;
    QPushButton* BitBtn9;

    // "1" including, "2" altering.
    QString modo;
    // The sale whose job site the order shown or being typed was taken from
    // (ORCPED), handed by the job-site lookup.
    QString orcped;
    QImage figura;

protected:
    void FormShow() override;
    void FormClose() override;
    void FormKeyDown(QKeyEvent* e) override;

private:
    void mostraOrdem();
    void modoEdicao(bool edita);
    void abreOrdens(qint64 posicionaEm);
    kit::ui::DataSource* Ds_Ordmed;
    orders::ListaRecente ordens_{Qy_Ordmed, this};
    // The order the fields show, as read (medicao::colunasMostradas): what
    // an alteration hands to medicao::altera besides the new values.
    qint64 codigoMostrado_ = 0;
    QVariantMap lida_;
};

extern TF_Medicao* F_Medicao;
