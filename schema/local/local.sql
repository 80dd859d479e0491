-- Local work tables of the workstation, kept in the local data folder
-- (one SQLite file). Keys count up by themselves. Amounts that the desktop
-- tables kept as fixed point (11 decimals, quantity and tax of purchases 6)
-- are REAL here. Dates are DATE columns. Secondary indexes ignore case,
-- as the desktop tables did. Index names carry their table name, since an
-- index name is unique in the file.

CREATE TABLE IF NOT EXISTS Ambiente (
  Cod1            INTEGER PRIMARY KEY AUTOINCREMENT,
  Nome            VARCHAR(30)
);
CREATE INDEX IF NOT EXISTS Ambiente_iNome ON Ambiente (Nome COLLATE NOCASE);

CREATE TABLE IF NOT EXISTS Movitemp (
  Cod1            INTEGER PRIMARY KEY AUTOINCREMENT,
  N_vendas        INTEGER,
  Tipo            VARCHAR(1),
  Data            DATE,
  Vendedor        VARCHAR(30),
  Codcli          VARCHAR(10),
  Cond_pgto       VARCHAR(1),
  N_fabricante    VARCHAR(15),
  Cod_produto     VARCHAR(10),
  Descricao       VARCHAR(60),
  Descricao1      VARCHAR(60),
  Marca           VARCHAR(30),
  Qtde            REAL,
  Qtde_m2         REAL,
  Um              VARCHAR(5),
  ICMS            REAL,
  Total_icms      REAL,
  Preco_unit      REAL,
  Preco_vista     REAL,
  Preco_prazo     REAL,
  Desconto        REAL,
  Total_vista     REAL,
  Total_prazo     REAL,
  Comissao_vista  REAL,
  Comissao_prazo  REAL,
  Comprimento     REAL,
  Largura         REAL,
  Ambiente        VARCHAR(30),
  MaoDeObra       REAL,
  Grupo           VARCHAR(30),
  Tipo_tem        VARCHAR(1),
  I_vendas        INTEGER,
  Linha           VARCHAR(1)
);
CREATE INDEX IF NOT EXISTS Movitemp_iAmbiente ON Movitemp (Ambiente COLLATE NOCASE, Cod1);
CREATE INDEX IF NOT EXISTS Movitemp_iCod_produto ON Movitemp (Cod_produto COLLATE NOCASE);
CREATE INDEX IF NOT EXISTS Movitemp_iLinha ON Movitemp (Linha COLLATE NOCASE);
CREATE INDEX IF NOT EXISTS Movitemp_iDescricao ON Movitemp (Descricao COLLATE NOCASE);
CREATE INDEX IF NOT EXISTS Movitemp_iCodcli ON Movitemp (Codcli COLLATE NOCASE);

CREATE TABLE IF NOT EXISTS Movitemp1 (
  Cod1            INTEGER PRIMARY KEY AUTOINCREMENT,
  N_vendas        INTEGER,
  Tipo            VARCHAR(1),
  Data            DATE,
  Vendedor        VARCHAR(30),
  Codcli          VARCHAR(10),
  Cond_pgto       VARCHAR(1),
  N_fabricante    VARCHAR(15),
  Cod_produto     VARCHAR(10),
  Descricao       VARCHAR(60),
  Descricao1      VARCHAR(60),
  Marca           VARCHAR(30),
  Qtde            REAL,
  Qtde_m2         REAL,
  Um              VARCHAR(5),
  ICMS            REAL,
  Total_icms      REAL,
  Preco_unit      REAL,
  Preco_vista     REAL,
  Preco_prazo     REAL,
  Desconto        REAL,
  Total_vista     REAL,
  Total_prazo     REAL,
  Comissao_vista  REAL,
  Comissao_prazo  REAL,
  Comprimento     REAL,
  Largura         REAL,
  Ambiente        VARCHAR(30),
  MaoDeObra       REAL,
  Grupo           VARCHAR(30),
  Tipo_tem        VARCHAR(1),
  I_vendas        INTEGER,
  Linha           VARCHAR(1)
);
CREATE INDEX IF NOT EXISTS Movitemp1_iAmbiente ON Movitemp1 (Ambiente COLLATE NOCASE);
CREATE INDEX IF NOT EXISTS Movitemp1_iCod_produto ON Movitemp1 (Cod_produto COLLATE NOCASE);
CREATE INDEX IF NOT EXISTS Movitemp1_iLinha ON Movitemp1 (Linha COLLATE NOCASE);

CREATE TABLE IF NOT EXISTS Movcompra (
  Cod1            INTEGER PRIMARY KEY AUTOINCREMENT,
  N_Pedido        INTEGER,
  N_Produto       INTEGER,
  N_Fabricante    VARCHAR(25),
  Descricao       VARCHAR(40),
  Marca           VARCHAR(30),
  Qtde            REAL,
  Ipi             REAL,
  Un              VARCHAR(3),
  Vl_custo        REAL,
  Data_Entrega    DATE,
  Situacao        VARCHAR(25)
);

CREATE TABLE IF NOT EXISTS Carta (
  Cod             INTEGER PRIMARY KEY AUTOINCREMENT,
  Codcli          VARCHAR(7),
  Nome            VARCHAR(40),
  Ender           VARCHAR(40),
  Bairro          VARCHAR(30),
  Cidade          VARCHAR(30),
  Estado          VARCHAR(2),
  Cep             VARCHAR(10),
  Tipo            VARCHAR(2),
  Email           VARCHAR(40),
  Fone            VARCHAR(12),
  Celular         VARCHAR(12),
  Ie              VARCHAR(1),
  Dtnas           DATE
);
CREATE INDEX IF NOT EXISTS Carta_Indtipo ON Carta (Tipo COLLATE NOCASE);
CREATE INDEX IF NOT EXISTS Carta_Icodcli ON Carta (Codcli COLLATE NOCASE);

CREATE TABLE IF NOT EXISTS Rectemp (
  Cod1            INTEGER PRIMARY KEY AUTOINCREMENT,
  CODIGO          INTEGER,
  C_VENDA         INTEGER,
  C_CLIENTE       INTEGER,
  DTLAN           DATE,
  DTVEN           DATE,
  VALOR_PA        REAL,
  VALOR_PG        REAL,
  DTPGTO          DATE,
  SEQU            INTEGER,
  TIPO            VARCHAR(1),
  HIST_PGTO       VARCHAR(1)
);
CREATE INDEX IF NOT EXISTS Rectemp_Ic_venda ON Rectemp (C_VENDA);
