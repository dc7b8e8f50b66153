#pragma once

namespace tc {

class Sql;

/// Makes the tables of a new database, or adds those that an older server lacked. Throws if the file was made by a
/// later server.
void createTables(Sql& sql);

} // namespace tc
