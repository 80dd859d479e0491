-- Measurement, production and installation: production orders, internal
-- service orders, measurement visits, installers and their account,
-- occurrence bulletins and follow-up logs, the production roles sheet and
-- the installation groups.

-- Production order header. N_VENDA is the sale (MOVIMENTO.CODIGO),
-- SEQUENCIA the order number within the sale. State: DATA_PRODUCAO empty
-- = not sent, set = in production, FINAL "1" = sent to delivery.
-- DESCRICAO holds the client name cut to its 50 characters. SEQUENCIA is
-- drawn under a lock of the sale, so it is unique within the sale.
CREATE TABLE MOVIPRO (
  CODIGO         INTEGER NOT NULL,
  N_VENDA        INTEGER,
  SEQUENCIA      INTEGER,
  DESCRICAO      VARCHAR(50),
  QTDE           NUMERIC(9,2),
  DATA_PREVISAO  TIMESTAMP,
  DATA_DESENHO   TIMESTAMP,
  DATA           TIMESTAMP,
  DATA_TERMINO   TIMESTAMP,
  DATA_REMESSA   TIMESTAMP,
  DATA_PRODUCAO  TIMESTAMP,
  N_ITEM         INTEGER,
  FINAL          VARCHAR(1),
  CODCLI         INTEGER,
  VENDEDOR       VARCHAR(50),
  MEDIDOR        VARCHAR(50),
  VALOR          DOUBLE PRECISION,
  CODCOL         INTEGER,
  COLOCA         VARCHAR(40),
  CONSTRAINT PK_MOVIPRO PRIMARY KEY (CODIGO)
);
CREATE GENERATOR GEN_MOVIPRO_ID;
CREATE INDEX MOVIPRO_IDX1 ON MOVIPRO (N_VENDA);
CREATE INDEX MOVIPRO_IDX2 ON MOVIPRO (DATA_PRODUCAO);
CREATE INDEX MOVIPRO_IDX3 ON MOVIPRO (DATA);
CREATE INDEX MOVIPRO_IDX4 ON MOVIPRO (MEDIDOR);
-- One order's production orders in key order (see MOVIMENTO1_IDX6).
CREATE INDEX MOVIPRO_IDX5 ON MOVIPRO (N_VENDA, CODIGO);
-- The newest production orders, read backwards: by forecast (every order,
-- the finished ones) and by number (every order).
CREATE DESCENDING INDEX MOVIPRO_IDX6 ON MOVIPRO (DATA_PREVISAO, CODIGO);
CREATE DESCENDING INDEX MOVIPRO_IDX7 ON MOVIPRO (CODIGO);

-- Production order items. N_VENDA is the production order (MOVIPRO.CODIGO),
-- N_ITEM the sale item (MOVIMENTO1.I_VENDAS). DESCRICAO takes the
-- description and second description joined and AMBIENTE the room, each cut
-- to its column.
CREATE TABLE MOVIPRO1 (
  CODIGO        INTEGER NOT NULL,
  N_VENDA       INTEGER,
  SEQUENCIA     INTEGER,
  DESCRICAO     VARCHAR(50),
  QTDE          NUMERIC(9,2),
  M2_SAIDA      DOUBLE PRECISION,
  M2_SALDO      DOUBLE PRECISION,
  M2_LANC       DOUBLE PRECISION,
  DATA_DESENHO  TIMESTAMP,
  DATA          TIMESTAMP,
  N_ITEM        INTEGER,
  OE            VARCHAR(1),
  AMBIENTE      VARCHAR(30),
  COD_PRODUTO   INTEGER,
  PR            VARCHAR(1),
  CL            VARCHAR(1),
  QTDE_VEN      DOUBLE PRECISION,
  COMPRIMENTO   DOUBLE PRECISION,
  LARGURA       DOUBLE PRECISION,
  JUNTA         VARCHAR(2),
  OBS           VARCHAR(150),
  CONSTRAINT PK_MOVIPRO1 PRIMARY KEY (CODIGO)
);
CREATE GENERATOR GEN_MOVIPRO1_ID;
CREATE INDEX MOVIPRO1_IDX1 ON MOVIPRO1 (N_VENDA);
CREATE INDEX MOVIPRO1_IDX2 ON MOVIPRO1 (N_ITEM);

-- Internal service orders with their drawing (JPEG bytes).
-- PEDIDO is the delivery order (MOVENTREGA.CODIGO).
CREATE TABLE OSI (
  CODIGO        INTEGER NOT NULL,
  PEDIDO        INTEGER,
  CODCLI        INTEGER,
  CLIENTE       VARCHAR(50),
  PROFISSIONAL  VARCHAR(50),
  MATERIAL      VARCHAR(50),
  IMAGEM        BLOB SUB_TYPE 0,
  ACABAMENTO    BLOB SUB_TYPE 0,
  OBS           VARCHAR(100),
  CONSTRAINT PK_OSI PRIMARY KEY (CODIGO)
);
CREATE GENERATOR GEN_OSI_ID;
CREATE INDEX OSI_IDX1 ON OSI (PEDIDO);
-- One order's pictures in key order (see MOVIMENTO1_IDX6).
CREATE INDEX OSI_IDX2 ON OSI (PEDIDO, CODIGO);

-- Measurement visits. IE "X" once printed in a list. Texts longer than
-- their column are cut when stored.
CREATE TABLE ORDMED (
  CODIGO       INTEGER NOT NULL,
  CODUSU       INTEGER,
  USUARIO      VARCHAR(30),
  CODMED       INTEGER,
  NOMEDI       VARCHAR(30),
  CODVEN       INTEGER,
  NOMVEN       VARCHAR(30),
  ORCPED       VARCHAR(10),
  DTANOT       TIMESTAMP,
  DTMARC       TIMESTAMP,
  DTMEDI       TIMESTAMP,
  OBS          VARCHAR(50),
  CODCLI       INTEGER,
  NOMCLI       VARCHAR(50),
  ENDERECO     VARCHAR(60),
  FONE         VARCHAR(20),
  BAIRRO       VARCHAR(30),
  CIDADE       VARCHAR(30),
  MOTMED       VARCHAR(120),
  IE           VARCHAR(1),
  CODPER       INTEGER,
  PERFIL       VARCHAR(60),
  COMPLEMENTO  VARCHAR(60),
  REFERENCIA   VARCHAR(60),
  CELULAR      VARCHAR(20),
  CONSTRAINT PK_ORDMED PRIMARY KEY (CODIGO)
);
CREATE GENERATOR GEN_ORDMED_ID;
CREATE INDEX ORDMED_IDX1 ON ORDMED (DTMARC);
CREATE INDEX ORDMED_IDX2 ON ORDMED (NOMCLI);
-- The production order proposes the measurer who measured its sale: found
-- by the sale's number, for each order the window stands on.
CREATE INDEX ORDMED_IDX3 ON ORDMED (ORCPED);
-- The measurement agenda opens on its newest orders, read backwards from the
-- highest number.
CREATE DESCENDING INDEX ORDMED_IDX4 ON ORDMED (CODIGO);

-- Outside installers.
CREATE TABLE TERCERIZADO (
  CODIGO    INTEGER NOT NULL,
  NOME      VARCHAR(50),
  ENDERECO  VARCHAR(60),
  CIDADE    VARCHAR(30),
  UF        VARCHAR(2),
  BAIRRO    VARCHAR(30),
  CEP       VARCHAR(10),
  TELEFONE  VARCHAR(35),
  CELULAR   VARCHAR(30),
  EMAIL     VARCHAR(40),
  CONSTRAINT PK_TERCERIZADO PRIMARY KEY (CODIGO)
);
CREATE GENERATOR GEN_TERCERIZADO_ID;
CREATE INDEX TERCERIZADO_IDX1 ON TERCERIZADO (NOME);

-- Installer account: credits for installed items, debits for payments.
-- Balance = sum(CREDI) - sum(DEBIT). VENDA is the sale, 0 on payments.
-- CODCAIXA is the cash-book row (CAIXA.CODIGO) of a payment made from an
-- account, so that deleting the payment can reverse that movement; empty on
-- installed items and on payments made outside the accounts.
CREATE TABLE COMICOLO (
  CODIGO     INTEGER NOT NULL,
  VENDA      INTEGER,
  CLIENTE    VARCHAR(50),
  HISTORICO  VARCHAR(60),
  DATA       TIMESTAMP,
  DEBIT      DOUBLE PRECISION,
  CREDI      DOUBLE PRECISION,
  CODCOL     INTEGER,
  COLOCADOR  VARCHAR(50),
  METRAGEM   DOUBLE PRECISION,
  CODCAIXA   INTEGER,
  CONSTRAINT PK_COMICOLO PRIMARY KEY (CODIGO)
);
CREATE GENERATOR GEN_COMICOLO_ID;
CREATE INDEX COMICOLO_IDX1 ON COMICOLO (CODCOL, DATA);
CREATE INDEX COMICOLO_IDX2 ON COMICOLO (VENDA);

-- Occurrence bulletins (CPD 0) and the follow-up log of a document (CPD 9,
-- one per document, TEXTO accumulating the notes). PEDIDO is the document.
-- ENDERECO takes the composed client address, COLOCADOR the whole installer name.
CREATE TABLE BOLETIM (
  CODIGO       INTEGER NOT NULL,
  PEDIDO       INTEGER,
  DATA         TIMESTAMP,
  CODCLI       INTEGER,
  CLIENTE      VARCHAR(60),
  ENDERECO     VARCHAR(130),
  CODVEN       INTEGER,
  VENDEDOR     VARCHAR(30),
  OCORRENCIA   BLOB SUB_TYPE 1,
  TEXTO        BLOB SUB_TYPE 1,
  CODCOL       INTEGER,
  COLOCADOR    VARCHAR(50),
  VISTORIADOR  VARCHAR(30),
  CPD          INTEGER,
  CONSTRAINT PK_BOLETIM PRIMARY KEY (CODIGO)
);
CREATE GENERATOR GEN_BOLETIM_ID;
CREATE INDEX BOLETIM_IDX1 ON BOLETIM (PEDIDO, CPD);
CREATE INDEX BOLETIM_IDX2 ON BOLETIM (DATA);

-- Production roles sheet of an order: N_VENDA is "<order>/<k>", row k
-- carrying the amount of role k in its own column.
CREATE TABLE PRODUCAO (
  CODIGO       INTEGER NOT NULL,
  N_VENDA      VARCHAR(20),
  SERRADOR     DOUBLE PRECISION,
  AJ_SERRA     DOUBLE PRECISION,
  ACABADOR     DOUBLE PRECISION,
  MOTORISTA    DOUBLE PRECISION,
  POLIDOR      DOUBLE PRECISION,
  POLIDORBOR   DOUBLE PRECISION,
  AJ_GERAL     DOUBLE PRECISION,
  AJ_ENTREGA   DOUBLE PRECISION,
  MEDIDOR      DOUBLE PRECISION,
  GERENTE      DOUBLE PRECISION,
  ALMOXARIFE   DOUBLE PRECISION,
  OPERADOR     DOUBLE PRECISION,
  GERENTEOB    DOUBLE PRECISION,
  TELEFONISTA  DOUBLE PRECISION,
  FINANCEIRO   DOUBLE PRECISION,
  AUXILIARSE   DOUBLE PRECISION,
  CONSTRAINT PK_PRODUCAO PRIMARY KEY (CODIGO)
);
CREATE INDEX PRODUCAO_IDX1 ON PRODUCAO (N_VENDA);
-- One order's production rows in key order (see MOVIMENTO1_IDX6).
CREATE INDEX PRODUCAO_IDX2 ON PRODUCAO (N_VENDA, CODIGO);

-- Installation groups.
CREATE TABLE COLOCACAO (
  CODIGO  INTEGER NOT NULL,
  CONSTRAINT PK_COLOCACAO PRIMARY KEY (CODIGO)
);

-- Installation movements of an order (read by the labour payment window).
CREATE TABLE MOVCOLO (
  PEDIDO  INTEGER,
  DATA    TIMESTAMP
);
CREATE INDEX MOVCOLO_IDX1 ON MOVCOLO (PEDIDO, DATA);
