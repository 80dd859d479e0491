-- Product and service quote and order entry. Its documents live in the sales
-- tables (MOVIMENTO / MOVIMENTO1 and their second names) and its work rows
-- in the work tables of the quote windows. What remains here are two per-user work
-- tables known only by the start-up purge of rows without a user.

CREATE TABLE X_MOVSERVTEMP (
  COD1     INTEGER NOT NULL,
  USUARIO  VARCHAR(5),
  CONSTRAINT PK_X_MOVSERVTEMP PRIMARY KEY (COD1)
);
CREATE GENERATOR GEN_X_MOVSERVTEMP_ID;
CREATE INDEX X_MOVSERVTEMP_IDX1 ON X_MOVSERVTEMP (USUARIO);

-- Spelled as the purge statement spells it.
CREATE TABLE X_NFE_TMP (
  COD1     INTEGER NOT NULL,
  USUARIO  VARCHAR(5),
  CONSTRAINT PK_X_NFE_TMP PRIMARY KEY (COD1)
);
CREATE GENERATOR GEN_X_NFE_TMP_ID;
CREATE INDEX X_NFE_TMP_IDX1 ON X_NFE_TMP (USUARIO);
