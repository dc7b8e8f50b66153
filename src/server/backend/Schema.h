#pragma once

namespace tc {

class Sql;

/// Makes the tables of a new database. Throws if the file was made by a later server.
void createTables(Sql& sql);

} // namespace tc
