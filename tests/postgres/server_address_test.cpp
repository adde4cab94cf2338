// Server addresses: told from files, and never shown with their password.

#include "workbench/postgres/server_address.h"

#include <gtest/gtest.h>

namespace fieldizer::testing {
namespace {

TEST(ServerAddress, ServerAddressesAreToldFromFiles) {
    EXPECT_TRUE(db::isServerAddress("postgresql://host/db"));
    EXPECT_TRUE(db::isServerAddress("postgres://"));
    EXPECT_FALSE(db::isServerAddress("postgresql.db"));
    EXPECT_FALSE(db::isServerAddress("/tmp/postgresql://x"));
}

TEST(ServerAddress, ThePasswordIsTakenOutOfTheShownAddress) {
    EXPECT_EQ(db::addressWithoutPassword("postgresql://ann:s3cret@host:5433/db"),
              "postgresql://ann@host:5433/db");
    EXPECT_EQ(db::addressWithoutPassword("postgresql://ann:p@ss@host/db"),
              "postgresql://ann@host/db");
    EXPECT_EQ(db::addressWithoutPassword("postgresql:///db?host=/tmp&password=x&user=ann"),
              "postgresql:///db?host=/tmp&user=ann");
    EXPECT_EQ(db::addressWithoutPassword("postgresql://host/db?password=x"),
              "postgresql://host/db");
    EXPECT_EQ(db::addressWithoutPassword("postgresql://host/db"), "postgresql://host/db");
}

TEST(ServerAddress, PartsAreEncoded) {
    EXPECT_EQ(db::serverAddress("db.example", "5433", "sales data"),
              "postgresql://db.example:5433/sales%20data");
    EXPECT_EQ(db::serverAddress("/run/pg", "", "a/b"), "postgresql://%2Frun%2Fpg/a%2Fb");
    EXPECT_EQ(db::serverAddress("", "", ""), "postgresql://");
}

} // namespace
} // namespace fieldizer::testing
