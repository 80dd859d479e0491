// Internal service orders ("Elaboração de Ordem de Serviços Interna"): the
// delivery orders of one sale with their items, and the workshop's drawing
// of the current one (OSI, a JPEG picture) stored, replaced or emptied.
#pragma once

#include "kit/db/Db.h"
#include "kit/ui/Form.h"
#include "kit/ui/Declaracoes.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <functional>

namespace operations {
// Stores `imagem` as the drawing of delivery order `pedido`: over drawing
// row `codigo`, shown with the picture `mostrada` (IMAGEM as read), or in a
// new row (every other column empty) when no drawing was shown (0).
// Returns the row's key. A drawing replaced, emptied or deleted elsewhere
// since it was shown: kit::db::RowChangedElsewhere, nothing written.
int gravaDesenho(kit::db::Transaction& tr, int pedido, int codigo, const QByteArray& imagem,
                 const QVariant& mostrada = {});
// Empties the picture of drawing row `codigo`, shown as `mostrada`; the row
// stays. Changed or deleted elsewhere: kit::db::RowChangedElsewhere.
void limpaDesenho(kit::db::Transaction& tr, int codigo, const QVariant& mostrada);
}  // namespace operations

class TF_OsBS : public kit::ui::Form {
    Q_OBJECT
public:
    // The window works on the delivery orders of sale `venda` (none: 0).
    explicit TF_OsBS(QWidget* owner = nullptr, int venda = 0);
    ~TF_OsBS() override;

    // Chooses the file in place of the dialog when set (tests); an empty
    // text is a dialog closed without a choice.
    static std::function<QString(const QString& filtro)> escolhaDeArquivo;
    static const QString kFiltro;

    void SpeedButton3Click();   // "Selecionar e Gravar Imagem"
    void Button3Click();        // "Excluir Imagem"

    kit::db::Transaction IBTransaction1;
    kit::db::Query Qy_Entregas;
    kit::db::Query Qy_Itens;
    kit::db::Query Qy_Osi;

    kit::ui::DBGrid* DBGrid1;
    kit::ui::DBGrid* DBGrid2;
    QLabel* Image1;                 // the drawing, stretched to the panel
    QPushButton* SpeedButton3;      // "Selecionar e Gravar Imagem"
    QPushButton* Button3;           // "Excluir Imagem"
    QPushButton* Button1;           // "Sair"
    kit::ui::DataSource* DataSource1;
    kit::ui::DataSource* DataSource2;

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void abreDesenhos(bool ultimo);
    void mostraDesenho();
    int venda_;
};

extern TF_OsBS* F_OsBS;
