# Writes SAIDA, a C++ unit whose function data::esquema::ddlDoPrograma()
# returns the text of each schema/ddl/*.sql file of PASTA, in name order: the
# schema the program was built with, against which a database made by an
# earlier build is brought up to date at start.
#   cmake -DPASTA=<schema/ddl> -DSAIDA=<file.cxx> -P EmbuteEsquema.cmake
file(GLOB arquivos "${PASTA}/*.sql")
list(SORT arquivos)
set(texto "// Made from schema/ddl by cmake/EmbuteEsquema.cmake: do not edit.\n#include <QStringList>\n\nnamespace data::esquema {\n\nQStringList ddlDoPrograma()\n{\n    return {\n")
foreach(arquivo IN LISTS arquivos)
  file(READ "${arquivo}" conteudo)
  if(conteudo MATCHES "\\)zuvddl\"")
    message(FATAL_ERROR "${arquivo} holds the text that ends the embedded string")
  endif()
  string(APPEND texto "        QString::fromUtf8(R\"zuvddl(${conteudo})zuvddl\"),\n")
endforeach()
string(APPEND texto "    };\n}\n\n}  // namespace data::esquema\n")
file(WRITE "${SAIDA}" "${texto}")
