// Every box a window shows for a column is as wide as that column, read from
// the database's own description of its tables: a box never cuts a stored
// value it shows (so a save that writes the box left as it was writes the
// value read), nor refuses one its column holds. Every window the program
// opens, opened as the menus open it, over the demo data:
//  - a data-aware edit, combo or memo takes what its field takes, and the
//    field of a dataset takes what the describe of its statement gives the
//    column: no window declares a field narrower than its column;
//  - a plain box that limits what it takes (its maximum length) writes one
//    column, named in the table below, and takes exactly what that column
//    holds: a text column its characters, an integer column its longest
//    number with the sign; or it is in the table as a box of no column (a
//    search, a filter, a figure typed for a report), with the reason.
#include "app/Openers.h"
#include "data/Janelas.h"
#include "data/U_DM.h"
#include "kit/db/Db.h"
#include "kit/ui/DataBound.h"
#include "kit/ui/DataControls.h"
#include "support/AppEnv.h"
#include "support/Linhas.h"
#include "support/TestDb.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <map>
#include <set>

using kit::test::AppEnv;

namespace {

// What a line edit takes when nothing limits it.
constexpr int kSemLimite = 32767;

// The plain boxes that limit what they take, by window and object name (a
// combo box's entry by the combo's name), each with the column it shows and
// writes, or whose row it finds, "TABELA.COLUNA"; empty for a box of no
// column. A "+" in front: the box types a new posting's history or
// document, which the posting keeps to a width of its own, narrower than
// the column; it shows no stored value, so it never writes one back.
const std::map<QString, QString> kColunas{
    {"TF_Agencol.Edit1", "MOVIMENTO.CODIGO"},
    {"TF_Lancol.Edit1", "MOVIMENTO.CODIGO"},
    {"TF_Boletim.Edit1", "BOLETIM.CODIGO"},
    {"TF_Boletim.Edit2", "BOLETIM.PEDIDO"},
    {"TF_Boletim.Edit3", "BOLETIM.CODCLI"},
    {"TF_Boletim.Edit4", "BOLETIM.CLIENTE"},
    {"TF_Boletim.Edit5", "BOLETIM.ENDERECO"},
    {"TF_Boletim.Edit6", "BOLETIM.VENDEDOR"},
    {"TF_Bpagar.ed_Cheque", "CAIXA.N_CHEQUE"},
    {"TF_Bpagar.ed_NumChequePre", "PRED.DOCUMENTO"},
    {"TF_Cadcheq.Edit1", "CHEQUES.CLIENTE"},
    {"TF_Cadcheq.Edit2", "CHEQUES.N_BANCO"},
    {"TF_Cadcheq.Edit3", "CHEQUES.EMITENTE"},
    {"TF_Cadcheq.Edit4", "CHEQUES.BANCO"},
    {"TF_Cadcheq.Edit5", "CHEQUES.AGENCIA"},
    {"TF_Cadcheq.Edit6", "CHEQUES.CONTA"},
    {"TF_Cadcheq.Edit7", "CHEQUES.DOCUMENTO"},
    {"TF_Chequepre.Edit1", "PRED.DOCUMENTO"},
    {"TF_Cheques.DBEdit1", "CHEQUES.BANCO"},
    {"TF_Cheques.DBEdit2", "CHEQUES.N_BANCO"},
    {"TF_Cheques.DBEdit3", "CHEQUES.AGENCIA"},
    {"TF_Cheques.DBEdit4", "CHEQUES.CONTA"},
    {"TF_Cheques.DBEdit5", "CHEQUES.EMITENTE"},
    {"TF_Cheques.DBEdit7", "CHEQUES.DOCUMENTO"},
    {"TF_Cheques.DBEdit10", "CHEQUES.PEDIDO"},
    {"TF_Clientes.Edit1", "CLIENTES.CLI_VENDEDOR"},
    {"TF_Comprodu.ComboBox1", "COMPRODU.FUNCAO"},
    {"TF_Consped.EditCodigoNovo", "MOVIMENTO1.COD_PRODUTO"},
    {"TF_Consped.EditComentario", "MOVIMENTO.COMENTARIO"},
    {"TF_Consped.EditDescricaoNova", "MOVIMENTO1.DESCRICAO"},
    {"TF_Consped.EditOrigem", "MOVIMENTO.ORC_ORIGEM"},
    {"TF_Conspedd.EditCodigoNovo", "MOVIMENTO1.COD_PRODUTO"},
    {"TF_Conspedd.EditComentario", "MOVIMENTO.COMENTARIO"},
    {"TF_Conspedd.EditDescricaoNova", "MOVIMENTO1.DESCRICAO"},
    {"TF_Conspedd.EditOrigem", "MOVIMENTO.ORC_ORIGEM"},
    {"TF_ContasP.ed_Documento", "CONTASP.NUMD"},
    {"TF_ContasP.ed_Fornecedor", "CONTASP.CODFOR"},
    {"TF_ContasP.ed_Historico", "CONTASP.HIST1"},
    {"TF_ContasP.ed_Plcon", "CONTASP.PLCON"},
    {"TF_Destch.Edit1", "CHEQUES.DESTINO"},
    {"TF_Entradad.Edit4", "ENTRADA.PRAZO_PGTO"},
    {"TF_Entradad.Edit5", "ENTRADA.CONDI_PGTO"},
    {"TF_Estoque.Edit2", "PRODUTOS.UN"},
    {"TF_Lancre.Edit1", "+CAIXA.NUMD"},
    {"TF_Lancre.Edit2", "+CAIXA.HIST1"},
    {"TF_Landeb.Edit1", "+CAIXA.NUMD"},
    {"TF_Landeb.Edit2", "+CAIXA.HIST1"},
    {"TF_Lanrec.Edit1", "CONTASR.C_CLIENTE"},
    {"TF_Lanrec.Edit2", "CONTASR.C_VENDA"},
    {"TF_Lanrec.Edit3", "CONTASR.CONTABIL"},
    // The birthdays' days and month of a mailing list: figures, no column.
    {"TF_Mdireta1.Edit7", ""},
    {"TF_Mdireta1.Edit8", ""},
    {"TF_Mdireta1.Edit9", ""},
    {"TF_Medicao.Edit1", "ORDMED.NOMCLI"},
    {"TF_Medicao.Edit2", "ORDMED.ENDERECO"},
    {"TF_Medicao.Edit3", "ORDMED.COMPLEMENTO"},
    {"TF_Medicao.Edit4", "ORDMED.BAIRRO"},
    {"TF_Medicao.Edit5", "ORDMED.CIDADE"},
    {"TF_Medicao.Edit6", "ORDMED.FONE"},
    {"TF_Medicao.Edit7", "ORDMED.CELULAR"},
    {"TF_Medicao.Edit8", "ORDMED.REFERENCIA"},
    {"TF_Medicao.Edit9", "ORDMED.OBS"},
    {"TF_Medicao.Edit10", "ORDMED.MOTMED"},
    {"TF_Medicao.Edit11", "ORDMED.CODPER"},
    {"TF_Medicao.Edit12", "ORDMED.PERFIL"},
    {"TF_Ordprod.Edit3", "MOVIMENTO1.OBS"},
    {"TF_Pgarqui.Edit1", "ARQUITETO.CODIGO"},
    {"TF_Pgarqui.Edit2", "+CAIXA.NUMD"},
    {"TF_Pgarqui.Edit3", "+CAIXA.HIST1"},
    {"TF_Pginstal.Edit1", "+CAIXA.HIST1"},
    {"TF_Pginstal.Edit2", "+CAIXA.NUMD"},
    {"TF_Pgvende.Edit1", "FUNCIONARIOS.CODIGO"},
    {"TF_Pgvende.Edit2", "+CAIXA.NUMD"},
    {"TF_Pgvende.Edit3", "+CAIXA.HIST1"},
    // The cash desk's search by client name and by order number.
    {"TF_Recebimento.Edit1", "CLIENTES.CLI_NOME"},
    {"TF_Recebimento.Edit2", "MOVIMENTO.CODIGO"},
    {"TF_Recibos.Edit1", "RECIBO.CODCLI"},
    {"TF_Recibos.Edit2", "RECIBO.CLIENTE"},
    {"TF_Recibos.Edit5", "RECIBO.EMITENTE"},
    {"TF_Recibos.Edit6", "RECIBO.CPF_CNPJ"},
    {"TF_Relcolo.Edit1", "TERCERIZADO.CODIGO"},
    {"TF_Relcolo.Edit2", "MOVIMENTO.CODIGO"},
    {"TF_Transfere.Edit1", "CONTAS.CONTA"},
    {"TF_Transfere.Edit2", "CONTAS.CONTA"},
    {"TF_Transfere.Edit3", "+CAIXA.HIST1"},
    {"TF_Transfere.Edit4", "+CAIXA.NUMD"},
    {"TF_Vendas.Edit2", "MOVIMENTO.NOMCLI"},
    {"TF_Vendas.Edit6", "MOVIMENTO1.DESCRICAO1"},
    {"TF_Vendas.Edit10", "MOVIMENTO.ENDERECO"},
    {"TF_Vendas.Edit11", "MOVIMENTO.BAIRRO"},
    {"TF_Vendas.Edit12", "MOVIMENTO.CIDADE"},
    {"TF_Vendas.Edit13", "MOVIMENTO.UF"},
    {"TF_Vendas.Edit14", "MOVIMENTO.TELEFONE"},
    {"TF_Vendas.Edit16", "MOVIMENTO.PRENTREGA"},
    {"TF_Vendas.Edit18", "MOVIMENTO.OBRA"},
    {"TF_Vendas.Edit19", "MOVIMENTO.CONTATO"},
    {"TF_Vendas.Edit20", "MOVIMENTO.ENGENHEIRO"},
    {"TF_Vendas.Edit21", "MOVIMENTO1.AMBIENTE"},
    {"TF_Vendas.Edit22", "MOVIMENTO1.AMBIENTE"},
    {"TF_Vendas.Edit23", "MOVIMENTO1.JUNTA"},
    {"TF_Vendas.Edit31", "MOVIMENTO.CEP"},
    {"TF_Vendas.Edit32", "MOVIMENTO.COMPLEMENTO"},
    {"TF_Vendas.Memo1", "MOVIMENTO.OBS"},
    {"TF_Vendasd.Edit2", "MOVIMENTO.NOMCLI"},
    {"TF_Vendasd.Edit6", "MOVIMENTO1.DESCRICAO1"},
    {"TF_Vendasd.Edit12", "MOVIMENTO.ARQUITETO"},
};

// The width of each column of the depot's tables as text: a text column
// its characters, an integer column the characters of its longest number.
std::map<QString, int> larguras(kit::test::TestDb& t)
{
    std::map<QString, int> r;
    const auto linhas = t.rows(
        "select trim(rf.RDB$RELATION_NAME), trim(rf.RDB$FIELD_NAME), f.RDB$FIELD_TYPE, coalesce(f.RDB$FIELD_SCALE, 0), "
        "coalesce(f.RDB$CHARACTER_LENGTH, f.RDB$FIELD_LENGTH) from RDB$RELATION_FIELDS rf join RDB$FIELDS f on "
        "f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE where coalesce(rf.RDB$SYSTEM_FLAG, 0) = 0");
    for (const QVariantList& l : linhas) {
        const QString coluna = l[0].toString() + "." + l[1].toString();
        const int tipo = l[2].toInt(), escala = l[3].toInt(), tamanho = l[4].toInt();
        if (tipo == 14 || tipo == 37) r[coluna] = tamanho;          // CHAR, VARCHAR
        else if (escala == 0 && tipo == 7) r[coluna] = 6;           // SMALLINT: -32768
        else if (escala == 0 && tipo == 8) r[coluna] = 11;          // INTEGER: -2147483648
        else if (escala == 0 && tipo == 16) r[coluna] = 20;         // BIGINT
    }
    return r;
}

QString nomeDe(const kit::db::Query& q)
{
    return "\"" + q.sqlText().simplified().left(60) + "\"";
}

// What the look at each window found, one line each.
struct Exame {
    std::map<QString, int> largura;
    std::set<QString> achados;
    std::set<QString> caixasVistas;
    QStringList janelas;

    // Each text field of `q` takes what the describe of its statement gives
    // the column; a dataset the window has not opened yet is described
    // through a statement of its own.
    void dataset(const QString& onde, kit::db::Query& q)
    {
        if (!q.database() || q.sqlText().trimmed().isEmpty()) return;
        std::map<QString, int> coluna;
        if (q.active()) {
            for (const auto& f : q.fields())
                if (f->index() >= 0 && f->type() == kit::db::FieldType::Text) coluna[f->name()] = f->columnSize();
        } else {
            bool declarado = false;
            for (const auto& f : q.fields()) declarado = declarado || f->size() > 0;
            if (!declarado || !q.transaction()) return;
            try {
                kit::db::Query d(q.database(), q.transaction());
                d.setSql(q.sqlText());
                for (const QString& p : q.paramNames()) d.setParam(p, q.paramByName(p).value);
                d.open();
                for (const auto& f : d.fields())
                    if (f->type() == kit::db::FieldType::Text) coluna[f->name()] = f->columnSize();
                d.close();
            } catch (const std::exception&) {
                return;
            }
        }
        for (const auto& f : q.fields()) {
            const auto c = coluna.find(f->name());
            if (c == coluna.end() || c->second <= 0 || f->size() <= 0 || f->size() == c->second)
                continue;
            achados.insert(QStringLiteral("%1: campo %2 de %3 com %4 caracteres, a coluna %5")
                               .arg(onde, f->name(), nomeDe(q))
                               .arg(f->size())
                               .arg(c->second));
        }
    }

    void caixaComum(const QString& classe, const QString& nome, int maximo)
    {
        const QString chave = classe + "." + nome;
        caixasVistas.insert(chave);
        const auto it = kColunas.find(chave);
        if (it == kColunas.end()) {
            achados.insert(QStringLiteral("%1: a caixa %2 toma %3 caracteres e não está na tabela").arg(classe, nome).arg(maximo));
            return;
        }
        if (it->second.isEmpty()) return;
        const bool novo = it->second.startsWith(QLatin1Char('+'));
        const QString coluna = novo ? it->second.mid(1) : it->second;
        const auto l = largura.find(coluna);
        if (l == largura.end()) {
            achados.insert(QStringLiteral("%1: a caixa %2 grava %3, que não existe").arg(classe, nome, coluna));
            return;
        }
        if (novo ? maximo > l->second : l->second != maximo)
            achados.insert(QStringLiteral("%1: a caixa %2 toma %3 caracteres, a coluna %4 %5")
                               .arg(classe, nome)
                               .arg(maximo)
                               .arg(coluna)
                               .arg(l->second));
    }

    void examina(kit::ui::Form& f)
    {
        const QString classe = QString::fromLatin1(f.metaObject()->className());
        janelas << classe;
        std::set<kit::db::Query*> datasets;
        for (auto* s : f.findChildren<kit::ui::DataSource*>())
            if (s->dataSet()) datasets.insert(s->dataSet());
        for (QWidget* w : f.findChildren<QWidget*>()) {
            auto* b = dynamic_cast<kit::ui::DataBound*>(w);
            if (!b || !b->boundDataset()) continue;
            datasets.insert(b->boundDataset());
            kit::db::Field* campo = b->boundDataset()->findField(b->dataField());
            if (!campo || campo->index() < 0 || campo->type() != kit::db::FieldType::Text) continue;
            QLineEdit* e = qobject_cast<QLineEdit*>(w);
            if (auto* c = qobject_cast<QComboBox*>(w)) e = c->isEditable() ? c->lineEdit() : nullptr;
            if (e && e->inputMask().isEmpty() && e->maxLength() != campo->size())
                achados.insert(QStringLiteral("%1: a caixa %2 toma %3 caracteres, o campo %4 %5")
                                   .arg(classe, w->objectName())
                                   .arg(e->maxLength())
                                   .arg(campo->name())
                                   .arg(campo->size()));
        }
        for (kit::db::Query* q : datasets) dataset(classe, *q);
        for (kit::db::Connection* c : {&DM->IBDatabase1, &DM->Conexao})
            for (kit::db::Transaction* tr : c->transactions())
                for (kit::db::Query* q : tr->queries()) dataset(classe, *q);

        for (QLineEdit* e : f.findChildren<QLineEdit*>()) {
            if (dynamic_cast<kit::ui::DataBound*>(e) || !e->inputMask().isEmpty() || e->maxLength() == kSemLimite)
                continue;
            QString nome = e->objectName();
            if (auto* c = qobject_cast<QComboBox*>(e->parentWidget())) {
                if (dynamic_cast<kit::ui::DataBound*>(c)) continue;
                nome = c->objectName();
            }
            if (qobject_cast<QAbstractSpinBox*>(e->parentWidget())) continue;
            caixaComum(classe, nome, e->maxLength());
        }
    }
};

// The program's modal host with a look at each window as it opens, after
// its show.
class Olhando : public kit::ui::ModalHost {
public:
    explicit Olhando(Exame& e) : exame_(e), antes_(kit::ui::setModalHost(this)) {}
    ~Olhando() override { kit::ui::setModalHost(antes_); }

    int exec(kit::ui::Form& form) override
    {
        form.beginModal(false);
        form.runShow();
        if (!form.modalEnded()) exame_.examina(form);
        if (!form.modalEnded()) form.endModal(kit::ui::mrCancel);
        return form.modalResult();
    }

private:
    Exame& exame_;
    kit::ui::ModalHost* antes_;
};

}  // namespace

TEST(Larguras, EveryBoxAndFieldOfEveryWindowIsAsWideAsItsColumn)
{
    AppEnv env(AppEnv::Start::Nothing);
    env.writeConfigIni(env.t.path() + "\r\nmasterkey\r\nMENUS=COMPLETO\r\n");
    kit::test::carregaDemo(env.t);
    env.startDataModule();
    env.startMainWindow();
    env.login("ADMIN");

    Exame exame;
    exame.largura = larguras(env.t);
    {
        Olhando olhando(exame);
        for (const QString& classe : data::janelasRegistradas()) kit::test::abreComoOMenu(classe, &env.main());
        env.seams.prompts.clearShown();
    }
    for (const QString& classe : data::janelasRegistradas())
        EXPECT_TRUE(exame.janelas.contains(classe)) << classe.toStdString() << " did not open";
    for (const auto& [chave, coluna] : kColunas)
        EXPECT_TRUE(exame.caixasVistas.count(chave)) << chave.toStdString() << " is in the table but no window shows it";
    QStringList achados(exame.achados.begin(), exame.achados.end());
    EXPECT_TRUE(achados.isEmpty()) << achados.join("\n").toStdString();
}
