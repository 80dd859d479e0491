-- The rows a new database needs before the first start: the one-row tables
-- that the program reads but never inserts. No users and no business data.

-- Company record: placeholder names, to be filled in the company window.
INSERT INTO EMPRESA (CODIGO, NOME, NOME1, FONTE, TIPO)
VALUES (1, 'EMPRESA', 'EMPRESA', 12, '0');

-- Settings.
--   CONTROLE (50 switches, "V" on): 9 on (item areas with two decimals),
--   35 on (slab numbers typed short are completed to nine digits), the rest off.
--   CONTROLE2: slab label model 01 on, the other label models and options off.
--   PEDIDO "1": the print command of the quote windows prints the document.
--   N_DIAS_LIM 4: the reference print model. DIAS_ENTREGA: quote validity in days.
--   ENTREGA "0": the production order window handles orders.
--   VERCOMISSAO / VERRT "1": the quote windows show commission and reserve.
--   Rates, limits and reducers start at zero (no reduction, no interest).
INSERT INTO PARAM (
  CODIGO, LIMITE_C1, LIMITE_C2, LIMITE_C3, LIMITE_C4, LIMITE_C5,
  REDUTOR_1, REDUTOR_2, REDUTOR_3, REDUTOR_4, REDUTOR_5, PESO,
  OD_PRODUCAO, FICHA_CONTROLE,
  COMISSAO_SERRADOR, COMISSAO_AJSERRA, COMISSAO_ACABADOR, COMISSAO_MOTORISTA,
  COMISSAO_POLIDOR, COMISSAO_POLIDORBOR, COMISSAO_AJUDANTEG, COMISSAO_AJUDANTEE,
  COMISSAO_MEDIDOR, COMISSAO_GERENTE, COMISSAO_ALMOXARIFE, COMISSAO_OPERADOR,
  COMISSAO_GERENTEOB, COMISSAO_TELEFONISTA, COMISSAO_FINANCEIRO, COMISSAO_AUXILIARSE,
  INDICE_COLOCACAO, DIAS_ENTREGA, NVIAS, C_JUROS, JUROS, VERRT, VERCOMISSAO,
  PAR1, PAR2, PAR3, PAR4, PAR5, PAR6, PAR7, PAR8, PAR9, PAR10, PAR11, PAR12,
  CM_VENDEDOR, CM_ARQUITETO, FORMA, CHECK_L, CHECK_LP, PEDIDO, ROMANEIO,
  CONFERENCIA, RESUMO, CONTRATO, VERCOLO, OSI, TAB_FINANCA, CL, RT, ACRESCIMO,
  PESQUISA, N_DIAS_LIM, DESC_VISTA, DESC_PRAZO, REDUTOR, VENDAS_A, VENDAS_B,
  VENDAS_C, IND_VEN, IND_MED, ENTREGA, COLOCA, IND_SER, CONTROLE, TABDEF,
  LIMIRT, IPI, C_BENEF, FRETE_I, PROJETO, LIMITE_C, GRATPRO, CONTROLE2,
  NDIASEXEC, INDFRETE, VLFRETE, QTDE_FUN, NHT, DESP_ADM, ETI_COMP, ETI_ALTU
) VALUES (
  1, 0, 0, 0, 0, 0,
  0, 0, 0, 0, 0, 0,
  '0', '0',
  0, 0, 0, 0,
  0, 0, 0, 0,
  0, 0, 0, 0,
  0, 0, 0, 0,
  0, 10, 0, '0', 0, '1', '1',
  0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
  '0', '0', '0', '0', '0', '1', '0',
  '0', '0', '0', '0', '0', '0', '0', '0', '0',
  '0', 4, 0, 0, 0, 0, 0,
  0, 0, 0, '0', '0', '0', 'FFFFFFFFVFFFFFFFFFFFFFFFFFFFFFFFFFVFFFFFFFFFFFFFFF', 0,
  0, 0, 0, 0, 0, 0, 0, 'FVFFFFF',
  0, 0, 0, 0, 0, 0, 0, 0
);

-- Code counters: nothing issued yet.
INSERT INTO CODIFICADOR (
  CODIGO, ARQUITETO, CLIENTES, FORNECEDORES, FUNCIONARIOS, G_PRODUTO, G_SERVICO,
  G_AMBIENTE, MARCAS, PEDREIRO, PATRIMONIO, PRODUTOS, COLOCACAO, VENDAS, VENDAS1,
  COMPRAS, COMPRAS1, AGENDA, CONTATOS, TERCEIROS, BOLETIM, CONTASP, CONTASR,
  COMIARQ, COMISSOES, CAIXA, DOLAR, COMPRODU, CHEQUE
) VALUES (
  1, 0, 0, 0, 0, 0, 0,
  0, 0, 0, 0, 0, 0, 0, 0,
  0, 0, 0, 0, 0, 0, 0, 0,
  0, 0, 0, 0, 0, 0
);

-- Document texts: the one row the text editor updates. Empty columns let
-- each printout use its own fixed text.
INSERT INTO TEXTOS (CODIGO) VALUES (1);

-- Financing percentages for 1 to 6 months, read by the sale summary.
INSERT INTO TAB_FINANCA (CODIGO, I1, I2, I3, I4, I5, I6) VALUES (1, 0, 0, 0, 0, 0, 0);
