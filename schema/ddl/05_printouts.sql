-- Quote and order printouts: the standing texts of the documents.

-- One row, edited only by the text editor and read by the printouts: a
-- column left empty lets the printout use its own fixed text.
CREATE TABLE TEXTOS (
  CODIGO     INTEGER NOT NULL,
  PEDIDO     BLOB SUB_TYPE 1,
  ORCAMENTO  BLOB SUB_TYPE 1,
  NORMAS     BLOB SUB_TYPE 1,
  COLOCACAO  BLOB SUB_TYPE 1,
  PRODUCAO   BLOB SUB_TYPE 1,
  ENTREGA    BLOB SUB_TYPE 1,
  COND_PGTO  BLOB SUB_TYPE 1,
  CONSTRAINT PK_TEXTOS PRIMARY KEY (CODIGO)
);
-- The key of a row written into an emptied table.
CREATE GENERATOR GEN_TEXTOS_ID;
