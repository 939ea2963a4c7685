// The catalogue tables read by another program's dBase reader, Debian's
// python3-dbfread (a Linux program).
#include <gtest/gtest.h>

#include <string>

#include "tests/export_catalogue_fixture.h"
#include "tests/support/command.h"

namespace tht {
namespace {

using test::joined;

TEST_F(CatalogueTables, AnotherDbaseReaderReadsTheTables) {
  run();
  EXPECT_EQ(test::dbfreadRows(work.file("ASIGNOMT.DBF")), joined(kSubjects));
  EXPECT_EQ(test::dbfreadRows(work.file("GRUPOST.DBF")), joined(kGroups));
}

}  // namespace
}  // namespace tht
