#include "operations/Boletins.h"

#include "data/Comandos.h"
#include "operations/Campos.h"

#include <tuple>

namespace boletins {

qint64 grava(kit::db::Transaction& tr, const Boletim& b)
{
    for (const auto& [rotulo, texto, largura] :
         {std::tuple{"Cliente", &b.cliente, 60}, std::tuple{"Endereço", &b.endereco, 130},
          std::tuple{"Vendedor", &b.vendedor, 30}, std::tuple{"Ocorrência na Obra", &b.ocorrencia, 0}})
        campos::confereTexto(tr, QString::fromUtf8(rotulo), *texto, largura);
    qint64 codigo = b.codigo;
    const bool novo = codigo == 0;
    if (novo) codigo = data::escalar(tr, QStringLiteral("SELECT GEN_ID(GEN_BOLETIM_ID, 1) FROM RDB$DATABASE"), {});
    const QVariantMap valores{{"CODIGO", codigo},
                              {"PEDIDO", b.pedido},
                              {"DATA", b.data},
                              {"CODCLI", b.codcli},
                              {"CLIENTE", b.cliente},
                              {"ENDERECO", b.endereco},
                              {"VENDEDOR", b.vendedor},
                              {"OCORRENCIA", b.ocorrencia},
                              {"TEXTO", QString()},
                              {"CODCOL", b.codcol},
                              {"COLOCADOR", b.colocador.left(kTamanhoColocador)},
                              {"CODVEN", b.codven},
                              {"VISTORIADOR", b.vistoriador}};
    if (novo)
        data::executa(tr,
                      QStringLiteral("INSERT INTO BOLETIM (CODIGO, PEDIDO, DATA, CODCLI, CLIENTE, ENDERECO, VENDEDOR, OCORRENCIA, "
                                     "TEXTO, CODCOL, COLOCADOR, CODVEN, VISTORIADOR, CPD) VALUES (:CODIGO, :PEDIDO, :DATA, "
                                     ":CODCLI, :CLIENTE, :ENDERECO, :VENDEDOR, :OCORRENCIA, :TEXTO, :CODCOL, :COLOCADOR, "
                                     ":CODVEN, :VISTORIADOR, 0)"),
                      valores);
    else
        data::executa(tr,
                      QStringLiteral("UPDATE BOLETIM SET PEDIDO = :PEDIDO, DATA = :DATA, CODCLI = :CODCLI, CLIENTE = :CLIENTE, "
                                     "ENDERECO = :ENDERECO, VENDEDOR = :VENDEDOR, OCORRENCIA = :OCORRENCIA, TEXTO = :TEXTO, "
                                     "CODCOL = :CODCOL, COLOCADOR = :COLOCADOR, CODVEN = :CODVEN, VISTORIADOR = "
                                     ":VISTORIADOR, CPD = 0 WHERE CODIGO = :CODIGO AND COALESCE(CPD, 0) <> 9"),
                      valores);
    return codigo;
}

void exclui(kit::db::Transaction& tr, qint64 codigo)
{
    data::executa(tr, QStringLiteral("DELETE FROM BOLETIM WHERE CODIGO = :C AND COALESCE(CPD, 0) <> 9"), {{"C", codigo}});
}

}  // namespace boletins
