// Connection URIs beside file paths: which paths name a server, and that a
// password in one is never shown.

#include "db/database_uri.h"

#include <gtest/gtest.h>

#include "db/postgres_schema.h"

namespace orv {
namespace {

TEST(DatabaseUri, ServerUrisAreKnownByTheirSchemeOnly) {
    EXPECT_TRUE(isServerUri("postgresql://u@h:5432/db"));
    EXPECT_TRUE(isServerUri("postgres://h/db"));
    EXPECT_TRUE(isServerUri("PostgreSQL://h/db"));
    EXPECT_FALSE(isServerUri("Orv3.mdb"));
    EXPECT_FALSE(isServerUri("/data/postgresql://x.mdb"));
    EXPECT_FALSE(isServerUri("postgresql:/h/db"));
}

TEST(DatabaseUri, PasswordsAreHiddenWhereverTheUriCarriesThem) {
    EXPECT_EQ(displayName("postgresql://ann:s3cr%40t@db.local:5432/orv"),
              "postgresql://ann:***@db.local:5432/orv");
    EXPECT_EQ(displayName("postgres://ann:pw@h/orv?sslmode=require&password=pw2&x=1"),
              "postgres://ann:***@h/orv?sslmode=require&password=***&x=1");
    EXPECT_EQ(displayName("postgresql://h:5432/orv?password=only"), "postgresql://h:5432/orv?password=***");
    // Nothing to hide: a user without a password, a port, a file path with a colon and an at sign.
    EXPECT_EQ(displayName("postgresql://ann@h:5432/orv"), "postgresql://ann@h:5432/orv");
    EXPECT_EQ(displayName("C:/data/ann:x@y.mdb"), "C:/data/ann:x@y.mdb");
    EXPECT_EQ(displayName("postgresql://h/orv?Password=a&passw%6Frd=b&sslmode"),
              "postgresql://h/orv?Password=***&passw%6Frd=***&sslmode");
    EXPECT_EQ(uriPassword("postgresql://ann:s3cret@h/orv"), "s3cret");
    EXPECT_EQ(uriPassword("postgresql://h/orv?password=q"), "q");
    EXPECT_EQ(uriPassword("postgresql://ann@h/orv"), "");
}

// Passwords written into a URI as typed, with the characters that end a part
// of it: whatever the password holds, no piece of it is shown.
TEST(DatabaseUri, NoPieceOfAHostilePasswordIsEverShown) {
    struct Case {
        const char* uri;
        const char* secret;  // a piece of the password that must not be shown
        const char* shown;
    };
    const Case cases[] = {
        {"postgresql://ann:pa?ss@db.local:5432/orv", "pa?ss", "postgresql://ann:***@db.local:5432/orv"},
        {"postgresql://ann:pa?ss@db.local/orv?sslmode=require", "ss@",
         "postgresql://ann:***@db.local/orv?sslmode=require"},
        {"postgresql://ann:p@ss:w@h/orv", "ss:w", "postgresql://ann:***@h/orv"},
        {"postgres://ann:pa#ss&x=y@h/orv", "ss&x", "postgres://ann:***@h/orv"},
        {"postgresql://ann:se/cret@h/orv", "cret", "postgresql://***@h/orv"},
        {"postgresql://ann:se/cr?et@h:5432/orv", "cr?et", "postgresql://***@h:5432/orv"},
        {"postgresql://ann:secret@h?password=x@y", "secret", "postgresql://ann:***@y"},
        {"postgresql://h/orv?password=x@y", "x@", "postgresql://***@y"},
        {"postgresql://h?password=se@cret", "se@", "postgresql://***@cret"},
        {"postgresql://ann:@h/orv", ":@@", "postgresql://ann:***@h/orv"},
    };
    for (const Case& c : cases) {
        const std::string shown = displayName(c.uri);
        EXPECT_EQ(shown, c.shown) << c.uri;
        EXPECT_EQ(shown.find(c.secret), std::string::npos) << c.uri;
    }
    EXPECT_EQ(uriPassword("postgresql://ann:pa?ss@h/orv"), "pa?ss");
    EXPECT_EQ(uriPassword("postgresql://ann:p@ss@h/orv"), "p@ss");
}

TEST(PostgresSchema, QuestionMarksBecomeNumberedParametersOutsideQuotes) {
    EXPECT_EQ(numberedParameters("SELECT \"a?\" FROM t WHERE x = ? AND y = '?' AND z = ?"),
              "SELECT \"a?\" FROM t WHERE x = $1 AND y = '?' AND z = $2");
    EXPECT_EQ(numberedParameters("INSERT INTO t VALUES ('it''s ?', ?)"),
              "INSERT INTO t VALUES ('it''s ?', $1)");
}

TEST(PostgresSchema, ColumnsReadBackAsTheTypeAndSizeTheyWereMadeWith) {
    for (const auto& [type, size] : {std::pair<ColumnType, int>{ColumnByte, 1},
                                     {ColumnInt16, 2},
                                     {ColumnInt32, 4},
                                     {ColumnDouble, 8},
                                     {ColumnText, 40},
                                     {ColumnText, 240}}) {
        FieldDescription field;
        field.name = "Col";
        field.type = type;
        field.size = size;
        const std::string sql = postgresColumnSql(field, false);
        // The server reports the declared type in its own words.
        const std::string declared = sql.substr(sql.find(' ') + 1);
        std::string reported =
            declared.rfind("varchar(", 0) == 0 ? "character varying(" + std::to_string(size) + ")" : declared;
        const FieldInfo info = parsePostgresType(reported, type == ColumnByte ? kByteDomain : "");
        EXPECT_EQ(info.type, type) << sql;
        EXPECT_EQ(info.size, size) << sql;
    }
    EXPECT_EQ(parsePostgresType("text", "text").type, 0);
    EXPECT_EQ(parsePostgresType("character varying(x)", "varchar").type, 0);

    FieldDescription key;
    key.name = "JobNumber";
    key.type = ColumnText;
    key.size = 40;
    key.required = true;
    key.allowZeroLength = false;
    EXPECT_EQ(postgresColumnSql(key, false),
              "\"JobNumber\" varchar(40) COLLATE orv_nocase NOT NULL CHECK (\"JobNumber\" <> '')");
    EXPECT_EQ(postgresColumnSql(key, true),
              "\"JobNumber\" varchar(40) COLLATE orv_nocase CHECK (\"JobNumber\" <> '')")
        << "a column added to a table with rows cannot be NOT NULL";
}

}  // namespace
}  // namespace orv
