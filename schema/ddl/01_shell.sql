-- Application shell: users and rights, access log, internal messages,
-- the one-row settings, counters and company tables, and the per-user
-- work tables that only the start-up purge touches.
--
-- Conventions of every file in this folder (dialect 1, ISO8859_1):
--   text n -> VARCHAR(n), whole numbers -> INTEGER, floating values -> DOUBLE PRECISION,
--   fixed point with up to 9 digits -> NUMERIC(p,s), wider fixed point -> DOUBLE PRECISION
--   (dialect 1 stores anything wider than 9 digits as a double anyway),
--   dates and times -> TIMESTAMP, memo -> BLOB SUB_TYPE 1, pictures -> BLOB SUB_TYPE 0.
--   Only key columns are NOT NULL: the windows test for nulls and leave columns empty.
--   Work tables (X_...) carry their owner in USUARIO and are indexed on it: the
--   running copy of the program (its attachment number) where a window fills
--   them, so two copies under one user keep their rows apart.

-- Users. CODIGO is the five-digit text code "00001".."99999" (issued as the
-- highest code + 1, no generator). LIBERA is the rights string, one
-- character per feature. ALIAS_REMOTO doubles as the in-use flag.
CREATE TABLE USUARIOS (
  CODIGO        VARCHAR(5) NOT NULL,
  NOME          VARCHAR(30),
  SENHA         VARCHAR(6),
  LIBERA        VARCHAR(202),
  MASTER        VARCHAR(1),
  ALIAS_REMOTO  VARCHAR(10),
  CONTA_CX      VARCHAR(10),
  RECEBER       VARCHAR(1),
  CONSTRAINT PK_USUARIOS PRIMARY KEY (CODIGO)
);
CREATE INDEX USUARIOS_IDX1 ON USUARIOS (NOME);

-- Access log: one row per successful login.
CREATE TABLE QUEGAL (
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
  CONSTRAINT PK_QUEGAL PRIMARY KEY (CODIGO)
);
CREATE GENERATOR GEN_QUEGAL_ID;

-- Internal messages between users. LIDO null = unread, "X" or "1" = read.
CREATE TABLE AGENDA_I (
  CODIGO        INTEGER NOT NULL,
  ORIGEM        VARCHAR(5),
  ORIGEM_NOM    VARCHAR(30),
  DESTINO       VARCHAR(5),
  DESTINO_NOM   VARCHAR(30),
  DATA          TIMESTAMP,
  HORA          VARCHAR(5),
  DATA_A        TIMESTAMP,
  HORA_A        VARCHAR(5),
  MENSAGEM      BLOB SUB_TYPE 1,
  LIDO          VARCHAR(1),
  CONSTRAINT PK_AGENDA_I PRIMARY KEY (CODIGO)
);
CREATE GENERATOR GEN_AGENDA_I_ID;
-- Polled every second by every open main and quote window.
CREATE INDEX AGENDA_I_IDX1 ON AGENDA_I (DESTINO, LIDO);
-- The message window lists what the user sent.
CREATE INDEX AGENDA_I_IDX2 ON AGENDA_I (ORIGEM);

-- Settings, one row. CONTROLE and CONTROLE2 are strings of one-character
-- switches read by position ("V" on).
CREATE TABLE PARAM (
  CODIGO               INTEGER NOT NULL,
  DATA_DOLAR           TIMESTAMP,
  VALOR_DOLAR          DOUBLE PRECISION,
  LIMITE_C1            DOUBLE PRECISION,
  LIMITE_C2            DOUBLE PRECISION,
  LIMITE_C3            DOUBLE PRECISION,
  LIMITE_C4            DOUBLE PRECISION,
  LIMITE_C5            DOUBLE PRECISION,
  REDUTOR_1            DOUBLE PRECISION,
  REDUTOR_2            DOUBLE PRECISION,
  REDUTOR_3            DOUBLE PRECISION,
  REDUTOR_4            DOUBLE PRECISION,
  REDUTOR_5            DOUBLE PRECISION,
  PESO                 NUMERIC(9,2),
  OD_PRODUCAO          VARCHAR(1),
  FICHA_CONTROLE       VARCHAR(1),
  COMISSAO_SERRADOR    DOUBLE PRECISION,
  COMISSAO_AJSERRA     DOUBLE PRECISION,
  COMISSAO_ACABADOR    DOUBLE PRECISION,
  COMISSAO_MOTORISTA   DOUBLE PRECISION,
  COMISSAO_POLIDOR     DOUBLE PRECISION,
  COMISSAO_POLIDORBOR  DOUBLE PRECISION,
  COMISSAO_AJUDANTEG   DOUBLE PRECISION,
  COMISSAO_AJUDANTEE   DOUBLE PRECISION,
  COMISSAO_MEDIDOR     DOUBLE PRECISION,
  COMISSAO_GERENTE     DOUBLE PRECISION,
  COMISSAO_ALMOXARIFE  DOUBLE PRECISION,
  COMISSAO_OPERADOR    DOUBLE PRECISION,
  COMISSAO_GERENTEOB   DOUBLE PRECISION,
  COMISSAO_TELEFONISTA DOUBLE PRECISION,
  COMISSAO_FINANCEIRO  DOUBLE PRECISION,
  COMISSAO_AUXILIARSE  DOUBLE PRECISION,
  INDICE_COLOCACAO     DOUBLE PRECISION,
  DIAS_ENTREGA         INTEGER,
  NVIAS                INTEGER,
  C_JUROS              VARCHAR(1),
  JUROS                DOUBLE PRECISION,
  VERRT                VARCHAR(1),
  VERCOMISSAO          VARCHAR(1),
  PAR1                 DOUBLE PRECISION,
  PAR2                 DOUBLE PRECISION,
  PAR3                 DOUBLE PRECISION,
  PAR4                 DOUBLE PRECISION,
  PAR5                 DOUBLE PRECISION,
  PAR6                 DOUBLE PRECISION,
  PAR7                 DOUBLE PRECISION,
  PAR8                 DOUBLE PRECISION,
  PAR9                 DOUBLE PRECISION,
  PAR10                DOUBLE PRECISION,
  PAR11                DOUBLE PRECISION,
  PAR12                DOUBLE PRECISION,
  FRASE                VARCHAR(140),
  CM_VENDEDOR          VARCHAR(1),
  CM_ARQUITETO         VARCHAR(1),
  FORMA                VARCHAR(1),
  CHECK_L              VARCHAR(1),
  CHECK_LP             VARCHAR(1),
  PEDIDO               VARCHAR(1),
  ROMANEIO             VARCHAR(1),
  CONFERENCIA          VARCHAR(1),
  RESUMO               VARCHAR(1),
  CONTRATO             VARCHAR(1),
  VERCOLO              VARCHAR(1),
  OSI                  VARCHAR(1),
  TAB_FINANCA          VARCHAR(1),
  CL                   VARCHAR(1),
  RT                   VARCHAR(1),
  ACRESCIMO            VARCHAR(1),
  PESQUISA             VARCHAR(1),
  HIST_COB1            VARCHAR(50),
  HIST_COB2            VARCHAR(50),
  HIST_COB3            VARCHAR(50),
  HIST_COB4            VARCHAR(50),
  TITULO_COB           VARCHAR(50),
  N_DIAS_LIM           INTEGER,
  DESC_VISTA           DOUBLE PRECISION,
  DESC_PRAZO           DOUBLE PRECISION,
  REDUTOR              DOUBLE PRECISION,
  VENDAS_A             DOUBLE PRECISION,
  VENDAS_B             DOUBLE PRECISION,
  VENDAS_C             DOUBLE PRECISION,
  IND_VEN              DOUBLE PRECISION,
  IND_MED              DOUBLE PRECISION,
  ENTREGA              VARCHAR(1),
  COLOCA               VARCHAR(1),
  IND_SER              VARCHAR(1),
  CONTROLE             VARCHAR(50),
  TABDEF               INTEGER,
  LIMIRT               DOUBLE PRECISION,
  IPI                  DOUBLE PRECISION,
  C_BENEF              DOUBLE PRECISION,
  FRETE_I              DOUBLE PRECISION,
  PROJETO              DOUBLE PRECISION,
  TRV                  VARCHAR(1),
  DOCIE                VARCHAR(100),
  CONTROLE1            VARCHAR(100),
  LIMITE_C             DOUBLE PRECISION,
  GRATPRO              DOUBLE PRECISION,
  V_01                 VARCHAR(1),
  V_02                 VARCHAR(1),
  V_03                 VARCHAR(1),
  TEXTO_SQL            BLOB SUB_TYPE 1,
  CONTROLE2            VARCHAR(10),
  V_04                 VARCHAR(1),
  NDIASEXEC            INTEGER,
  INDFRETE             DOUBLE PRECISION,
  VLFRETE              DOUBLE PRECISION,
  V_05                 VARCHAR(1),
  V_06                 VARCHAR(1),
  V_07                 VARCHAR(1),
  QTDE_FUN             INTEGER,
  NHT                  INTEGER,
  DESP_ADM             DOUBLE PRECISION,
  ETI_COMP             DOUBLE PRECISION,
  ETI_ALTU             DOUBLE PRECISION,
  PR_ENTRE             BLOB SUB_TYPE 1,
  V_08                 VARCHAR(1),
  V_09                 VARCHAR(1),
  CONSTRAINT PK_PARAM PRIMARY KEY (CODIGO)
);

-- Code counters, one row: the last visible code issued per entity.
CREATE TABLE CODIFICADOR (
  CODIGO        INTEGER NOT NULL,
  ARQUITETO     INTEGER,
  CLIENTES      INTEGER,
  FORNECEDORES  INTEGER,
  FUNCIONARIOS  INTEGER,
  G_PRODUTO     INTEGER,
  G_SERVICO     INTEGER,
  G_AMBIENTE    INTEGER,
  MARCAS        INTEGER,
  PEDREIRO      INTEGER,
  PATRIMONIO    INTEGER,
  PRODUTOS      INTEGER,
  COLOCACAO     INTEGER,
  VENDAS        INTEGER,
  VENDAS1       INTEGER,
  COMPRAS       INTEGER,
  COMPRAS1      INTEGER,
  AGENDA        INTEGER,
  CONTATOS      INTEGER,
  TERCEIROS     INTEGER,
  BOLETIM       INTEGER,
  CONTASP       INTEGER,
  CONTASR       INTEGER,
  COMIARQ       INTEGER,
  COMISSOES     INTEGER,
  CAIXA         INTEGER,
  DOLAR         INTEGER,
  COMPRODU      INTEGER,
  CHEQUE        INTEGER,
  CONSTRAINT PK_CODIFICADOR PRIMARY KEY (CODIGO)
);

-- Company data, one row. The main window opens it ordered by EMPRESA_IDX1,
-- so that index exists by name besides the primary key.
CREATE TABLE EMPRESA (
  CODIGO          INTEGER NOT NULL,
  NOME            VARCHAR(40),
  ENDERECO        VARCHAR(40),
  BAIRRO          VARCHAR(30),
  CIDADE          VARCHAR(30),
  ESTADO          VARCHAR(2),
  CEP             VARCHAR(10),
  CNPJ            VARCHAR(18),
  TELEFONE        VARCHAR(30),
  NOME1           VARCHAR(40),
  LOGO            BLOB SUB_TYPE 0,
  LOGO1           BLOB SUB_TYPE 0,
  USLOGO          VARCHAR(1),
  FONTE           INTEGER,
  TIPO            VARCHAR(1),
  EMAIL           VARCHAR(40),
  SITE            VARCHAR(40),
  REPR_COMERCIAL  VARCHAR(30),
  ESTOQUE_NFE     VARCHAR(1),
  CONSTRAINT PK_EMPRESA PRIMARY KEY (CODIGO)
);
CREATE INDEX EMPRESA_IDX1 ON EMPRESA (CODIGO);

-- Work tables known only by the start-up purge of rows without a user
-- ("Delete from X_... Where Usuario IS NULL"), no window fills them yet.
-- Each holds the owner and a row key, the owner is a five-character text
-- like the user code, so a row may also carry an empty owner.
CREATE TABLE X_CONTHRTEMP (
  COD1     INTEGER NOT NULL,
  USUARIO  VARCHAR(5),
  CONSTRAINT PK_X_CONTHRTEMP PRIMARY KEY (COD1)
);
CREATE GENERATOR GEN_X_CONTHRTEMP_ID;
CREATE INDEX X_CONTHRTEMP_IDX1 ON X_CONTHRTEMP (USUARIO);

CREATE TABLE X_HISTEMP (
  COD1     INTEGER NOT NULL,
  USUARIO  VARCHAR(5),
  CONSTRAINT PK_X_HISTEMP PRIMARY KEY (COD1)
);
CREATE GENERATOR GEN_X_HISTEMP_ID;
CREATE INDEX X_HISTEMP_IDX1 ON X_HISTEMP (USUARIO);

-- Has a query on the main window but is left out of the start-up purge.
CREATE TABLE X_FICPROTEMP (
  COD1     INTEGER NOT NULL,
  USUARIO  VARCHAR(5),
  CONSTRAINT PK_X_FICPROTEMP PRIMARY KEY (COD1)
);
CREATE GENERATOR GEN_X_FICPROTEMP_ID;
CREATE INDEX X_FICPROTEMP_IDX1 ON X_FICPROTEMP (USUARIO);
